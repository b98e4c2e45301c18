// The position, selection and repaint messages: the current row and column and the first visible
// row set by the application with the repaint each asks for, where a cell lies on the screen
// (TBM_GETCELLRECT), and the switches of scrolling and selection.
#include "gr1620/input/navigation.h"

#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid_tests {
namespace {

using gr1620::kCellRectClipped;
using gr1620::kCellRectOffScreen;
using gr1620::kCellRectWhole;

constexpr PaintForm kFull = PaintForm::Full;
constexpr PaintForm kQuick = PaintForm::Quick;

class PositionTest : public NavigationTest {};

// Ten rows are visible throughout.
struct CurRowCase {
    const char* name;
    int32_t rows;
    int32_t cur;
    int32_t top;
    LPARAM row;
    // The row that is current after the message, which for a refused row is the old one.
    LRESULT result;
    int32_t cur_after;
    int32_t top_after;
    std::vector<PaintForm> paints;
};

// A row below the view becomes the last of the ten whole rows, so the first row is the row less 9:
// 50 gives 41 and 99 gives 90. A row above the view becomes the first row itself. Rows from the
// first up to nine below it leave the view alone and need only the quick repaint. A negative row
// counts as 0, while one at or past the count is refused without a repaint.
const CurRowCase kCurRows[] = {
    {"BelowTheViewBecomesTheLastWholeRow", 100, 0, 0, 50, 50, 50, 41, {kFull}},
    {"AboveTheViewBecomesTheFirstRow", 100, 50, 41, 5, 5, 5, 5, {kFull}},
    {"InTheViewRepaintsOnlyTheTwoRows", 100, 0, 0, 3, 3, 3, 0, {kQuick}},
    {"TheLastWholeRowStaysInView", 100, 0, 0, 9, 9, 9, 0, {kQuick}},
    {"TheRowBelowTheLastWholeRowScrollsByOne", 100, 0, 0, 10, 10, 10, 1, {kFull}},
    {"TheRowCountChangesNothing", 100, 7, 0, 100, 7, 7, 0, {}},
    {"ANegativeRowMakesRowZeroCurrent", 100, 7, 0, -7, 0, 0, 0, {kQuick}},
    {"TheLastRow", 100, 0, 0, 99, 99, 99, 90, {kFull}},
    {"AGridWithoutRowsChangesNothing", 0, 0, 0, 3, 0, 0, 0, {}},
};

class SetCurRowTest : public PositionTest, public testing::WithParamInterface<CurRowCase> {};

// The whole list of paints is compared, so a repaint asked for twice fails as surely as a missing
// one.
TEST_P(SetCurRowTest, MovesTheRowIntoViewAndAsksForTheRepaint)
{
    const CurRowCase& c = GetParam();
    MakeGrid(c.rows);
    ShowRows(c.cur, c.top);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCURROW, 0, c.row), c.result);
    EXPECT_EQ(+rec_->lCurRow, c.cur_after);
    EXPECT_EQ(+rec_->lTopRow, c.top_after);
    EXPECT_EQ(probe_->Paints(), c.paints);
    EXPECT_TRUE(SentSoFar().empty()) << "the paint reports the change, not the message";
}

INSTANTIATE_TEST_SUITE_P(Rows, SetCurRowTest, testing::ValuesIn(kCurRows), CaseName());

TEST_F(PositionTest, AMoveOfTheViewRepaintsTheRowHeadingToo)
{
    MakeGrid(100);
    rec_->hwndRowHeading = StandInBar(0, 300, 40, 100);
    SendMessage(grid_, TBM_SETCURROW, 0, 50);
    // Row 50 moves the first row from 0 to 41, and the heading has to follow because its row
    // labels no longer match the table.
    EXPECT_EQ(bar_probe_->Paints(), std::vector<PaintForm>{kFull});
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 41);
    bar_probe_->Clear();
    // Row 45 lies between 41 and 50, so only the table has something to repaint.
    SendMessage(grid_, TBM_SETCURROW, 0, 45);
    EXPECT_TRUE(bar_probe_->Paints().empty()) << "the view did not move";
}

