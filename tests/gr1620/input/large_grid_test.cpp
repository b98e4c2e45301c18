// A grid of 2,147,483,647 rows, the most a signed 32-bit row count holds: at row 2,147,483,646,
// its last, every move, page and thumb ends on a row of the grid. The sums on the way (a row
// plus a page) leave the 32-bit range; they must stop at its end, never wrap to a negative row.
#include "gr1620/input/navigation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace grid_tests {
namespace {

// Puts a grid at the upper end of the signed 32-bit range, makes one move by key or scroll
// message, and compares the notifications, the current row and the top row with the expected ones.
// The cases give their rows relative to the three constants, so an overshoot can be read off
// directly. Two further tests cover the scroll bar's range and the limits of adding rows.
constexpr int32_t kMostRows = INT32_MAX;         // 2,147,483,647
constexpr int32_t kLastRow = kMostRows - 1;      // 2,147,483,646
// Ten rows from here are 2,147,483,637 to 2,147,483,646, so the last row is the bottom one shown.
constexpr int32_t kLastPageTop = kMostRows - 10; // 2,147,483,637, with ten rows shown

struct LargeMoveCase {
    const char* name;
    int32_t cur;
    int32_t top;
    UINT msg; // WM_KEYDOWN (played) or WM_VSCROLL (sent)
    // A virtual key for WM_KEYDOWN, a scroll code for WM_VSCROLL; thumb is used only with the
    // latter.
    WPARAM code;
    int16_t thumb;
    std::vector<Sent> sent;
    int32_t cur_after;
    int32_t top_after;
};

// The first number in TBN_PASTEND is the overshoot: a page of 10 from row 2,147,483,640 aims at
// 2,147,483,650, 4 past the last row. PageUp scrolls just far enough to show row 2,147,483,636.
// ThumbHalfway is 50/99 of the last page's top: 107,374,181,850 / 99 gives 1,084,587,695 without
// the fraction, and that product does not fit in 32 bits. Thumb moves leave the current row alone.
const LargeMoveCase kLargeMoves[] = {
    {"DownOntoTheLastRow",
     kLastRow - 1,
     kLastPageTop,
     WM_KEYDOWN,
     VK_DOWN,
     0,
     {},
     kLastRow,
     kLastPageTop},
    {"DownOnTheLastRow",
     kLastRow,
     kLastPageTop,
     WM_KEYDOWN,
     VK_DOWN,
     0,
     {{TBN_PASTEND, 1, kMostRows}},
     kLastRow,
     kLastPageTop},
    {"PageDownOnTheLastRow",
     kLastRow,
     kLastPageTop,
     WM_KEYDOWN,
     VK_NEXT,
     0,
     {{TBN_PASTEND, 10, kMostRows}},
     kLastRow,
     kLastPageTop},
    {"PageDownToTheLastRow",
     kLastRow - 6,
     kLastPageTop - 4,
     WM_KEYDOWN,
     VK_NEXT,
     0,
     {{TBN_PASTEND, 4, kMostRows}},
     kLastRow,
     kLastPageTop},
    {"UpFromTheLastRow",
     kLastRow,
     kLastPageTop,
     WM_KEYDOWN,
     VK_UP,
     0,
     {},
     kLastRow - 1,
     kLastPageTop},
    {"PageUpFromTheLastRow",
     kLastRow,
     kLastPageTop,
     WM_KEYDOWN,
     VK_PRIOR,
     0,
     {},
     kLastRow - 10,
     kLastPageTop - 1},
    {"LineDownOnTheLastPage",
     kLastRow,
     kLastPageTop,
     WM_VSCROLL,
     SB_LINEDOWN,
     0,
     {{TBN_PASTEND, 1, kMostRows}},
     kLastRow,
     kLastPageTop},
    {"PageDownOnTheLastPage",
     kLastRow,
     kLastPageTop,
     WM_VSCROLL,
     SB_PAGEDOWN,
     0,
     {{TBN_PASTEND, 10, kMostRows}},
     kLastRow,
     kLastPageTop},
    {"ThumbToTheEnd", 0, 0, WM_VSCROLL, SB_THUMBPOSITION, 99, {}, 0, kLastPageTop},
    {"ThumbHalfway", 0, 0, WM_VSCROLL, SB_THUMBPOSITION, 50, {}, 0, 1084587695},
    {"ThumbBeyondTheRange", 0, 0, WM_VSCROLL, SB_THUMBPOSITION, 32767, {}, 0, kLastPageTop},
    {"ThumbToTheTop", 0, kLastPageTop, WM_VSCROLL, SB_THUMBPOSITION, 0, {}, 0, 0},
};

class LargeGridTest : public NavigationTest, public testing::WithParamInterface<LargeMoveCase> {};

TEST_P(LargeGridTest, EveryMoveEndsOnARowOfTheGrid)
{
    const LargeMoveCase& c = GetParam();
    MakeGrid(kMostRows);
    ShowRows(c.cur, c.top);
    // Keys are played through the desktop, while scroll messages are sent with the thumb position
    // in the low word of lParam, as Win16 packs it.
    if (c.msg == WM_KEYDOWN)
        desktop_.Key(static_cast<BYTE>(c.code));
    else
        SendMessage(grid_, c.msg, c.code, MAKELPARAM(static_cast<WORD>(c.thumb), 0));
    EXPECT_EQ(SentSoFar(), c.sent);
    EXPECT_EQ(+rec_->lCurRow, c.cur_after);
    EXPECT_EQ(+rec_->lTopRow, c.top_after);
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(AtRow2147483646, LargeGridTest, testing::ValuesIn(kLargeMoves),
                         CaseName());

using LargeGridRangeTest = NavigationTest;

TEST_F(LargeGridRangeTest, TheBarStaysAtAHundredPositions)
{
    MakeGrid(kMostRows);
    EXPECT_EQ(+rec_->lMaxTopRow, kLastPageTop);
    // Scroll positions are 16-bit in Win16, so these row numbers cannot serve as positions
    // themselves.
    EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, 99}));
    // Starts one row above the last page's top, so that a single line down reaches it.
    ShowRows(kLastRow, kLastPageTop - 1);
    SendMessage(grid_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 99) << "the last page is the thumb's last position";
}

TEST_F(LargeGridRangeTest, AddingRowsToTheLargestCountStopsThere)
{
    MakeGrid(kMostRows - 5);
    // 2,147,483,642 plus 10 would be 5 over the limit; the count stops at the limit and is
    // returned as such.
    EXPECT_EQ(SendMessage(grid_, TBM_ADDROWS, 0, 10), kMostRows);
    EXPECT_EQ(SendMessage(grid_, TBM_ADDROWS, 0, kMostRows), kMostRows);
    // The largest count and its negative add up to exactly 0, with no overflow on the way.
    EXPECT_EQ(SendMessage(grid_, TBM_ADDROWS, 0, -kMostRows), 0);
    EXPECT_EQ(+rec_->lCurRow, 0) << "a count that reaches exactly 0 leaves the rows as they were";
    ExpectRecordInvariants(*rec_);
}

} // namespace
} // namespace grid_tests
