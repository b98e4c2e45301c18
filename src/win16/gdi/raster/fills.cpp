// Filled and framed rectangles: FillRect, FrameRect, InvertRect, PatBlt, Rectangle.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/object/brush.h"
#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/pen_stroke.h"
#include "win16/gdi/raster/raster.h"

using namespace win16::gdi;

namespace {

// A rectangle with its corners in either order, as PatBlt and Rectangle accept it.
Box Normalized(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

// FillRect and FrameRect: a rectangle painted with a brush given by the caller, not the DC's.
// 1 when the brush is a brush (a null brush paints nothing), 0 for anything else.
template <class Paint>
int16_t PaintWithBrush(HDC hdc, const char* call, const RECT* rc, HBRUSH brush, Paint paint)
{
    DC* dc = FindDC(hdc);
    if (!dc || !rc)
        return 0;
    if (Tracing(*dc))
        Record(*dc, call, {{"brush", HandleToWord(brush)}}, rc);
    const std::optional<COLORREF> color = BrushColor(brush);
    if (!color)
        return Find<BrushObject>(brush) ? 1 : 0;
    paint(*dc, dc->ToDevice(BoxFromRect(*rc)), DevicePixel(*dc->target, *color));
    return 1;
}

} // namespace

int16_t FillRect(HDC hdc, const RECT* rc, HBRUSH brush)
{
    return PaintWithBrush(hdc, "FillRect", rc, brush, [](DC& dc, const Box& box, uint32_t pixel) {
        PatternArea(dc, box, kRopPatCopy, pixel);
    });
}

int16_t FrameRect(HDC hdc, const RECT* rc, HBRUSH brush)
{
    return PaintWithBrush(hdc, "FrameRect", rc, brush, [](DC& dc, const Box& box, uint32_t pixel) {
        for (const Box& side : FrameBoxes(box))
            PatternArea(dc, side, kRopPatCopy, pixel);
    });
}

void InvertRect(HDC hdc, const RECT* rc)
{
    DC* dc = FindDC(hdc);
    if (!dc || !rc)
        return;
    if (Tracing(*dc))
        Record(*dc, "InvertRect", {}, rc);
    PatternArea(*dc, dc->ToDevice(BoxFromRect(*rc)), kRopDstInvert, 0);
}

BOOL PatBlt(HDC hdc, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop)
{
    DC* dc = FindDC(hdc);
    const uint8_t index = Rop3Index(rop);
    if (!dc || RopUsesSource(index))
        return FALSE;
    const Box box = Normalized(x, y, int32_t{x} + width, int32_t{y} + height);
    if (Tracing(*dc)) {
        const RECT rc = RectFromBox(box);
        Record(*dc, "PatBlt", {{"rop", AsLong(rop)}}, &rc);
    }
    const std::optional<COLORREF> color = BrushColor(dc->state.brush);
    // With a null brush there is no pattern to combine: such operations leave the pixels alone.
    if (RopUsesPattern(index) && !color)
        return TRUE;
    PatternArea(*dc, dc->ToDevice(box), index, DevicePixel(*dc->target, color.value_or(0)));
    return TRUE;
}

BOOL Rectangle(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const Box box = dc->ToDevice(Normalized(left, top, right, bottom));
    if (Tracing(*dc)) {
        const RECT rc{left, top, right, bottom};
        Record(*dc, "Rectangle", {}, &rc);
    }
    const PenInk ink = InkOf(*dc);
    // Without a pen Windows fills one pixel less to the right and below: the frame's place.
    const Box inside = ink.visible ? Box{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}
                                   : Box{box.left, box.top, box.right - 1, box.bottom - 1};
    if (const std::optional<COLORREF> color = BrushColor(dc->state.brush);
        color && !inside.IsEmpty())
        PatternArea(*dc, inside, Rop3FromRop2(dc->state.rop2), DevicePixel(*dc->target, *color));
    if (ink.visible) {
        for (const Box& side : FrameBoxes(box))
            StrokeFrameBox(*dc, ink, side);
    }
    return TRUE;
}
