/*
 * Carries windows between their normal, minimized and maximized states. A change of state first
 * saves what a later restore needs, then works out the new box, switches the style bits, and hands
 * the box to Place and the window to Activate. Boxes travel in the client coordinates of the
 * parent, so normal_box_ stays right if the parent moves meanwhile. Messages go out along the way
 * and a handler may destroy the window, so records are looked up again after them instead of being
 * kept.
 */
#include "win16/user/window/placement.h"

#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/focus.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <vector>

namespace win16::user {
namespace {

gdi::Box InParent(const gdi::Box& screen, const Window& parent)
{
    const int32_t x = parent.client_box_.left, y = parent.client_box_.top;
    return {screen.left - x, screen.top - y, screen.right - x, screen.bottom - y};
}

// The place of icon number `slot` in the row (rows, from the bottom up) of icons of `parent`,
// in its client coordinates: centred in a cell of the icon spacing, with room for a title below.
gdi::Box IconBox(const Window& parent, int32_t slot)
{
    // With a parent 640 wide and 480 high, spacing 75 and icons of 32, a row holds 8. Slot 9 is
    // then column 1 of the second row: left 75 + 21 = 96, top 480 - 150 + 10 = 340. A quarter of
    // the spare height goes above the icon and the rest below it.
    const int16_t spacing_x = GetSystemMetrics(SM_CXICONSPACING);
    const int16_t spacing_y = GetSystemMetrics(SM_CYICONSPACING);
    const int16_t cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    // At least one icon per row, or a parent narrower than one cell would make the divisions by
    // per_row divide by zero.
    const int32_t per_row = std::max<int32_t>(parent.ClientWidth() / spacing_x, 1);
    const int32_t left = (slot % per_row) * spacing_x + (spacing_x - cx) / 2;
    const int32_t top =
        parent.ClientHeight() - (slot / per_row + 1) * spacing_y + (spacing_y - cy) / 4;
    return {left, top, left + cx, top + cy};
}

// The first place in the row of icons that none of `taken` holds.
gdi::Box FreeIconBox(const Window& parent, const std::vector<gdi::Box>& taken)
{
    for (int32_t slot = 0;; ++slot) {
        const gdi::Box box = IconBox(parent, slot);
        // Only an exact match counts as taken: an icon moved off its slot frees that slot even if
        // it still overlaps it.
        if (std::find(taken.begin(), taken.end(), box) == taken.end())
            return box;
    }
}

// The boxes are converted to the parent's client coordinates because FreeIconBox compares them for
// equality with those of IconBox. Hidden icons hold their places too.
std::vector<gdi::Box> OtherIcons(const Window& parent, HWND except)
{
    std::vector<gdi::Box> taken;
    for (HWND h : parent.children_) {
        const Window* sibling = LookupWindow(h);
        if (h != except && sibling && (sibling->style_ & WS_MINIMIZE))
            taken.push_back(InParent(sibling->window_box_, parent));
    }
    return taken;
}

// Asks the window for its limits, so callers must look up its record again afterwards. A position
// of -4 and a size of 648 give the edges -4 and 644.
gdi::Box MaximizedBox(HWND hwnd)
{
    const MINMAXINFO info = AskMinMaxInfo(hwnd);
    return {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
            info.ptMaxPosition.y + info.ptMaxSize.y};
}

// Moves the window to `box` (parent client coordinates) with its frame recalculated, showing it
// first if asked and it is hidden.
void Place(HWND hwnd, const gdi::Box& box, Visibility visibility)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    // The style bits have changed by now, and SWP_FRAMECHANGED makes the client area follow them
    // even where the size stays the same.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (visibility == Visibility::Show && !(w->style_ & WS_VISIBLE)) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!IsWindow(hwnd))
            return;
        flags |= SWP_SHOWWINDOW;
    }
    SetWindowPos(hwnd, HWND{}, TruncateToInt16(box.left), TruncateToInt16(box.top),
                 TruncateToInt16(box.right - box.left), TruncateToInt16(box.bottom - box.top),
                 flags);
}

// The shown, enabled top-level window nearest the top that is not `hwnd`, preferring windows
// that are not icons.
HWND NextToActivate(HWND hwnd)
{
    // The first icon met is kept only as a fallback, used when the loop finds no other window.
    HWND icon{};
    for (HWND h : DesktopWindowRecord().children_) {
        const Window* w = LookupWindow(h);
        if (h == hwnd || !w || !IsShown(*w) || (w->style_ & WS_DISABLED) || w->destroying_)
            continue;
        if (!(w->style_ & WS_MINIMIZE))
            return h;
        if (IsNullHandle(icon))
            icon = h;
    }
    return icon;
}

// Children and windows not shown are left alone. Next passes the activation on only if this window
// holds it, so minimizing a background window does not disturb the active one; Keep does nothing.
void Activate(HWND hwnd, Activation activation)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || w->IsChild() || !IsShown(*w))
        return;
    if (activation == Activation::Activate) {
        ActivateWindow(hwnd, WA_ACTIVE);
    } else if (activation == Activation::Next && GetActiveWindow() == hwnd) {
        if (const HWND next = NextToActivate(hwnd); !IsNullHandle(next))
            ActivateWindow(next, WA_ACTIVE);
    }
}

