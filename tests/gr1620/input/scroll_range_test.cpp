// The vertical scroll range: the rule that maps the largest first visible row onto a 16-bit bar,
// the range the bar is given, and the resize that applies it.
#include "gr1620/support/grid_test.h"

#include "gr1620/core/scroll_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace grid_tests {
namespace {

using gr1620::core::ScrollRange;

struct RangeCase {
    const char* name;
    int32_t rows;
    int16_t visible_rows;
    int32_t max_top_row; // lMaxTopRow afterwards
    ScrollRange range;
};

const RangeCase kRanges[] = {
    {"ManyRowsShowHundredths", 250, 10, 240, {0, 99}},
    {"OneHundredAndOneFirstRows", 111, 10, 101, {0, 99}},
    {"ExactlyOneHundredIsStillRows", 110, 10, 100, {0, 100}},
    {"FewRowsAreRows", 50, 10, 40, {0, 40}},
    {"OneRowBeyond", 11, 10, 1, {0, 1}},
    {"AllRowsFit", 10, 10, 0, {0, 1}},
    {"FewerRowsThanFit", 5, 10, 0, {0, 1}},
    {"NoRows", 0, 10, 0, {0, 1}},
    {"NegativeRowsWrittenByAnApplication", INT32_MIN, 10, 0, {0, 1}},
    {"LargestRowCount", INT32_MAX, 0, INT32_MAX, {0, 99}},
};

class RangeRuleTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeRuleTest, MaxTopRowAndRange)
{
    const RangeCase& c = GetParam();
    TABLEREC rec{};
    rec.lRowCount = c.rows;
    rec.nVisibleRows = c.visible_rows;
    rec.lMaxTopRow = -5;
    const ScrollRange range = gr1620::core::VerticalRange(rec);
    EXPECT_EQ(+rec.lMaxTopRow, c.max_top_row);
    EXPECT_EQ(range.min, c.range.min);
    EXPECT_EQ(range.max, c.range.max);
}

INSTANTIATE_TEST_SUITE_P(Rule, RangeRuleTest, testing::ValuesIn(kRanges), CaseName());

using VerticalRangeTest = GridTest;

TEST_F(VerticalRangeTest, AResizeSetsTheLargestFirstRowFromTheRowsShown)
{
    // Ten rows of 18 in the client area; the row count is written through the record.
    const HWND grid = CreateGrid(kChildGrid, 200, 182);
    TABLEREC& rec = Record(grid);
    ASSERT_EQ(+rec.nVisibleRows, 10);
    for (const auto& [rows, max_top] : {std::pair{250, 240}, {50, 40}, {5, 0}}) {
        SCOPED_TRACE(rows);
        rec.lRowCount = rows;
        EXPECT_EQ(SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0), 0);
        EXPECT_EQ(+rec.lMaxTopRow, max_top);
        EXPECT_EQ(gr1620::core::VerticalRange(rec), (rows == 250  ? ScrollRange{0, 99}
                                                     : rows == 50 ? ScrollRange{0, 40}
                                                                  : ScrollRange{0, 1}));
        ExpectRecordInvariants(rec);
    }
}

TEST_F(VerticalRangeTest, TheBarIsGivenTheRangeOnlyWithWsVScroll)
{
    const HWND with_bar = CreateGrid(kChildGrid | WS_VSCROLL);
    const HWND without_bar = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    TABLEREC& rec = Record(with_bar);
    const ScrollRange range{0, 40};
    EXPECT_EQ(gr1620::core::VerticalBarRange(rec, range), range);
    rec.fPropVScroll = 0;
    EXPECT_EQ(gr1620::core::VerticalBarRange(rec, range), (ScrollRange{0, 2}))
        << "the three-position thumb";
    EXPECT_EQ(gr1620::core::VerticalBarRange(Record(without_bar), range), std::nullopt);
}

TEST_F(VerticalRangeTest, AResizeGivesTheScrollBarItsRange)
{
    // Ten rows of 18 in the client area, beside the bar.
    const HWND grid = CreateGrid(kChildGrid | WS_VSCROLL, 200, 182);
    TABLEREC& rec = Record(grid);
    ASSERT_EQ(+rec.nVisibleRows, 10);
    for (const auto& [rows, fprop, max] :
         {std::tuple{250, 1, 99}, {50, 1, 40}, {5, 1, 1}, {250, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << rows << " rows, fPropVScroll " << fprop);
        rec.lRowCount = rows;
        rec.fPropVScroll = static_cast<int16_t>(fprop);
        SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0);
        int16_t lo = -1;
        int16_t hi = -1;
        GetScrollRange(grid, SB_VERT, &lo, &hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, max);
        EXPECT_TRUE(AsDword(GetWindowLong(grid, GWL_STYLE)) & WS_VSCROLL) << "the bar stays";
    }
}

} // namespace
} // namespace grid_tests