TEST_F(PositionTest, AParentThatDestroysTheGridInThePaintGetsTheRowItSet)
{
    MakeGrid(100);
    // The probe is let go before the message, because the grid it watches is destroyed while the
    // message is still running.
    probe_.reset();
    on_notification_ = [this](const Received&, TBNOTIFY&) {
        // The handler runs for every notification, so a later one must not destroy the window a
        // second time.
        if (IsWindow(grid_))
            DestroyWindow(grid_);
    };
    // The answer still has to be 50 although the window no longer exists when the message returns.
    EXPECT_EQ(SendMessage(grid_, TBM_SETCURROW, 0, 50), 50);
    EXPECT_FALSE(IsWindow(grid_));
}

// Five columns of 100 pixels in a client area 250 wide.
struct CurColCase {
    const char* name;
    // Nonzero makes TBM_SETCURCOL set the first visible column and leave the current column as it
    // was.
    int16_t row_select;
    int16_t cur;
    int16_t left;
    WPARAM col;
    // The current column, or the first visible column under row selection: with a current column
    // of 2 and a first column of 1, a refused column 9 answers 1.
    LRESULT result;
    int16_t cur_after;
    int16_t left_after;
    std::vector<PaintForm> paints;
};

// The view scrolls right until the widths from the first column through the wanted one add up to
// less than 250. For column 4, starting at column 2 gives 300 and starting at column 3 gives 200,
// so 3 becomes the first. A column left of the view becomes the first at once.
const CurColCase kCurCols[] = {
    {"ScrollsUntilTheColumnFits", 0, 0, 0, 4, 4, 4, 3, {kFull}},
    {"LeftOfTheViewBecomesTheFirst", 0, 4, 3, 1, 1, 1, 1, {kFull}},
    {"InTheViewRepaintsTheRow", 0, 0, 0, 1, 1, 1, 0, {kQuick}},
    {"TheColumnCountChangesNothing", 0, 2, 0, 5, 2, 2, 0, {}},
    {"RowSelectionSetsTheFirstColumn", 1, 0, 0, 3, 3, 0, 3, {kFull}},
    {"RowSelectionOnTheFirstColumnRepaintsQuickly", 1, 2, 0, 0, 0, 2, 0, {kQuick}},
    {"RowSelectionBeyondTheCountAnswersTheFirstColumn", 1, 2, 1, 9, 1, 2, 1, {}},
};

class SetCurColTest : public PositionTest, public testing::WithParamInterface<CurColCase> {};

TEST_P(SetCurColTest, MovesTheColumnIntoViewAndAsksForTheRepaint)
{
    const CurColCase& c = GetParam();
    MakeGrid(100, 5, kWithBars, 250);
    SetWidths({100, 100, 100, 100, 100});
    rec_->hwndColHeading = StandInBar(0, 300, 250, 20);
    // The flag is written straight into the record, so the case does not depend on
    // TBM_SETROWSELECT.
    rec_->fRowSelect = c.row_select;
    ShowColumns(c.cur, c.left);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCURCOL, c.col, 0), c.result);
    EXPECT_EQ(+rec_->nCurCol, c.cur_after);
    EXPECT_EQ(+rec_->nLeftCol, c.left_after);
    EXPECT_EQ(probe_->Paints(), c.paints);
    // The heading shows the same columns as the table, so it is repainted once when the first
    // column changes and not at all when only the current column does.
    const bool moved = c.left_after != c.left;
    EXPECT_EQ(bar_probe_->Paints().size(), moved ? 1u : 0u);
    // The thumb is compared only where the message did something. A refused column, as in the case
    // starting at first column 1, says nothing about where the thumb stands.
    if (!c.paints.empty()) {
        EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), c.left_after);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, SetCurColTest, testing::ValuesIn(kCurCols), CaseName());

TEST_F(PositionTest, TheGettersAnswerMinusOneWithoutRowsOrColumns)
{
    MakeGrid(0, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCURROW, 0, 0), -1);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCURCOL, 0, 0), -1);
    // The row count travels in lParam and the column count in wParam; sent the other way round,
    // the counts would stay 0 and the getters would go on answering -1.
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 20);
    SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
    ShowRows(4, 2);
    ShowColumns(1, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCURROW, 0, 0), 4);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCURCOL, 0, 0), 1);
    EXPECT_EQ(SendMessage(grid_, TBM_GETTOPROW, 0, 0), 2);
}

struct TopRowCase {
    const char* name;
    LPARAM row;
    // The first visible row afterwards, whether it was changed or only asked for; the test
    // compares it with both the answer and the record.
    LRESULT result;
    std::vector<PaintForm> paints;
    // The thumb stops at the end of its range: with first row 99 the record holds 99 while the bar
    // shows 90.
    int16_t thumb;
};

