// Lines: the current position, LineTo leaving out its end point, pen styles, ROP2, Rectangle.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

#include <set>
#include <utility>

namespace {

using namespace gdi_test;
using PixelSet = std::set<std::pair<int, int>>;

// Scans the whole screen, so a stray pixel far from the line also ends up in the set and fails the
// comparison. A set holds a pixel once, so a pixel drawn twice cannot be seen here.
PixelSet PixelsOf(COLORREF c)
{
    PixelSet s;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (win16::gdi::ScreenPixel(x, y) == c)
                s.insert({x, y});
        }
    }
    return s;
}

struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    PixelSet drawn;
};

// The end point is the one left out, so "left" is no mirror image of "right": from 6 to 2 it draws
// 6, 5, 4, 3. "no_length" draws nothing because its start is also its end. "off_the_edge" runs
// over x = -3 to 1, of which 0 and 1 are on the screen.
const LineCase kLineCases[] = {
    {"right", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {"left", {6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
    {"down", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
    {"up", {4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
    {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
    {"anti_diagonal", {5, 1}, {2, 4}, {{5, 1}, {4, 2}, {3, 3}}},
    {"one_pixel", {7, 7}, {8, 7}, {{7, 7}}},
    {"no_length", {7, 7}, {7, 7}, {}},
    {"off_the_edge", {-3, 2}, {2, 2}, {{0, 2}, {1, 2}}},
};

class LineToTest : public GdiTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineToTest, DrawsFromTheStartAndLeavesOutTheEndPoint)
{
    const LineCase& c = GetParam();
    MoveToEx(hdc_, c.from.x, c.from.y, nullptr);
    EXPECT_TRUE(LineTo(hdc_, c.to.x, c.to.y));
    EXPECT_EQ(PixelsOf(kBlack), c.drawn);
    POINT cp{};
    GetCurrentPositionEx(hdc_, &cp);
    EXPECT_EQ(cp, c.to) << "the end point becomes the current position";
}

INSTANTIATE_TEST_SUITE_P(Cases, LineToTest, testing::ValuesIn(kLineCases), CaseName());

using LineTest = GdiTest;

TEST_F(LineTest, MoveToReturnsThePreviousPositionPacked)
{
    MoveTo(hdc_, 5, -2);
    const DWORD previous = MoveTo(hdc_, 1, 1);
    // The words come back unsigned: -2 is packed as 0xFFFE, and must be sign-extended before it
    // compares equal.
    EXPECT_EQ(SignedWord(LOWORD(previous)), 5);
    EXPECT_EQ(SignedWord(HIWORD(previous)), -2);
    POINT p{};
    EXPECT_TRUE(MoveToEx(hdc_, 9, 8, &p));
    EXPECT_EQ(p, (POINT{1, 1}));
    EXPECT_EQ(GetCurrentPosition(hdc_), MAKELONG(9, 8));
}

TEST_F(LineTest, ConnectedLinesDrawEveryCornerOnce)
{
    SetROP2(hdc_, R2_NOT); // a pixel drawn twice would come back white
    // Each corner ends one line and starts the next: (10, 2) is left out by the first line and
    // drawn by the second. The last line leaves out (2, 2), which the first one drew.
    MoveToEx(hdc_, 2, 2, nullptr);
    LineTo(hdc_, 10, 2);
    LineTo(hdc_, 10, 8);
    LineTo(hdc_, 2, 8);
    LineTo(hdc_, 2, 2);
    // Right and bottom are exclusive, so 11 and 9 take in the lines at x = 10 and y = 8.
    const RECT frame = Rect(2, 2, 11, 9);
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        const bool edge = InRect(frame, x, y) && (x == 2 || x == 10 || y == 2 || y == 8);
        return edge ? kBlack : kWhite;
    }));
}

TEST_F(LineTest, DottedPenAlternatesPixelsAndFillsGapsOnlyWhenOpaque)
{
    HPEN dotted = CreatePen(PS_DOT, 1, kRed);
    HPEN old = SelectObject(hdc_, dotted);
    SetBkColor(hdc_, kBlue);
    MoveToEx(hdc_, 0, 1, nullptr);
    LineTo(hdc_, 10, 1);
    // The pen stays the same; the background mode alone decides whether the gaps are painted blue
    // or left white.
    SetBkMode(hdc_, TRANSPARENT);
    MoveToEx(hdc_, 0, 3, nullptr);
    LineTo(hdc_, 10, 3);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(Pixel(x, 1), x % 2 == 0 ? kRed : kBlue) << "opaque, x = " << x;
        EXPECT_EQ(Pixel(x, 3), x % 2 == 0 ? kRed : kWhite) << "transparent, x = " << x;
    }
    // The dots fall on even x, so 10 would be red if the end point were drawn.
    EXPECT_EQ(Pixel(10, 1), kWhite);
    // The pen has to leave the DC before it is deleted.
    SelectObject(hdc_, old);
    DeleteObject(dotted);
}

TEST_F(LineTest, NullPenDrawsNothingButMoves)
{
    SelectObject(hdc_, GetStockObject(NULL_PEN));
    MoveToEx(hdc_, 0, 0, nullptr);
    LineTo(hdc_, 20, 20);
    // An empty rectangle holds no pixel, so the whole screen has to be white.
    EXPECT_TRUE(OnlyRectIs(Rect(0, 0, 0, 0), kBlack, kWhite));
    EXPECT_EQ(GetCurrentPosition(hdc_), MAKELONG(20, 20));
}

TEST_F(LineTest, XorPenTwiceRestores)
{
    Paint(RGB(10, 200, 30));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x55, 0xAA, 0x0F));
    HPEN old = SelectObject(hdc_, pen);
    SetROP2(hdc_, R2_XORPEN);
    // The second pass must choose the same pixels of this slanted line, or some would stay
    // inverted.
    for (int i = 0; i < 2; ++i) {
        MoveToEx(hdc_, 1, 1, nullptr);
        LineTo(hdc_, 30, 17);
        if (i == 0) {
            // In numbers RGB(95, 98, 17), for example 0x0A ^ 0x55 = 0x5F in red.
            EXPECT_EQ(Pixel(1, 1), RGB(10 ^ 0x55, 200 ^ 0xAA, 30 ^ 0x0F));
        }
    }
    EXPECT_TRUE(ScreenIs([](int, int) { return RGB(10, 200, 30); }));
    SelectObject(hdc_, old);
    DeleteObject(pen);
}

