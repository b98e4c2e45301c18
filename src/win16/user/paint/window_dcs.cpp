// GetDC, GetWindowDC, ReleaseDC, BeginPaint, EndPaint.
#include "win16/user/paint/window_dcs.h"

#include "win16/gdi.h"
#include "win16/gdi/dc/screen_dc.h"
#include "win16/user/class/class_table.h"
#include "win16/user/paint/caret.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/paint/visible_region.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace win16::user {
namespace {

// The display's cache of common DCs, shared by every window: GetDC, GetWindowDC, BeginPaint and
// the erasing outside a paint each hold one until it is given back, and with all five out the
// next request gets none. The DC of the whole screen (GetDC(0)) is kept apart from the cache, so
// an application out of window DCs can still measure text on the display.
//
// A window of a CS_OWNDC class has a private DC of its client area instead, made at its first
// use and deleted with the window: GetDC, BeginPaint and WM_ERASEBKGND all hand out that one
// DC, ReleaseDC leaves it as it is, and what the application selects and sets in it stays.
constexpr std::size_t kCommonDCs = 5;

struct OpenDC {
    HDC hdc{};
    HWND hwnd{}; // 0: the whole screen
    Area area = Area::Client;
    // While painting: the update region taken over by BeginPaint, in client coordinates.
    std::optional<gdi::Region> paint;
    bool own = false; // the private DC of a CS_OWNDC window
};

std::vector<OpenDC>& OpenDCs()
{
    static std::vector<OpenDC> open;
    return open;
}

const gdi::Box& AreaBox(const Window& w, Area area)
{
    return area == Area::Client ? w.client_box_ : w.window_box_;
}

gdi::Origin OriginOf(const Window& w, Area area)
{
    const gdi::Box& box = AreaBox(w, area);
    return {box.left, box.top};
}

// Points the DC at what its window shows now; a DC whose window is gone draws nothing.
void Refresh(const OpenDC& open)
{
    if (IsNullHandle(open.hwnd))
        return;
    const Window* w = LookupWindow(open.hwnd);
    if (!w) {
        gdi::SetDCVisibleRegion(open.hdc, gdi::Region());
        return;
    }
    gdi::SetDCOrigin(open.hdc, OriginOf(*w, open.area));
    gdi::SetDCVisibleRegion(open.hdc, VisibleRegion(*w, open.area));
    if (open.paint) {
        gdi::Region screen = *open.paint;
        screen.Offset(w->client_box_.left, w->client_box_.top);
        gdi::SetDCPaintRegion(open.hdc, &screen);
    }
}

std::size_t CommonDCsInUse()
{
    return static_cast<std::size_t>(
        std::count_if(OpenDCs().begin(), OpenDCs().end(),
                      [](const OpenDC& o) { return !IsNullHandle(o.hwnd) && !o.own; }));
}

bool HasOwnDC(const Window& w)
{
    return (w.class_->style_ & CS_OWNDC) != 0;
}

OpenDC* FindOpen(HDC hdc)
{
    auto& open = OpenDCs();
    const auto it =
        std::find_if(open.begin(), open.end(), [hdc](const OpenDC& o) { return o.hdc == hdc; });
    return it == open.end() ? nullptr : &*it;
}

// The window's private DC, made on first use; a paint region replaces the one it had.
HDC OwnDC(HWND hwnd, const Window& w, std::optional<gdi::Region> paint)
{
    auto& open = OpenDCs();
    auto it = std::find_if(open.begin(), open.end(),
                           [hwnd](const OpenDC& o) { return o.own && o.hwnd == hwnd; });
    if (it == open.end()) {
        const HDC hdc =
            gdi::CreateSurfaceDC(OriginOf(w, Area::Client), VisibleRegion(w, Area::Client));
        if (IsNullHandle(hdc))
            return hdc;
        open.push_back({hdc, hwnd, Area::Client, std::nullopt, true});
        it = open.end() - 1;
    }
    if (paint)
        it->paint = std::move(paint);
    Refresh(*it);
    return it->hdc;
}

HDC OpenWindowDC(HWND hwnd, Area area, std::optional<gdi::Region> paint = std::nullopt)
{
    const Window* w = LookupWindow(hwnd);
    if (w && area == Area::Client && HasOwnDC(*w))
        return OwnDC(hwnd, *w, std::move(paint));
    if (!w || CommonDCsInUse() >= kCommonDCs)
        return HDC{};
    const HDC hdc = gdi::CreateSurfaceDC(OriginOf(*w, area), VisibleRegion(*w, area));
    if (IsNullHandle(hdc))
        return hdc;
    OpenDCs().push_back({hdc, hwnd, area, std::move(paint)});
    Refresh(OpenDCs().back());
    return hdc;
}

// A private DC stays; the end of a paint or an erase only takes its paint region away.
bool CloseDC(HDC hdc)
{
    OpenDC* o = FindOpen(hdc);
    if (!o)
        return false;
    if (o->own) {
        o->paint.reset();
        gdi::SetDCPaintRegion(hdc, nullptr);
        return true;
    }
    gdi::ReleaseSurfaceDC(hdc);
    std::erase_if(OpenDCs(), [hdc](const OpenDC& open) { return open.hdc == hdc; });
    return true;
}

} // namespace

