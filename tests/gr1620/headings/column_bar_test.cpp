// The column-heading bar: its headings follow the table's columns, its clicks, and the resizing
// of a column by dragging a boundary.
#include "gr1620/headings/heading_test.h"

#include "win16/gdi_trace.h"

#include <utility>

namespace grid_tests {
namespace {

// Sends mouse, paint and setting messages to a column-heading bar linked to a three-column table,
// then reads the result from the notifications the parent recorded, from the bar's own record, or
// from pixels and traced drawing calls. MakeGrid must run first; it paints everything and then
// clears the recorded notifications, so what a test finds afterwards stems from its own steps. The
// resizing tests follow one state field: 0 when idle, 1 when the pointer is on a boundary, 2
// during a drag. Resizing has to be enabled before the pointer moves, or no boundary is caught.
class ColumnBarTest : public HeadingTest {
protected:
    // Coordinates are client pixels of the bar. The default y of 10 keeps clear of the top pixel
    // row, where no resize is armed. wParam is 0 even for moves during a drag, so the bar has to
    // know of the drag from its own state and not from the button flags.
    LRESULT Mouse(UINT msg, int16_t x, int16_t y = 10)
    {
        return SendMessage(col_bar_, msg, 0, MakePointLParam(x, y));
    }
    // Asks the table and not the bar, so a drag counts here once the new width has reached the
    // table's own column data.
    int16_t Width(WPARAM col) const
    {
        return static_cast<int16_t>(SendMessage(grid_, TBM_GETCOLWIDTH, col, 0));
    }
    // The pointer on the right boundary of column 0 and the resize allowed.
    void ArmOnFirstBoundary()
    {
        // Enabling comes before the move because the bar looks for a boundary when the pointer
        // moves. The boundary lies at x = 70 and the pointer goes to 72, within reach but not on
        // it, so that the drags which follow show whether this offset of two enters the width.
        SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
        Mouse(WM_MOUSEMOVE, kWidths[0] + 2);
        ASSERT_EQ(+Heading(col_bar_).nResizeState, 1);
    }
};

TEST_F(ColumnBarTest, HeadingsStartAtTheFirstVisibleColumnAfterAHorizontalScroll)
{
    // After one step to the right, column 1 is the leftmost. MakeGrid has cleared the record and
    // no repaint is asked for here, so the requests found below prove that the scroll itself
    // invalidated the bar and that Pump painted it.
    MakeGrid(20, 0, kVisibleRows * kRowHeight, WS_HSCROLL);
    SendMessage(grid_, WM_HSCROLL, SB_LINERIGHT, 0);
    desktop_.Pump();
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(+requests[0].block.nCol, 1);
    EXPECT_EQ(+requests[0].block.rcCell.left, 0);
    // The leftmost heading starts at 0 with no boundary line before it and so spans its full
    // width, 0 to 90. Unscrolled, the same column runs from 71 to 160, because the line at 70
    // takes one pixel.
    EXPECT_EQ(+requests[0].block.rcCell.right, kWidths[1]);
    EXPECT_EQ(requests[0].id, kColumnBarId);
    EXPECT_EQ(+requests[0].block.lRow, 0);
}

TEST_F(ColumnBarTest, ButtonFaceHeadingsAreInsetAndFramedOverTheFullHeight)
{
    MakeGrid(20, TBS_BUTTONFACE);
    RepaintBar(col_bar_);
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), 3u);
    // The rectangle sent to the parent is inset by two pixels at the top and bottom, 2 to 22 of a
    // bar 24 high, while the frame checked below is drawn on rows 0 and 23, outside that
    // rectangle.
    EXPECT_EQ(+requests[0].block.rcCell.top, 2);
    EXPECT_EQ(+requests[0].block.rcCell.bottom, kBarHeight - 2);
    EXPECT_EQ(+requests[0].block.wCellFlags, gr1620::kCellRaised);
    // The raised frame: light at the top left, shadow at the bottom right, over the full height.
    const int16_t x = 0, y = 0;
    EXPECT_EQ(PixelOf(col_bar_, x + 5, y), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(col_bar_, 5, y + kBarHeight - 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(col_bar_, 30, y + kBarHeight / 2 - 6), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ColumnBarTest, AnyOtherFrameFlagGivesASunkenFrame)
{
    MakeGrid(20, TBS_BUTTONFACE);
    // The answer runs after the request was preset with kCellRaised and overwrites it, so the
    // frame follows the flags that come back and not the window style. The light and shadow
    // colours then change places against the raised frame.
    answer_ = [](const Received&, TBNOTIFY& nb) { nb.wCellFlags = 2; };
    RepaintBar(col_bar_);
    const int16_t x = 0, y = 0;
    EXPECT_EQ(PixelOf(col_bar_, x + 5, y), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(col_bar_, 5, y + kBarHeight - 1), RGB(255, 255, 255));
}

TEST_F(ColumnBarTest, ColumnOneAlsoDrawsALineLeftOfItsHeading)
{
    MakeGrid(20);
    // The parent moves the heading of column 1 right by four pixels: its own line follows.
    answer_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol == 1)
            nb.rcCell.left += 4;
    };
    RepaintBar(col_bar_);
    const int16_t y = 3;
    // Column 1 normally starts at 71. Moved by 4 it starts at 75, and its own line lies one pixel
    // left of that, at 74. The check after it finds the last column's boundary still at 220, so
    // the shift does not carry over to the later heading.
    EXPECT_EQ(PixelOf(col_bar_, kWidths[0] + 1 + 4 - 1, y), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(col_bar_, kWidths[0] + kWidths[1] + kWidths[2], y), RGB(0, 0, 0));
}

