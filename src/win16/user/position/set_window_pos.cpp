// SetWindowPos and MoveWindow.
//
// The protocol:
//   1. WM_WINDOWPOSCHANGING with a far WINDOWPOS holding the caller's values (x, y in the
//      parent's client coordinates); what the handler leaves there, flags included, is applied.
//   2. WM_NCCALCSIZE (wParam TRUE) when the size or the frame changes; otherwise the client area
//      moves with the window.
//   3. The change: position, size, z-order, visibility; descendants move with the client area.
//      Unless SWP_NOREDRAW, what is uncovered in the parent and its other children is
//      invalidated, and so are the parts of the window that have no valid pixels: all of it when
//      it was shown or changed places in the z-order, the new strips when it grew, all of it on
//      a width change with CS_HREDRAW or a height change with CS_VREDRAW. A move carries the
//      client pixels of the window and its descendants along (unless SWP_NOCOPYBITS): only
//      what was not on the screen before, or has no place on it now, is invalidated.
//   4. Activation of a shown top-level window unless SWP_NOACTIVATE; a hidden active window
//      passes the activation on.
//   5. WM_WINDOWPOSCHANGED with the final values; DefWindowProc turns it into WM_MOVE and
//      WM_SIZE, the latter also when a frame change alone resized the client area (a scroll bar
//      shown or hidden).
#include "win16/gdi/raster/surface.h"
#include "win16/user/class/class_table.h"
#include "win16/user/input/focus.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/paint/save_bits.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/paint/visible_region.h"
#include "win16/user/paint/window_dcs.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace win16::user {
namespace {

int32_t Width(const gdi::Box& b)
{
    return b.right - b.left;
}
int32_t Height(const gdi::Box& b)
{
    return b.bottom - b.top;
}

gdi::Box TargetBox(const Window& w, const WINDOWPOS& pos)
{
    const Window& parent = ParentRecord(w);
    const gdi::Box& old = w.window_box_;
    const int32_t left = (pos.flags & SWP_NOMOVE) ? old.left : parent.client_box_.left + pos.x;
    const int32_t top = (pos.flags & SWP_NOMOVE) ? old.top : parent.client_box_.top + pos.y;
    const int32_t cx = (pos.flags & SWP_NOSIZE) ? Width(old) : std::max<int16_t>(pos.cx, 0);
    const int32_t cy = (pos.flags & SWP_NOSIZE) ? Height(old) : std::max<int16_t>(pos.cy, 0);
    return {left, top, left + cx, top + cy};
}

bool ZOrderChanges(const Window& w, const WINDOWPOS& pos)
{
    if (pos.flags & SWP_NOZORDER)
        return false;
    const auto& siblings = ParentRecord(w).children_;
    const HWND after = pos.hwndInsertAfter;
    if (after == HWND_BOTTOM)
        return siblings.back() != w.hwnd_;
    if (IsNullHandle(after) || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        return siblings.front() != w.hwnd_;
    const auto it = std::find(siblings.begin(), siblings.end(), after);
    return it != siblings.end() && (it + 1 == siblings.end() || *(it + 1) != w.hwnd_) &&
           after != w.hwnd_;
}

// A window with a frame draws it again at its next painting.
void MarkFrameForPainting(Window& w)
{
    if (w.window_box_ != w.client_box_ && IsShown(w))
        w.ncpaint_pending_ = true;
}

// What the client areas of a window and its descendants show of the screen.
gdi::Region SubtreeClientPixels(const Window& w)
{
    gdi::Region shown;
    for (HWND h : Subtree(w.hwnd_))
        shown.Union(VisibleRegion(*LookupWindow(h), Area::Client));
    return shown;
}

// Moves the pixels of `from` (screen coordinates) by (dx, dy), where they land inside `into`;
// answers where they landed.
gdi::Region CarryPixels(const gdi::Region& from, int32_t dx, int32_t dy, const gdi::Region& into)
{
    gdi::Region landed = from;
    landed.Offset(dx, dy);
    landed.Intersect(into);
    gdi::Surface& screen = gdi::ScreenSurface();
    landed.Intersect(screen.Bounds());
    // Read every source row before any is written: the old and new places may overlap.
    std::vector<std::vector<uint32_t>> rows;
    landed.ForEachBox([&](const gdi::Box& b) {
        for (int32_t y = b.top; y < b.bottom; ++y) {
            const uint32_t* src = screen.Row(y - dy) + (b.left - dx);
            rows.emplace_back(src, src + (b.right - b.left));
        }
    });
    std::size_t next = 0;
    landed.ForEachBox([&](const gdi::Box& b) {
        for (int32_t y = b.top; y < b.bottom; ++y, ++next)
            std::copy(rows[next].begin(), rows[next].end(), screen.Row(y) + b.left);
        gdi::MarkDirty(screen, b);
    });
    return landed;
}

// The window's client area where it has no valid pixels after the change; `carried` holds the
// screen pixels a move brought along.
void InvalidateWithin(Window& w, const gdi::Box& old_client, bool whole_again,
                      const gdi::Region* carried)
{
    const gdi::Box whole{0, 0, w.ClientWidth(), w.ClientHeight()};
    const bool width_changed = w.ClientWidth() != Width(old_client);
    const bool height_changed = w.ClientHeight() != Height(old_client);
    const UINT class_style = w.class_->style_;
    const bool redraw_all = whole_again || (width_changed && (class_style & CS_HREDRAW)) ||
                            (height_changed && (class_style & CS_VREDRAW));
    if (redraw_all || carried) {
        for (HWND h : Subtree(w.hwnd_)) {
            Window* v = LookupWindow(h);
            gdi::Region lost(gdi::Box{0, 0, v->ClientWidth(), v->ClientHeight()});
            if (!redraw_all) {
                gdi::Region kept = *carried;
                kept.Offset(-v->client_box_.left, -v->client_box_.top);
                lost.Subtract(kept);
            }
            InvalidateWindowRegion(*v, lost, Erase::Yes);
            MarkFrameForPainting(*v);
        }
        return;
    }
    if (width_changed || height_changed)
        MarkFrameForPainting(w);
    gdi::Region grown(whole);
    grown.Subtract(gdi::Box{0, 0, Width(old_client), Height(old_client)});
    InvalidateWindowRegion(w, grown, Erase::Yes);
}

void Repaint(Window& w, const gdi::Box& old_window, const gdi::Box& old_client, bool was_shown,
             bool z_changed, const gdi::Region* old_pixels)
{
    const bool shown = IsShown(w);
    const bool moved = w.client_box_.left != old_client.left || w.client_box_.top != old_client.top;
    std::optional<gdi::Region> carried;
    if (moved && shown && old_pixels)
        carried = CarryPixels(*old_pixels, w.client_box_.left - old_client.left,
                              w.client_box_.top - old_client.top, SubtreeClientPixels(w));
    if (was_shown) {
        gdi::Region uncovered(old_window);
        if (shown)
            uncovered.Subtract(w.window_box_);
        else
            uncovered.Subtract(RestoreBitsUnder(w, old_window, uncovered));
        ExposeScreenRegion(ParentRecord(w).hwnd_, uncovered);
    }
    if (!shown)
        return;
    if (!was_shown)
        SaveBitsUnder(w);
    else if (w.window_box_ != old_window)
        w.saved_under_.reset();
    InvalidateWithin(w, old_client, !was_shown || z_changed || (moved && !carried),
                     carried ? &*carried : nullptr);
}

// Applies a WINDOWPOS the window has agreed to; answers false if the window went away.
bool Apply(HWND hwnd, WINDOWPOS& pos, DWORD pos_far)
{
    Window* w = LookupWindow(hwnd);
    const gdi::Box old_window = w->window_box_;
    const gdi::Box old_client = w->client_box_;
    const bool was_shown = IsShown(*w);
    const gdi::Box target = TargetBox(*w, pos);
    // The pixels a move may carry along, as they are before anything changes.
    const bool copy_bits = was_shown && !(pos.flags & (SWP_NOCOPYBITS | SWP_NOREDRAW | SWP_NOMOVE));
    const gdi::Region old_pixels = copy_bits ? SubtreeClientPixels(*w) : gdi::Region();
    const bool resized = Width(target) != Width(old_window) || Height(target) != Height(old_window);

    gdi::Box client{old_client.left + target.left - old_window.left,
                    old_client.top + target.top - old_window.top,
                    old_client.right + target.left - old_window.left,
                    old_client.bottom + target.top - old_window.top};
    if (resized || (pos.flags & SWP_FRAMECHANGED)) {
        const PreviousPlacement previous{old_window, old_client, pos_far};
        const auto asked = AskClientBox(hwnd, target, &previous);
        if (!asked)
            return false;
        client = *asked;
        w = LookupWindow(hwnd);
    }
    const bool z_changed = ZOrderChanges(*w, pos);
    OffsetSubtree(*w, client.left - old_client.left, client.top - old_client.top);
    w->window_box_ = target;
    w->client_box_ = client;
    w->frame_resized_client_ = (pos.flags & SWP_NOSIZE) && (Width(client) != Width(old_client) ||
                                                            Height(client) != Height(old_client));
    if (z_changed)
        PlaceInZOrder(*w, pos.hwndInsertAfter);
    if (pos.flags & SWP_SHOWWINDOW)
        w->style_ |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW)
        w->style_ &= ~WS_VISIBLE;
    if (!(pos.flags & SWP_NOREDRAW)) {
        Repaint(*w, old_window, old_client, was_shown, z_changed,
                copy_bits ? &old_pixels : nullptr);
        if (pos.flags & SWP_FRAMECHANGED)
            MarkFrameForPainting(*w);
    }
    UpdateOpenDCs();
    return true;
}

void UpdateActivation(HWND hwnd, UINT flags)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || w->IsChild())
        return;
    if (!IsShown(*w))
        ActivateAnotherThan(hwnd);
    else if (!(flags & SWP_NOACTIVATE))
        ActivateWindow(hwnd, WA_ACTIVE);
}

} // namespace