// 100 rows, current row 7, the first visible row 0; the bar's range is 0 to 90.
const TopRowCase kTopRows[] = {
    {"TheLastRowIsTheOnlyRowShown", 99, 99, {kFull}, 90},
    {"ARowInTheMiddle", 50, 50, {kFull}, 50},
    {"ANegativeRowIsAQuery", -1, 0, {}, 0},
    {"TheRowCountChangesNothing", 100, 0, {}, 0},
};

class SetTopRowTest : public PositionTest, public testing::WithParamInterface<TopRowCase> {};

TEST_P(SetTopRowTest, MovesTheViewAndLeavesTheCurrentRow)
{
    const TopRowCase& c = GetParam();
    MakeGrid(100);
    ShowRows(7, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_SETTOPROW, 0, c.row), c.result);
    EXPECT_EQ(+rec_->lTopRow, c.result);
    // Row 7 is no longer in view when the first row is 50 or 99, yet it stays the current row.
    EXPECT_EQ(+rec_->lCurRow, 7);
    EXPECT_EQ(probe_->Paints(), c.paints);
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), c.thumb);
}

INSTANTIATE_TEST_SUITE_P(Rows, SetTopRowTest, testing::ValuesIn(kTopRows), CaseName());

// A first row that exists repaints the table and the row-heading bar in full, even when it is the
// row already shown; a query repaints nothing.
TEST_F(PositionTest, AFirstRowSetRepaintsTheRowHeadingInFull)
{
    MakeGrid(100);
    rec_->hwndRowHeading = StandInBar(0, 300, 40, 100);
    // The second pass sets row 30 while it is already the first row, and the same full repaint is
    // expected of it.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SendMessage(grid_, TBM_SETTOPROW, 0, 30), 30);
        EXPECT_EQ(probe_->Paints(), std::vector<PaintForm>{kFull}) << pass;
        EXPECT_EQ(bar_probe_->Paints(), std::vector<PaintForm>{kFull}) << pass;
        probe_->Clear();
        bar_probe_->Clear();
    }
    SendMessage(grid_, TBM_SETTOPROW, 0, -1);
    // Row 100 is one past the last of 100 rows, so it is answered like the query before it.
    SendMessage(grid_, TBM_SETTOPROW, 0, 100);
    EXPECT_TRUE(probe_->Paints().empty());
    EXPECT_TRUE(bar_probe_->Paints().empty());
}

// A TBCELLRECT in the application's memory.
class FarCellRect {
public:
    // The block stays locked for the whole life of the object, so the address given to the grid
    // remains good until the destructor.
    FarCellRect(UINT col, int32_t row, int16_t visibility)
        : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TBCELLRECT))),
          address_(AsDword(static_cast<LONG>(GlobalLock(block_).Address())))
    {
        TBCELLRECT& cell = Get();
        cell.wCol = col;
        cell.lRow = row;
        // No case expects an edge of -99, so an edge the grid failed to write shows up, even where
        // zeros are expected.
        cell.left = cell.top = cell.right = cell.bottom = -99;
        cell.nVisibility = visibility;
    }
    ~FarCellRect()
    {
        GlobalUnlock(block_);
        GlobalFree(block_);
    }
    // A copy would unlock and free the same block a second time.
    FarCellRect(const FarCellRect&) = delete;
    FarCellRect& operator=(const FarCellRect&) = delete;

    LPARAM Address() const { return AsLong(address_); }
    // The far address is resolved afresh on each call. The object being const protects only the
    // address, so the cell it leads to can still be written.
    TBCELLRECT& Get() const { return *win16::FarPtr<TBCELLRECT>(address_).Get(1, "test: cell"); }

private:
    // Declared before the address, because members are initialised in this order and the address
    // comes from locking the block.
    HGLOBAL block_;
    DWORD address_;
};

struct CellRectCase {
    const char* name;
    int16_t left_col;
    UINT col;
    int32_t row;
    // The left edge is one more than the widths before the cell, and the right edge is the sum
    // with its own width: column 3 runs from 100 + 60 + 80 + 1 = 241 to 360. The top is 18 pixels
    // for each row below row 20, so row 23 starts at 54. A column left of the first visible one
    // gets the place and width of that first one, here 80.
    RECT rect;
    // A cell right of the view still gets its rectangle, but the 7 stays. A row out of view or a
    // column at the capacity gets zeros and kCellRectOffScreen. Row 30, the part row, still counts
    // as whole, and row 31 does not count at all.
    int16_t visibility;
};

