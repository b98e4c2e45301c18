// The headless desktop's cursor: which cursor is current, and the screen as a display shows
// it, with the cursor drawn over the pixels.
#include "win16/harness.h"

#include "win16/gdi.h"

namespace harness {
namespace {

using Shape = win16::user::CursorShape;

// A screen pixel under one pixel of the cursor's image.
COLORREF Combine(COLORREF screen, Shape::Pixel p)
{
    // The cursor replaces a screen pixel, flips it or leaves it alone. Flipping XORs the three
    // colour bytes, so white turns black and 0x00102030 turns into 0x00EFDFCF; the high byte is
    // kept.
    switch (p) {
    case Shape::Pixel::Black: return RGB(0, 0, 0);
    case Shape::Pixel::White: return RGB(255, 255, 255);
    case Shape::Pixel::Inverted: return screen ^ 0x00FFFFFFu;
    default: return screen;
    }
}

} // namespace

CursorState Desktop::CurrentCursor() const
{
    CursorState state;
    state.cursor = GetCursor();
    GetCursorPos(&state.position);
    // Without an image the hotspot keeps its default.
    if (const auto shape = win16::user::CursorImage(state.cursor))
        state.hotspot = shape->hotspot;
    return state;
}

std::optional<Shape> Desktop::CursorShape() const
{
    return win16::user::CursorImage(GetCursor());
}

COLORREF Desktop::DisplayPixel(int16_t x, int16_t y) const
{
    const COLORREF screen = Pixel(x, y);
    const CursorState state = CurrentCursor();
    const auto shape = CursorShape();
    // CLR_INVALID must come back as it is: a black or white cursor pixel would turn it into a real
    // colour.
    if (!shape || screen == CLR_INVALID)
        return screen;
    // The mouse position is where the hotspot lies, so with the mouse at x 100 and a hotspot of 4,
    // screen column 98 is image column 2. Pixels away from the cursor give coordinates outside the
    // image, and At is asked about those too.
    return Combine(screen, shape->At(static_cast<int16_t>(x - state.position.x + state.hotspot.x),
                                     static_cast<int16_t>(y - state.position.y + state.hotspot.y)));
}

bool Desktop::WriteDisplayPng(const char* path) const
{
    // The cursor is drawn into this captured image, so the screen's own pixels stay unchanged.
    win16::gdi::Image image = win16::gdi::CaptureScreen();
    const CursorState state = CurrentCursor();
    if (const auto shape = CursorShape()) {
        const int32_t left = state.position.x - state.hotspot.x;
        const int32_t top = state.position.y - state.hotspot.y;
        for (int16_t y = 0; y < Shape::kSize; ++y) {
            for (int16_t x = 0; x < Shape::kSize; ++x) {
                const int32_t sx = left + x;
                const int32_t sy = top + y;
                // A cursor near an edge hangs over it: at x 0 with a hotspot of 4, left is -4 and
                // the first four columns are skipped.
                if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height)
                    continue;
                COLORREF& pixel = image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
                pixel = Combine(pixel, shape->At(x, y));
            }
        }
    }
    return win16::gdi::WritePng(image, path);
}

} // namespace harness
