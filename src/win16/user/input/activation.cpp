// SetActiveWindow and GetActiveWindow: the active top-level window.
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/focus.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

HWND& Active()
{
    static HWND active{};
    return active;
}

bool IsTopLevel(const Window* w)
{
    return w && !w->IsChild() && !IsDesktop(w->hwnd_);
}

bool CanActivate(const Window* w)
{
    return IsTopLevel(w) && !w->destroying_;
}

// Brings a top-level window to the top of its siblings. Nothing of it was drawn where shown
// windows above it covered it, so those parts are invalidated (the frame, if they reached it,
// drawn again); the rest of its pixels are on the screen already.
void BringToTop(Window& w)
{
    const auto& siblings = ParentRecord(w).children_;
    if (!siblings.empty() && siblings.front() == w.hwnd_)
        return;
    gdi::Region covered;
    for (HWND h : siblings) {
        if (h == w.hwnd_)
            break;
        if (const Window* above = LookupWindow(h); above && IsShown(*above))
            covered.Union(above->window_box_);
    }
    covered.Intersect(w.window_box_);
    PlaceInZOrder(w, HWND_TOP);
    if (covered.IsEmpty())
        return;
    if (IsShown(w) && !gdi::Region(covered).Subtract(w.client_box_).IsEmpty() &&
        w.window_box_ != w.client_box_)
        w.ncpaint_pending_ = true;
    covered.Offset(-w.client_box_.left, -w.client_box_.top);
    InvalidateWindowRegion(w, covered, Erase::Yes);
}

// WM_ACTIVATE's high word of lParam: whether the window is an icon.
WORD IconFlag(HWND hwnd)
{
    return IsIconic(hwnd) ? 1 : 0;
}

} // namespace

void ActivateWindow(HWND hwnd, WPARAM how)
{
    if (!CanActivate(LookupWindow(hwnd)))
        return;
    const HWND old = IsWindow(Active()) ? Active() : HWND{};
    if (old == hwnd)
        return;
    if (!IsNullHandle(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(HandleToWord(hwnd), IconFlag(old)));
    }
    Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    Active() = hwnd;
    BringToTop(*w);
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hwnd, WM_ACTIVATE, how, MAKELPARAM(HandleToWord(old), IconFlag(hwnd)));
}

void ActivateAnotherThan(HWND hwnd)
{
    if (Active() != hwnd)
        return;
    for (HWND h : std::vector<HWND>(DesktopWindowRecord().children_)) {
        const Window* w = LookupWindow(h);
        if (h != hwnd && CanActivate(w) && IsShown(*w) && !(w->style_ & WS_DISABLED)) {
            ActivateWindow(h, WA_ACTIVE);
            return;
        }
    }
    Active() = HWND{};
    SendMessage(hwnd, WM_NCACTIVATE, FALSE, 0);
    SendMessage(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
}

void ResetActivation()
{
    Active() = HWND{};
}

} // namespace win16::user

using namespace win16::user;

HWND SetActiveWindow(HWND hwnd)
{
    if (!IsTopLevel(LookupWindow(hwnd)))
        return HWND{};
    const HWND old = GetActiveWindow();
    ActivateWindow(hwnd, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow()
{
    const HWND active = Active();
    return IsWindow(active) ? active : HWND{};
}
