// Fills: FillRect's half-open rectangles, system-colour brushes, FrameRect, InvertRect, PatBlt's
// raster operations and DrawFocusRect's inversion.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

namespace {

using namespace gdi_test;

// rc goes to FillRect, and painted is the part of the screen that has to turn red, after clipping.
struct FillCase {
    const char* name;
    RECT rc;
    RECT painted; // {} = nothing
};

// Right and bottom edges are exclusive, so {2, 3, 3, 4} is the single pixel (2, 3). The screen
// measures 64 by 48, which is where the fill past the far edges stops. The last case uses the
// lowest 16-bit coordinates, where a sum or difference that wrapped could land on the screen.
const FillCase kFillCases[] = {
    {"one_pixel", {2, 3, 3, 4}, {2, 3, 3, 4}},
    {"block", {5, 6, 12, 9}, {5, 6, 12, 9}},
    {"zero_width", {5, 1, 5, 9}, {}},
    {"inverted", {9, 9, 5, 5}, {}},
    {"off_the_edge", {-4, -4, 2, 2}, {0, 0, 2, 2}},
    {"past_the_far_edges", {60, 40, 200, 300}, {60, 40, 64, 48}},
    {"far_outside", {-32768, -32768, -32000, -32000}, {}},
};

class FillRectTest : public GdiTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillRectTest, PaintsExactlyTheHalfOpenBox)
{
    const FillCase& c = GetParam();
    HBRUSH red = CreateSolidBrush(kRed);
    // Success does not depend on painting anything: the empty, inverted and off-screen rectangles
    // return nonzero too.
    EXPECT_NE(FillRect(hdc_, &c.rc, red), 0);
    EXPECT_TRUE(OnlyRectIs(c.painted, kRed, kWhite));
    DeleteObject(red);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillRectTest, testing::ValuesIn(kFillCases), CaseName());

using FillTest = GdiTest;

TEST_F(FillTest, SystemColourIndexPlusOneStandsForItsBrush)
{
    const RECT rc = Rect(1, 1, 5, 5);
    // The index is raised by one so that colour 0 does not look like a null handle.
    FillRect(hdc_, &rc, WordToHandle<HBRUSH>(COLOR_HIGHLIGHT + 1));
    EXPECT_TRUE(OnlyRectIs(rc, RGB(0, 0, 128), kWhite));
    FillRect(hdc_, &rc, WordToHandle<HBRUSH>(COLOR_BTNSHADOW + 1));
    EXPECT_TRUE(OnlyRectIs(rc, RGB(128, 128, 128), kWhite));
}

TEST_F(FillTest, SystemColoursFollowTheirCurrentValue)
{
    // The call takes no DC, so the new value applies beyond this test's DC until ResetSysColors
    // undoes it.
    win16::gdi::SetSysColorValue(COLOR_WINDOW, kGreen);
    const RECT rc = Rect(0, 0, 3, 3);
    FillRect(hdc_, &rc, WordToHandle<HBRUSH>(COLOR_WINDOW + 1));
    win16::gdi::ResetSysColors();
    // The pixel keeps the green it was painted with, because a reset changes later fills and not
    // what is already on the screen.
    EXPECT_EQ(Pixel(1, 1), kGreen);
    EXPECT_EQ(win16::gdi::SysColor(COLOR_WINDOW), kWhite);
}

TEST_F(FillTest, InvalidBrushesPaintNothing)
{
    const RECT rc = Rect(0, 0, 10, 10);
    EXPECT_EQ(FillRect(hdc_, &rc, WordToHandle<HBRUSH>(0x7777)), 0);
    // Colour words run from 1 to kSysColorCount, so this is the first one past the end.
    EXPECT_EQ(FillRect(hdc_, &rc, WordToHandle<HBRUSH>(win16::kSysColorCount + 1)), 0);
    // NULL_BRUSH is a valid brush that paints nothing, so the call succeeds where the invalid
    // handles above fail.
    EXPECT_NE(FillRect(hdc_, &rc, HandleCast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
    EXPECT_EQ(FillRect(hdc_, nullptr, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    // One look at the end covers all four calls, since none of them may leave a mark.
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite));
}

TEST_F(FillTest, FrameRectDrawsOnePixelInsideTheRectangle)
{
    const RECT rc = Rect(3, 2, 9, 7);
    FrameRect(hdc_, &rc, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        // The edges are exclusive, so the last column of the frame is 9 - 1 = 8 and its last row 7
        // - 1 = 6.
        const bool edge = InRect(rc, x, y) && (x == 3 || x == 8 || y == 2 || y == 6);
        return edge ? kBlack : kWhite;
    }));
}

TEST_F(FillTest, InvertRectTwiceRestores)
{
    const RECT rc = Rect(3, 2, 9, 7);
    InvertRect(hdc_, &rc);
    EXPECT_TRUE(OnlyRectIs(rc, kBlack, kWhite));
    InvertRect(hdc_, &rc);
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite));
}

struct PatBltCase {
    const char* name;
    DWORD rop;
    COLORREF result; // over a destination of RGB(0x0F, 0xF0, 0x33), brush RGB(0x55, 0x55, 0x55)
};

constexpr COLORREF kDest = RGB(0x0F, 0xF0, 0x33);
constexpr COLORREF kPattern = RGB(0x55, 0x55, 0x55);

