// The focus frame stays true to the screen. It is drawn by inversion, so the erasing draw that
// WM_KILLFOCUS makes only takes it off if the library knows where it is and in which colours it
// was drawn: after a scroll that moved it, a paint that covered it, a repaint of one cell of it,
// or colours of the table's own. Every case ends with the erasing draw, on a fresh DC, and the
// screen must then be what a paint without the focus shows.
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace grid_tests {
namespace {

// Fixture whose grid is already focused and painted, so a test begins with a frame on the screen
// and remembered by the library. Tests then write the TABLEREC directly, paint or send a redraw
// message, and compare gr1620::core::FocusOf and the captured pixels with what the geometry gives.
// A write to the record changes nothing on the screen until a paint or redraw follows it.
class FocusTest : public PaintTest {
protected:
    // Three columns of 100, current cell (2, 1), the grid with the focus, painted.
    HWND MakeFocusedGrid(int16_t row_select = 0)
    {
        // Column 0 covers x 0 to 99 and its line is at x = 100, so the current cell (2, 1) is 101
        // to 200 across and, with rows of 18, 36 to 54 down.
        const HWND grid = MakeGrid(100, 3, {100, 100, 100});
        TABLEREC& rec = Record(grid);
        rec.lCurRow = 2;
        rec.nCurCol = 1;
        rec.fRowSelect = row_select;
        // The flag is set in the record and not by moving the real focus, so the frame appears
        // only with the FullPaint below.
        rec.fHasFocus = 1;
        FullPaint(grid);
        return grid;
    }
};

// The steps run on a grid that already shows its frame, and whatever they write to the record they
// must also paint, since the erasing draw comes straight after them.
struct FocusCase {
    const char* name;
    int16_t row_select;
    std::function<void(HWND, TABLEREC&)> steps;
};

// Writes all three fields before the single paint, so that a scroll and a change of the current
// cell reach the library together, as one step from the last painted state.
void MoveTo(HWND grid, TABLEREC& rec, int32_t top, int32_t row, int16_t col)
{
    rec.lTopRow = top;
    rec.lCurRow = row;
    rec.nCurCol = col;
    // This has to be the quick paint: a full paint draws everything anew and would not try a frame
    // that was carried along by a scroll.
    QuickPaint(grid);
}

const FocusCase kCases[] = {
    {"AfterAFullPaint", 0, [](HWND, TABLEREC&) {}},
    {"AfterAQuickPaintOfNoChange", 0, [](HWND grid, TABLEREC&) { QuickPaint(grid); }},
    {"AfterAOneRowScrollThatKeepsTheCurrentRow", 0,
     [](HWND grid, TABLEREC& rec) { MoveTo(grid, rec, 1, 2, 1); }},
    {"AfterAOneRowScrollBackThatKeepsTheCurrentRow", 0,
     [](HWND grid, TABLEREC& rec) {
         // Row 2 goes from y = 36 up to 18 and then back to 36, so the remembered rectangle has to
         // follow in both directions.
         MoveTo(grid, rec, 1, 2, 1);
         MoveTo(grid, rec, 0, 2, 1);
     }},
    {"AfterScrollingTheFrameOffTheTop", 0,
     [](HWND grid, TABLEREC& rec) {
         // Row 2 is in slot 1, then in slot 0, then above the window; one row at a time, so the
         // frame leaves by scrolling.
         MoveTo(grid, rec, 1, 2, 1);
         MoveTo(grid, rec, 2, 2, 1);
         MoveTo(grid, rec, 3, 2, 1);
     }},
    {"AfterScrollingTheFrameOffTheBottom", 0,
     [](HWND grid, TABLEREC& rec) {
         // With top row 1, row 5 is in slot 4, the last of the five. Top row 0 then moves it to
         // slot 5, below the window.
         rec.lTopRow = 1;
         rec.lCurRow = 5;
         FullPaint(grid);
         MoveTo(grid, rec, 0, 5, 1);
     }},
    {"AfterAFullPaintWithTheCurrentRowOutOfView", 0,
     [](HWND grid, TABLEREC& rec) {
         // Row 2 is now above the window, so this paint covers the old frame and has no new one to
         // draw.
         rec.lTopRow = 10;
         FullPaint(grid);
     }},
    {"AfterAFullPaintThatLeavesTheFrameBelowTheLastRow", 0,
     [](HWND grid, TABLEREC& rec) {
         // Rows 98 and 99 take slots 0 and 1, so the old frame in slot 2 is covered by the fill
         // past the last row and not by cells.
         rec.lTopRow = 98;
         FullPaint(grid);
     }},
    {"AfterACurrentCellChange", 0, [](HWND grid, TABLEREC& rec) { MoveTo(grid, rec, 0, 3, 2); }},
    {"AfterACurrentColumnChange", 0, [](HWND grid, TABLEREC& rec) { MoveTo(grid, rec, 0, 2, 0); }},
    {"AfterTheMoverScrolledDown", 0,
     [](HWND grid, TABLEREC& rec) {
         // Row 4 with top row 0 and row 5 with top row 1 are both in slot 4: the new frame has the
         // old one's rectangle, while the old frame's pixels have scrolled up to slot 3.
         MoveTo(grid, rec, 0, 4, 1);
         MoveTo(grid, rec, 1, 5, 1);
     }},
    {"AfterRedrawingTheCurrentCell", 0,
     [](HWND grid, TABLEREC&) { SendMessage(grid, TBM_REDRAWCELL, 1, 2); }},
    {"AfterRedrawingTheCurrentRow", 0,
     [](HWND grid, TABLEREC&) { SendMessage(grid, TBM_REDRAWROW, 0, 2); }},
    {"AfterRedrawingAnotherCellOfTheCurrentRow", 0,
     [](HWND grid, TABLEREC&) { SendMessage(grid, TBM_REDRAWCELL, 2, 2); }},
    {"InColoursOfTheTablesOwn", 0,
     [](HWND grid, TABLEREC& rec) {
         // A fresh DC starts with black text on white, so an erasing draw that did not set these
         // two colours first would invert differently and leave traces.
         rec.rgbBack = RGB(0, 64, 128);
         rec.rgbText = RGB(255, 255, 0);
         FullPaint(grid);
     }},
    {"AfterTheGridBecameEmpty", 0,
     [](HWND grid, TABLEREC& rec) {
         // The current row stays 2, a row that no longer exists, and the paint leaves only
         // background where the frame was.
         rec.lRowCount = 0;
         FullPaint(grid);
     }},
    {"RowSelectAfterAFullPaint", 1, [](HWND, TABLEREC&) {}},
    {"RowSelectAfterRedrawingOneCellOfTheCurrentRow", 1,
     [](HWND grid, TABLEREC&) { SendMessage(grid, TBM_REDRAWCELL, 1, 2); }},
    {"RowSelectAfterRedrawingTheLastCellOfTheCurrentRow", 1,
     [](HWND grid, TABLEREC&) { SendMessage(grid, TBM_REDRAWCELL, 2, 2); }},
    {"RowSelectAfterAOneRowScroll", 1,
     [](HWND grid, TABLEREC& rec) { MoveTo(grid, rec, 1, 2, 1); }},
    {"RowSelectInColoursOfTheTablesOwn", 1,
     [](HWND grid, TABLEREC& rec) {
         rec.rgbBack = RGB(30, 30, 30);
         rec.rgbText = RGB(200, 100, 0);
         FullPaint(grid);
         // Joins both difficulties: part of a row-wide frame is drawn again, in colours that are
         // not the DC's defaults.
         SendMessage(grid, TBM_REDRAWCELL, 1, 2);
     }},
};

class FocusFrameScreenTest : public FocusTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusFrameScreenTest, TheErasingDrawLeavesNoFrameBehind)
{
    const HWND grid = MakeFocusedGrid(GetParam().row_select);
    TABLEREC& rec = Record(grid);
    GetParam().steps(grid, rec);
    EraseFocusFrame(grid);
    ExpectNoFocusFrameLeft(grid);
    EXPECT_FALSE(gr1620::core::FocusOf(grid)) << "erased, it is forgotten";
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusFrameScreenTest, testing::ValuesIn(kCases), CaseName());

TEST_F(FocusTest, RepaintingOneCellOfTheSelectedRowLeavesItsFrameWhole)
{
    const HWND grid = MakeFocusedGrid(1);
    // Taken with the frame on, so the comparison below covers the frame as well as the cells.
    const win16::gdi::Image before = CaptureClient(grid);
    received_.clear();
    // The column goes in wParam and the row in lParam, so this asks for row 2, column 1.
    const auto trace = Traced([grid] { SendMessage(grid, TBM_REDRAWCELL, 1, 2); });
    EXPECT_EQ(Requested(), (std::vector<RowCol>{{2, 1}}));
    EXPECT_TRUE(CaptureClient(grid).pixels == before.pixels)
        << "the cell and its part of the frame are drawn again, the rest left as it was";
    const auto frames = CallsOf(trace, "DrawFocusRect");
    ASSERT_FALSE(frames.empty());
    // Every call must name the whole row, 36 to 54 down; a rectangle of the cell alone would put
    // upright edges inside the row's frame.
    for (const auto& f : frames)
        EXPECT_EQ(*f.rect, (RECT{0, 2 * kRowHeight, kClientWidth, 3 * kRowHeight}));
    EXPECT_EQ(gr1620::core::FocusOf(grid), (RECT{0, 2 * kRowHeight, kClientWidth, 3 * kRowHeight}));
}

TEST_F(FocusTest, ANewFrameTakesTheOldOneOffTheScreen)
{
    const HWND grid = MakeFocusedGrid();
    TABLEREC& rec = Record(grid);
    rec.fHasFocus = 0;
    FullPaint(grid);
    // The reference is taken while row 2 is still the current row, because redrawing row 4 alone
    // leaves row 2's cells as they were last painted.
    const win16::gdi::Image unframed = CaptureRows(grid, 2, 1);
    rec.fHasFocus = 1;
    FullPaint(grid);
    ASSERT_FALSE(CaptureRows(grid, 2, 1).pixels == unframed.pixels) << "row 2 has the frame";

    // The application moves the current row and repaints only the new one.
    rec.lCurRow = 4;
    SendMessage(grid, TBM_REDRAWROW, 0, 4);
    EXPECT_TRUE(CaptureRows(grid, 2, 1).pixels == unframed.pixels) << "the old frame is gone";
    EXPECT_EQ(gr1620::core::FocusOf(grid), (RECT{101, 4 * kRowHeight, 200, 5 * kRowHeight}));
}

TEST_F(FocusTest, AScrollMovesTheRememberedFrameWithItsPixels)
{
    const HWND grid = MakeFocusedGrid();
    TABLEREC& rec = Record(grid);
    const RECT cell{101, 2 * kRowHeight, 200, 3 * kRowHeight};
    EXPECT_EQ(gr1620::core::FocusOf(grid), cell);
    MoveTo(grid, rec, 1, 2, 1);
    EXPECT_EQ(gr1620::core::FocusOf(grid), (RECT{101, kRowHeight, 200, 2 * kRowHeight}));
    MoveTo(grid, rec, 2, 2, 1);
    MoveTo(grid, rec, 3, 2, 1);
    EXPECT_FALSE(gr1620::core::FocusOf(grid)) << "scrolled out of the window";
}

TEST_F(FocusTest, AGridWithoutTheFocusDrawsNoFrame)
{
    const HWND grid = MakeFocusedGrid();
    // Takes the first frame off before the trace starts, so that no draw needed to remove it can
    // be counted below.
    EraseFocusFrame(grid);
    Record(grid).fHasFocus = 0;
    const auto trace = Traced([grid] {
        FullPaint(grid);
        SendMessage(grid, TBM_REDRAWCELL, 1, 2);
    });
    EXPECT_TRUE(CallsOf(trace, "DrawFocusRect").empty());
    EXPECT_FALSE(gr1620::core::FocusOf(grid));
}

TEST_F(FocusTest, AnotherGridsPaintsLeaveTheFrameAlone)
{
    const HWND focused = MakeFocusedGrid();
    const HWND other = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    SetWindowPos(other, HWND{}, 10, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    TABLEREC& rec = Record(other);
    rec.lRowCount = 10;
    rec.nColCount = 2;
    FullPaint(other);

    // Erasing on a grid that never had the focus must not touch the frame remembered for its
    // neighbour.
    EraseFocusFrame(other);
    EXPECT_TRUE(gr1620::core::FocusOf(focused)) << "the other grid has no frame to erase";
    EraseFocusFrame(focused);
    ExpectNoFocusFrameLeft(focused);
}

TEST_F(FocusTest, AGridThatIsDestroyedTakesItsFrameWithIt)
{
    const HWND grid = MakeFocusedGrid();
    ASSERT_TRUE(gr1620::core::FocusOf(grid));
    DestroyWindow(grid);
    // The handle is no longer a window here, and the lookup must still answer that there is no
    // frame.
    EXPECT_FALSE(gr1620::core::FocusOf(grid));
}

} // namespace
} // namespace grid_tests
