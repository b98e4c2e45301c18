// TBM_SETROWCOUNT, TBM_ADDROWS and the row-count queries: the positions they leave, the vertical
// range and thumb they set, what they invalidate, and counts at the ends of the 32-bit range.
#include "gr1620/messages/dimension_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace grid_tests {
namespace {

// Drives a grid window with row-count messages and compares three views of the result: the
// message's answer, the fields of the grid's record and the state of the window. A case first sets
// a starting count by message, then writes positions or the scroll mode straight into the record,
// and only then sends the message under test. Ten rows fit in the fixture's grid, so the largest
// first row expected is the count less 10, or 0 when that is negative.
struct RowCountCase {
    const char* name;
    int32_t rows; // before, set with TBM_SETROWCOUNT
    int32_t cur;  // before, written into the record
    int32_t top;
    UINT msg;
    LPARAM arg;
    LRESULT answer;
    int32_t cur_after;
    int32_t top_after;
    bool invalidates; // the table and its row-heading bar
};

// Setting a count pulls the positions back to the last row: going from 100 to 20 rows moves a
// first row of 40 to 19, not to the 10 that would fill the window. Adding is looser: 100 - 60
// leaves row 50 current among 40 rows. A sum below zero is stored as 0 with both positions at -1,
// yet a sum of exactly 0 leaves them alone.
const RowCountCase kRowCounts[] = {
    {"ZeroLeavesNoRow", 10, 3, 2, TBM_SETROWCOUNT, 0, 0, -1, -1, true},
    {"FiveAfterZeroStartsAtRowZero", 0, -1, -1, TBM_SETROWCOUNT, 5, 5, 0, 0, true},
    {"FiveOnANewGrid", 0, 0, 0, TBM_SETROWCOUNT, 5, 5, 0, 0, true},
    {"LoweringBelowBothRows", 100, 50, 40, TBM_SETROWCOUNT, 10, 10, 9, 9, true},
    {"LoweringBelowTheFirstRowShown", 100, 5, 40, TBM_SETROWCOUNT, 20, 20, 5, 19, true},
    {"RaisingDoesNotScroll", 100, 50, 40, TBM_SETROWCOUNT, 1000, 1000, 50, 40, true},
    {"MinusOneIsAQuery", 100, 50, 40, TBM_SETROWCOUNT, -1, 100, 50, 40, false},
    {"TheLargestCount", 10, 3, 2, TBM_SETROWCOUNT, INT32_MAX, INT32_MAX, 3, 2, true},
    {"AddToNoRows", 0, -1, -1, TBM_ADDROWS, 5, 5, 0, 0, false},
    {"AddMinusThreeOnTwoLeavesNoRow", 2, 1, 0, TBM_ADDROWS, -3, 0, -1, -1, false},
    {"AddMinusTwoOnTwoLeavesTheRows", 2, 1, 1, TBM_ADDROWS, -2, 0, 1, 1, false},
    {"AddingDoesNotPullTheRowsBack", 100, 50, 40, TBM_ADDROWS, -60, 40, 50, 40, false},
    {"AddBeyondTheLargestStopsThere", INT32_MAX - 5, 3, 2, TBM_ADDROWS, 10, INT32_MAX, 3, 2, false},
    {"AddTheLargestToTheLargest", INT32_MAX, 3, 2, TBM_ADDROWS, INT32_MAX, INT32_MAX, 3, 2, false},
    {"AddTheSmallest", 5, 3, 2, TBM_ADDROWS, INT32_MIN, 0, -1, -1, false},
};

class RowCountTest : public DimensionTest, public testing::WithParamInterface<RowCountCase> {};

TEST_P(RowCountTest, CountPositionsAndRepaint)
{
    const RowCountCase& c = GetParam();
    MakeGrid();
    SendMessage(grid_, TBM_SETROWCOUNT, 0, c.rows);
    rec_->lCurRow = c.cur;
    rec_->lTopRow = c.top;
    // Clears what creation and the first count left invalid, so the checks below see only what the
    // message under test invalidates.
    ValidateAll();
    EXPECT_EQ(SendMessage(grid_, c.msg, 0x1234, c.arg), c.answer);
    EXPECT_EQ(+rec_->lRowCount, c.answer);
    EXPECT_EQ(SendMessage(grid_, TBM_GETROWCOUNT, 0, 0), c.answer);
    EXPECT_EQ(+rec_->lCurRow, c.cur_after);
    EXPECT_EQ(+rec_->lTopRow, c.top_after);
    EXPECT_EQ(TableInvalid(), c.invalidates);
    EXPECT_EQ(RowBarInvalid(), c.invalidates);
    EXPECT_FALSE(ColumnBarInvalid());
    EXPECT_EQ(+rec_->lMaxTopRow, std::max<int64_t>(0, int64_t{c.answer} - 10));
    EXPECT_TRUE(received_.empty()) << "no notification";
}

INSTANTIATE_TEST_SUITE_P(Counts, RowCountTest, testing::ValuesIn(kRowCounts), CaseName());

struct VerticalRangeCase {
    const char* name;
    int32_t rows;
    int32_t top;
    int16_t fPropVScroll;
    int16_t range_max;
    int16_t position;
};

// With fPropVScroll set, a largest first row above 100 is scaled to 0..99, rounding down: 75 * 99
// / 150 = 49. Up to 100 the thumb position is the row itself, and the range does not fall below
// 0..1. With it clear there are three positions: top, between, last page.
const VerticalRangeCase kVerticalRanges[] = {
    {"MaxTopRow150", 160, 75, 1, 99, 49},
    {"MaxTopRow101", 111, 75, 1, 99, 73},
    {"MaxTopRow100", 110, 75, 1, 100, 75},
    {"MaxTopRow1", 11, 1, 1, 1, 1},
    {"AllRowsFit", 10, 0, 1, 1, 0},
    {"AThousandRows", 1000, 990, 1, 99, 99},
    {"ThreePositionsAtTheTop", 160, 0, 0, 2, 0},
    {"ThreePositionsBetween", 160, 75, 0, 2, 1},
    {"ThreePositionsOnTheLastPage", 160, 150, 0, 2, 2},
};

class VerticalRangeUpdateTest : public DimensionTest,
                                public testing::WithParamInterface<VerticalRangeCase> {};

TEST_P(VerticalRangeUpdateTest, TheCountSetsTheRangeAndPlacesTheThumb)
{
    const VerticalRangeCase& c = GetParam();
    MakeGrid();
    SendMessage(grid_, TBM_SETROWCOUNT, 0, c.rows);
    rec_->lTopRow = c.top;
    rec_->fPropVScroll = c.fPropVScroll;
    for (const UINT msg : {TBM_SETROWCOUNT, TBM_ADDROWS}) {
        SCOPED_TRACE(msg == TBM_SETROWCOUNT ? "TBM_SETROWCOUNT" : "TBM_ADDROWS");
        // Puts the thumb back at 0, so a position left by the previous message cannot satisfy the
        // check.
        SetScrollPos(grid_, SB_VERT, 0, FALSE);
        // Neither message changes the count here; the range and thumb must be worked out again all
        // the same, now with the fields written above.
        SendMessage(grid_, msg, 0, msg == TBM_SETROWCOUNT ? c.rows : 0);
        EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, c.range_max}));
        EXPECT_EQ(GetScrollPos(grid_, SB_VERT), c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, VerticalRangeUpdateTest, testing::ValuesIn(kVerticalRanges),
                         CaseName());

TEST_F(DimensionTest, AGridWithoutAVerticalBarGetsNoRange)
{
    MakeGrid(kChildGrid);
    const BarRange before = RangeOf(grid_, SB_VERT);
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 1000);
    EXPECT_EQ(RangeOf(grid_, SB_VERT), before);
    // Setting a range can make a standard scroll bar appear, so the style bit is checked as well
    // as the range.
    EXPECT_FALSE(AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_VSCROLL);
    EXPECT_EQ(+rec_->lMaxTopRow, 990) << "the largest first row is kept all the same";
}

TEST_F(DimensionTest, TheRowQueriesAnswerTheRecord)
{
    MakeGrid();
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 123456789);
    EXPECT_EQ(SendMessage(grid_, TBM_GETROWCOUNT, 5, 6), 123456789);
    EXPECT_EQ(SendMessage(grid_, TBM_GETVISIBLEROWS, 0, 0), 10);
    // A value zero-extended from 16 bits would come back as 65534.
    rec_->nVisibleRows = -2;
    EXPECT_EQ(SendMessage(grid_, TBM_GETVISIBLEROWS, 0, 0), -2) << "sign-extended";
}

} // namespace
} // namespace grid_tests
