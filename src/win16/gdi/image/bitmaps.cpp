// Bitmaps: CreateBitmap, CreateCompatibleBitmap and bitmaps from pixel data.
#include "win16/gdi/image/bitmaps.h"

#include "win16/gdi/dc/dc.h"
#include "win16/gdi/raster/colors.h"
#include "win16/host.h"

#include <cstring>

namespace win16::gdi {
namespace {

// 16 M pixels (64 MB) per bitmap at most: far beyond any bitmap of the time, and a bound on what
// a wrong size from an application can make us allocate.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// Windows answers a zero width or height with a 1 x 1 monochrome bitmap.
HBITMAP AddBitmap(int32_t width, int32_t height, bool monochrome)
{
    if (width == 0 || height == 0)
        return AddBitmap(1, 1, true);
    std::unique_ptr<BitmapObject> bitmap = MakeBitmap(width, height, monochrome);
    return bitmap ? AddTyped<HBITMAP>(std::move(bitmap)) : HBITMAP{};
}

// Monochrome rows: most significant bit first, 1 = white.
void UnpackMonochrome(Surface& s, const uint8_t* bits)
{
    const int32_t row_bytes = BitmapRowBytes(s);
    for (int32_t y = 0; y < s.height; ++y) {
        const uint8_t* row = bits + static_cast<size_t>(y) * row_bytes;
        uint32_t* out = s.Row(y);
        for (int32_t x = 0; x < s.width; ++x)
            out[x] = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? kWhitePixel : kBlackPixel;
    }
}

// Colour rows: bytes blue, green, red, unused per pixel.
void UnpackColour(Surface& s, const uint8_t* bits)
{
    for (int32_t y = 0; y < s.height; ++y) {
        const uint8_t* row = bits + static_cast<size_t>(y) * BitmapRowBytes(s);
        uint32_t* out = s.Row(y);
        for (int32_t x = 0; x < s.width; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            out[x] = (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
        }
    }
}

} // namespace

int32_t BitmapRowBytes(const Surface& s)
{
    return s.monochrome ? (s.width + 15) / 16 * 2 : s.width * 4;
}

std::unique_ptr<BitmapObject> MakeBitmap(int32_t width, int32_t height, bool monochrome)
{
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxBitmapPixels)
        return nullptr;
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface.width = width;
    bitmap->surface.height = height;
    bitmap->surface.monochrome = monochrome;
    bitmap->surface.pixels.assign(static_cast<size_t>(width) * height, kBlackPixel);
    return bitmap;
}

HBITMAP CreateBitmapFromPixels(int16_t width, int16_t height, const COLORREF* pixels)
{
    if (!pixels)
        return HBITMAP{};
    std::unique_ptr<BitmapObject> bitmap = MakeBitmap(width, height, false);
    if (!bitmap)
        return HBITMAP{};
    for (size_t i = 0; i < bitmap->surface.pixels.size(); ++i)
        bitmap->surface.pixels[i] = PixelFromColor(pixels[i]);
    return AddTyped<HBITMAP>(std::move(bitmap));
}

} // namespace win16::gdi

using namespace win16::gdi;

HBITMAP CreateBitmap(int16_t width, int16_t height, UINT planes, UINT bits_per_pixel,
                     const void* bits)
{
    const bool monochrome = planes == 1 && bits_per_pixel == 1;
    if (width < 0 || height < 0 || (!monochrome && !(planes == 1 && bits_per_pixel == 32)))
        return HBITMAP{};
    const HBITMAP h = AddBitmap(width, height, monochrome);
    BitmapObject* bitmap = Find<BitmapObject>(h);
    if (bitmap && bits && width > 0 && height > 0) {
        const auto* bytes = static_cast<const uint8_t*>(bits);
        if (monochrome)
            UnpackMonochrome(bitmap->surface, bytes);
        else
            UnpackColour(bitmap->surface, bytes);
    }
    return h;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int16_t width, int16_t height)
{
    const DC* dc = FindDC(hdc);
    if (!dc || width < 0 || height < 0)
        return HBITMAP{};
    return AddBitmap(width, height, dc->target->monochrome);
}
