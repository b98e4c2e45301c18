// What a cell answer adds beside its text: check boxes (alone, together, centred), bitmaps
// (scaled when tall, centred when small, in the cell's colours when monochrome), and raised and
// sunken frames.
#include "gr1620/paint/cell_test.h"

#include "gr1620/paint/cell_draw.h"

#include <gtest/gtest.h>

#include <compare>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace grid_tests {
namespace {

// Paints one cell whose decorations the parent chooses in its answer, then checks the result twice
// over: the recorded GDI calls show which lines, blits and text were issued, and pixels read back
// show what they left on screen. The expected places are computed from the cell's edges and the
// row and text heights, so they follow those constants. Tests that make bitmaps or pens own them
// and destroy the window first, since the parent's answer hands the handle out at each paint.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A check box: side 16 * 2 / 3 = 10, inset (18 - 10) / 2 = 4.
constexpr int16_t kSide = kTextHeight * 2 / 3;
constexpr int16_t kInset = (kRowHeight - kSide) / 2;
// 10 + 2 * 4 = 18: the distance from one box to the next, and the room a box takes from the text.
constexpr int16_t kBoxWidth = kSide + 2 * kInset;

// A line as LineTo draws it: from (x0, y0) to (x1, y1), the end point left out.
struct Segment {
    int x0, y0, x1, y1;
    // Gives std::set its order and EXPECT_EQ its equality. Direction counts: the same line drawn
    // from its other end is a different segment.
    auto operator<=>(const Segment&) const = default;
};

// Lets a failed comparison print its segments as coordinates; it has to stay in the namespace of
// Segment to be found by gtest.
inline std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")";
}

class DecorationTest : public CellTest {
protected:
    // The cell under test on a yellow background.
    HWND MakeCellGrid(std::function<void(TBNOTIFY&)> answer)
    {
        // The empty text and yellow background are filled in first, so the test's own answer can
        // override either of them.
        return CellTest::MakeCellGrid([answer](TBNOTIFY& nb) {
            AnswerText(nb, "");
            nb.rgbCellBack = kYellow;
            answer(nb);
        });
    }

    // The line segments drawn inside the cell, from where each starts to where it ends.
    static std::set<Segment> SegmentsIn(const std::vector<win16::gdi::TraceRecord>& trace,
                                        const RECT& area)
    {
        std::set<Segment> segments;
        for (const auto& r : CallsOf(trace, "LineTo")) {
            const Segment line{*r.Arg("from_x"), *r.Arg("from_y"), *r.Arg("x"), *r.Arg("y")};
            // The right edge is excluded, which keeps out the vertical grid line standing in the
            // column at area.right. Of the end point only x is tested.
            if (line.x0 >= area.left && line.x0 < area.right && line.y0 >= area.top &&
                line.y0 < area.bottom && line.x1 >= area.left && line.x1 < area.right)
                segments.insert(line);
        }
        return segments;
    }

