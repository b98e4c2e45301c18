// The two questions USER asks a window about its geometry: its size limits
// (WM_GETMINMAXINFO) and its client area (WM_NCCALCSIZE).
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

#include <optional>

namespace win16::user {

// The windows whose size Windows keeps within their tracking limits: the sizable ones and the
// overlapped ones.
bool IsTrackSized(DWORD style);
// WM_GETMINMAXINFO with the default sizes; the window's answer.
MINMAXINFO AskMinMaxInfo(HWND hwnd);
// A size kept within the tracking limits of `info`.
int32_t ClampTrack(int32_t size, int16_t min_track, int16_t max_track);

// What SetWindowPos tells WM_NCCALCSIZE about the window as it was.
struct PreviousPlacement {
    gdi::Box window;     // screen coordinates
    gdi::Box client;     // screen coordinates
    DWORD windowpos = 0; // far WINDOWPOS of the move
};

// WM_NCCALCSIZE for a window box (screen coordinates): with `previous` in its SetWindowPos
// form (NCCALCSIZE_PARAMS), without it in its CreateWindow form (a RECT). The answer, in
// screen coordinates, kept inside the window box; nothing when the window went away.
std::optional<gdi::Box> AskClientBox(HWND hwnd, const gdi::Box& window,
                                     const PreviousPlacement* previous);

} // namespace win16::user
