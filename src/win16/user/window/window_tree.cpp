// The window tree: parents, children in z-order, owners, visibility.
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

void Erase(std::vector<HWND>& list, HWND hwnd)
{
    std::erase(list, hwnd);
}

// The window goes in before its children, so a parent comes ahead of its descendants in the list.
// A handle that names no window adds nothing.
void AppendSubtree(HWND hwnd, std::vector<HWND>& out)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    out.push_back(hwnd);
    for (HWND child : w->children_)
        AppendSubtree(child, out);
}

} // namespace

// Sets parent_ even when no such parent exists; w is then in no children_ list. An old parent's
// list is not touched, so a window that is already linked must go through UnlinkWindow first, or
// two lists would hold its handle.
void LinkWindow(Window& w, HWND parent, ZPlace place)
{
    w.parent_ = parent;
    Window* p = LookupWindow(parent);
    if (!p)
        return;
    auto& siblings = p->children_;
    siblings.insert(place == ZPlace::Top ? siblings.begin() : siblings.end(), w.hwnd_);
}

// Takes only w's handle out of the parent's list: w.parent_ and w's own children_ stay as they
// were. If the handle is not in the list, nothing changes.
void UnlinkWindow(Window& w)
{
    if (Window* p = LookupWindow(w.parent_))
        Erase(p->children_, w.hwnd_);
}

void PlaceInZOrder(Window& w, HWND after)
{
    Window* p = LookupWindow(w.parent_);
    // Placing a window below itself must stop here: once w is erased, the search for `after`
    // further down would find nothing to insert behind.
    if (!p || after == w.hwnd_)
        return;
    auto& siblings = p->children_;
    if (after != HWND_BOTTOM && !IsNullHandle(after) && after != HWND_TOPMOST &&
        after != HWND_NOTOPMOST &&
        std::find(siblings.begin(), siblings.end(), after) == siblings.end())
        return; // not a sibling: the order stays
    // `after` is looked up again once w is out, because erasing shifts the positions. With
    // siblings {A, B, C}, placing A after B gives {B, C}, then {B, A, C}.
    Erase(siblings, w.hwnd_);
    if (after == HWND_BOTTOM)
        siblings.push_back(w.hwnd_);
    else if (IsNullHandle(after) || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        siblings.insert(siblings.begin(), w.hwnd_);
    else
        siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, w.hwnd_);
}

Window& ParentRecord(const Window& w)
{
    Window* p = LookupWindow(w.parent_);
    // The desktop window has no parent, so it gets itself back here. The call makes the desktop
    // record if there is none yet.
    return p ? *p : DesktopWindowRecord();
}

std::vector<HWND> Subtree(HWND hwnd)
{
    // The result is a snapshot of handles, so the tree may change while a caller walks it. After
    // anything that sends a message, each handle has to be looked up again.
    std::vector<HWND> out;
    AppendSubtree(hwnd, out);
    return out;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd)
{
    for (const Window* w = LookupWindow(hwnd); w; w = LookupWindow(w->parent_)) {
        if (w->hwnd_ == ancestor)
            return true;
    }
    return false;
}

// A child of the desktop window itself is its own top-level window.
HWND TopLevelOf(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    // The climb ends at the first window without WS_CHILD, or just below the desktop. A handle
    // that names no window yields null, which is how SetWindowWord clears an owner.
    while (w && w->IsChild()) {
        const Window* p = LookupWindow(w->parent_);
        if (!p || IsDesktop(p->hwnd_))
            break;
        w = p;
    }
    return w ? w->hwnd_ : HWND{};
}

bool IsShown(const Window& w)
{
    for (const Window* v = &w; v; v = LookupWindow(v->parent_)) {
        if (!(v->style_ & WS_VISIBLE))
            return false;
    }
    return true;
}

void OffsetSubtree(Window& w, int32_t dx, int32_t dy)
{
    for (HWND h : Subtree(w.hwnd_)) {
        // No message is sent inside the loop, so each handle from Subtree still resolves. update_
        // and normal_box_ need no shift, as neither is kept in screen coordinates.
        Window* v = LookupWindow(h);
        v->window_box_ = {v->window_box_.left + dx, v->window_box_.top + dy,
                          v->window_box_.right + dx, v->window_box_.bottom + dy};
        v->client_box_ = {v->client_box_.left + dx, v->client_box_.top + dy,
                          v->client_box_.right + dx, v->client_box_.bottom + dy};
    }
}

HWND WindowAtPoint(HWND root, POINT screen, const std::vector<HWND>& skip)
{
    const Window* r = LookupWindow(root);
    if (!r)
        return HWND{};
    for (HWND h : r->children_) {
        const Window* c = LookupWindow(h);
        // Passing over a window passes over its whole subtree too, and the search goes on with the
        // siblings beneath it.
        if (!(c->style_ & WS_VISIBLE) || (c->style_ & WS_DISABLED) ||
            !BoxHolds(c->window_box_, screen.x, screen.y) ||
            std::find(skip.begin(), skip.end(), h) != skip.end())
            continue;
        // Children are searched only when the point is in the client area; a point on the frame
        // belongs to the window itself.
        if (BoxHolds(c->client_box_, screen.x, screen.y)) {
            const HWND deeper = WindowAtPoint(h, screen, skip);
            if (!IsNullHandle(deeper))
                return deeper;
        }
        return h;
    }
    return HWND{};
}

} // namespace win16::user

using namespace win16::user;

BOOL IsWindow(HWND hwnd)
{
    return LookupWindow(hwnd) ? TRUE : FALSE;
}

HWND GetDesktopWindow()
{
    return DesktopHandle();
}

HWND GetParent(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || IsDesktop(hwnd))
        return HWND{};
    // The owner may be null, so a top-level window without one reports no parent; the desktop is
    // not reported in its place.
    return w->IsChild() ? w->parent_ : w->owner_;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    if (IsNullHandle(parent))
        return FALSE;
    // The walk follows WS_CHILD windows only, so an owned popup is not a child of its owner. A
    // window is not its own child either.
    for (const Window* w = LookupWindow(hwnd); w && w->IsChild(); w = LookupWindow(w->parent_)) {
        if (w->parent_ == parent)
            return TRUE;
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relationship)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return HWND{};
    // Answered before the parent is looked up, so that it works for the desktop window too, which
    // has no siblings to ask about.
    if (relationship == GW_CHILD)
        return w->children_.empty() ? HWND{} : w->children_.front();
    if (relationship == GW_OWNER)
        return w->IsChild() ? HWND{} : w->owner_;
    const Window* p = LookupWindow(w->parent_);
    if (!p)
        return HWND{};
    const auto& siblings = p->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relationship) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    // The list runs from the topmost down, so next means one lower. In {A, B, C}, B has C as next
    // and A as previous; past either end the answer is null.
    case GW_HWNDNEXT: return it + 1 == siblings.end() ? HWND{} : *(it + 1);
    case GW_HWNDPREV: return it == siblings.begin() ? HWND{} : *(it - 1);
    default: return HWND{};
    }
}

BOOL IsWindowVisible(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && IsShown(*w) ? TRUE : FALSE;
}