// PATINVERT is the XOR of brush and destination. DSTINVERT ignores the brush and flips each
// channel: 0x0F becomes 0xF0, 0xF0 becomes 0x0F and 0x33 becomes 0xCC.
const PatBltCase kPatBltCases[] = {
    {"patcopy", PATCOPY, kPattern},
    {"patinvert", PATINVERT, RGB(0x0F ^ 0x55, 0xF0 ^ 0x55, 0x33 ^ 0x55)},
    {"dstinvert", DSTINVERT, RGB(0xF0, 0x0F, 0xCC)},
    {"blackness", BLACKNESS, kBlack},
    {"whiteness", WHITENESS, kWhite},
};

class PatBltTest : public GdiTest, public testing::WithParamInterface<PatBltCase> {};

TEST_P(PatBltTest, CombinesBrushAndDestination)
{
    const PatBltCase& c = GetParam();
    Paint(kDest);
    HBRUSH brush = CreateSolidBrush(kPattern);
    HBRUSH old = SelectObject(hdc_, brush);
    EXPECT_TRUE(PatBlt(hdc_, 1, 1, 4, 3, c.rop));
    // Width and height turn into exclusive edges: 1 + 4 = 5 and 1 + 3 = 4.
    EXPECT_TRUE(OnlyRectIs(Rect(1, 1, 5, 4), c.result, kDest));
    SelectObject(hdc_, old);
    DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatBltTest, testing::ValuesIn(kPatBltCases), CaseName());

TEST_F(FillTest, PatBltRefusesOperationsThatReadASource)
{
    SelectObject(hdc_, GetStockObject(BLACK_BRUSH));
    // PATPAINT sounds like a brush operation, but it also combines the inverted source, which
    // PatBlt does not have.
    EXPECT_FALSE(PatBlt(hdc_, 1, 1, 4, 3, PATPAINT));
    EXPECT_FALSE(PatBlt(hdc_, 1, 1, 4, 3, SRCCOPY));
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite));
}

TEST_F(FillTest, PatBltAcceptsNegativeExtents)
{
    SelectObject(hdc_, GetStockObject(BLACK_BRUSH));
    // With negative extents the start point is the exclusive far corner: 10 - 4 = 6 and 8 - 3 = 5,
    // so columns 6 to 9 and rows 5 to 7 are painted.
    PatBlt(hdc_, 10, 8, -4, -3, PATCOPY);
    EXPECT_TRUE(OnlyRectIs(Rect(6, 5, 10, 8), kBlack, kWhite));
}

// DrawFocusRect: every rectangle size, drawn twice, leaves every pixel as it was.
struct FocusCase {
    const char* name;
    RECT rc;
};

// In the shapes one pixel wide or high, opposite sides of the frame fall together, and in the 2 by
// 2 one every pixel is a corner. A pixel visited twice in one call would cancel its own XOR. The
// clipped case runs over the left, right and bottom edges of the screen.
const FocusCase kFocusCases[] = {
    {"cell", {2, 3, 20, 12}},     {"one_wide", {5, 2, 6, 10}},   {"one_high", {2, 5, 10, 6}},
    {"two_by_two", {7, 7, 9, 9}}, {"odd_corner", {3, 4, 14, 9}}, {"clipped", {-5, 40, 70, 60}},
};

class FocusRectTest : public GdiTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusRectTest, SecondCallRestoresEveryPixel)
{
    // A background of many colours, so that a wrong XOR anywhere shows.
    auto background = [](int x, int y) { return RGB(x * 4, y * 5, (x * y) & 0xFF); };
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            SetPixel(hdc_, x, y, background(x, y));
    }
    DrawFocusRect(hdc_, &GetParam().rc);
    // Without this check, a DrawFocusRect that did nothing would pass the test.
    EXPECT_FALSE(ScreenIs(background)) << "the first call draws something";
    // The pattern has to fall on the same pixels as in the first call, or the two XORs would not
    // cancel.
    DrawFocusRect(hdc_, &GetParam().rc);
    EXPECT_TRUE(ScreenIs(background));
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusRectTest, testing::ValuesIn(kFocusCases), CaseName());

TEST_F(FillTest, FocusRectInvertsEveryOtherFramePixelOnBlackAndWhite)
{
    const RECT rc = Rect(2, 3, 12, 9);
    DrawFocusRect(hdc_, &rc);
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        const bool frame = InRect(rc, x, y) && (x == 2 || x == 11 || y == 3 || y == 8);
        // The pattern follows screen coordinates and not the corner of the rectangle: corner (2,
        // 3) has the odd sum 5 and stays white, while (3, 3) turns black.
        return frame && (x + y) % 2 == 0 ? kBlack : kWhite;
    }));
    DrawFocusRect(hdc_, &rc);
}

TEST_F(FillTest, FocusRectPatternTakesTheDCColours)
{
    SetTextColor(hdc_, RGB(0, 0, 0xFF));
    SetBkColor(hdc_, RGB(0xFF, 0, 0));
    // A single row is the top and the bottom of the frame at once, and each of its pixels must
    // still be inverted just once. Pixel 0 goes from 0xFF, 0xFF, 0xFF to 0, 0xFF, 0xFF under the
    // red background colour.
    const RECT rc = Rect(0, 0, 8, 1);
    DrawFocusRect(hdc_, &rc);
    // White XOR background colour where (x + y) is even, XOR text colour elsewhere.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(x, 0), x % 2 == 0 ? RGB(0, 0xFF, 0xFF) : RGB(0xFF, 0xFF, 0)) << x;
    DrawFocusRect(hdc_, &rc);
}

} // namespace