TEST_F(ColumnBarTest, TheStretchedLastHeadingEndsOnePixelLeftOfTheEdge)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETSTRETCHLASTCOL, 1, 0);
    RepaintBar(col_bar_);
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), 3u);
    // Without stretching this heading would end at 220, the sum of the three widths. With it the
    // right edge is 299 in a bar 300 pixels wide.
    EXPECT_EQ(+requests[2].block.rcCell.right, kWidth - 1);
}

TEST_F(ColumnBarTest, ClicksNameTheHeadingUnderThePointer)
{
    MakeGrid(20);
    // The boundaries lie at 70, 160 and 220. The four points are 80 in column 1, 5 in column 0,
    // 161 as the first pixel of column 2, and 221 just past the last boundary, which must send
    // nothing. Resizing is left off, so that 161, one pixel from a boundary, counts as a click and
    // does not arm a drag.
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 10);
    Mouse(WM_RBUTTONUP, 5);
    Mouse(WM_LBUTTONDBLCLK, kWidths[0] + kWidths[1] + 1);
    Mouse(WM_LBUTTONDOWN, kWidths[0] + kWidths[1] + kWidths[2] + 1); // right of the last column
    ASSERT_EQ(received_.size(), 3u);
    EXPECT_EQ(received_[0].code, TBN_LBUTTON);
    EXPECT_EQ(+received_[0].block.nCol, 1);
    // For a click lData carries the column's number, the same value as nCol. In a heading request
    // it is left as the block had it.
    EXPECT_EQ(+received_[0].block.lData, 1);
    EXPECT_EQ(received_[0].control, col_bar_);
    EXPECT_EQ(received_[1].code, TBN_RBUTTON);
    EXPECT_EQ(+received_[1].block.nCol, 0);
    EXPECT_EQ(+received_[1].block.lData, 0);
    EXPECT_EQ(received_[2].code, TBN_LDBLCLK);
    EXPECT_EQ(+received_[2].block.nCol, 2);
}

TEST_F(ColumnBarTest, ATableWithoutColumnsGivesTheBarNothingToClickOrResize)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETCOLCOUNT, 0, 0);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    // With no columns the leftmost column is -1. Neither the boundary search nor the search for
    // the clicked heading may take that as a column, and x = 0 is the point where a table of total
    // width 0 would have its boundary.
    ASSERT_EQ(+rec_->nLeftCol, -1);
    Mouse(WM_MOUSEMOVE, 0);
    Mouse(WM_LBUTTONDOWN, 0);
    Mouse(WM_LBUTTONUP, 0);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    EXPECT_TRUE(received_.empty());
}

TEST_F(ColumnBarTest, TheTopPixelRowNeverArmsAResize)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0], 0);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0], 1);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1);
    // The capture is taken as soon as the bar is armed, before any button is pressed. It brings
    // the bar the moves outside its window too, so it can notice that the pointer has left the
    // boundary. At x = 90, 20 pixels off, it disarms and lets the capture go.
    EXPECT_EQ(GetCapture(), col_bar_);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 20, 1);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    EXPECT_NE(GetCapture(), col_bar_);
}

