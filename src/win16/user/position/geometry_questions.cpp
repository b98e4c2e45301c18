/*
 * Asks a window about its own geometry by sending it messages: its size limits with
 * WM_GETMINMAXINFO, its client box with WM_NCCALCSIZE. Each question sits in far scratch memory
 * filled with a default or proposed answer, which the window procedure may change before it is
 * read back. Boxes go out in the parent's client coordinates and come back in screen coordinates.
 * The procedure may also destroy windows, so AskClientBox looks up both the window and its parent
 * again before converting the answer.
 */
#include "win16/user/position/geometry_questions.h"

#include "win16/user/message/far_memory.h"
#include "win16/user/position/nonclient_area.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// A screen box in the coordinates of a window's parent's client area, as a RECT.
RECT ToParent(const gdi::Box& b, const Window& parent)
{
    const int32_t x = parent.client_box_.left;
    const int32_t y = parent.client_box_.top;
    return gdi::RectFromBox({b.left - x, b.top - y, b.right - x, b.bottom - y});
}

// The window's answer back in screen coordinates, kept inside the window box: an application
// cannot put its client area outside its window.
gdi::Box FromParent(const RECT& rc, const Window& parent, const gdi::Box& window)
{
    const int32_t x = parent.client_box_.left;
    const int32_t y = parent.client_box_.top;
    gdi::Box c{rc.left + x, rc.top + y, rc.right + x, rc.bottom + y};
    c.left = std::clamp(c.left, window.left, window.right);
    c.top = std::clamp(c.top, window.top, window.bottom);
    // Clamping from c.left, not window.left, keeps the box from turning inside out. In a window
    // from 100 to 300, an answer of left 350 and right 320 gives 300 and 300, an empty client
    // area.
    c.right = std::clamp(c.right, c.left, window.right);
    c.bottom = std::clamp(c.bottom, c.top, window.bottom);
    return c;
}

} // namespace

bool IsTrackSized(DWORD style)
{
    // A window with neither WS_POPUP nor WS_CHILD is an overlapped one, and counts even without a
    // sizing frame.
    return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD));
}

MINMAXINFO AskMinMaxInfo(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return {};
    FarScratch scratch(sizeof(MINMAXINFO), "MINMAXINFO");
    scratch.As<MINMAXINFO>() = DefaultMinMaxInfo(*w);
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, AsLong(scratch.Far()));
    return scratch.As<MINMAXINFO>();
}

int32_t ClampTrack(int32_t size, int16_t min_track, int16_t max_track)
{
    // The minimum is applied last, so it wins when the limits cross: size 50 with maximum 80 and
    // minimum 100 gives 100.
    return std::max<int32_t>(std::min<int32_t>(size, max_track), min_track);
}

std::optional<gdi::Box> AskClientBox(HWND hwnd, const gdi::Box& window,
                                     const PreviousPlacement* previous)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return std::nullopt;
    // The handle is kept because a reference to the parent's record might not outlive the message.
    const HWND parent = ParentRecord(*w).hwnd_;
    RECT answer;
    if (previous) {
        FarScratch scratch(sizeof(NCCALCSIZE_PARAMS), "NCCALCSIZE_PARAMS");
        auto& params = scratch.As<NCCALCSIZE_PARAMS>();
        params.rgrc[0] = ToParent(window, ParentRecord(*w));
        params.rgrc[1] = ToParent(previous->window, ParentRecord(*w));
        params.rgrc[2] = ToParent(previous->client, ParentRecord(*w));
        params.lppos = win16::FarPtr<WINDOWPOS>(previous->windowpos);
        SendMessage(hwnd, WM_NCCALCSIZE, TRUE, AsLong(scratch.Far()));
        // Only the first rectangle is read back as the answer; the message's return value is not
        // used.
        answer = params.rgrc[0];
    } else {
        FarScratch scratch(sizeof(RECT), "WM_NCCALCSIZE rectangle");
        scratch.As<RECT>() = ToParent(window, ParentRecord(*w));
        SendMessage(hwnd, WM_NCCALCSIZE, FALSE, AsLong(scratch.Far()));
        answer = scratch.As<RECT>();
    }
    const Window* after = LookupWindow(hwnd);
    const Window* parent_after = LookupWindow(parent);
    if (!after || !parent_after)
        return std::nullopt;
    return FromParent(answer, *parent_after, window);
}

} // namespace win16::user
