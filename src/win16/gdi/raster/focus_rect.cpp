// DrawFocusRect: a dotted frame drawn by inversion, so that drawing it again removes it.
//
// The frame is XORed with a checkerboard in the DC's colours, aligned to the surface: where
// (x + y) is even the pattern is the background colour, elsewhere the text colour. With black
// text on white every other frame pixel is inverted and the rest left alone.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/pen_stroke.h"
#include "win16/gdi/raster/raster.h"

using namespace win16::gdi;

void DrawFocusRect(HDC hdc, const RECT* rc)
{
    DC* dc = FindDC(hdc);
    if (!dc || !rc)
        return;
    if (Tracing(*dc))
        Record(*dc, "DrawFocusRect", {}, rc);
    Surface& s = *dc->target;
    const uint32_t even = DevicePixel(s, dc->state.bk_color);
    const uint32_t odd = DevicePixel(s, dc->state.text_color);
    for (const Box& side : FrameBoxes(dc->ToDevice(BoxFromRect(*rc)))) {
        ForEachClipped(*dc, side, [&](const Box& part) {
            for (int32_t y = part.top; y < part.bottom; ++y) {
                uint32_t* row = s.Row(y);
                for (int32_t x = part.left; x < part.right; ++x)
                    row[x] ^= ((x + y) & 1) == 0 ? even : odd;
            }
        });
    }
}
