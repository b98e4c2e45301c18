// Reading pixels back: screen and bitmap captures, single screen pixels.
#include "win16/gdi/object/object_table.h"
#include "win16/gdi/raster/colors.h"
#include "win16/host.h"

namespace win16::gdi {
namespace {

Image Capture(const Surface& s, const Box& area)
{
    // Clamping keeps the Row accesses below inside the surface. The image can therefore be smaller
    // than asked for: an area from x = -10 to 20 yields 20 columns starting at x = 0, provided the
    // surface is that wide.
    const Box box = Intersection(area, s.Bounds());
    Image image;
    if (box.IsEmpty())
        return image;
    image.width = box.right - box.left;
    image.height = box.bottom - box.top;
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x)
            image.pixels.push_back(ColorFromPixel(s.Row(y)[x]));
    }
    return image;
}

} // namespace

Image CaptureScreen(const RECT& area)
{
    return Capture(ScreenSurface(), BoxFromRect(area));
}

Image CaptureScreen()
{
    return Capture(ScreenSurface(), ScreenSurface().Bounds());
}

Image CaptureBitmap(HBITMAP bitmap)
{
    const BitmapObject* b = Find<BitmapObject>(bitmap);
    // A handle that names no bitmap gives the same default Image as an empty area.
    return b ? Capture(b->surface, b->surface.Bounds()) : Image{};
}

COLORREF ScreenPixel(int32_t x, int32_t y)
{
    const Surface& s = ScreenSurface();
    // Contains has to come first, since Row is indexed directly with these coordinates.
    return s.Contains(x, y) ? ColorFromPixel(s.Row(y)[x]) : CLR_INVALID;
}

} // namespace win16::gdi
