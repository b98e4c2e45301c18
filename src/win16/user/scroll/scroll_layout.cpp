// Where a window's scroll bars and their parts lie, and how thumb offsets and positions map
// onto each other (the geometry is described in scroll_bar.h).
#include "win16/user/position/nonclient_area.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// Rounds num / den to the nearest whole number, halves away from zero; den > 0.
int64_t RoundedQuotient(int64_t num, int64_t den)
{
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

gdi::Box BarBox(const Window& w, int16_t bar)
{
    const gdi::Box& c = w.client_box_;
    const int32_t width = GetSystemMetrics(SM_CXVSCROLL);
    const int32_t overlap = FrameWidth(w.style_) ? 1 : 0;
    gdi::Box box;
    if (bar == SB_VERT) {
        // With both bars, the vertical one ends on the horizontal one's outline.
        const int32_t below = (w.style_ & WS_HSCROLL) ? 1 : overlap;
        box = {c.right, c.top - overlap, c.right + width, c.bottom + below};
    } else {
        const int32_t beyond = (w.style_ & WS_VSCROLL) ? 1 : overlap;
        box = {c.left - overlap, c.bottom, c.right + beyond, c.bottom + width};
    }
    return Intersection(box, w.window_box_);
}

} // namespace

int16_t ThumbLength()
{
    return GetSystemMetrics(SM_CYVTHUMB);
}

int32_t ThumbOffsetFor(const ScrollBarState& state, int32_t travel)
{
    const int32_t span = state.max - state.min;
    if (span <= 0 || travel <= 0)
        return 0;
    const int32_t from_min = std::clamp<int32_t>(state.pos - state.min, 0, span);
    return static_cast<int32_t>(RoundedQuotient(int64_t{from_min} * travel, span));
}

int16_t PositionForOffset(const ScrollBarState& state, int32_t offset, int32_t travel)
{
    const int32_t span = state.max - state.min;
    if (span <= 0 || travel <= 0)
        return state.min;
    const int32_t clamped = std::clamp(offset, 0, travel);
    return static_cast<int16_t>(state.min + RoundedQuotient(int64_t{clamped} * span, travel));
}

std::optional<ScrollBarLayout> LayoutScrollBar(const Window& w, int16_t bar)
{
    if (!(w.style_ & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))
        return std::nullopt;
    ScrollBarLayout layout;
    layout.box = BarBox(w, bar);
    layout.vertical = bar == SB_VERT;
    if (layout.box.IsEmpty())
        return layout;
    const int32_t length = layout.End() - layout.Begin();
    layout.arrow = std::min<int32_t>(GetSystemMetrics(SM_CYVSCROLL), length / 2);
    // The shaft with the arrows' last lines at its ends, less the thumb.
    layout.travel = length - 2 * layout.arrow + 2 - ThumbLength();
    const ScrollBarState& state = w.scroll_[bar];
    if (layout.travel >= 0 && state.max > state.min)
        layout.thumb_offset = ThumbOffsetFor(state, layout.travel);
    return layout;
}

ScrollPart PartAt(const ScrollBarLayout& layout, POINT pt)
{
    if (!BoxHolds(layout.box, pt.x, pt.y))
        return ScrollPart::None;
    const int32_t along = layout.Along(pt);
    if (along < layout.Begin() + layout.arrow)
        return ScrollPart::LineUp;
    if (along >= layout.End() - layout.arrow)
        return ScrollPart::LineDown;
    // Without a thumb the shaft is split at its middle.
    const int32_t thumb = layout.thumb_offset ? layout.ShaftStart() + *layout.thumb_offset
                                              : (layout.Begin() + layout.End()) / 2;
    const int32_t thumb_end = layout.thumb_offset ? thumb + ThumbLength() : thumb;
    if (along < thumb)
        return ScrollPart::PageUp;
    return along < thumb_end ? ScrollPart::Thumb : ScrollPart::PageDown;
}

} // namespace win16::user
