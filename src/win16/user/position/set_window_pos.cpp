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
//      it moved or was shown (pixels are not carried along), the new strips when it grew, all of
//      it on a width change with CS_HREDRAW or a height change with CS_VREDRAW.
//   4. Activation of a shown top-level window unless SWP_NOACTIVATE; a hidden active window
//      passes the activation on.
//   5. WM_WINDOWPOSCHANGED with the final values; DefWindowProc turns it into WM_MOVE and
//      WM_SIZE, the latter also when a frame change alone resized the client area (a scroll bar
//      shown or hidden).
#include "win16/user/class/class_table.h"
#include "win16/user/input/focus.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/paint/window_dcs.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

#include <algorithm>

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

// The window's client area where it has no valid pixels after the change.
void InvalidateWithin(Window& w, const gdi::Box& old_client, bool moved, bool shown_now)
{
    const gdi::Box whole{0, 0, w.ClientWidth(), w.ClientHeight()};
    const bool width_changed = w.ClientWidth() != Width(old_client);
    const bool height_changed = w.ClientHeight() != Height(old_client);
    const UINT class_style = w.class_->style_;
    if (moved || shown_now || (width_changed && (class_style & CS_HREDRAW)) ||
        (height_changed && (class_style & CS_VREDRAW))) {
        for (HWND h : Subtree(w.hwnd_)) {
            Window* v = LookupWindow(h);
            InvalidateWindowRegion(
                *v, gdi::Region(gdi::Box{0, 0, v->ClientWidth(), v->ClientHeight()}), Erase::Yes);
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
             bool z_changed)
{
    const bool shown = IsShown(w);
    if (was_shown) {
        gdi::Region uncovered(old_window);
        if (shown)
            uncovered.Subtract(w.window_box_);
        ExposeScreenRegion(ParentRecord(w).hwnd_, uncovered);
    }
    if (!shown)
        return;
    const bool moved = w.client_box_.left != old_client.left || w.client_box_.top != old_client.top;
    InvalidateWithin(w, old_client, moved, !was_shown || z_changed);
}

// Applies a WINDOWPOS the window has agreed to; answers false if the window went away.
bool Apply(HWND hwnd, WINDOWPOS& pos, DWORD pos_far)
{
    Window* w = LookupWindow(hwnd);
    const gdi::Box old_window = w->window_box_;
    const gdi::Box old_client = w->client_box_;
    const bool was_shown = IsShown(*w);
    const gdi::Box target = TargetBox(*w, pos);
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
        Repaint(*w, old_window, old_client, was_shown, z_changed);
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
