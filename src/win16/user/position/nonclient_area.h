// The non-client area: system metrics, the client area a style leaves, and hit testing.
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

namespace win16::user {

struct Window;

// The width of the frame a style draws around the window (0 without one).
int16_t FrameWidth(DWORD style);
// The client box that DefWindowProc(WM_NCCALCSIZE) leaves inside a window box for a style.
gdi::Box DefaultClientBox(const gdi::Box& window, DWORD style);
// DefWindowProc(WM_NCHITTEST) for a screen point.
int16_t DefaultHitTest(const Window& w, POINT screen);
// Whether CreateWindow and DefWindowProc(WM_WINDOWPOSCHANGING) ask the window for its sizes.
bool WantsMinMaxInfo(DWORD style);
// The sizes Windows proposes to a window in WM_GETMINMAXINFO.
MINMAXINFO DefaultMinMaxInfo(const Window& w);

} // namespace win16::user
