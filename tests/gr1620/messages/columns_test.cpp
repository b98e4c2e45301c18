// TBM_SETCOLCOUNT, TBM_SETCOLCAPACITY and the width messages: the columns' count within the
// capacity, the positions they leave, the widths they store (never negative), what they
// invalidate, and a width array that cannot be had.
#include "gr1620/messages/dimension_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid_tests {
namespace {

struct ColCountCase {
    const char* name;
    int16_t cols; // before
    int16_t cur;  // before, written into the record
    int16_t left;
    WPARAM count;
    LRESULT answer;
    int16_t cur_after;
    int16_t left_after;
};

// The count is read as an unsigned word and stopped at the capacity of 200, so 0xFFFF gives 200
// and not -1. Zero columns set both positions to -1. A negative current column sends both to 0,
// even a left column of 3 that was still valid. Otherwise a position past the end moves to the
// last column: lowering to 5 turns 9 and 7 into 4 and 4, but leaves a left column of 2.
const ColCountCase kColCounts[] = {
    {"AboveTheCapacityStopsThere", 3, 1, 0, 500, 200, 1, 0},
    {"ZeroLeavesNoColumn", 3, 1, 0, 0, 0, -1, -1},
    {"FromNoneStartsAtColumnZero", 0, -1, -1, 3, 3, 0, 0},
    {"LoweringBelowBoth", 10, 9, 7, 5, 5, 4, 4},
    {"LoweringBelowTheCurrentOnly", 10, 9, 2, 5, 5, 4, 2},
    {"RaisingKeepsThePositions", 5, 3, 1, 20, 20, 3, 1},
    {"ANegativeCurrentColumnStartsAtZero", 5, -1, 3, 5, 5, 0, 0},
    {"AllTheWordIsUnsigned", 5, 2, 1, 0xFFFF, 200, 2, 1},
};

class ColCountTest : public DimensionTest, public testing::WithParamInterface<ColCountCase> {};

TEST_P(ColCountTest, CountPositionsAndRepaint)
{
    const ColCountCase& c = GetParam();
    MakeGrid();
    // The count goes first because this message adjusts the positions itself; written earlier,
    // they would not survive as the case gives them.
    SendMessage(grid_, TBM_SETCOLCOUNT, static_cast<WPARAM>(c.cols), 0);
    rec_->nCurCol = c.cur;
    rec_->nLeftCol = c.left;
    // Clears what the setup invalidated, so the checks below see just the message under test.
    ValidateAll();
    // The lParam is filler; the answers expected do not depend on it.
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLCOUNT, c.count, 0x7777), c.answer);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLCOUNT, 0, 0), c.answer);
    EXPECT_EQ(+rec_->nCurCol, c.cur_after);
    EXPECT_EQ(+rec_->nLeftCol, c.left_after);
    EXPECT_TRUE(TableInvalid());
    EXPECT_TRUE(ColumnBarInvalid());
    EXPECT_FALSE(RowBarInvalid());
    // With no columns the bar is hidden and has no range to compare. One column would still have 0
    // to 1, since equal ends would hide the bar.
    if (c.answer > 0) {
        const int16_t last = static_cast<int16_t>(c.answer == 1 ? 1 : c.answer - 1);
        EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, last}));
    }
    EXPECT_TRUE(received_.empty()) << "no notification";
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Counts, ColCountTest, testing::ValuesIn(kColCounts), CaseName());

// Lowering the count leaves the width array alone, so column 4 finds its 50 pixels again instead
// of the default 180.
TEST_F(DimensionTest, AColumnThatComesBackKeepsItsWidth)
{
    MakeGrid();
    SendMessage(grid_, TBM_SETCOLCOUNT, 5, 0);
    SendMessage(grid_, TBM_SETCOLWIDTH, 4, 50);
    SendMessage(grid_, TBM_SETCOLCOUNT, 2, 0);
    SendMessage(grid_, TBM_SETCOLCOUNT, 5, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, 4, 0), 50);
}

// TBM_SETCOLWIDTH and TBM_SETCOLWIDTHCHARS on a grid of three columns and capacity 200, column
// 1 180 pixels wide.
struct WidthCase {
    const char* name;
    UINT msg;
    WPARAM col;
    LPARAM value;
    LRESULT answer; // kAve: this many average characters
    // The answer is multiplied by the average character width. It is false for character messages
    // that act as queries, whose 180 is already in pixels.
    bool in_characters;
    bool invalidates;
};

