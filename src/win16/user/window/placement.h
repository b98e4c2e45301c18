// Minimized and maximized windows: the states ShowWindow and WM_SYSCOMMAND change.
//
// A window minimized becomes an icon: WS_MINIMIZE, SM_CXICON x SM_CYICON at the first free place
// in the row of icons along the bottom of its parent's client area, all of it client area (the
// application paints its icon there), WM_SIZE with SIZE_MINIMIZED. A window maximized fills its
// parent's client area with its frame just outside it, at the place and size WM_GETMINMAXINFO
// answers: WS_MAXIMIZE, WM_SIZE with SIZE_MAXIMIZED. Either way the window remembers its normal
// place and size, to which restoring brings it back, and an icon made from a maximized window
// restores to maximized. Leaving the icon asks WM_QUERYOPEN first; a 0 keeps the icon.
#pragma once

#include "win16/user.h"

namespace win16::user {

struct Window;

// What becomes of the activation: the window is activated, the active window stays active, or
// (minimizing) the next top-level window is activated in place of this one.
enum class Activation { Activate, Keep, Next };
enum class Visibility { Show, AsIs };

void Minimize(HWND hwnd, Activation activation, Visibility visibility);
void Maximize(HWND hwnd, Activation activation, Visibility visibility);
// Back to the normal place and size (or, for an icon of a maximized window, to maximized).
void Restore(HWND hwnd, Activation activation, Visibility visibility);

// WM_SIZE's wParam for the window's state.
WPARAM SizeKind(const Window& w);
// The desktop changed its size: maximized top-level windows take the new maximized place, icons
// their places in the row along the new bottom.
void FitWindowsToDesktop();

} // namespace win16::user
