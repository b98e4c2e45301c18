// The 32 x 32 shapes of USER's cursors, drawn as pictures.
//
// A picture is rows of characters placed at an origin in the image: '#' black, '.' white, ' '
// transparent. A picture may be drawn turned (rows and columns exchanged) or mirrored, so two
// double arrows serve the five sizing cursors. Cursors drawn in black alone get a one-pixel white
// outline, so that they show on dark backgrounds as well as light ones. The refusal cursor is drawn
// from its geometry: a ring and, inside it, a bar from top left to bottom right.
#include "win16/user/cursor/cursor_shapes.h"
#include "win16/host.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

namespace win16::user {
namespace {

using Pixel = CursorShape::Pixel;
constexpr int16_t kSize = CursorShape::kSize;

// clang-format off
constexpr std::string_view kArrowArt[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      #..#",
    "      #..#",
    "       ##",
};

constexpr std::string_view kBeamArt[] = {
    "#######",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "   #",
    "#######",
};

// A left-right double arrow; turned, an up-down one.
constexpr std::string_view kDoubleArrowArt[] = {
    "   #             #",
    "  ##             ##",
    " ###             ###",
    "#####################",
    " ###             ###",
    "  ##             ##",
    "   #             #",
};

// A double arrow from top left to bottom right; mirrored, from top right to bottom left.
constexpr std::string_view kDiagonalArrowArt[] = {
    "#####",
    "####",
    "###",
    "## #",
    "#   #",
    "     #",
    "      #",
    "       #",
    "        #",
    "         #",
    "          #   #",
    "           # ##",
    "            ###",
    "           ####",
    "          #####",
};

constexpr std::string_view kHourglassArt[] = {
    "###########",
    "#.........#",
    " #.......#",
    " #.......#",
    "  #.....#",
    "   #...#",
    "    #.#",
    "     #",
    "    #.#",
    "   #...#",
    "  #..#..#",
    " #..###..#",
    " #.#####.#",
    "#.#######.#",
    "###########",
};

constexpr std::string_view kCrossArt[] = {
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "#####################",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
    "          #",
};

constexpr std::string_view kUpArrowArt[] = {
    "    #",
    "   ###",
    "  #####",
    " #######",
    "#########",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
    "   ###",
};

constexpr std::string_view kSquareArt[] = {
    "############",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "############",
};
// clang-format on

enum class Turn : uint8_t { None, Transpose, Mirror };

struct Stroke {
    std::span<const std::string_view> art;
    POINT origin; // where the picture's first row and column go
    Turn turn = Turn::None;
};

struct Design {
    WORD id;
    POINT hotspot;
    bool outlined;
    std::array<Stroke, 2> strokes; // an empty second stroke draws nothing
};

const Design kDesigns[] = {
    {IDC_ARROW, {0, 0}, false, {{{kArrowArt, {0, 0}}}}},
    {IDC_IBEAM, {16, 16}, true, {{{kBeamArt, {13, 8}}}}},
    {IDC_WAIT, {16, 16}, false, {{{kHourglassArt, {11, 9}}}}},
    {IDC_CROSS, {16, 16}, true, {{{kCrossArt, {6, 6}}}}},
    {IDC_UPARROW, {16, 4}, true, {{{kUpArrowArt, {12, 4}}}}},
    {IDC_SIZE,
     {16, 16},
     true,
     {{{kDoubleArrowArt, {6, 13}}, {kDoubleArrowArt, {13, 6}, Turn::Transpose}}}},
    {IDC_ICON, {16, 16}, false, {{{kSquareArt, {10, 10}}}}},
    {IDC_SIZENWSE, {16, 16}, true, {{{kDiagonalArrowArt, {9, 9}}}}},
    {IDC_SIZENESW, {16, 16}, true, {{{kDiagonalArrowArt, {9, 9}, Turn::Mirror}}}},
    {IDC_SIZEWE, {16, 16}, true, {{{kDoubleArrowArt, {6, 13}}}}},
    {IDC_SIZENS, {16, 16}, true, {{{kDoubleArrowArt, {13, 6}, Turn::Transpose}}}},
};

class Canvas {
public:
    Canvas() { pixels_.fill(Pixel::Transparent); }

    void Set(int32_t x, int32_t y, Pixel p)
    {
        if (x >= 0 && x < kSize && y >= 0 && y < kSize)
            pixels_[y * kSize + x] = p;
    }
    Pixel Get(int32_t x, int32_t y) const
    {
        if (x < 0 || x >= kSize || y < 0 || y >= kSize)
            return Pixel::Transparent;
        return pixels_[y * kSize + x];
    }