// Widths 100, 60, 80, 120, 50 in a client area 250 wide; rows of 18 from row 20, ten whole rows.
// The caller writes 7 into the visibility.
const CellRectCase kCellRects[] = {
    {"TheFirstCell", 0, 0, 20, {1, 0, 100, 18}, kCellRectWhole},
    {"ASecondColumnFurtherDown", 0, 1, 23, {101, 54, 160, 72}, kCellRectWhole},
    {"ACellEndingBeforeTheRightEdge", 0, 2, 20, {161, 0, 240, 18}, kCellRectWhole},
    {"ACellCutByTheRightEdge", 0, 3, 20, {241, 0, 360, 18}, kCellRectClipped},
    {"ACellBeyondTheRightEdgeKeepsTheCallersVisibility", 0, 4, 20, {361, 0, 410, 18}, 7},
    {"TheRowBelowTheLastWholeRowCounts", 0, 0, 30, {1, 180, 100, 198}, kCellRectWhole},
    {"AColumnLeftOfTheFirstIsMeasuredAtTheFirst", 2, 0, 20, {1, 0, 80, 18}, kCellRectWhole},
    {"ARowAboveTheView", 0, 0, 19, {0, 0, 0, 0}, kCellRectOffScreen},
    {"TheRowAfterThePartRow", 0, 0, 31, {0, 0, 0, 0}, kCellRectOffScreen},
    {"AColumnAtTheCapacity", 0, 200, 20, {0, 0, 0, 0}, kCellRectOffScreen},
    {"TheLargestColumn", 0, 0xFFFF, 20, {0, 0, 0, 0}, kCellRectOffScreen},
};

class CellRectTest : public PositionTest, public testing::WithParamInterface<CellRectCase> {};

TEST_P(CellRectTest, AnswersTheCellsPlace)
{
    const CellRectCase& c = GetParam();
    MakeGrid(100, 5, kWithBars, 250);
    SetWidths({100, 60, 80, 120, 50});
    ShowRows(25, 20);
    ShowColumns(c.left_col, c.left_col);
    const FarCellRect cell(c.col, c.row, 7);
    // The answer is 0 whether or not the cell is in view; the result is in the block alone.
    EXPECT_EQ(SendMessage(grid_, TBM_GETCELLRECT, 0, cell.Address()), 0);
    const TBCELLRECT& got = cell.Get();
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // further macro arguments.
    EXPECT_EQ((RECT{got.left, got.top, got.right, got.bottom}), c.rect);
    EXPECT_EQ(+got.nVisibility, c.visibility);
    EXPECT_EQ(+got.wCol, c.col) << "the input is left alone";
    EXPECT_EQ(+got.lRow, c.row);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellRectTest, testing::ValuesIn(kCellRects), CaseName());

// Scrolling a column into view and placing a cell count the stored widths alone: the gaps that
// a wide vertical line leaves between the cells do not enter the sums.
TEST_F(PositionTest, TheLineGapsDoNotCountInTheColumnSums)
{
    MakeGrid(100, 5, kWithBars, 250);
    SetWidths({100, 100, 100, 100, 100});
    // Were a gap of 60 counted, columns 0 and 1 would take 260 pixels, no longer fit below 250,
    // and column 1 would scroll to the left edge.
    SendMessage(grid_, TBM_SETVERTLINES, 60, 0);
    ShowColumns(0, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCURCOL, 1, 0), 1);
    EXPECT_EQ(+rec_->nLeftCol, 0) << "200 pixels of widths stay below the right edge at 250";
    const FarCellRect cell(2, 0, 7);
    SendMessage(grid_, TBM_GETCELLRECT, 0, cell.Address());
    // 100 + 100 + 1; with the two gaps before it the cell would start at 321.
    EXPECT_EQ(+cell.Get().left, 201);
    EXPECT_EQ(+cell.Get().right, 300);
    EXPECT_EQ(+cell.Get().nVisibility, kCellRectClipped);
}

