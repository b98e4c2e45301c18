// Pen strokes: Bresenham lines with the pen's dash pattern, clipped pixel by pixel; solid lines
// along an axis are filled as boxes.
#include "win16/gdi/raster/pen_stroke.h"

#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/raster.h"

#include <cstdlib>

namespace win16::gdi {
namespace {

// Dash patterns, in pixels. Dots alternate with gaps one pixel apart, as dotted grid lines and
// frames of the time look; dashes are six pixels with gaps of two.
constexpr uint8_t kDash[] = {6, 2};
constexpr uint8_t kDot[] = {1, 1};
constexpr uint8_t kDashDot[] = {6, 2, 1, 2};
constexpr uint8_t kDashDotDot[] = {6, 2, 1, 2, 1, 2};

std::span<const uint8_t> DashesOf(UINT style)
{
    switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

// Walks the dash pattern one pixel at a time.
class DashWalker {
public:
    explicit DashWalker(std::span<const uint8_t> dashes) : dashes_(dashes) {}
    // Whether the current pixel is a dash (not a gap); then steps on.
    bool Next()
    {
        if (dashes_.empty())
            return true;
        const bool on = (index_ % 2) == 0;
        if (++run_ >= dashes_[index_]) {
            run_ = 0;
            index_ = (index_ + 1) % dashes_.size();
        }
        return on;
    }

private:
    std::span<const uint8_t> dashes_;
    size_t index_ = 0;
    uint8_t run_ = 0;
};

} // namespace

PenInk InkOf(DC& dc)
{
    PenInk ink;
    const PenObject* pen = Find<PenObject>(dc.state.pen);
    if (!pen || pen->log.lopnStyle == PS_NULL)
        return ink;
    ink.visible = true;
    ink.pixel = DevicePixel(*dc.target, pen->log.lopnColor);
    ink.gap_pixel = DevicePixel(*dc.target, dc.state.bk_color);
    ink.opaque_gaps = dc.state.bk_mode == OPAQUE;
    ink.dashes = DashesOf(pen->log.lopnStyle);
    ink.rop = Rop3FromRop2(dc.state.rop2);
    return ink;
}

void StrokeLine(DC& dc, const PenInk& ink, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    if (!ink.visible || (x0 == x1 && y0 == y1))
        return;
    if (ink.dashes.empty() && (x0 == x1 || y0 == y1)) {
        // The pixels from the start towards the end, the end itself left out.
        const Box box = x0 == x1 ? Box{x0, std::min(y0, y1 + 1), x0 + 1, std::max(y0 + 1, y1)}
                                 : Box{std::min(x0, x1 + 1), y0, std::max(x0 + 1, x1), y0 + 1};
        PatternArea(dc, box, ink.rop, ink.pixel);
        return;
    }
    const Region& clip = dc.Clip();
    Surface& s = *dc.target;
    const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const int32_t steps = std::max(dx, dy);
    DashWalker dashes(ink.dashes);
    Box painted;
    int32_t x = x0, y = y0;
    int32_t error = (dx > dy ? dx : -dy) / 2;
    for (int32_t i = 0; i < steps; ++i) {
        const bool on = dashes.Next();
        if ((on || ink.opaque_gaps) && clip.Contains(x, y)) {
            uint32_t& d = s.At(x, y);
            d = ApplyRop(ink.rop, on ? ink.pixel : ink.gap_pixel, 0, d);
            painted = BoundsOf(painted, {x, y, x + 1, y + 1});
        }
        const int32_t e = error;
        if (e > -dx) {
            error -= dy;
            x += sx;
        }
        if (e < dy) {
            error += dx;
            y += sy;
        }
    }
    MarkDirty(s, painted);
}

std::array<Box, 4> FrameBoxes(const Box& b)
{
    if (b.IsEmpty())
        return {};
    std::array<Box, 4> frame{};
    frame[0] = {b.left, b.top, b.right, b.top + 1};
    if (b.bottom - 1 > b.top)
        frame[1] = {b.left, b.bottom - 1, b.right, b.bottom};
    if (b.bottom - b.top > 2) {
        frame[2] = {b.left, b.top + 1, b.left + 1, b.bottom - 1};
        if (b.right - 1 > b.left)
            frame[3] = {b.right - 1, b.top + 1, b.right, b.bottom - 1};
    }
    return frame;
}

void StrokeFrameBox(DC& dc, const PenInk& ink, const Box& box)
{
    if (box.IsEmpty())
        return;
    if (box.bottom - box.top == 1)
        StrokeLine(dc, ink, box.left, box.top, box.right, box.top);
    else
        StrokeLine(dc, ink, box.left, box.top, box.left, box.bottom);
}

} // namespace win16::gdi