LRESULT EraseBackground(HWND hwnd, const gdi::Region& client_region)
{
    const HDC hdc = OpenWindowDC(hwnd, Area::Client, client_region);
    if (IsNullHandle(hdc))
        return 0;
    const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, HandleToWord(hdc), 0);
    CloseDC(hdc);
    return erased;
}

void PaintDesktopBackground(const gdi::Region& screen)
{
    const Window& desktop = DesktopWindowRecord();
    gdi::Region uncovered = screen;
    uncovered.Intersect(desktop.window_box_);
    for (HWND h : desktop.children_) {
        const Window* top = LookupWindow(h);
        if (top && (top->style_ & WS_VISIBLE))
            uncovered.Subtract(top->window_box_);
    }
    if (uncovered.IsEmpty())
        return;
    const HDC hdc = gdi::CreateSurfaceDC({0, 0}, uncovered);
    const RECT all = gdi::RectFromBox(desktop.window_box_);
    FillRect(hdc, &all, SysColorBrushValue(COLOR_BACKGROUND));
    gdi::ReleaseSurfaceDC(hdc);
}

void ReleaseOwnDCsIn(HWND root)
{
    std::erase_if(OpenDCs(), [root](const OpenDC& o) {
        if (!o.own || !IsSelfOrDescendant(root, o.hwnd))
            return false;
        gdi::ReleaseSurfaceDC(o.hdc);
        return true;
    });
}

void UpdateOpenDCs()
{
    for (const OpenDC& open : OpenDCs())
        Refresh(open);
}

std::size_t OpenDCCount()
{
    return OpenDCs().size();
}

void ResetOpenDCs()
{
    for (const OpenDC& open : OpenDCs())
        gdi::ReleaseSurfaceDC(open.hdc);
    OpenDCs().clear();
}

} // namespace win16::user

using namespace win16::user;

HDC GetDC(HWND hwnd)
{
    if (IsNullHandle(hwnd) || IsDesktop(hwnd)) {
        const HDC hdc = win16::gdi::CreateScreenDC();
        if (!IsNullHandle(hdc))
            OpenDCs().push_back({hdc, HWND{}, Area::Window, std::nullopt});
        return hdc;
    }
    return OpenWindowDC(hwnd, Area::Client);
}

HDC GetWindowDC(HWND hwnd)
{
    if (IsNullHandle(hwnd) || IsDesktop(hwnd))
        return GetDC(HWND{});
    return OpenWindowDC(hwnd, Area::Window);
}

int16_t ReleaseDC(HWND, HDC hdc)
{
    const OpenDC* o = FindOpen(hdc);
    if (o && o->own)
        return 1;
    return CloseDC(hdc) ? 1 : 0;
}

// Takes over the window's update region: the window's caret is hidden, the frame is drawn first
// when it needs it, the region is validated, and the background is erased through
// WM_ERASEBKGND when the invalidation asked for it. The caret's token waits in rgbReserved for
// EndPaint.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    Window* w = LookupWindow(hwnd);
    if (!w || !ps)
        return HDC{};
    *ps = PAINTSTRUCT{};
    const WORD caret = HideCaretForPaint(hwnd);
    std::memcpy(ps->rgbReserved, &caret, sizeof caret);
    if (w->ncpaint_pending_) {
        w->ncpaint_pending_ = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        w = LookupWindow(hwnd);
        if (!w)
            return HDC{};
    }
    const win16::gdi::Region update = w->update_;
    const bool erase = w->erase_pending_;
    ValidateWindowRegion(*w, nullptr);

    ps->hdc = OpenWindowDC(hwnd, Area::Client, update);
    ps->rcPaint = win16::gdi::RectFromBox(update.Bounds());
    if (erase && !IsNullHandle(ps->hdc))
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, HandleToWord(ps->hdc), 0) == 0 ? TRUE : FALSE;
    return ps->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps)
{
    if (!ps)
        return;
    CloseDC(ps->hdc);
    WORD caret = 0;
    std::memcpy(&caret, ps->rgbReserved, sizeof caret);
    ShowCaretAfterPaint(caret);
}