// The client's right edge is the first pixel beyond the client area: a cell ending on it is cut,
// a cell beginning on it is not in view, and a column whose widths reach it exactly is scrolled.
TEST_F(PositionTest, TheRightEdgeIsTheFirstPixelBeyondTheClientArea)
{
    MakeGrid(100, 3, kWithBars, 250);
    ShowColumns(0, 0);
    // The pixels of the client area are 0 to 249, so a right edge of 250 is already one too far.
    SetWidths({250, 1, 1});
    const FarCellRect ending(0, 0, 7);
    SendMessage(grid_, TBM_GETCELLRECT, 0, ending.Address());
    EXPECT_EQ(+ending.Get().right, 250);
    EXPECT_EQ(+ending.Get().nVisibility, kCellRectClipped);

    // One pixel less moves the start of the next column to 249 + 1 = 250, just out of view.
    SetWidths({249, 1, 1});
    const FarCellRect beginning(1, 0, 7);
    SendMessage(grid_, TBM_GETCELLRECT, 0, beginning.Address());
    EXPECT_EQ(+beginning.Get().left, 250);
    EXPECT_EQ(+beginning.Get().nVisibility, 7) << "the caller's value stays";

    SetWidths({125, 125, 1});
    EXPECT_EQ(SendMessage(grid_, TBM_SETCURCOL, 1, 0), 1);
    EXPECT_EQ(+rec_->nLeftCol, 1) << "widths of 250 are not below the right edge";
}

// nVisibleRows is the application's to write: a row far below the window, counted on screen by
// such a count, lies just below the client area, as the painter places such rows.
TEST_F(PositionTest, ARowFarOutsideTheWindowStopsAtTheEndOfTheRange)
{
    MakeGrid(100000);
    SetWidths({100, 100, 100});
    ShowRows(0, 0);
    // With this count row 29000 passes for visible. Its plain top would be 29000 * 18 = 522000,
    // far more than a 16-bit coordinate can hold, so the place has to be limited.
    rec_->nVisibleRows = 30000;
    const FarCellRect cell(0, 29000, 7);
    SendMessage(grid_, TBM_GETCELLRECT, 0, cell.Address());
    RECT client{};
    GetClientRect(grid_, &client);
    EXPECT_EQ(+cell.Get().top, client.bottom);
    EXPECT_EQ(+cell.Get().bottom, client.bottom + kRowHeight);
    EXPECT_EQ(+cell.Get().nVisibility, kCellRectWhole);
    // The count is put back to the ten rows the window really shows before the fixture takes the
    // grid down.
    rec_->nVisibleRows = 10;
}

TEST_F(PositionTest, ACellRectAtANullAddressIsNotFilled)
{
    MakeGrid(100);
    // A filled cell answers 0 as well, so what this shows is that the message comes back from a
    // null address.
    EXPECT_EQ(SendMessage(grid_, TBM_GETCELLRECT, 0, 0), 0);
}

TEST_F(PositionTest, TheHitPositionIsTheRecords)
{
    MakeGrid(100);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITX, 0, 0), -1) << "no hit yet";
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITY, 0, 0), -1);
    rec_->xInCell = 12;
    rec_->yInCell = 5;
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITX, 0, 0), 12);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITY, 0, 0), 5);
}

// The switches store their value and repaint nothing, but TBM_SETREDRAW turned on.
struct SwitchCase {
    const char* name;
    UINT msg;
    WPARAM value;
    LRESULT result;
    // A pointer to member lets one test body read a different field of the record for each case.
    int16_t TABLEREC::*field;
    // Kept apart from the answer because the two can differ: TBM_SETPROPVSCROLL answers 1 while it
    // stores 0.
    int16_t stored;
};

const SwitchCase kSwitches[] = {
    {"RowSelect", TBM_SETROWSELECT, 1, 1, &TABLEREC::fRowSelect, 1},
    {"RowSelectKeepsTheValue", TBM_SETROWSELECT, 5, 5, &TABLEREC::fRowSelect, 5},
    {"DragSelectOff", TBM_SETDRAGSELECT, 0, 0, &TABLEREC::fDragSelect, 0},
    {"ThumbTrack", TBM_SETTHUMBTRACK, 1, 1, &TABLEREC::fThumbTrack, 1},
    {"RedrawOff", TBM_SETREDRAW, 0, 0, &TABLEREC::fRedraw, 0},
    {"FitLastCol", TBM_SETFITLASTCOL, 1, 1, &TABLEREC::fFitLastCol, 1},
    {"PropVScrollAnswersOne", TBM_SETPROPVSCROLL, 0, 1, &TABLEREC::fPropVScroll, 0},
};