TEST_F(LineTest, RectangleFramesWithThePenAndFillsWithTheBrush)
{
    HBRUSH red = CreateSolidBrush(kRed);
    HBRUSH old = SelectObject(hdc_, red);
    EXPECT_TRUE(Rectangle(hdc_, 2, 3, 8, 9));
    // The frame is one pixel wide inside the given rectangle: columns 2 and 7, rows 3 and 8. The
    // brush gets columns 3 to 6 and rows 4 to 7.
    const RECT outer = Rect(2, 3, 8, 9), inner = Rect(3, 4, 7, 8);
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        return InRect(inner, x, y) ? kRed : InRect(outer, x, y) ? kBlack : kWhite;
    }));
    SelectObject(hdc_, old);
    DeleteObject(red);
}

TEST_F(LineTest, RectangleWithoutPenFillsOnePixelLessRightAndBelow)
{
    SelectObject(hdc_, GetStockObject(NULL_PEN));
    SelectObject(hdc_, GetStockObject(BLACK_BRUSH));
    Rectangle(hdc_, 2, 3, 8, 9);
    // The fill starts at (2, 3), where the frame would have been, and ends at column 6 and row 7.
    EXPECT_TRUE(OnlyRectIs(Rect(2, 3, 7, 8), kBlack, kWhite));
}

} // namespace