TEST_F(ColumnBarTest, ADragSetsTheWidthAndEndsWithTheFinalOne)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    EXPECT_EQ(GetCursor(), LoadCursor(HINSTANCE{}, IDC_SIZEWE));
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 2);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 12);
    // The width is the starting width plus the pointer's distance from the boundary: 70 + (82 -
    // 70) = 82. The press was at 72, and those two pixels are not taken off, so the boundary jumps
    // to the pointer at the first move.
    EXPECT_EQ(Width(0), kWidths[0] + 12) << "the width moves with the pointer from the boundary";
    Mouse(WM_LBUTTONUP, kWidths[0] + 12);
    const std::vector<Received> ends = From(col_bar_, TBN_ENDCOLSIZE);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(+ends[0].block.wData, kWidths[0] + 12);
    EXPECT_EQ(+ends[0].block.nCol, 0);
    EXPECT_TRUE(From(col_bar_, TBN_LBUTTON).empty()) << "the press and release drive the resize";
    // The release at 82 is judged against the new boundary, which is also at 82. The bar therefore
    // goes from 2 back to 1 and not to 0.
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1) << "still on the boundary";
}

// An edit open over the current cell follows the cell when a resize moves its left edge: it
// lies where the table now places the cell, one pixel shorter above the horizontal line.
TEST_F(ColumnBarTest, AnOpenEditFollowsItsCellWhenAResizeMovesIt)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETHORZLINES, 1, 0);
    SendMessage(grid_, TBM_SETCURROW, 0, 2);
    // The current cell is in column 1 because widening column 0 moves that column's left edge; an
    // edit in column 0 would stay where it is. The horizontal lines are switched on for the height
    // check at the end.
    SendMessage(grid_, TBM_SETCURCOL, 1, 0);
    const HWND edit = WordToHandle<HWND>(LOWORD(AsDword(SendMessage(grid_, TBM_GETEDITWND, 0, 0))));
    ASSERT_TRUE(IsWindow(edit));
    ShowWindow(edit, SW_SHOW);
    SetFocus(edit);
    ASSERT_EQ(GetFocus(), edit);

    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 12);
    Mouse(WM_LBUTTONUP, kWidths[0] + 12);

    // GetWindowRect answers in screen coordinates, so the grid's client origin is taken off before
    // comparing. The edit then spans 83 to 172: the line of column 0 is at 82, and that of column
    // 1 at 82 + 90 = 172.
    RECT rc{};
    GetWindowRect(edit, &rc);
    POINT origin{0, 0};
    ClientToScreen(grid_, &origin);
    // Column 0 is 12 pixels wider: column 1 starts one pixel right of its line at 70 + 12.
    EXPECT_EQ(rc.left - origin.x, kWidths[0] + 12 + 1);
    EXPECT_EQ(rc.right - rc.left, kWidths[1] - 1);
    EXPECT_EQ(rc.top - origin.y, 2 * kRowHeight);
    EXPECT_EQ(rc.bottom - rc.top, kRowHeight - 1) << "one pixel short of the cell";
}

// Which boundary the pointer catches: the first within five pixels; right of it, the last of the
// boundaries that follow within reach, so that columns of no or little width can be widened.
struct BoundaryCase {
    const char* name;
    int16_t widths[3];
    int16_t x;
    int16_t col; // -1: no boundary
    // The x of the caught boundary, which is the sum of the widths up to and including col. It is
    // not looked at when col is -1.
    int16_t edge;
};

// The last four rows put boundaries close together. Widths of 70, 0 and 7 give 70, 70 and 77. At x
// = 71 the first is caught, and being right of it the pointer goes on to later ones up to six
// pixels ahead, so 77 wins. With a width of 8 the third boundary is at 78, seven ahead, and column
// 1 at 70 is kept. Exactly on 70 the search stays with column 0.
const BoundaryCase kBoundaries[] = {
    {"OnIt", {70, 90, 60}, 70, 0, 70},
    {"FivePixelsLeft", {70, 90, 60}, 65, 0, 70},
    {"SixPixelsLeftIsOff", {70, 90, 60}, 64, -1, 0},
    {"FivePixelsRight", {70, 90, 60}, 75, 0, 70},
    {"SixPixelsRightIsOff", {70, 90, 60}, 76, -1, 0},
    {"TheLastColumnsBoundary", {70, 90, 60}, 224, 2, 220},
    {"PastTheLastColumn", {70, 90, 60}, 226, -1, 0},
    {"LeftOfColumnsOfNoWidthTakesTheFirst", {70, 0, 3}, 70, 0, 70},
    {"RightOfItTakesTheLastWithinReach", {70, 0, 3}, 71, 2, 73},
    {"ReachIncludesSixPixelsOn", {70, 0, 7}, 71, 2, 77},
    {"ReachEndsThere", {70, 0, 8}, 71, 1, 70},
};

