// ShowWindow, EnableWindow, IsWindowEnabled.
//
// Showing and hiding does something only when the visibility changes: WM_SHOWWINDOW, then
// SetWindowPos with SWP_SHOWWINDOW or SWP_HIDEWINDOW (a child neither activated nor moved in the
// z-order). The minimizing and maximizing commands change the window's state as well (see
// placement.h), and SW_SHOWNORMAL and SW_RESTORE bring a minimized or maximized window back to
// its normal place. A top-level window's first showing brings its first WM_SIZE and WM_MOVE.
// Hiding the focus window leaves the focus where it is.
#include "win16/user/input/focus.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

namespace win16::user {
namespace {

bool ShowsWithoutActivating(int16_t command)
{
    return command == SW_SHOWNOACTIVATE || command == SW_SHOWNA || command == SW_SHOWMINNOACTIVE;
}

void ShowOrHide(HWND hwnd, int16_t command)
{
    const Window* w = LookupWindow(hwnd);
    const bool was_visible = (w->style_ & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != was_visible) {
        UINT flags = (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOSIZE | SWP_NOMOVE;
        if (w->IsChild())
            flags |= SWP_NOZORDER | SWP_NOACTIVATE;
        if (ShowsWithoutActivating(command))
            flags |= SWP_NOACTIVATE;
        SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (IsWindow(hwnd))
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    }
}

// Carries out a command; answers false for one that only shows or hides.
bool ChangeState(HWND hwnd, int16_t command)
{
    const bool normal = !IsIconic(hwnd) && !IsZoomed(hwnd);
    switch (command) {
    case SW_SHOWMINIMIZED: Minimize(hwnd, Activation::Activate, Visibility::Show); return true;
    case SW_MINIMIZE: Minimize(hwnd, Activation::Next, Visibility::Show); return true;
    case SW_SHOWMINNOACTIVE: Minimize(hwnd, Activation::Keep, Visibility::Show); return true;
    case SW_SHOWMAXIMIZED: Maximize(hwnd, Activation::Activate, Visibility::Show); return true;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (normal)
            return false;
        Restore(hwnd, Activation::Activate, Visibility::Show);
        return true;
    default: return false;
    }
}

} // namespace
} // namespace win16::user

using namespace win16::user;

BOOL ShowWindow(HWND hwnd, int16_t command)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || IsDesktop(hwnd))
        return FALSE;
    const bool was_visible = (w->style_ & WS_VISIBLE) != 0;
    if (!ChangeState(hwnd, command) && IsWindow(hwnd))
        ShowOrHide(hwnd, command);
    Window* after = LookupWindow(hwnd);
    const bool show = command != SW_HIDE;
    if (after && show && after->size_move_pending_) {
        after->size_move_pending_ = false;
        SendSizeAndMove(hwnd);
    }
    return was_visible ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = LookupWindow(hwnd);
    if (!w || IsDesktop(hwnd))
        return FALSE;
    const bool was_disabled = (w->style_ & WS_DISABLED) != 0;
    if (was_disabled == !enable)
        return was_disabled ? TRUE : FALSE;
    if (!enable) {
        // A disabled window takes no input: it leaves any mode it is in and loses the focus.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        w = LookupWindow(hwnd);
        if (!w)
            return FALSE;
        w->style_ |= WS_DISABLED;
        if (IsSelfOrDescendant(hwnd, GetFocus()))
            SetFocus(HWND{});
    } else {
        w->style_ &= ~WS_DISABLED;
    }
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && !(w->style_ & WS_DISABLED) ? TRUE : FALSE;
}
