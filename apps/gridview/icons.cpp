/*
 * Draws one small bitmap for each entry of a fixed table when an Icons object is made, and hands
 * them out by index. The object keeps ownership: callers borrow a handle, must not delete it, and
 * must not use it after the object is gone.
 */
#include "gridview/icons.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gridview {
namespace {

struct IconLook {
    const char* name;
    COLORREF color;
    enum class Shape : uint8_t { Square, Disc, Diamond, Bar } shape;
};

// An entry's position is the index that Bitmap and Name take, so reordering entries changes what a
// stored index shows.
constexpr std::array<IconLook, kIconCount> kLooks = {{
    {"Task", RGB(0, 96, 192), IconLook::Shape::Square},
    {"Bug", RGB(192, 32, 32), IconLook::Shape::Disc},
    {"Idea", RGB(224, 160, 0), IconLook::Shape::Diamond},
    {"Note", RGB(32, 128, 64), IconLook::Shape::Bar},
}};

// Doubled distances keep the centre, which lies between pixels when n is even, in whole numbers.
// For n = 16, pixel (1, 4) has dx -13 and dy -7: 169 + 49 = 218 is within 225, so it is in the
// disc.
bool Inside(IconLook::Shape shape, int x, int y)
{
    const int n = Icons::kSize;
    const int dx = 2 * x + 1 - n; // twice the distance from the centre
    const int dy = 2 * y + 1 - n;
    switch (shape) {
    case IconLook::Shape::Square: return x >= 1 && x < n - 1 && y >= 1 && y < n - 1;
    case IconLook::Shape::Disc: return dx * dx + dy * dy <= (n - 1) * (n - 1);
    case IconLook::Shape::Diamond: return std::abs(dx) + std::abs(dy) <= n;
    case IconLook::Shape::Bar: return y >= 3 && y < n - 3;
    }
    return false;
}

// Pixels of the screen's format: bytes blue, green, red and one unused, rows of even length.
HBITMAP MakeIcon(const IconLook& look)
{
    std::vector<uint8_t> bits(static_cast<std::size_t>(Icons::kSize * Icons::kSize * 4));
    for (int y = 0; y < Icons::kSize; ++y) {
        for (int x = 0; x < Icons::kSize; ++x) {
            const COLORREF c = Inside(look.shape, x, y) ? look.color : RGB(255, 255, 255);
            uint8_t* p = &bits[(static_cast<std::size_t>(y) * Icons::kSize + x) * 4];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    // CreateBitmap copies the pixels, so `bits` may go at return. Four bytes a pixel make the row
    // length even for any size.
    return CreateBitmap(Icons::kSize, Icons::kSize, 1, 32, bits.data());
}

} // namespace

Icons::Icons()
{
    for (int i = 0; i < kIconCount; ++i)
        bitmaps_[static_cast<std::size_t>(i)] = MakeIcon(kLooks[static_cast<std::size_t>(i)]);
}

Icons::~Icons()
{
    for (const HBITMAP bitmap : bitmaps_)
        DeleteObject(bitmap);
}

// An index out of range gives a null handle, which callers must expect.
HBITMAP Icons::Bitmap(int index) const
{
    return index >= 0 && index < kIconCount ? bitmaps_[static_cast<std::size_t>(index)] : HBITMAP{};
}

const char* Icons::Name(int index)
{
    return index >= 0 && index < kIconCount ? kLooks[static_cast<std::size_t>(index)].name : "";
}

} // namespace gridview