class BoundaryTest : public ColumnBarTest, public testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryTest, ThePointerArmsTheBoundaryWithinReach)
{
    const BoundaryCase& c = GetParam();
    MakeGrid(20);
    for (WPARAM col = 0; col < 3; ++col)
        SendMessage(grid_, TBM_SETCOLWIDTH, col, c.widths[col]);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    Mouse(WM_MOUSEMOVE, c.x);
    const HEADREC& head = Heading(col_bar_);
    if (c.col < 0) {
        EXPECT_EQ(+head.nResizeState, 0);
        EXPECT_NE(GetCapture(), col_bar_);
        // The rest is meaningful for a caught boundary only, and with col at -1 the width lookup
        // below would index before the array.
        return;
    }
    EXPECT_EQ(+head.nResizeState, 1);
    EXPECT_EQ(+head.nResizeCol, c.col);
    EXPECT_EQ(+head.xResizeEdge, c.edge);
    // The width at the moment of arming, which a drag adds the pointer's distance to. It may be 0,
    // as for column 1 in the last case, and such a column can still be widened.
    EXPECT_EQ(+head.cxResizeStart, c.widths[c.col]);
    EXPECT_EQ(GetCapture(), col_bar_);
    EXPECT_EQ(GetCursor(), LoadCursor(HINSTANCE{}, IDC_SIZEWE));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundaryTest, testing::ValuesIn(kBoundaries), CaseName());

TEST_F(ColumnBarTest, AnArmedBarKeepsItsColumnWhileThePointerStaysOnABoundary)
{
    MakeGrid(20);
    // Column 1 of no width puts two boundaries at 70. The first move, exactly on 70, arms column
    // 0. At 73 a fresh search would pass on to column 1, so keeping column 0 shows that an armed
    // bar does not search again while it is within reach.
    SendMessage(grid_, TBM_SETCOLWIDTH, 1, 0);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0]);
    ASSERT_EQ(+Heading(col_bar_).nResizeCol, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 3); // idle, this would arm column 1
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1);
    EXPECT_EQ(+Heading(col_bar_).nResizeCol, 0);
    EXPECT_EQ(+Heading(col_bar_).xResizeEdge, kWidths[0]);
}

TEST_F(ColumnBarTest, TheReleaseGivesAFitLastColumnTableItsNewScrollRange)
{
    MakeGrid(20, 0, kVisibleRows * kRowHeight, WS_HSCROLL);
    SendMessage(grid_, TBM_SETFITLASTCOL, 1, 0);
    // Columns of 70, 90 and 250 in 300 pixels: the fit limit is column 2.
    SendMessage(grid_, TBM_SETCOLWIDTH, 2, 250);
    ASSERT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 2}));
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    // Setting up has invalidated the table. Painting it now empties the update region, so that the
    // check during the drag tells of the drag alone.
    desktop_.Pump();
    const int16_t boundary = kWidths[0] + kWidths[1];
    Mouse(WM_MOUSEMOVE, boundary);
    Mouse(WM_LBUTTONDOWN, boundary);
    Mouse(WM_MOUSEMOVE, boundary - 50); // column 1 at 40: columns 1 and 2 now fit
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 2})) << "not during the drag";
    EXPECT_FALSE(GetUpdateRect(grid_, nullptr, FALSE)) << "nor is the table repainted";
    Mouse(WM_LBUTTONUP, boundary - 50);
    // Column 1 ends at 160 and the pointer at 110, so its width is 90 - 50 = 40. Columns 1 and 2
    // then take 40 + 250 = 290 of the 300 pixels, which lowers the fit limit, and with it the top
    // of the scroll range, from 2 to 1.
    EXPECT_EQ(Width(1), 40);
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 1}));
    EXPECT_TRUE(GetUpdateRect(grid_, nullptr, FALSE)) << "the table is repainted at the end";
}

