// Focus, activation and capture: who gets the keyboard, which top-level window is active, who
// gets the mouse. Each lives in its own file; these are the calls the rest of USER makes when
// windows are clicked, hidden or destroyed.
#pragma once

#include "win16/user.h"

namespace win16::user {

// Activates a top-level window: WM_NCACTIVATE and WM_ACTIVATE (WA_INACTIVE) to the window that
// was active, then WM_NCACTIVATE and WM_ACTIVATE (`how`: WA_ACTIVE or WA_CLICKACTIVE) to the new
// one, which comes to the top of the z-order.
void ActivateWindow(HWND hwnd, WPARAM how);
// The active window `hwnd` is being hidden or destroyed: the next shown top-level window is
// activated, or none.
void ActivateAnotherThan(HWND hwnd);
// Whether DefWindowProc(WM_ACTIVATE) of `hwnd` should give it the focus: not while SetFocus is
// activating it on the way to giving the focus to one of its children.
bool ActivationSetsFocus(HWND hwnd);

// `root` and its descendants are going away: if one of them has the focus it goes to root's
// parent (a child's parent that is shown), or nowhere.
void MoveFocusOutOf(HWND root);
void ReleaseCaptureIn(HWND root);

} // namespace win16::user
