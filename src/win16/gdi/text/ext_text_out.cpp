// ExtTextOut and TextOut.
//
// The reference point (x, y), or the current position under TA_UPDATECP, is placed on the run
// by the alignment: horizontally the left edge, the right edge or the middle of its extent;
// vertically the top of the cell, its bottom or the baseline. ETO_OPAQUE fills the rectangle
// with the background colour whatever the mode; ETO_CLIPPED keeps the text inside it. In OPAQUE
// mode the text's own cells are filled too, also where they reach outside an unclipped
// rectangle.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/raster/raster.h"
#include "win16/gdi/text/text_runs.h"

using namespace win16::gdi;

namespace {

constexpr UINT kHorizontalAlign = TA_LEFT | TA_RIGHT | TA_CENTER;
constexpr UINT kVerticalAlign = TA_TOP | TA_BOTTOM | TA_BASELINE;

bool Encloses(const Box& outer, const Box& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

BOOL TextOutOn(DC& dc, int16_t x, int16_t y, UINT options, const RECT* rc, std::string_view text,
               const int16_t* dx)
{
    FontObject& font_object = dc.FontObj();
    FontInstance& font = RealizeFont(font_object);
    const FaceMetrics& m = font.Metrics();
    const UINT align = dc.state.text_align;
    const bool update_cp = (align & TA_UPDATECP) != 0;
    const POINT reference = update_cp ? dc.state.position : POINT{x, y};
    const int32_t width = RunWidth(font, text, dx);

    int32_t left = reference.x;
    if ((align & kHorizontalAlign) == TA_CENTER)
        left -= width / 2;
    else if ((align & kHorizontalAlign) == TA_RIGHT)
        left -= width;
    int32_t top = reference.y;
    if ((align & kVerticalAlign) == TA_BASELINE)
        top -= m.ascent;
    else if ((align & kVerticalAlign) == TA_BOTTOM)
        top -= m.height;

    TextPaint paint = TextPaintOf(dc);
    const Box cell = dc.ToDevice({left, top, left + width, top + m.height});
    if (rc) {
        const Box box = dc.ToDevice(BoxFromRect(*rc));
        if (options & ETO_OPAQUE) {
            PatternArea(dc, box, kRopPatCopy, paint.bk_pixel);
            // The cells inside the rectangle are already the background colour.
            if (Encloses(box, cell))
                paint.opaque_cells = false;
        }
        if (options & ETO_CLIPPED)
            paint.limit = box;
    }
    if (!text.empty())
        PaintRun(dc, font_object, text, dx, cell.left, cell.top, paint);

    if (update_cp) {
        if ((align & kHorizontalAlign) == TA_LEFT)
            dc.state.position.x = TruncateToInt16(reference.x + width);
        else if ((align & kHorizontalAlign) == TA_RIGHT)
            dc.state.position.x = TruncateToInt16(reference.x - width);
    }
    return TRUE;
}

void RecordText(const DC& dc, const char* call, int16_t x, int16_t y, UINT options, const RECT* rc,
                std::string_view text, const int16_t* dx)
{
    Record(dc, call,
           {{"x", x},
            {"y", y},
            {"options", options},
            {"count", static_cast<LONG>(text.size())},
            {"dx", dx ? 1 : 0},
            {"align", dc.state.text_align},
            {"text_color", AsLong(dc.state.text_color)},
            {"bk_color", AsLong(dc.state.bk_color)},
            {"bk_mode", dc.state.bk_mode}},
           rc, text);
}

} // namespace

BOOL ExtTextOut(HDC hdc, int16_t x, int16_t y, UINT options, const RECT* rc, const char* text,
                UINT count, const int16_t* dx)
{
    DC* dc = FindDC(hdc);
    if (!dc || (count > 0 && !text))
        return FALSE;
    const std::string_view run(text ? text : "", count);
    if (Tracing(*dc))
        RecordText(*dc, "ExtTextOut", x, y, options, rc, run, dx);
    return TextOutOn(*dc, x, y, options, rc, run, dx);
}

BOOL TextOut(HDC hdc, int16_t x, int16_t y, const char* text, int16_t count)
{
    DC* dc = FindDC(hdc);
    if (!dc || (count > 0 && !text))
        return FALSE;
    const std::string_view run(text ? text : "", static_cast<size_t>(std::max<int16_t>(count, 0)));
    if (Tracing(*dc))
        RecordText(*dc, "TextOut", x, y, 0, nullptr, run, nullptr);
    return TextOutOn(*dc, x, y, 0, nullptr, run, nullptr);
}