TEST_F(ColumnBarTest, DraggingPastTheRightEdgeStopsAtTheLastPixelColumn)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, 2000);
    // The pointer is held to x = 299, the bar's last pixel. The sum is the starting width plus the
    // way from the boundary at 70 to there, 70 + 299 - 70 = 299.
    EXPECT_EQ(Width(0), kWidths[0] + (kWidth - 1) - kWidths[0]);
}

TEST_F(ColumnBarTest, DraggingFarToTheLeftGivesWidthZero)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, -500);
    // The plain sum would be negative, so it is held at 0. The column still exists with no width,
    // and the release reports that 0 like any other final width.
    EXPECT_EQ(Width(0), 0);
    Mouse(WM_LBUTTONUP, -500);
    ASSERT_EQ(From(col_bar_, TBN_ENDCOLSIZE).size(), 1u);
    EXPECT_EQ(+From(col_bar_, TBN_ENDCOLSIZE)[0].block.wData, 0);
}

TEST_F(ColumnBarTest, AParentRefusingTheBeginKeepsTheBarArmedAndSendsNoClick)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    answer_ = nullptr;
    // Assigning the handler replaces the fixture's one as a whole, its texts for heading requests
    // included. The parent refuses by setting wData to 0 in the block it is handed, and the bar
    // reads it after the notification returns.
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_BEGINCOLSIZE)
            nb.wData = 0;
    };
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].code, TBN_BEGINCOLSIZE);
    // No drag has begun, so this move only finds the pointer still on the boundary, and the width
    // stays at 70.
    Mouse(WM_MOUSEMOVE, kWidths[0] + 3);
    EXPECT_EQ(Width(0), kWidths[0]);
}

TEST_F(ColumnBarTest, AParentMayChangeTheWidthWhileItIsDragged)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    // While dragging, the width proposed in wData is also the answer: what the parent leaves there
    // is what gets set. The pointer at 120 proposes 120, and the parent cuts it to 100.
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_COLSIZING)
            nb.wData = r.block.wData > 100 ? 100 : r.block.wData;
    };
    Mouse(WM_MOUSEMOVE, kWidths[0] + 50);
    EXPECT_EQ(Width(0), 100);
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_COLSIZING)
            nb.wData = -7;
    };
    Mouse(WM_MOUSEMOVE, kWidths[0] + 40);
    EXPECT_EQ(Width(0), 0) << "a negative answer gives width 0";
}

