// Window DCs: GetDC, GetWindowDC, BeginPaint and the DCs they hand out.
//
// A window DC draws straight into the screen at the window's origin, clipped to its visible
// region, and a BeginPaint DC also to the update region it took over. Every DC handed out is
// remembered until it is released, so that when windows move or change their stacking the DCs
// still open follow them (UpdateOpenDCs).
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

#include <cstddef>

namespace win16::user {

// Sends WM_ERASEBKGND with a DC clipped to a region of the window's client area; the answer is
// the window's (nonzero: erased).
LRESULT EraseBackground(HWND hwnd, const gdi::Region& client_region);
// Fills what a screen region shows of the desktop itself (no top-level window over it) with the
// desktop colour.
void PaintDesktopBackground(const gdi::Region& screen);
// Deletes the private DCs of a window and its descendants: they are being destroyed.
void ReleaseOwnDCsIn(HWND root);
// Gives every open window DC the origin and visible region its window has now.
void UpdateOpenDCs();
// Window DCs not yet released, for leak checks.
std::size_t OpenDCCount();
// Releases every open DC: the desktop is ending.
void ResetOpenDCs();

} // namespace win16::user
