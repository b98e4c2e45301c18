// What a paint tells the parent before it draws: the change notifications against the painted
// state, in their order; the empty grid that sends nothing; the suspended paint that reports
// again and again; TBN_PASTEND for the row slots past the last row; a parent that destroys the
// grid in the middle of a paint.
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace grid_tests {
namespace {

using PaintNotificationTest = PaintTest;

// A new grid reports its row and top row although both are 0, so their painted values start out
// different from 0. The current and left columns already match, which is why no column
// notification is expected.
TEST_F(PaintNotificationTest, TheFirstPaintReportsRowCellAndTopRowThenAsksForTheCells)
{
    const HWND grid = CreateGrid(kChildGrid, kGridWidth, kGridHeight);
    TABLEREC& rec = Record(grid);
    rec.lRowCount = 50;
    rec.nColCount = 3;
    // The rows are written straight into the record, so the largest top row is set to suit them:
    // 50 rows less the five visible give 45.
    rec.lMaxTopRow = 50 - kVisibleRows;
    received_.clear();
    FullPaint(grid);

    const std::vector<WORD> codes = Codes();
    // The checks below step three codes into the list and read the first notification, so the test
    // stops here if there are too few.
    ASSERT_GT(codes.size(), 3u);
    EXPECT_EQ(CodesBeforeCells(codes),
              (std::vector<WORD>{TBN_ROWCHANGED, TBN_CELLCHANGED, TBN_TOPROWCHANGED}));
    EXPECT_TRUE(
        std::all_of(codes.begin() + 3, codes.end(), [](WORD code) { return code == TBN_GETCELL; }));
    for (const Received& r : received_) {
        EXPECT_EQ(r.id, kGridId);
        EXPECT_EQ(r.control, grid);
        EXPECT_EQ(r.block.wCode, r.code) << "wCode repeats the code";
    }
    // The row change comes first, and its block already names the new current cell.
    const Received& row = received_[0];
    EXPECT_EQ(+row.block.lRow, 0);
    EXPECT_EQ(+row.block.nCol, 0);
    EXPECT_EQ(+row.block.wData, 0) << "no key is down";
    ExpectPaintedStateIsCurrent(rec);
    ExpectRecordInvariants(rec);
}

// One change to the record and the codes expected before the first cell request, in the order they
// are sent.
struct ChangeCase {
    const char* name;
    std::function<void(TABLEREC&)> change;
    std::vector<WORD> reported;
};

// A change of row, of column or of both ends in a single TBN_CELLCHANGED, after the more specific
// codes. The codes for the top row and the left column come last.
const ChangeCase kChanges[] = {
    {"CurrentRow", [](TABLEREC& r) { r.lCurRow = 3; }, {TBN_ROWCHANGED, TBN_CELLCHANGED}},
    {"CurrentColumn", [](TABLEREC& r) { r.nCurCol = 2; }, {TBN_COLCHANGED, TBN_CELLCHANGED}},
    {"CurrentCell",
     [](TABLEREC& r) {
         r.lCurRow = 3;
         r.nCurCol = 2;
     },
     {TBN_ROWCHANGED, TBN_COLCHANGED, TBN_CELLCHANGED}},
    {"TopRow", [](TABLEREC& r) { r.lTopRow = 7; }, {TBN_TOPROWCHANGED}},
    {"LeftColumn", [](TABLEREC& r) { r.nLeftCol = 1; }, {TBN_LEFTCOLCHANGED}},
    {"Everything",
     [](TABLEREC& r) {
         // Row 8 with top row 7 is in slot 1 and column 3 is right of left column 1, so the new
         // current cell is in view and all five values differ from those painted.
         r.lCurRow = 8;
         r.nCurCol = 3;
         r.lTopRow = 7;
         r.nLeftCol = 1;
     },
     {TBN_ROWCHANGED, TBN_COLCHANGED, TBN_CELLCHANGED, TBN_TOPROWCHANGED, TBN_LEFTCOLCHANGED}},
    {"Nothing", [](TABLEREC&) {}, {}},
};

class ChangeNotificationTest : public PaintTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeNotificationTest, APaintReportsWhatChangedSinceTheLastPaintInOrder)
{
    const HWND grid = MakeGrid(100, 6, {60, 60, 60, 60, 60, 60});
    TABLEREC& rec = Record(grid);
    GetParam().change(rec);
    FullPaint(grid);

    EXPECT_EQ(CodesBeforeCells(Codes()), GetParam().reported);
    // The block's lRow and nCol depend on the code: the two scrolling codes carry the top row and
    // left column, the other change codes the current row and column.
    for (const Received& r : received_) {
        if (r.code == TBN_TOPROWCHANGED || r.code == TBN_LEFTCOLCHANGED) {
            EXPECT_EQ(+r.block.lRow, +rec.lTopRow);
            EXPECT_EQ(+r.block.nCol, +rec.nLeftCol);
        } else if (r.code != TBN_GETCELL) {
            EXPECT_EQ(+r.block.lRow, +rec.lCurRow);
            EXPECT_EQ(+r.block.nCol, +rec.nCurCol);
        }
    }
    ExpectPaintedStateIsCurrent(rec);

    // The second paint shows that the first one stored the new values as painted; otherwise the
    // same codes would come again.
    received_.clear();
    FullPaint(grid);
    EXPECT_TRUE(CodesBeforeCells(Codes()).empty()) << "nothing changed since";
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeNotificationTest, testing::ValuesIn(kChanges), CaseName());

TEST_F(PaintNotificationTest, TheNotificationsCarryTheKeysThatAreDown)
{
    const HWND grid = MakeGrid(20, 2);
    // The pending row change is what makes the paint send a notification at all.
    Record(grid).lCurRow = 2;
    desktop_.KeyDown(VK_CONTROL);
    desktop_.KeyDown(VK_SHIFT);
    received_.clear();
    // The keys have to be down during the paint, and are released only after it.
    QuickPaint(grid);
    desktop_.KeyUp(VK_SHIFT);
    desktop_.KeyUp(VK_CONTROL);

    const std::vector<Received> rows = ReceivedOf(TBN_ROWCHANGED);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(+rows[0].block.wData, gr1620::kKeyStateCtrl | gr1620::kKeyStateShift);
}

struct EmptyCase {
    const char* name;
    int32_t rows;
    int16_t cols;
};

const EmptyCase kEmptyGrids[] = {
    {"NoRows", 0, 4},
    {"NoColumns", 30, 0},
    {"Neither", 0, 0},
};

class EmptyGridTest : public PaintTest, public testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyGridTest, ShowsOnlyTheBackgroundAndSendsNothing)
{
    // Painted with rows and columns first, then emptied, so the background must also cover cells
    // drawn earlier.
    const HWND grid = MakeGrid(40, 3);
    TABLEREC& rec = Record(grid);
    rec.rgbBack = RGB(20, 160, 90);
    rec.lRowCount = GetParam().rows;
    rec.nColCount = GetParam().cols;
    rec.lCurRow = 4; // a change that an empty grid does not report
    // Copied before the paint for the comparison at the end: the change of current row stays
    // pending while the grid is empty.
    const int32_t painted_row = rec.lPaintedCurRow;
    received_.clear();
    FullPaint(grid);