TEST_F(ColumnBarTest, MessagesAboutColumnsAreAnsweredByTheTable)
{
    MakeGrid(20);
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETCOLWIDTH, 1, 0), kWidths[1]);
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETCOLCOUNT, 0, 0), 3);
    SendMessage(grid_, WM_USER, TBQ_LINK, 0);
    // A bar with no table answers 0 to a question about columns but still handles its own
    // settings: 7 comes back as 1, the word 0xFFFF as the signed -1, and a colour as it was given.
    const HWND lone = MakeBar(TBS_HEADING, 0, 0, 100, 20, 93);
    EXPECT_EQ(SendMessage(lone, TBM_GETCOLWIDTH, 1, 0), 0) << "unlinked";
    EXPECT_EQ(SendMessage(lone, TBM_ENABLECOLRESIZE, 7, 0), 1);
    EXPECT_EQ(SendMessage(lone, TBM_SETFRAMEDEPTH, 0xFFFF, 0), -1);
    EXPECT_EQ(SendMessage(lone, TBM_SETBKCOLOR, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
}

// With fMultiLineHeadings a heading's text goes through DrawText, so that its line breaks give
// several lines: the heading is blanked in the answer's background first (opaque, no text), then
// drawn top-aligned with the format that the answer's alignment names.
struct MultiLineCase {
    const char* name;
    UINT align;
    UINT format;
};

// The last row shows that the alignment is compared as a whole and not bit by bit: TA_CENTER with
// another flag added no longer counts as centred and falls to the left.
const MultiLineCase kMultiLineCases[] = {
    {"Left", TA_LEFT, DT_LEFT},
    {"Right", TA_RIGHT, DT_RIGHT},
    {"Centred", TA_CENTER, DT_CENTER},
    {"AnyOtherValueIsLeft", TA_CENTER | TA_BOTTOM, DT_LEFT},
};

class MultiLineHeadingTest : public HeadingTest,
                             public testing::WithParamInterface<MultiLineCase> {};

TEST_P(MultiLineHeadingTest, BlanksTheHeadingThenDrawsItsLines)
{
    const MultiLineCase& c = GetParam();
    MakeGrid(20);
    SendMessage(grid_, TBM_SETMULTILINEHEADINGS, 1, 0);
    answer_ = [&c](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol != 0)
            return;
        lstrcpy(nb.lpszText, "A\r\nB");
        nb.wAlign = c.align;
        nb.rgbCellBack = RGB(0, 128, 0);
    };
    win16::gdi::ClearTrace();
    win16::gdi::EnableTraceAll(true);
    RepaintBar(col_bar_);
    win16::gdi::EnableTraceAll(false);
    const std::vector<win16::gdi::TraceRecord> trace = win16::gdi::TakeTrace();

    const RECT heading{0, 0, kWidths[0], kBarHeight};
    const auto text = std::find_if(trace.begin(), trace.end(),
                                   [](const auto& r) { return std::string(r.call) == "DrawText"; });
    ASSERT_NE(text, trace.end());
    EXPECT_EQ(text->text, "A\r\nB");
    EXPECT_EQ(text->Arg("format"), LONG{c.format});
    EXPECT_TRUE(text->rect == heading);
    // The search runs backwards from the DrawText call and so finds the nearest ExtTextOut before
    // it. That proves the order: were the blanking done after the text, it would wipe the text
    // out.
    const auto fill =
        std::find_if(std::make_reverse_iterator(text), trace.rend(),
                     [](const auto& r) { return std::string(r.call) == "ExtTextOut"; });
    ASSERT_NE(fill, trace.rend());
    EXPECT_EQ(fill->Arg("options"), LONG{ETO_OPAQUE});
    EXPECT_TRUE(fill->rect == heading);
    EXPECT_TRUE(fill->text.empty());
    EXPECT_EQ(fill->Arg("bk_color"), LONG{RGB(0, 128, 0)});
    // The second line shows below the first: some pixel of the heading's lower third is text.
    bool second_line = false;
    // The loop stays between x = 1 and 69 because the boundary line at 70 is not in the background
    // colour either and would pass for text.
    for (int16_t y = 17; y < kBarHeight; ++y)
        for (int16_t x = 1; x < kWidths[0]; ++x)
            second_line = second_line || PixelOf(col_bar_, x, y) != RGB(0, 128, 0);
    EXPECT_TRUE(second_line);
}

INSTANTIATE_TEST_SUITE_P(Alignments, MultiLineHeadingTest, testing::ValuesIn(kMultiLineCases),
                         CaseName());

constexpr COLORREF kTeal = RGB(0, 128, 128);

TEST_F(ColumnBarTest, RequestsCarryTheBarsPresetsAndTheCurrentRowsLowWord)
{
    MakeGrid(100'000);
    // Row 0x12345 is 74565, hence a table of 100000 rows. The request's wData has room for the low
    // word only and carries 0x2345.
    rec_->lCurRow = 0x12345;
    SendMessage(col_bar_, TBM_SETTEXTCOLOR, 0, RGB(1, 2, 3));
    SendMessage(col_bar_, TBM_SETBKCOLOR, 0, kTeal);
    Block().lData = 4242; // a heading request leaves it alone
    RepaintBar(col_bar_);
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), 3u);
    int16_t left = 0;
    for (int16_t c = 0; c < 3; ++c) {
        const TBNOTIFY& b = requests[c].block;
        EXPECT_EQ(+b.nCol, c);
        EXPECT_EQ(+b.lRow, 0);
        EXPECT_EQ(+b.wData, 0x2345);
        ExpectHeadingPresets(b, RGB(1, 2, 3), kTeal, 4242);
        // The rectangles come out as 0 to 70, 71 to 160 and 161 to 220. Each later heading gives
        // up its first pixel to the line before it, which is why one is taken from the width and
        // left moves on to right + 1.
        const auto right = static_cast<int16_t>(left + kWidths[c] - (c == 0 ? 0 : 1));
        EXPECT_TRUE(RECT{b.rcCell} == (RECT{left, 0, right, kBarHeight})) << "column " << c;
        left = static_cast<int16_t>(right + 1);
    }
}

