// Surfaces: the pixel memory that DCs draw into.
//
// Every surface holds 32-bit pixels, 0x00rrggbb (pixman's x8r8g8b8): the screen, colour bitmaps
// and monochrome bitmaps alike. A monochrome surface holds only black (0) and white (0x00ffffff),
// the 0 and 1 bits of Windows' monochrome bitmaps, so that every raster operation works on one
// pixel format and stays closed on monochrome surfaces.
//
// There is one screen per desktop. Display backends read it through Screen() and learn what
// changed through TakeDirty(): every drawing call on the screen adds the bounds of what it
// painted.
#pragma once

#include "win16/gdi/region/region.h"

#include <cstdint>
#include <vector>

namespace win16::gdi {

constexpr uint32_t kPixelMask = 0x00FFFFFF;
constexpr uint32_t kBlackPixel = 0;
constexpr uint32_t kWhitePixel = 0x00FFFFFF;

struct Surface {
    std::vector<uint32_t> pixels; // rows of `width`, top row first
    int32_t width = 0;
    int32_t height = 0;
    bool monochrome = false;
    bool is_screen = false;

    Box Bounds() const { return {0, 0, width, height}; }
    uint32_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t& At(int32_t x, int32_t y) { return Row(y)[x]; }
    bool Contains(int32_t x, int32_t y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
};

// Makes (or remakes) the screen: width x height pixels, all black, nothing dirty. DCs on the
// screen stay valid and clip to the new size.
void ResetScreen(int32_t width, int32_t height);

struct ScreenView {
    const uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0; // bytes per row
};
ScreenView Screen();
Surface& ScreenSurface();
// Changes every time the screen is remade, so that DCs on it know to clip again.
uint32_t ScreenGeneration();

// Records that `box` of a surface was painted; only the screen keeps the record.
void MarkDirty(const Surface& surface, const Box& box);
// The rectangles painted on the screen since the last call, and forgets them. They may overlap.
std::vector<Box> TakeDirty();

} // namespace win16::gdi
