// Colours: COLORREFs (0x00bbggrr) to surface pixels (0x00rrggbb) and back, and the mapping of
// colours onto monochrome surfaces.
#pragma once

#include "win16/gdi/raster/surface.h"
#include "win16/types.h"

namespace win16::gdi {

// The bytes of a COLORREF that name a colour; the high byte (palette flags) is ignored.
constexpr COLORREF kColorMask = 0x00FFFFFF;

constexpr uint32_t PixelFromColor(COLORREF c)
{
    return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

constexpr COLORREF ColorFromPixel(uint32_t p)
{
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// A colour on a monochrome surface: the nearer of black and white by its luminance. Windows 3.1
// dithers brushes there; solid colours keep drawing predictable.
constexpr uint32_t MonoPixel(COLORREF c)
{
    const uint32_t luminance = 30u * GetRValue(c) + 59u * GetGValue(c) + 11u * GetBValue(c);
    return luminance >= 128u * 100u ? kWhitePixel : kBlackPixel;
}

// The pixel a colour takes on a surface.
constexpr uint32_t DevicePixel(const Surface& s, COLORREF c)
{
    return s.monochrome ? MonoPixel(c) : PixelFromColor(c);
}

} // namespace win16::gdi