    void Draw(const Stroke& s)
    {
        std::size_t width = 0;
        for (const std::string_view row : s.art)
            width = std::max(width, row.size());
        for (std::size_t row = 0; row < s.art.size(); ++row) {
            for (std::size_t col = 0; col < s.art[row].size(); ++col) {
                const char c = s.art[row][col];
                if (c == ' ')
                    continue;
                const auto r = static_cast<int32_t>(row);
                const auto k = static_cast<int32_t>(col);
                const int32_t mirrored = static_cast<int32_t>(width) - 1 - k;
                const int32_t dx = s.turn == Turn::Transpose ? r
                                   : s.turn == Turn::Mirror  ? mirrored
                                                             : k;
                const int32_t dy = s.turn == Turn::Transpose ? k : r;
                Set(s.origin.x + dx, s.origin.y + dy, c == '#' ? Pixel::Black : Pixel::White);
            }
        }
    }

    // Whites every transparent pixel next to a black one, diagonals included.
    void Outline()
    {
        const Canvas before = *this;
        for (int32_t y = 0; y < kSize; ++y) {
            for (int32_t x = 0; x < kSize; ++x) {
                if (before.Get(x, y) == Pixel::Transparent && before.TouchesBlack(x, y))
                    Set(x, y, Pixel::White);
            }
        }
    }

    CursorShape Shape(POINT hotspot) const
    {
        CursorShape shape{};
        shape.hotspot = hotspot;
        for (int32_t y = 0; y < kSize; ++y) {
            for (int32_t x = 0; x < kSize; ++x) {
                const Pixel p = Get(x, y);
                const auto bit = static_cast<uint8_t>(0x80u >> (x % 8));
                const int32_t at = y * CursorShape::kRowBytes + x / 8;
                if (p == Pixel::Transparent || p == Pixel::Inverted)
                    shape.and_mask[at] |= bit;
                if (p == Pixel::White || p == Pixel::Inverted)
                    shape.xor_mask[at] |= bit;
            }
        }
        return shape;
    }

private:
    bool TouchesBlack(int32_t x, int32_t y) const
    {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (Get(x + dx, y + dy) == Pixel::Black)
                    return true;
            }
        }
        return false;
    }

    std::array<Pixel, std::size_t{kSize} * kSize> pixels_;
};

// The refusal cursor: a ring of radius 9.5 to 12.65 around the centre and a bar four pixels wide
// across it along the diagonal from top left to bottom right.
CursorShape DrawRefusal()
{
    constexpr int32_t kCentre = 16;
    constexpr int32_t kInner2 = 90;  // 9.5^2, rounded
    constexpr int32_t kOuter2 = 160; // 12.65^2: no lone pixels on the axes
    Canvas canvas;
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            const int32_t dx = x - kCentre;
            const int32_t dy = y - kCentre;
            const int32_t d2 = dx * dx + dy * dy;
            const bool ring = d2 >= kInner2 && d2 <= kOuter2;
            const bool bar = d2 < kInner2 && std::abs(dx - dy) <= 2;
            if (ring || bar)
                canvas.Set(x, y, Pixel::Black);
        }
    }
    canvas.Outline();
    return canvas.Shape({kCentre, kCentre});
}

} // namespace

std::optional<CursorShape> DrawCursorShape(WORD id)
{
    if (id == kRefusalCursor)
        return DrawRefusal();
    const auto it = std::find_if(std::begin(kDesigns), std::end(kDesigns),
                                 [id](const Design& d) { return d.id == id; });
    if (it == std::end(kDesigns))
        return std::nullopt;
    Canvas canvas;
    for (const Stroke& s : it->strokes) {
        if (!s.art.empty())
            canvas.Draw(s);
    }
    if (it->outlined)
        canvas.Outline();
    return canvas.Shape(it->hotspot);
}

CursorShape::Pixel CursorShape::At(int16_t x, int16_t y) const
{
    if (x < 0 || x >= kSize || y < 0 || y >= kSize)
        return Pixel::Transparent;
    const int32_t at = y * kRowBytes + x / 8;
    const auto bit = static_cast<uint8_t>(0x80u >> (x % 8));
    const bool and_bit = (and_mask[at] & bit) != 0;
    const bool xor_bit = (xor_mask[at] & bit) != 0;
    if (and_bit)
        return xor_bit ? Pixel::Inverted : Pixel::Transparent;
    return xor_bit ? Pixel::White : Pixel::Black;
}

} // namespace win16::user
