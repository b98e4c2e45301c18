// InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow.
#include "win16/user/paint/update_region.h"

#include "win16/user/paint/window_dcs.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

win16::gdi::Box ClientArea(const Window& w)
{
    return {0, 0, w.ClientWidth(), w.ClientHeight()};
}

// A region in a's client coordinates, moved to b's.
win16::gdi::Region Translate(win16::gdi::Region r, const Window& a, const Window& b)
{
    // Both client boxes are in screen coordinates, so their difference converts directly: with a's
    // client area at x 100 and b's at 130, x 40 in a becomes 10 in b.
    r.Offset(a.client_box_.left - b.client_box_.left, a.client_box_.top - b.client_box_.top);
    return r;
}

HWND FirstNeedingPaint(HWND hwnd, HWND filter)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !(w->style_ & WS_VISIBLE))
        return HWND{};
    // A pending frame is enough by itself, even with an empty update region. A window the filter
    // rejects doesn't end the search, since its children are still tried; a hidden one ends it for
    // its whole branch.
    if ((!w->update_.IsEmpty() || w->ncpaint_pending_) && (IsNullHandle(filter) || filter == hwnd))
        return hwnd;
    for (HWND child : w->children_) {
        const HWND found = FirstNeedingPaint(child, filter);
        if (!IsNullHandle(found))
            return found;
    }
    return HWND{};
}

} // namespace

void InvalidateWindowRegion(Window& w, const win16::gdi::Region& client_region, Erase erase)
{
    if (!IsShown(w))
        return;
    win16::gdi::Region part = client_region;
    part.Intersect(ClientArea(w));
    if (part.IsEmpty())
        return;
    w.update_.Union(part);
    if (erase == Erase::Yes)
        w.erase_pending_ = true;
    if (w.style_ & WS_CLIPCHILDREN)
        return;
    for (HWND h : w.children_) {
        Window* child = LookupWindow(h);
        // The child clips the moved region to its own client area, so the recursion stops by
        // itself where nothing overlaps.
        if (child->style_ & WS_VISIBLE)
            InvalidateWindowRegion(*child, Translate(part, w, *child), erase);
    }
}

void ValidateWindowRegion(Window& w, const win16::gdi::Region* client_region)
{
    if (client_region) {
        w.update_.Subtract(*client_region);
    } else {
        // Only this form cancels a pending frame. Subtracting a region, even one that covers
        // everything, leaves ncpaint_pending_ set.
        w.update_.Clear();
        w.ncpaint_pending_ = false;
    }
    if (w.update_.IsEmpty())
        w.erase_pending_ = false;
}

void ExposeScreenRegion(HWND hwnd, const win16::gdi::Region& screen)
{
    if (IsDesktop(hwnd)) {
        const Window& desktop = DesktopWindowRecord();
        PaintDesktopBackground(screen);
        // Each top-level window gets the whole region and cuts out its own part. Siblings on top
        // are not subtracted, so a window covered there is invalidated as well.
        for (HWND child : std::vector<HWND>(desktop.children_))
            ExposeScreenRegion(child, screen);
        return;
    }
    Window* w = LookupWindow(hwnd);
    if (!w || !IsShown(*w))
        return;
    win16::gdi::Region under = screen;
    under.Intersect(w->window_box_);
    if (under.IsEmpty())
        return;
    win16::gdi::Region client = under;
    client.Intersect(w->client_box_);
    // Whatever lies in the window box but outside the client box belongs to the frame. Subtracting
    // from a copy keeps `under` intact.
    if (!(win16::gdi::Region(under).Subtract(w->client_box_)).IsEmpty())
        w->ncpaint_pending_ = true;
    if (!client.IsEmpty()) {
        win16::gdi::Region local = client;
        local.Offset(-w->client_box_.left, -w->client_box_.top);
        w->update_.Union(local);
        w->erase_pending_ = true;
    }
    // Children get only the part inside this client area, because they can't be seen beyond it. An
    // empty part makes each child return at once.
    for (HWND child : std::vector<HWND>(w->children_))
        ExposeScreenRegion(child, client);
}

HWND WindowNeedingPaint(HWND filter)
{
    return FirstNeedingPaint(DesktopHandle(), filter);
}

} // namespace win16::user

using namespace win16::user;

void InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase)
{
    if (IsNullHandle(hwnd)) {
        const Window& desktop = DesktopWindowRecord();
        // Without a window, the rectangle is taken in screen coordinates and `erase` has no
        // effect: ExposeScreenRegion marks for erasing every client part it touches.
        ExposeScreenRegion(desktop.hwnd_,
                           rc ? win16::gdi::Region(*rc) : win16::gdi::Region(desktop.window_box_));
        return;
    }
    Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    const win16::gdi::Region region =
        rc ? win16::gdi::Region(*rc) : win16::gdi::Region(ClientArea(*w));
    InvalidateWindowRegion(*w, region, erase ? Erase::Yes : Erase::No);
}

void ValidateRect(HWND hwnd, const RECT* rc)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    if (rc) {
        const win16::gdi::Region region(*rc);
        ValidateWindowRegion(*w, &region);
    } else {
        ValidateWindowRegion(*w, nullptr);
    }
}

BOOL GetUpdateRect(HWND hwnd, RECT* rc, BOOL erase)
{
    Window* w = LookupWindow(hwnd);
    const bool has_update = w && !w->update_.IsEmpty();
    if (rc)
        *rc = has_update ? win16::gdi::RectFromBox(w->update_.Bounds()) : RECT{};
    if (has_update && erase && w->erase_pending_) {
        // The flag is cleared before the message goes out, so a handler that calls GetUpdateRect
        // again doesn't start a second erase. The update region itself stays, as asking validates
        // nothing.
        w->erase_pending_ = false;
        EraseBackground(hwnd, w->update_);
    }
    return has_update ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    // The message is sent straight to the window without going through the queue. A pending frame
    // alone does not count here, unlike in WindowNeedingPaint.
    if (w && IsShown(*w) && !w->update_.IsEmpty())
        SendMessage(hwnd, WM_PAINT, 0, 0);
}
