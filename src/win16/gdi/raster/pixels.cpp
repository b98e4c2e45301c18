// Single pixels: GetPixel and SetPixel.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/dc/dc.h"
#include "win16/gdi/raster/colors.h"

using namespace win16::gdi;

// Reads or writes one pixel, mapping logical to device coordinates first. The clip test must come
// before At, and a point outside the clip gives CLR_INVALID, as a bad DC does.
COLORREF GetPixel(HDC hdc, int16_t x, int16_t y)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return CLR_INVALID;
    const int32_t dx = dc->DeviceX(x), dy = dc->DeviceY(y);
    if (!dc->Clip().Contains(dx, dy))
        return CLR_INVALID;
    return ColorFromPixel(dc->target->At(dx, dy));
}

COLORREF SetPixel(HDC hdc, int16_t x, int16_t y, COLORREF color)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return CLR_INVALID;
    if (Tracing(*dc))
        Record(*dc, "SetPixel", {{"x", x}, {"y", y}, {"color", AsLong(color)}});
    const int32_t dx = dc->DeviceX(x), dy = dc->DeviceY(y);
    if (!dc->Clip().Contains(dx, dy))
        return CLR_INVALID;
    const uint32_t pixel = DevicePixel(*dc->target, color);
    dc->target->At(dx, dy) = pixel;
    MarkDirty(*dc->target, {dx, dy, dx + 1, dy + 1});
    // The colour the surface holds, not the one asked for: RGB(200, 200, 200) on a monochrome
    // surface returns white.
    return ColorFromPixel(pixel);
}