// Columns are checked against the capacity, not the count of three: 199 is accepted, 200 answers
// -1. Read as signed, 0xFFFF would be -1 and slip under that limit. Pixel widths from 0 to 1023
// are stored, and character counts from 1 to 199, one below the capacity. Any other value leaves
// the 180 and returns it, but the table and column bar are still invalidated. A refused column
// invalidates nothing.
const WidthCase kWidths[] = {
    {"Pixels", TBM_SETCOLWIDTH, 1, 75, 75, false, true},
    {"ZeroPixels", TBM_SETCOLWIDTH, 1, 0, 0, false, true},
    {"TheWidestWidth", TBM_SETCOLWIDTH, 1, 1023, 1023, false, true},
    {"TooWideIsAQueryThatRepaints", TBM_SETCOLWIDTH, 1, 1024, 180, false, true},
    {"MinusOneIsAQueryThatRepaints", TBM_SETCOLWIDTH, 1, -1, 180, false, true},
    {"AColumnNotYetCounted", TBM_SETCOLWIDTH, 199, 60, 60, false, true},
    {"AtTheCapacity", TBM_SETCOLWIDTH, 200, 60, -1, false, false},
    {"TheColumnIsUnsigned", TBM_SETCOLWIDTH, 0xFFFF, 60, -1, false, false},
    {"TenCharacters", TBM_SETCOLWIDTHCHARS, 1, 10, 10, true, true},
    {"OneCharacter", TBM_SETCOLWIDTHCHARS, 1, 1, 1, true, true},
    {"BelowTheCapacityInCharacters", TBM_SETCOLWIDTHCHARS, 1, 199, 199, true, true},
    {"TheCapacityInCharactersIsAQuery", TBM_SETCOLWIDTHCHARS, 1, 200, 180, false, true},
    {"NoCharactersIsAQuery", TBM_SETCOLWIDTHCHARS, 1, 0, 180, false, true},
    {"NegativeCharactersIsAQuery", TBM_SETCOLWIDTHCHARS, 1, -3, 180, false, true},
    {"CharactersAtTheCapacity", TBM_SETCOLWIDTHCHARS, 200, 10, -1, false, false},
};

class WidthTest : public DimensionTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(WidthTest, StoresWhatIsInRangeAndAnswersTheWidth)
{
    const WidthCase& c = GetParam();
    MakeGrid();
    SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
    ValidateAll();
    const LRESULT answer = c.in_characters ? c.answer * SystemFontAveCharWidth() : c.answer;
    EXPECT_EQ(SendMessage(grid_, c.msg, c.col, c.value), answer);
    // An answer of -1 means the column has no entry to read back.
    if (answer >= 0) {
        // Width is compared as well as the message below, so an answer that was never stored
        // cannot pass.
        EXPECT_EQ(Width(static_cast<int32_t>(c.col)), answer);
        EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, c.col, 0), answer);
    }
    EXPECT_EQ(TableInvalid(), c.invalidates);
    EXPECT_EQ(ColumnBarInvalid(), c.invalidates);
    EXPECT_FALSE(RowBarInvalid());
    // Entry 200 lies one past the last usable column, so a store that let column 200 through would
    // show here.
    EXPECT_EQ(Width(200), 0) << "the spare entry stays 0";
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthTest, testing::ValuesIn(kWidths), CaseName());

TEST_F(DimensionTest, AverageCharactersAreTheGridsFont)
{
    MakeGrid();
    const LRESULT system_ave = SystemFontAveCharWidth();
    EXPECT_EQ(SendMessage(grid_, TBM_GETAVECHARWIDTH, 0, 0), system_ave);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 0, 10), 10 * system_ave);
    const HFONT wide =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    SendMessage(grid_, WM_SETFONT, HandleToWord(wide), FALSE);
    const LRESULT ave = SendMessage(grid_, TBM_GETAVECHARWIDTH, 0, 0);
    // If both fonts had the same average width, the check below could not tell which one the grid
    // used.
    ASSERT_NE(ave, system_ave);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 0, 10), 10 * ave);
    // The grid goes first, as it still holds the font that is deleted next.
    DestroyWindow(grid_);
    DeleteObject(wide);
}

TEST_F(DimensionTest, AWidthInCharactersNeverWrapsBelowZero)
{
    // 31,999 characters are over 200,000 pixels: the low 16 bits of that, read as a signed
    // width, can be negative. The width stops at the largest an entry holds.
    MakeGrid();
    const int32_t ave = SystemFontAveCharWidth();
    // With an average of 8, for example, widest is 4095 and gives 32760 pixels. One more character
    // makes 32768, just past INT16_MAX, and 65536 / 8 + 1 characters make 65544, whose low 16 bits
    // are 8.
    const int32_t widest = INT16_MAX / ave; // characters that still fit exactly
    // A character count must be below the capacity to be stored, so at the default of 200 the
    // counts below would be mere queries.
    ASSERT_EQ(SendMessage(grid_, TBM_SETCOLCAPACITY, 32000, 0), 32000);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 5, 31999), INT16_MAX);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 6, 65536 / ave + 1), INT16_MAX)
        << "just over 65,536 pixels, whose low 16 bits are a few pixels";
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 7, widest + 1), INT16_MAX);
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 8, widest), widest * ave);
}

TEST_F(DimensionTest, GetColWidthAtOrBeyondTheCapacityAnswersMinusOne)
{
    MakeGrid();
    // Column 199 was never counted, yet it has the default width: the array is filled up to the
    // capacity.
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, 199, 0), 180);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, 200, 0), -1);
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, 0xFFFF, 0), -1);
    // The capacity check now lets column 20000 through, so the handlers must also compare it with
    // the real size of the block.
    rec_->nColCapacity = 30000; // written by an application, far beyond the array's block
    EXPECT_EQ(SendMessage(grid_, TBM_GETCOLWIDTH, 20000, 0), 0) << "nothing there to read";
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLWIDTH, 20000, 5), 0) << "nor to write";
    // Puts the record back in step with its array before the grid is torn down.
    rec_->nColCapacity = 200;
}

