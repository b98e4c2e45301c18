/*
 * Starts from the window's client or whole box in screen coordinates and cuts it down on the way
 * up to the desktop. At each level, higher siblings are subtracted where the rules call for it,
 * then the rest is clipped to the parent's client box. Nothing is stored, so a result holds only
 * until the window tree changes.
 */
#include "win16/user/paint/visible_region.h"

#include "win16/user/window/window.h"

namespace win16::user {
namespace {

bool ClipsSiblings(const Window& w)
{
    return !w.IsChild() || (w.style_ & WS_CLIPSIBLINGS);
}

// Removes from `region` the shown siblings that lie above `w` in its parent's z-order.
void SubtractHigherSiblings(gdi::Region& region, const Window& w)
{
    for (HWND h : ParentRecord(w).children_) {
        // The list runs from the top of the z-order down, so everything after `w` lies below it
        // and cuts nothing away.
        if (h == w.hwnd_)
            return;
        const Window* sibling = LookupWindow(h);
        if (sibling && (sibling->style_ & WS_VISIBLE))
            region.Subtract(sibling->window_box_);
    }
}

} // namespace

gdi::Region VisibleRegion(const Window& w, Area area)
{
    if (!IsShown(w))
        return {};
    gdi::Region region(area == Area::Client ? w.client_box_ : w.window_box_);
    if (w.style_ & WS_CLIPCHILDREN) {
        for (HWND h : w.children_) {
            const Window* child = LookupWindow(h);
            if (child && (child->style_ & WS_VISIBLE))
                region.Subtract(child->window_box_);
        }
    }
    for (const Window* v = &w; !IsDesktop(v->hwnd_); v = &ParentRecord(*v)) {
        if (ClipsSiblings(*v))
            SubtractHigherSiblings(region, *v);
        region.Intersect(ParentRecord(*v).client_box_);
    }
    return region;
}

} // namespace win16::user