// Remembers the normal place before the window leaves it.
void RememberNormal(Window& w)
{
    // A window already minimized or maximized keeps the box saved earlier, so going from maximized
    // to icon does not overwrite the normal place.
    if (!(w.style_ & (WS_MINIMIZE | WS_MAXIMIZE)))
        w.normal_box_ = InParent(w.window_box_, ParentRecord(w));
}

// True also for a window that is no icon, without asking it. A true answer means that the window
// still exists, which Maximize and Restore rely on when they use its record unchecked.
bool MayLeaveIcon(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !(w->style_ & WS_MINIMIZE))
        return w != nullptr;
    return SendMessage(hwnd, WM_QUERYOPEN, 0, 0) != 0 && IsWindow(hwnd);
}

} // namespace

WPARAM SizeKind(const Window& w)
{
    if (w.style_ & WS_MINIMIZE)
        return SIZE_MINIMIZED;
    return (w.style_ & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

void Minimize(HWND hwnd, Activation activation, Visibility visibility)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    if (!(w->style_ & WS_MINIMIZE)) {
        // Must be read before WS_MAXIMIZE is cleared below; Restore uses it to choose between
        // maximized and normal.
        w->restores_maximized_ = (w->style_ & WS_MAXIMIZE) != 0;
        RememberNormal(*w);
        // An icon has no keyboard focus: keys go to it, as the active window, as system keys.
        if (IsSelfOrDescendant(hwnd, GetFocus()))
            SetFocus(HWND{});
        w = LookupWindow(hwnd);
        if (!w)
            return;
        const Window& parent = ParentRecord(*w);
        const gdi::Box box = FreeIconBox(parent, OtherIcons(parent, hwnd));
        w->style_ = (w->style_ | WS_MINIMIZE) & ~WS_MAXIMIZE;
        Place(hwnd, box, visibility);
    } else if (visibility == Visibility::Show && !(w->style_ & WS_VISIBLE)) {
        // Already an icon but hidden: it is shown where it is, and SW_SHOWNA leaves the activation
        // to the call below.
        ShowWindow(hwnd, SW_SHOWNA);
    }
    Activate(hwnd, activation);
}

void Maximize(HWND hwnd, Activation activation, Visibility visibility)
{
    if (!MayLeaveIcon(hwnd))
        return;
    Window* w = LookupWindow(hwnd);
    RememberNormal(*w);
    const gdi::Box box = MaximizedBox(hwnd);
    w = LookupWindow(hwnd);
    if (!w)
        return;
    w->style_ = (w->style_ | WS_MAXIMIZE) & ~WS_MINIMIZE;
    w->restores_maximized_ = false;
    Place(hwnd, box, visibility);
    Activate(hwnd, activation);
}

void Restore(HWND hwnd, Activation activation, Visibility visibility)
{
    Window* w = LookupWindow(hwnd);
    if (!w || !(w->style_ & (WS_MINIMIZE | WS_MAXIMIZE)))
        return;
    if ((w->style_ & WS_MINIMIZE) && w->restores_maximized_) {
        // Maximize asks WM_QUERYOPEN itself, so handing over before MayLeaveIcon keeps the window
        // from being asked twice.
        Maximize(hwnd, activation, visibility);
        return;
    }
    if (!MayLeaveIcon(hwnd))
        return;
    w = LookupWindow(hwnd);
    // Without a remembered place the window keeps its present box and only its state changes.
    const gdi::Box box = w->normal_box_.value_or(InParent(w->window_box_, ParentRecord(*w)));
    w->style_ &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    w->normal_box_.reset();
    Place(hwnd, box, visibility);
    Activate(hwnd, activation);
    // The window back from an icon takes the keyboard again.
    if (GetActiveWindow() == hwnd && IsNullHandle(GetFocus()))
        SetFocus(hwnd);
}

void FitWindowsToDesktop()
{
    std::vector<gdi::Box> icons;
    // Walks a copy of the list, since the handlers that Place sets off may create, destroy or
    // reorder windows.
    for (HWND h : std::vector<HWND>(DesktopWindowRecord().children_)) {
        const Window* w = LookupWindow(h);
        if (w && (w->style_ & WS_MAXIMIZE)) {
            Place(h, MaximizedBox(h), Visibility::AsIs);
        } else if (w && (w->style_ & WS_MINIMIZE)) {
            // Slots are dealt out afresh: only icons already placed in this pass count as taken,
            // so the icons close up in list order.
            icons.push_back(FreeIconBox(DesktopWindowRecord(), icons));
            Place(h, icons.back(), Visibility::AsIs);
        }
    }
}

} // namespace win16::user

using namespace win16::user;

BOOL IsIconic(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && (w->style_ & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && (w->style_ & WS_MAXIMIZE) ? TRUE : FALSE;
}