class SwitchTest : public PositionTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, StoresTheValueWithoutRepainting)
{
    const SwitchCase& c = GetParam();
    MakeGrid(100);
    EXPECT_EQ(SendMessage(grid_, c.msg, c.value, 0), c.result);
    // The dot binds more tightly than the member-pointer operator, so this reads the field chosen
    // by the case out of the grid's record.
    EXPECT_EQ(rec_->*c.field, c.stored);
    EXPECT_FALSE(IsInvalid());
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest, testing::ValuesIn(kSwitches), CaseName());

TEST_F(PositionTest, RedrawOnRepaintsTheGridAndItsBars)
{
    MakeGrid(100);
    rec_->hwndColHeading = StandInBar(0, 300, 200, 20);
    const HWND col_bar = rec_->hwndColHeading;
    SendMessage(grid_, TBM_SETREDRAW, 0, 0);
    // Any nonzero value turns painting on and is stored as 1, unlike TBM_SETROWSELECT, which keeps
    // a 5 as 5.
    EXPECT_EQ(SendMessage(grid_, TBM_SETREDRAW, 3, 0), 1);
    EXPECT_EQ(+rec_->fRedraw, 1);
    EXPECT_TRUE(IsInvalid());
    EXPECT_NE(GetUpdateRect(col_bar, nullptr, FALSE), 0);
}

// Turned on, painting resumes as TB_REDRAWTABLE repaints a grid: the grid is asked for its
// column-heading bar and then its row-heading bar, which a hooked parent sees; turned off, it asks
// nothing.
TEST_F(PositionTest, RedrawOnAsksForTheBarsAsTheRedrawExportDoes)
{
    MakeGrid(100);
    rec_->fHookMessages = 1;
    // Picks the TBM_GETHEADING messages out of the hook notifications and keeps their wData in
    // order of arrival: 0 asks for the column-heading bar and 1 for the row-heading bar.
    const auto asked_for_bars = [this] {
        std::vector<int16_t> which;
        for (const Received& r : ReceivedOf(TBN_HOOK)) {
            if (r.block.wCode == TBM_GETHEADING)
                which.push_back(r.block.wData);
        }
        return which;
    };
    SendMessage(grid_, TBM_SETREDRAW, 0, 0);
    // The received list is not cleared between the two messages, so finding it empty here shows
    // that both later requests come from turning painting on.
    EXPECT_TRUE(asked_for_bars().empty());
    EXPECT_EQ(SendMessage(grid_, TBM_SETREDRAW, 1, 0), 1);
    EXPECT_EQ(asked_for_bars(), (std::vector<int16_t>{0, 1}));
}

TEST_F(PositionTest, TheThreePositionThumbTakesTheRangeAtOnce)
{
    MakeGrid(100);
    ShowRows(50, 50);
    // Zero selects the three positions: 0 at the top, 2 on the last page and 1 anywhere between.
    // First row 50 of a largest 90 gives 1; switching back restores the range 0 to 90 and the
    // thumb at 50.
    SendMessage(grid_, TBM_SETPROPVSCROLL, 0, 0);
    EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, 2}));
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 1) << "between the top and the last page";
    SendMessage(grid_, TBM_SETPROPVSCROLL, 1, 0);
    EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, 90}));
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 50);
}

// A largest first row that an application wrote below zero is taken as 0 first: all rows fit.
TEST_F(PositionTest, ThePropVScrollSwitchTakesANegativeMaxTopRowAsZero)
{
    MakeGrid(100);
    rec_->lMaxTopRow = -5;
    EXPECT_EQ(SendMessage(grid_, TBM_SETPROPVSCROLL, 1, 0), 1);
    EXPECT_EQ(+rec_->lMaxTopRow, 0);
    // Windows hides a standard scroll bar whose range has two equal ends; 0 to 1 keeps them apart.
    EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, 1}));
}

TEST_F(PositionTest, FittingTheLastColumnEndsTheRangeAtTheFitLimit)
{
    MakeGrid(100, 5, kWithBars, 250);
    SetWidths({100, 100, 100, 100, 100});
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 4}));
    SendMessage(grid_, TBM_SETFITLASTCOL, 1, 0);
    // Column 3 is the leftmost from which the rest fits: columns 3 and 4 take 200 of the 250
    // pixels, while starting at column 2 would take 300. Without fitting, even column 4 could
    // become the first.
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 3}));
}

} // namespace
} // namespace grid_tests