LPARAM SizeParam(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w ? MAKELPARAM(TruncateToWord(w->ClientWidth()), TruncateToWord(w->ClientHeight())) : 0;
}

LPARAM MoveParam(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    const Window& parent = ParentRecord(*w);
    return MakePointLParam(TruncateToInt16(w->client_box_.left - parent.client_box_.left),
                           TruncateToInt16(w->client_box_.top - parent.client_box_.top));
}

void SendSizeAndMove(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    SendMessage(hwnd, WM_SIZE, SizeKind(*w), SizeParam(hwnd));
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_MOVE, 0, MoveParam(hwnd));
}

} // namespace win16::user

using namespace win16::user;

void SetWindowPos(HWND hwnd, HWND insert_after, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  UINT flags)
{
    if (!LookupWindow(hwnd) || IsDesktop(hwnd))
        return;
    const FarScratch scratch(sizeof(WINDOWPOS), "WINDOWPOS");
    auto& pos = scratch.As<WINDOWPOS>();
    pos = {hwnd, insert_after, x, y, cx, cy, flags};
    const LPARAM far_pos = AsLong(scratch.Far());
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, far_pos);
    if (!LookupWindow(hwnd))
        return;
    pos.hwnd = hwnd;
    if (!Apply(hwnd, pos, scratch.Far()))
        return;
    UpdateActivation(hwnd, pos.flags);
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    const Window& parent = ParentRecord(*w);
    pos.x = TruncateToInt16(w->window_box_.left - parent.client_box_.left);
    pos.y = TruncateToInt16(w->window_box_.top - parent.client_box_.top);
    pos.cx = TruncateToInt16(w->window_box_.right - w->window_box_.left);
    pos.cy = TruncateToInt16(w->window_box_.bottom - w->window_box_.top);
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, far_pos);
    if (Window* after = LookupWindow(hwnd))
        after->frame_resized_client_ = false;
}

void MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t cx, int16_t cy, BOOL repaint)
{
    SetWindowPos(hwnd, HWND{}, x, y, cx, cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
    if (repaint)
        UpdateWindow(hwnd);
}