// Where a heading's one line of text goes, with r the heading's right edge less one: r - 1 for
// TA_RIGHT, the middle of left to r for TA_CENTER, left + 3 for every other value (left being
// the edge after a bitmap, which sits the frame depth and two in). The text is clipped to the
// heading, one pixel wider without vertical lines.
struct ColumnTextCase {
    const char* name;
    UINT align;
    WPARAM vert_lines;
    int16_t col;
    int16_t bitmap_width; // 0: no bitmap
    int16_t x;
    int16_t clip_left, clip_right; // over the bar's height
};

// For column 0, r is 69: right-aligned text goes to 68 and centred text to 69 / 2 = 34. For column
// 1, left is 71 and r is 159, which gives 158 and (71 + 159) / 2 = 115. In the bitmap row the text
// area starts at 8 + 6 = 14 and the text at 17.
const ColumnTextCase kColumnTexts[] = {
    {"Left", TA_LEFT, 1, 0, 0, 3, 0, 70},
    {"Right", TA_RIGHT, 1, 0, 0, 68, 0, 70},
    {"Centred", TA_CENTER, 1, 0, 0, 34, 0, 70},
    {"AnyOtherValueIsLeft", TA_BOTTOM, 1, 1, 0, 74, 71, 160},
    {"CentredInTheSecondColumn", TA_CENTER, 1, 1, 0, 115, 71, 160},
    {"RightInTheSecondColumn", TA_RIGHT, 1, 1, 0, 158, 71, 160},
    {"WithoutVerticalLinesTheClipIsWider", TA_LEFT, 0, 1, 0, 74, 71, 161},
    {"LeftAfterABitmap", TA_LEFT, 1, 0, 6, 2 * 4 + 6 + 3, 2 * 4 + 6, 70},
};

class ColumnTextTest : public ColumnBarTest, public testing::WithParamInterface<ColumnTextCase> {};

TEST_P(ColumnTextTest, TheTextIsPlacedByTheAnswersAlignment)
{
    const ColumnTextCase& c = GetParam();
    MakeGrid(20);
    SendMessage(col_bar_, TBM_SETVERTLINES, c.vert_lines, 0);
    const HBITMAP bitmap = RedBitmap(c.bitmap_width);
    answer_ = [&c, bitmap](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol != c.col)
            return;
        lstrcpy(nb.lpszText, "T");
        nb.wAlign = c.align;
        nb.hBitmap = bitmap;
    };
    const auto trace = Traced([this] { RepaintBar(col_bar_); });

    const std::vector<win16::gdi::TraceRecord> texts = CallsOf(trace, "ExtTextOut");
    // The other two headings keep the fixture's "H", and blanking calls carry no text, so looking
    // for "T" singles out the heading under test.
    const auto text =
        std::find_if(texts.begin(), texts.end(), [](const auto& r) { return r.text == "T"; });
    ASSERT_NE(text, texts.end());
    EXPECT_EQ(text->Arg("x"), c.x);
    EXPECT_EQ(text->Arg("y"), (kBarHeight - Heading(col_bar_).nTextHeight) / 2);
    EXPECT_EQ(text->Arg("align"), LONG{c.align}) << "wAlign goes to SetTextAlign unchanged";
    EXPECT_EQ(text->Arg("options"), LONG{ETO_OPAQUE | ETO_CLIPPED});
    EXPECT_TRUE(*text->rect == (RECT{c.clip_left, 0, c.clip_right, kBarHeight}));
    if (c.bitmap_width) {
        EXPECT_EQ(PixelOf(col_bar_, 4, kBarHeight / 2), RGB(255, 0, 0));
        // The parent's bitmap stays the parent's after painting. It is deleted only once the pixel
        // has been read; the answer still holds the handle, so the bar must not be painted again
        // after this.
        DeleteObject(bitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTextTest, testing::ValuesIn(kColumnTexts), CaseName());

TEST_F(ColumnBarTest, AnOwnerDrawnHeadingGetsItsBoundaryLineAndNothingElse)
{
    MakeGrid(20, TBS_BUTTONFACE);
    answer_ = [](const Received&, TBNOTIFY& nb) { nb.fOwnerDrawn = 1; };
    const auto trace = Traced([this] { RepaintBar(col_bar_); });

    // No text and no frame, though TBS_BUTTONFACE asked for a raised one: one line per heading,
    // down its right edge from the bar's top to the inset heading's bottom.
    std::vector<std::pair<LONG, LONG>> lines;
    for (const auto& r : CallsOf(trace, "LineTo"))
        lines.emplace_back(*r.Arg("x"), *r.Arg("y"));
    const int16_t bottom = kBarHeight - 2;
    EXPECT_EQ(lines,
              (std::vector<std::pair<LONG, LONG>>{{70, bottom}, {160, bottom}, {220, bottom}}));
    // ExtTextOut may still appear, since with an empty string it only fills a rectangle. What must
    // not appear is a call with text in it.
    for (const auto& r : CallsOf(trace, "ExtTextOut"))
        EXPECT_TRUE(r.text.empty());
}

TEST_F(ColumnBarTest, TheAreaRightOfTheLastHeadingTakesTheLastBackground)
{
    MakeGrid(20);
    SendMessage(col_bar_, TBM_SETBKCOLOR, 0, kTeal);
    RepaintBar(col_bar_);
    const int16_t right_of_all = kWidths[0] + kWidths[1] + kWidths[2] + 5;
    EXPECT_EQ(PixelOf(col_bar_, right_of_all, 1), kTeal);
    EXPECT_EQ(PixelOf(col_bar_, kWidth - 1, kBarHeight - 1), kTeal);

    // Only column 2 changes its background, so the colour right of x = 220 can come from nowhere
    // but the last heading's answer. Before that the same area had the bar's own colour, because
    // the answer left the preset as it was.
    answer_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol == 2)
            nb.rgbCellBack = RGB(0, 0, 200);
    };
    RepaintBar(col_bar_);
    EXPECT_EQ(PixelOf(col_bar_, right_of_all, 1), RGB(0, 0, 200));
    EXPECT_EQ(PixelOf(col_bar_, kWidth - 1, kBarHeight - 1), RGB(0, 0, 200));
}