    EXPECT_TRUE(received_.empty());
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_TRUE(AllOf(grid, client, RGB(20, 160, 90)));
    EXPECT_EQ(+rec.lPaintedCurRow, painted_row) << "the painted state stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyGridTest, testing::ValuesIn(kEmptyGrids), CaseName());

TEST_F(PaintNotificationTest, ASuspendedPaintReportsAgainEachTimeAndDrawsNothing)
{
    const HWND grid = MakeGrid(40, 3);
    TABLEREC& rec = Record(grid);
    rec.fRedraw = 0;
    rec.lCurRow = 2;
    // Two rounds with the same codes show that a suspended paint does not store the new row as
    // painted. The exact list also proves that no cell is requested.
    for (int paint = 0; paint < 2; ++paint) {
        received_.clear();
        FullPaint(grid);
        EXPECT_EQ(Codes(), (std::vector<WORD>{TBN_ROWCHANGED, TBN_CELLCHANGED}));
        // Windows keeps sending WM_PAINT while an update region remains, so even a paint that
        // draws nothing has to validate.
        RECT update{};
        EXPECT_FALSE(GetUpdateRect(grid, &update, FALSE)) << "the paint validated the grid";
    }
    EXPECT_EQ(+rec.lPaintedCurRow, 0);

    // Once redrawing is on again, the pending change is reported one last time and then stored as
    // painted.
    rec.fRedraw = 1;
    received_.clear();
    FullPaint(grid);
    EXPECT_EQ(CodesBeforeCells(Codes()), (std::vector<WORD>{TBN_ROWCHANGED, TBN_CELLCHANGED}));
    ExpectPaintedStateIsCurrent(rec);
}

TEST_F(PaintNotificationTest, EachRowSlotPastTheLastRowSendsPastEndAndIsFilled)
{
    const HWND grid = MakeGrid(2, 2);
    TABLEREC& rec = Record(grid);
    rec.rgbBack = RGB(200, 220, 30);
    received_.clear();
    FullPaint(grid);

    const std::vector<Received> past = ReceivedOf(TBN_PASTEND);
    ASSERT_EQ(past.size(), 3u) << "slots 2, 3 and 4 of a five-row window";
    // lData holds the row count at the moment of sending, here 2.
    for (const Received& r : past) {
        EXPECT_EQ(+r.block.wData, 1);
        EXPECT_EQ(+r.block.lData, 2);
    }
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(
        AllOf(grid, RECT{0, 2 * kRowHeight, kClientWidth, 5 * kRowHeight}, RGB(200, 220, 30)));

    received_.clear();
    FullPaint(grid);
    EXPECT_EQ(ReceivedOf(TBN_PASTEND).size(), 3u) << "on every full repaint";
}

TEST_F(PaintNotificationTest, RowsTheParentAddsWhileAnsweringArePaintedInTheSamePass)
{
    const HWND grid = MakeGrid(2, 2);
    TABLEREC& rec = Record(grid);
    // In slot 2 the parent is told the count 2 and raises it to 3, so row 2 is painted in that
    // same slot. Slots 3 and 4 then report 3. The test for 2 stops the growth after one row;
    // without it each report would add another.
    past_end_ = [&rec](TBNOTIFY&) {
        if (rec.lRowCount == 2)
            rec.lRowCount = 3;
    };
    received_.clear();
    FullPaint(grid);

    std::vector<int32_t> counts;
    for (const Received& r : ReceivedOf(TBN_PASTEND))
        counts.push_back(+r.block.lData);
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 3, 3}));
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{0, 1, 2}));
    // The row added while answering is drawn in its slot.
    const std::vector<Received> cells = ReceivedOf(TBN_GETCELL);
    EXPECT_EQ(cells.back().block.rcCell.top, 2 * kRowHeight);
}

