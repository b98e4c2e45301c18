// SetFocus and GetFocus.
//
// The protocol: nothing happens when the window has the focus already. Otherwise the window's
// top-level window is activated if it is not active, the window losing the focus gets
// WM_KILLFOCUS naming the new one (GetFocus still answers the old window then), and the window
// gaining it gets WM_SETFOCUS naming the old one. A SetFocus made while WM_KILLFOCUS is being
// handled (by the handler, or deeper: a modal loop it runs, a press there that focuses a button)
// wins: it moves the focus on without telling the leaving window a second time, and the outer
// call stops. Focus to a window that is not shown, or is being destroyed, is refused.
#include "win16/user/input/focus.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

struct FocusState {
    HWND focus{};
    HWND activating_for{}; // the window SetFocus is activating a top-level window for
    HWND leaving{};        // the window being sent WM_KILLFOCUS by SetFocus
};

FocusState& State()
{
    static FocusState state;
    return state;
}

} // namespace

bool ActivationSetsFocus(HWND hwnd)
{
    const HWND target = State().activating_for;
    return IsNullHandle(target) || !IsSelfOrDescendant(hwnd, target);
}

void MoveFocusOutOf(HWND root)
{
    // A window destroyed while it is told it loses the focus: the focus is on its way already.
    if (!IsSelfOrDescendant(root, State().focus) || IsSelfOrDescendant(root, State().leaving))
        return;
    const Window* w = LookupWindow(root);
    const Window* parent = w && w->IsChild() ? LookupWindow(w->parent_) : nullptr;
    if (parent && IsShown(*parent) && !parent->destroying_ &&
        !IsNullHandle(SetFocus(parent->hwnd_)))
        return;
    if (IsSelfOrDescendant(root, State().focus))
        SetFocus(HWND{});
}

void ResetFocus()
{
    State() = {};
}

} // namespace win16::user

using namespace win16::user;

HWND SetFocus(HWND hwnd)
{
    FocusState& s = State();
    const HWND old = IsWindow(s.focus) ? s.focus : HWND{};
    if (!IsNullHandle(hwnd)) {
        const Window* w = LookupWindow(hwnd);
        if (!w || w->destroying_ || !IsShown(*w) || IsDesktop(hwnd))
            return HWND{};
    }
    if (hwnd == old)
        return old;

    const HWND top = TopLevelOf(hwnd);
    if (!IsNullHandle(top) && top != GetActiveWindow()) {
        s.activating_for = hwnd;
        ActivateWindow(top, WA_ACTIVE);
        s.activating_for = HWND{};
    }
    const HWND current = IsWindow(s.focus) ? s.focus : HWND{};
    if (current == hwnd)
        return old;
    if (!IsNullHandle(current) && current != s.leaving) {
        const HWND outer_leaving = s.leaving;
        s.leaving = current;
        SendMessage(current, WM_KILLFOCUS, HandleToWord(hwnd), 0);
        s.leaving = outer_leaving;
        if (s.focus != current)
            return old;
    }
    if (!IsNullHandle(hwnd) && !IsWindow(hwnd)) {
        s.focus = HWND{};
        return old;
    }
    s.focus = hwnd;
    if (!IsNullHandle(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, HandleToWord(current), 0);
    return old;
}

HWND GetFocus()
{
    const HWND focus = State().focus;
    return IsWindow(focus) ? focus : HWND{};
}