// A bar that is not linked, or whose table has no columns, shows its background; one whose table
// suspends painting draws nothing. None of them asks for a heading.
struct ColumnBlankCase {
    const char* name;
    // Brings the linked grid into the state under test. The lambdas capture nothing, as they must
    // to convert to a plain function pointer, so all they work on comes in as arguments.
    void (*make)(HWND grid, HWND bar, TABLEREC& rec);
    bool fills;
};

const ColumnBlankCase kColumnBlanks[] = {
    {"Unlinked", [](HWND, HWND bar, TABLEREC&) { SendMessage(bar, WM_USER, TBQ_LINK, 0); }, true},
    {"NoColumns", [](HWND grid, HWND, TABLEREC&) { SendMessage(grid, TBM_SETCOLCOUNT, 0, 0); },
     true},
    {"Suspended", [](HWND, HWND, TABLEREC& rec) { rec.fRedraw = 0; }, false},
};

class ColumnBlankTest : public ColumnBarTest,
                        public testing::WithParamInterface<ColumnBlankCase> {};

TEST_P(ColumnBlankTest, ShowsTheBackgroundOrNothingAndAsksForNoHeading)
{
    MakeGrid(20);
    GetParam().make(grid_, col_bar_, *rec_);
    SendMessage(col_bar_, TBM_SETBKCOLOR, 0, kTeal);
    // Setting up the case may itself have sent notifications; clearing here leaves those of the
    // repaint alone.
    received_.clear();
    RepaintBar(col_bar_);
    EXPECT_TRUE(From(col_bar_, TBN_GETCELL).empty());
    // This holds for the suspended bar too. Windows goes on producing WM_PAINT while a window has
    // an update region, so a bar that drew nothing and left the region would be asked to paint
    // without end.
    EXPECT_FALSE(GetUpdateRect(col_bar_, nullptr, FALSE)) << "validated";
    // x = 70 would be black if a boundary line were drawn, so teal here also rules out leftover
    // lines. In the suspended case the teal is missing because the old pixels stay.
    EXPECT_EQ(PixelOf(col_bar_, kWidths[0], 3) == kTeal, GetParam().fills) << "a boundary";
    EXPECT_EQ(PixelOf(col_bar_, kWidth - 1, kBarHeight - 1) == kTeal, GetParam().fills);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnBlankTest, testing::ValuesIn(kColumnBlanks), CaseName());

} // namespace
} // namespace grid_tests