TEST_F(PaintNotificationTest, AFirstRowPastTheLastLeavesNoOldPixelsBehind)
{
    const HWND grid = MakeGrid(3, 2);
    TABLEREC& rec = Record(grid);
    rec.rgbBack = RGB(90, 30, 200);
    rec.lTopRow = 5; // written by the application, past the last row
    received_.clear();
    FullPaint(grid);

    EXPECT_TRUE(Requested().empty());
    // With three rows and top row 5, all five slots lie past the end, slot 0 included, so the fill
    // has to cover the whole client area.
    EXPECT_EQ(ReceivedOf(TBN_PASTEND).size(), 5u);
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_TRUE(AllOf(grid, client, RGB(90, 30, 200)));
}

TEST_F(PaintNotificationTest, AParentThatDestroysTheGridInTheMiddleOfAPaintIsSurvived)
{
    // Counted before the grid exists, so the comparison at the end covers everything the grid and
    // its interrupted paint acquired.
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = MakeGrid(40, 3);
    int answered = 0;
    answer_ = [&](TBNOTIFY&) {
        // With three columns the fourth request is for row 1, column 0: the first row is finished
        // and the second has just begun when the window goes.
        if (++answered == 4)
            DestroyWindow(grid);
    };
    FullPaint(grid);
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(answered, 4) << "no request after the window went";
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(PaintNotificationTest, AParentThatDestroysTheGridWhenToldOfAChangeIsSurvived)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = MakeGrid(40, 3);
    Record(grid).lCurRow = 6;
    // The change of row would normally be followed by TBN_CELLCHANGED and the cell requests. The
    // window goes during the first notification, so none of those may be sent.
    on_notification_ = [grid](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_ROWCHANGED)
            DestroyWindow(grid);
    };
    received_.clear();
    FullPaint(grid);
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(Codes(), (std::vector<WORD>{TBN_ROWCHANGED}));
    EXPECT_EQ(harness::Resources::Now(), before);
}

} // namespace
} // namespace grid_tests