    // The outline of a box at (l, t) and the six lines of its cross.
    static std::set<Segment> Box(int l, int t, bool crossed)
    {
        // The outline's right and bottom lines lie on r and b themselves, so a box at (105, 22)
        // covers columns 105 to 115, eleven pixels for a side of 10.
        const int r = l + kSide;
        const int b = t + kSide;
        // Clockwise from the top left corner. Each line leaves out its end point, which the next
        // one draws as its start.
        std::set<Segment> lines{{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
        if (crossed) {
            // Inside the outline, three lines along each diagonal.
            const int il = l + 1, it = t + 1, ir = r - 1, iu = b - 1;
            // For a box at (105, 22) the middle line of the first diagonal is (107,24)-(114,31),
            // whose last pixel is (113, 30). The neighbours start one pixel lower or one to the
            // right, which makes the stroke three lines thick. The second diagonal mirrors this
            // and is drawn from right to left.
            lines.insert({{il + 1, it + 1, ir, iu},
                          {il + 1, it + 2, ir - 1, iu},
                          {il + 2, it + 1, ir, iu - 1},
                          {ir - 1, it + 1, il, iu},
                          {ir - 2, it + 1, il, iu - 1},
                          {ir - 1, it + 2, il + 1, iu}});
        }
        return lines;
    }

    // Where the cell's text starts. The left edge of the rectangle is not compared, so the text is
    // found even when boxes or a bitmap have moved that edge; with no match the test fails but
    // goes on with 0.
    static int16_t TextX(const std::vector<win16::gdi::TraceRecord>& trace)
    {
        for (const auto& r : TextCalls(trace)) {
            if (r.rect && r.rect->top == kTop && r.rect->right == kRight)
                return TruncateToInt16(*r.Arg("x"));
        }
        ADD_FAILURE() << "no text in the cell";
        return 0;
    }
};

struct BoxCase {
    const char* name;
    UINT flags;
    const char* text;
    UINT align;
    std::vector<std::pair<int16_t, bool>> boxes; // left edge of each box, and whether crossed
};

constexpr int16_t kBoxLeft = kLeft + kInset;
// 101 + 4 + ((200 - 101 - 10) / 2 - 4) = 145, which is the cell's left edge plus half the room
// left over.
constexpr int16_t kCentredBoxLeft = kLeft + kInset + ((kRight - kLeft - kSide) / 2 - kInset);

// With both flags the crossed box comes first and the empty one 18 further right, at 123. Centring
// needs both TA_CENTER and an empty text; in the other cases here the first box stays at 105.
const BoxCase kBoxes[] = {
    {"Crossed", gr1620::kCellBoxChecked, "Yes", TA_LEFT, {{kBoxLeft, true}}},
    {"Empty", gr1620::kCellBoxEmpty, "No", TA_LEFT, {{kBoxLeft, false}}},
    {"BothSideBySide",
     gr1620::kCellBoxChecked | gr1620::kCellBoxEmpty,
     "Both",
     TA_LEFT,
     {{kBoxLeft, true}, {kBoxLeft + kBoxWidth, false}}},
    {"CentredWithoutText", gr1620::kCellBoxChecked, "", TA_CENTER, {{kCentredBoxLeft, true}}},
    {"NotCentredWithText", gr1620::kCellBoxChecked, "x", TA_CENTER, {{kBoxLeft, true}}},
    {"NotCentredOtherwiseAligned", gr1620::kCellBoxEmpty, "", TA_RIGHT, {{kBoxLeft, false}}},
};

class CheckBoxTest : public DecorationTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(CheckBoxTest, BoxesAreDrawnFromTheLeftEdgeWithTheirCross)
{
    const BoxCase& c = GetParam();
    const HWND grid = MakeCellGrid([&c](TBNOTIFY& nb) {
        AnswerText(nb, c.text);
        nb.wCellFlags = c.flags;
        nb.wAlign = c.align;
    });
    // Only this repaint is recorded, so the calls made while the grid was created do not count.
    const auto trace = Traced([grid] { FullPaint(grid); });

    std::set<Segment> expected;
    for (const auto& [left, crossed] : c.boxes) {
        const std::set<Segment> box = Box(left, kTop + kInset, crossed);
        // Collected in one set because only the presence of the lines matters, not the order in
        // which they are drawn.
        expected.insert(box.begin(), box.end());
        // The box's inside takes the table's background, the cell's around it.
        EXPECT_EQ(Pixel(grid, left + kSide - 1, kTop + kInset + 2), kWhite);
        EXPECT_EQ(Pixel(grid, left, kTop + kInset), kBlack) << "the outline's corner";
        // This pixel is the start of the cross's first diagonal, while the one tested two lines up
        // lies clear of both diagonals even in a crossed box.
        EXPECT_EQ(Pixel(grid, left + 2, kTop + kInset + 2), crossed ? kBlack : kWhite);
    }
    EXPECT_EQ(SegmentsIn(trace, RECT{kLeft, kTop, kRight, kBottom}), expected);
    EXPECT_EQ(Pixel(grid, kLeft + 1, kTop + 1), kYellow);
    // Other alignments do not measure the text from its left end. One box puts the text at 101 +
    // 18 + 2 = 121, two at 139.
    if (c.text[0] != '\0' && c.align == TA_LEFT) {
        EXPECT_EQ(TextX(trace), kLeft + kBoxWidth * static_cast<int16_t>(c.boxes.size()) + 2)
            << "the text starts cxTextMargin right of the boxes";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxTest, testing::ValuesIn(kBoxes), CaseName());

// A bitmap of one colour.
HBITMAP SolidBitmap(int16_t width, int16_t height, COLORREF colour)
{
    const std::vector<COLORREF> pixels(static_cast<size_t>(width) * height, colour);
    // The tests that call this delete the bitmap themselves.
    return win16::gdi::CreateBitmapFromPixels(width, height, pixels.data());
}

// The scale is a whole percentage, rounded down, of the 14 pixels left between the margins. A
// bitmap 40 high gives 14 * 100 / 40 = 35, so a width of 20 becomes 7; one 19 high gives 73, so a
// width of 19 becomes 13.
struct BitmapCase {
    const char* name;
    int16_t width, height;
    RECT drawn; // where the bitmap's pixels land
    const char* blit;
};

// In a row 18 high with the table's margin of 2: up to 18 pixels high a bitmap keeps its size
// and is centred; a taller one is scaled to 14 high, 2 below the top.
const BitmapCase kBitmaps[] = {
    {"Small", 8, 8, {kLeft + 2, kTop + 5, kLeft + 2 + 8, kTop + 5 + 8}, "BitBlt"},
    {"AsTallAsTheRow", 6, 18, {kLeft + 2, kTop, kLeft + 2 + 6, kBottom}, "BitBlt"},
    {"Tall", 20, 40, {kLeft + 2, kTop + 2, kLeft + 2 + 20 * 35 / 100, kTop + 2 + 14}, "StretchBlt"},
    {"OnePixelTooTall",
     19,
     19,
     {kLeft + 2, kTop + 2, kLeft + 2 + 19 * 73 / 100, kTop + 16},
     "StretchBlt"},
};

class BitmapTest : public DecorationTest, public testing::WithParamInterface<BitmapCase> {};

TEST_P(BitmapTest, ABitmapIsCentredAtItsSizeOrScaledToTheRow)
{
    const BitmapCase& c = GetParam();
    const HBITMAP bitmap = SolidBitmap(c.width, c.height, kRed);
    const HWND grid = MakeCellGrid([bitmap](TBNOTIFY& nb) {
        AnswerText(nb, "Pic");
        nb.hBitmap = bitmap;
    });
    const auto trace = Traced([grid] { FullPaint(grid); });

    EXPECT_EQ(CallsOf(trace, c.blit).size(), 1u);
    EXPECT_TRUE(AllOf(grid, c.drawn, kRed)) << c.drawn;
    // A bitmap that fills the row has no pixel of the cell above it to test.
    if (c.drawn.top > kTop) {
        EXPECT_EQ(Pixel(grid, c.drawn.left, c.drawn.top - 1), kYellow) << "above it";
    }
    EXPECT_EQ(Pixel(grid, c.drawn.left - 1, c.drawn.top), kYellow) << "the margin before it";
    EXPECT_EQ(Pixel(grid, c.drawn.right, c.drawn.top), kYellow) << "the margin after it";
    // The first 2 is the margin after the bitmap and the second the text's own: a bitmap 8 wide
    // ends at 111 and its text starts at 115.
    EXPECT_EQ(TextX(trace), c.drawn.right + 2 + 2) << "the text follows the bitmap's margin";
    DestroyWindow(grid);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapTest, testing::ValuesIn(kBitmaps), CaseName());

TEST_F(DecorationTest, AMonochromeBitmapTakesTheCellsColours)
{
    // Rows of 8 bits, padded to 16: bit set = the background colour, clear = the text colour.
    const BYTE bits[] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
    const HBITMAP mono = CreateBitmap(8, 8, 1, 1, bits);
    const HWND grid = MakeCellGrid([mono](TBNOTIFY& nb) {
        nb.hBitmap = mono;
        nb.rgbCellText = kRed;
        nb.rgbCellBack = kBlue;
    });
    // 0xF0 sets the left four pixels of each row, so columns 103 to 106 are blue and 107 to 110
    // red.
    EXPECT_TRUE(AllOf(grid, RECT{kLeft + 2, kTop + 5, kLeft + 6, kTop + 13}, kBlue));
    EXPECT_TRUE(AllOf(grid, RECT{kLeft + 6, kTop + 5, kLeft + 10, kTop + 13}, kRed));
    DestroyWindow(grid);
    DeleteObject(mono);
}

TEST_F(DecorationTest, AHandleThatIsNoBitmapDrawsNothing)
{
    const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    const HWND grid = MakeCellGrid([pen](TBNOTIFY& nb) {
        AnswerText(nb, "Text");
        // A valid GDI handle of the wrong kind. The text must then start at the plain margin, with
        // no room kept for a picture.
        nb.hBitmap = HandleCast<HBITMAP>(pen);
    });
    const auto trace = Traced([grid] { FullPaint(grid); });
    EXPECT_TRUE(CallsOf(trace, "BitBlt").empty());
    EXPECT_TRUE(CallsOf(trace, "StretchBlt").empty());
    EXPECT_EQ(TextX(trace), kLeft + 2);
    DestroyWindow(grid);
    DeleteObject(pen);
}

struct MarginCase {
    const char* name;
    int16_t margin;
    // The width DrawCellBitmap reports as taken: both margins and the scaled bitmap. Margin 8
    // leaves 18 - 16 = 2 pixels, hence 2 * 100 / 40 = 5 percent and a width of 1, 17 in all.
    // Margin 9 leaves nothing, and the result is 0 without the margins.
    int16_t used;
};

// DrawCellBitmap on its own, as the heading bars call it with their frame depth + 2: a 20 x 40
// bitmap in a rectangle 18 high.
const MarginCase kMargins[] = {
    {"TableMargin", 2, 2 * 2 + 20 * 35 / 100},
    {"MarginsLeaveTwoPixels", 8, 2 * 8 + 20 * 5 / 100},
    {"MarginsAsTallAsTheCell", 9, 0},
    {"MarginsTallerThanTheCell", 20, 0},
};

class CellBitmapMarginTest : public DecorationTest,
                             public testing::WithParamInterface<MarginCase> {};

TEST_P(CellBitmapMarginTest, MarginsThatLeaveNoRoomDrawNothing)
{
    const HBITMAP bitmap = SolidBitmap(20, 40, kRed);
    const HDC screen = GetDC(HWND{});
    const HDC hdc = CreateCompatibleDC(screen);
    // A new memory DC holds only a one-pixel monochrome bitmap, so a colour target of the strip's
    // size has to be selected before drawing.
    const HBITMAP target = SolidBitmap(60, 18, kYellow);
    const HBITMAP previous = SelectObject(hdc, target);

    const auto trace = Traced([&] {
        EXPECT_EQ(
            gr1620::core::DrawCellBitmap(hdc, bitmap, RECT{0, 0, 60, 18}, GetParam().margin, kBlue),
            GetParam().used);
    });
    if (GetParam().used == 0) {
        EXPECT_TRUE(trace.empty()) << "not even the strip";
    }
    // A negative extent would make StretchBlt mirror the picture instead of failing. The width may
    // round down to 0, the height may not.
    for (const auto& r : CallsOf(trace, "StretchBlt")) {
        EXPECT_GE(*r.Arg("width"), 0);
        EXPECT_GT(*r.Arg("height"), 0);
    }

    // The order matters: a bitmap cannot be deleted while it is selected into a DC, so the old one
    // goes back first. The memory DC is deleted, but the one from GetDC is released.
    SelectObject(hdc, previous);
    DeleteDC(hdc);
    ReleaseDC(HWND{}, screen);
    DeleteObject(target);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellBitmapMarginTest, testing::ValuesIn(kMargins), CaseName());

struct FrameCase {
    const char* name;
    UINT flags;
    COLORREF top_left;
    COLORREF bottom_right;
};

// Raised is light at the top left and dark at the bottom right, sunken the reverse. With both
// flags set raised is expected, and a check box in the cell leaves the frame as it is.
const FrameCase kFrames[] = {
    {"Raised", gr1620::kCellRaised, kWhite, kShadowGrey},
    {"Sunken", gr1620::kCellSunken, kShadowGrey, kWhite},
    {"RaisedWinsOverSunken", gr1620::kCellRaised | gr1620::kCellSunken, kWhite, kShadowGrey},
    {"RaisedRoundACheckBox", gr1620::kCellRaised | gr1620::kCellBoxChecked, kWhite, kShadowGrey},
};

class FrameTest : public DecorationTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, TheFrameIsTwoOutlinesLitFromTheTopLeftOrShadedThere)
{
    // GetParam() is static, so the lambda can call it without capturing anything.
    const HWND grid = MakeCellGrid([](TBNOTIFY& nb) { nb.wCellFlags = GetParam().flags; });
    const COLORREF light = GetParam().top_left;
    const COLORREF dark = GetParam().bottom_right;
    // The frame's right edge is the cell's last pixel column, 199.
    for (int16_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "outline " << i);
        // The outer outline's top is row 18 from column 101 to 199, the inner one's row 19 up to
        // 198; the top right corner pixels belong to the light side.
        EXPECT_TRUE(AllOf(grid,
                          RECT{kLeft, TruncateToInt16(kTop + i), TruncateToInt16(kRight - i),
                               TruncateToInt16(kTop + i + 1)},
                          light))
            << "top";
        EXPECT_TRUE(AllOf(grid,
                          RECT{TruncateToInt16(kLeft + i), kTop, TruncateToInt16(kLeft + i + 1),
                               TruncateToInt16(kBottom - i - 1)},
                          light))
            << "left";
        // Leaves out both end pixels of each bottom line, the corners where it meets the left and
        // right sides: the outer one is tested from column 102 to 198.
        EXPECT_TRUE(AllOf(grid,
                          RECT{TruncateToInt16(kLeft + i + 1), TruncateToInt16(kBottom - i - 1),
                               TruncateToInt16(kRight - i - 1), TruncateToInt16(kBottom - i)},
                          dark))
            << "bottom";
        // Starts one row below the outline's top, whose last pixel has the other colour.
        EXPECT_TRUE(AllOf(grid,
                          RECT{TruncateToInt16(kRight - 1 - i), TruncateToInt16(kTop + i + 1),
                               TruncateToInt16(kRight - i), TruncateToInt16(kBottom - i - 1)},
                          dark))
            << "right";
    }
    // Column 180 is far from the check box of the last case, which ends at 115.
    EXPECT_EQ(Pixel(grid, kRight - 20, kTop + 5), kYellow) << "the inside";
    EXPECT_EQ(Pixel(grid, kRight, kTop + 5), kBlack) << "the grid line stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTest, testing::ValuesIn(kFrames), CaseName());

} // namespace
} // namespace grid_tests