struct CapacityCase {
    const char* name;
    WPARAM capacity;
    // Also the capacity the record holds afterwards.
    LRESULT answer;
    bool replaced; // a new array, every width 180
};

// From 1 to 32000 is a new capacity; 0 and anything larger, with the word read as unsigned,
// answers the present 200. Asking for 200 again is not a query: the array is still replaced and
// its widths reset.
const CapacityCase kCapacities[] = {
    {"TheLargest", 32000, 32000, true}, {"One", 1, 1, true},
    {"TheDefault", 200, 200, true},     {"AboveTheLargestIsAQuery", 32001, 200, false},
    {"ZeroIsAQuery", 0, 200, false},    {"TheWholeWordIsAQuery", 0xFFFF, 200, false},
};

class CapacityTest : public DimensionTest, public testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, ANewCapacityIsANewArrayOfDefaultWidths)
{
    const CapacityCase& c = GetParam();
    MakeGrid();
    // A width other than the default marks the old array: 55 afterwards means it was kept, 180
    // that a new one took its place.
    SendMessage(grid_, TBM_SETCOLWIDTH, 0, 55);
    ValidateAll();
    const harness::Resources before = harness::Resources::Now();
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLCAPACITY, c.capacity, 0), c.answer);
    EXPECT_EQ(+rec_->nColCapacity, c.answer);
    EXPECT_EQ(Width(0), c.replaced ? 180 : 55);
    // The array has one entry more than the capacity, and that entry holds 0. For a capacity of 1,
    // entry 0 is 180 and entry 1 is 0.
    EXPECT_EQ(Width(static_cast<int32_t>(c.answer) - 1), 180) << "the last usable entry";
    EXPECT_EQ(Width(static_cast<int32_t>(c.answer)), 0) << "the spare entry";
    // A replacement allocates one block and frees one, and a query does neither, so the number is
    // the same in all cases.
    EXPECT_EQ(harness::Resources::Now().global_blocks, before.global_blocks)
        << "the old array is freed";
    EXPECT_FALSE(TableInvalid()) << "the columns are as they were";
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Capacities, CapacityTest, testing::ValuesIn(kCapacities), CaseName());

TEST_F(DimensionTest, ACapacityBelowTheColumnCountTakesTheColumnsBeyondAway)
{
    MakeGrid();
    SendMessage(grid_, TBM_SETCOLCOUNT, 10, 0);
    // Both positions lie beyond the new last column 4, so both must move there. Unlike a capacity
    // change that leaves the columns alone, this one repaints the table and sets the bar's range.
    rec_->nCurCol = 8;
    rec_->nLeftCol = 6;
    ValidateAll();
    EXPECT_EQ(SendMessage(grid_, TBM_SETCOLCAPACITY, 5, 0), 5);
    EXPECT_EQ(+rec_->nColCount, 5);
    EXPECT_EQ(+rec_->nCurCol, 4);
    EXPECT_EQ(+rec_->nLeftCol, 4);
    EXPECT_TRUE(TableInvalid());
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 4}));
    ExpectRecordInvariants(*rec_);
}

TEST_F(DimensionTest, AWidthArrayThatCannotBeHadKeepsTheOldOne)
{
    MakeGrid();
    SendMessage(grid_, TBM_SETCOLCOUNT, 5, 0);
    SendMessage(grid_, TBM_SETCOLWIDTH, 0, 55);
    // Kept to show that the very same block is still in use after the failure.
    const DWORD array = rec_->lpColWidths.Address();
    // Every selector taken: no block can be allocated.
    std::vector<HGLOBAL> hoard;
    // Each small block uses up a selector, so the loop ends when even four bytes are refused.
    for (HGLOBAL h = GlobalAlloc(GHND, 4); !IsNullHandle(h); h = GlobalAlloc(GHND, 4))
        hoard.push_back(h);
    ASSERT_FALSE(hoard.empty());
    // Sent while the hoard is held. The new array must be obtained before the old one is given up,
    // or the grid would be left without widths.
    const LRESULT answer = SendMessage(grid_, TBM_SETCOLCAPACITY, 100, 0);
    // Freed before the checks, so that they run with memory available again and a failed one leaks
    // nothing.
    for (const HGLOBAL h : hoard)
        GlobalFree(h);
    EXPECT_EQ(answer, 200) << "answered as a query";
    EXPECT_EQ(+rec_->nColCapacity, 200);
    EXPECT_EQ(rec_->lpColWidths.Address(), array);
    EXPECT_EQ(Width(0), 55);
    EXPECT_EQ(+rec_->nColCount, 5);
    ExpectRecordInvariants(*rec_);
}

} // namespace
} // namespace grid_tests
