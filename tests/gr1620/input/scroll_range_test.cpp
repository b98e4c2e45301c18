// The scroll bars: the rule that maps the largest first visible row onto a 16-bit bar, the range
// the bar is given, the resize that applies it, the thumb scale; the horizontal range with the
// fit limit, and a bar hidden for want of columns that comes back with them.
#include "gr1620/input/navigation.h"

#include "gr1620/core/geometry.h"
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

// Each expected largest first row is the rows less the visible rows, floored at 0. Up to 100 it is
// the bar's maximum itself; above 100 the bar runs 0 to 99, so 110 rows give 0 to 100 but 111 give
// 0 to 99. With nothing to scroll the range is still 0 to 1. INT32_MIN less 10 does not fit in 32
// bits, so that case also catches a subtraction that wraps to a large positive row.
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
    // No case expects -5, so a VerticalRange that left the field unwritten would fail here.
    rec.lMaxTopRow = -5;
    const ScrollRange range = gr1620::core::VerticalRange(rec);
    // The unary plus passes EXPECT_EQ a promoted value, so the macro's reference does not bind to
    // the record's own field.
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
    // The first element spells out std::pair so the list's element type can be deduced; the bare
    // braces convert to it.
    for (const auto& [rows, max_top] : {std::pair{250, 240}, {50, 40}, {5, 0}}) {
        SCOPED_TRACE(rows);
        rec.lRowCount = rows;
        // The size in lParam is 0 by 0, yet 240 is 250 less the ten rows really shown, so the
        // handler must not take its size from the message.
        EXPECT_EQ(SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0), 0);
        EXPECT_EQ(+rec.lMaxTopRow, max_top);
        // VerticalRange stores lMaxTopRow as well as returning the range, so the stored value is
        // checked above, before this call could write it afresh.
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
    // With the bar present and fPropVScroll left as the grid was created, the range passes through
    // unchanged.
    EXPECT_EQ(gr1620::core::VerticalBarRange(rec, range), range);
    rec.fPropVScroll = 0;
    EXPECT_EQ(gr1620::core::VerticalBarRange(rec, range), (ScrollRange{0, 2}))
        << "the three-position thumb";
    // The second grid differs in lacking WS_VSCROLL. It gets no range at all, which a caller must
    // tell apart from an empty one.
    EXPECT_EQ(gr1620::core::VerticalBarRange(Record(without_bar), range), std::nullopt);
}

TEST_F(VerticalRangeTest, AResizeGivesTheScrollBarItsRange)
{
    // Ten rows of 18 in the client area, beside the bar.
    const HWND grid = CreateGrid(kChildGrid | WS_VSCROLL, 200, 182);
    TABLEREC& rec = Record(grid);
    ASSERT_EQ(+rec.nVisibleRows, 10);
    // Rows, fPropVScroll and the expected maximum. The last case has 240 rows to scroll over and
    // still gets 0 to 2, because a zero fPropVScroll overrides the row rule.
    for (const auto& [rows, fprop, max] :
         {std::tuple{250, 1, 99}, {50, 1, 40}, {5, 1, 1}, {250, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << rows << " rows, fPropVScroll " << fprop);
        rec.lRowCount = rows;
        rec.fPropVScroll = static_cast<int16_t>(fprop);
        SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0);
        EXPECT_EQ(RangeOf(grid, SB_VERT), (BarRange{0, static_cast<int16_t>(max)}));
        // Windows hides a standard bar whose minimum equals its maximum. Five rows all fit, so a
        // range of 0 to 0 would clear WS_VSCROLL here; 0 to 1 keeps it.
        EXPECT_TRUE(AsDword(GetWindowLong(grid, GWL_STYLE)) & WS_VSCROLL) << "the bar stays";
    }
}

// hwndTable is a field an application can write: a resize still reads the style of, and gives
// the range to, the grid that was resized, and the field names that grid again.
struct ImpostorCase {
    const char* name;
    DWORD impostor_style; // of the window the application wrote into hwndTable
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ImpostorTableTest : public VerticalRangeTest,
                          public testing::WithParamInterface<ImpostorCase> {};

TEST_P(ImpostorTableTest, AResizeSetsTheRangeOfTheGridItself)
{
    const HWND grid = CreateGrid(kChildGrid | WS_VSCROLL, 200, 182);
    const HWND impostor = CreateGrid(GetParam().impostor_style, 200, 182, kGridId + 1);
    TABLEREC& rec = Record(grid);
    // From here the record names the wrong window, so a resize that found its bar through
    // hwndTable would put 99 on the impostor.
    rec.hwndTable = impostor;
    rec.lRowCount = 250;
    SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0);
    // Neither bar is expected to report -1, so a call that wrote nothing would show up.
    int16_t lo = -1;
    int16_t hi = -1;
    GetScrollRange(grid, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 99) << "the grid's own bar";
    GetScrollRange(impostor, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, GetParam().impostor_style & WS_VSCROLL ? 1 : 0) << "the other window's stays";
    EXPECT_EQ(rec.hwndTable, grid);
    ExpectRecordInvariants(rec);
}

INSTANTIATE_TEST_SUITE_P(Impostors, ImpostorTableTest,
                         testing::Values(ImpostorCase{"WithoutABar", kChildGrid},
                                         ImpostorCase{"WithABar", kChildGrid | WS_VSCROLL}),
                         CaseName());

struct ThumbScaleCase {
    const char* name;
    int32_t row;
    int32_t max_top;
    int16_t position;
};

// Up to a largest first row of 100 the position is the row, as 37 of 100 shows. Above that the row
// is scaled onto 0 to 99 and the fraction dropped: 495 of 990 is 50 hundredths and gives 49, and
// 290 of 1000 gives 28, one below the single-precision 29. Rows outside the range are held at the
// ends: -1 gives 0, and INT32_MAX of 101 gives 99.
const ThumbScaleCase kThumbScales[] = {
    {"TopOfAThousand", 0, 990, 0},
    {"LastOfAThousand", 990, 990, 99},
    {"HalfwayOfAThousand", 495, 990, 49},
    {"FirstRowIsStillPositionZero", 9, 990, 0},
    {"ExactlyOneHundredIsTheRow", 37, 100, 37},
    {"OneHundredAndOne", 101, 101, 99},
    // 0.29 x 100 is 28.999999 in double precision but rounds to 29 in single precision.
    {"RoundedInSinglePrecision", 290, 1000, 28},
    {"OneOfTheLargest", 1, INT32_MAX - 10, 0},
    {"LastOfTheLargest", INT32_MAX - 10, INT32_MAX - 10, 99},
    {"NoRowIsPositionZero", -1, 990, 0},
    {"BeyondTheLastStaysOnTheBar", INT32_MAX, 101, 99},
};

class ThumbScaleTest : public testing::TestWithParam<ThumbScaleCase> {};

TEST_P(ThumbScaleTest, PositionOfTheFirstVisibleRow)
{
    const ThumbScaleCase& c = GetParam();
    EXPECT_EQ(gr1620::core::ThumbScale(c.row, c.max_top), c.position);
}

INSTANTIATE_TEST_SUITE_P(Scale, ThumbScaleTest, testing::ValuesIn(kThumbScales), CaseName());

// The horizontal range of a grid whose client area is 350 pixels wide.
struct HorizontalCase {
    const char* name;
    std::vector<int16_t> widths; // also the column count
    int16_t fFitLastCol;
    int16_t fit_limit;
    ScrollRange range;
};

// Must stay above kHorizontalRanges, which copies it while statics are being initialised, in order
// of definition.
const std::vector<int16_t> kTenOf100{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// The fit limit is the first column from which all the rest fit in 350 pixels. Of ten columns of
// 100 the last three take 300 and a fourth would make 400, so it is 7. Widths of 150, 100 and 100
// fit exactly and give 0; one pixel more gives 1. A last column too wide to fit is its own limit.
// The limit is the same with fFitLastCol at 0, but then the range ends at the last column, and
// either way the maximum is at least 1.
const HorizontalCase kHorizontalRanges[] = {
    {"TenOf100WithFit", kTenOf100, 1, 7, {0, 7}},
    {"TenOf100WithoutFit", kTenOf100, 0, 7, {0, 9}},
    {"OneColumn", {100}, 0, 0, {0, 1}},
    {"AllFitWithFit", {100, 100, 100}, 1, 0, {0, 1}},
    {"ExactlyTheWidth", {150, 100, 100}, 1, 0, {0, 1}},
    {"OnePixelOver", {151, 100, 100}, 1, 1, {0, 1}},
    {"ALastColumnWiderThanTheWindow", {100, 100, 400}, 1, 2, {0, 2}},
};

class HorizontalRangeTest : public NavigationTest,
                            public testing::WithParamInterface<HorizontalCase> {};

TEST_P(HorizontalRangeTest, TheRangeEndsAtTheLastColumnOrTheFitLimit)
{
    const HorizontalCase& c = GetParam();
    // The grid starts with no columns. Widths can be set ahead of the count, since the width
    // messages check the column against the capacity.
    MakeGrid(100, 0, kWithBars, 350);
    WPARAM col = 0;
    for (const int16_t w : c.widths)
        SendMessage(grid_, TBM_SETCOLWIDTH, col++, w);
    // Writing the field sends no message, so the count has to be set after it for the range to
    // take the flag into account.
    rec_->fFitLastCol = c.fFitLastCol;
    SendMessage(grid_, TBM_SETCOLCOUNT, static_cast<WPARAM>(c.widths.size()), 0);
    EXPECT_EQ(gr1620::core::FitLimit(*rec_), c.fit_limit);
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{c.range.min, c.range.max}));
}

INSTANTIATE_TEST_SUITE_P(Ranges, HorizontalRangeTest, testing::ValuesIn(kHorizontalRanges),
                         CaseName());

using HorizontalBarTest = NavigationTest;

TEST_F(HorizontalBarTest, TheFitLimitOfNoColumnsIsZero)
{
    MakeGrid(100, 0, kWithBars, 350);
    EXPECT_EQ(gr1620::core::FitLimit(*rec_), 0);
}

TEST_F(HorizontalBarTest, AWidthChangeMovesTheFitLimitsRange)
{
    MakeGrid(100, 10, kWithBars, 350);
    // Set before the widths, so that each width message works out the range with the fit limit.
    rec_->fFitLastCol = 1;
    for (WPARAM col = 0; col < 10; ++col)
        SendMessage(grid_, TBM_SETCOLWIDTH, col, 100);
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 7}));
    // Column 9 at 300 pixels fits in 350 alone, but with column 8 it needs 400, so the limit moves
    // from 7 to 9.
    SendMessage(grid_, TBM_SETCOLWIDTH, 9, 300);
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 9})) << "columns 9 and 8 no longer fit";
    // Column 9 becomes far narrower, so a fresh fit limit would fall below 9; the unchanged
    // maximum shows that none is worked out.
    SendMessage(grid_, TBM_SETCOLWIDTHCHARS, 9, 1);
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 9})) << "characters leave the range alone";
}

TEST_F(HorizontalBarTest, ABarHiddenForWantOfColumnsComesBackWithThem)
{
    MakeGrid(100, 3);
    // Reads the style anew at each call, as the messages below change it.
    const auto has_bar = [this] {
        return (AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_HSCROLL) != 0;
    };
    ASSERT_TRUE(has_bar());
    SendMessage(grid_, TBM_SETCOLCOUNT, 0, 0);
    EXPECT_FALSE(has_bar()) << "no columns, nothing to scroll";
    // Losing the bar makes the client area taller, and the record's copy of the rectangle must
    // follow.
    EXPECT_EQ(+rec_->rcClient.bottom, ClientHeight(grid_)) << "the table heard of its new size";
    SendMessage(grid_, TBM_SETCOLCOUNT, 4, 0);
    EXPECT_TRUE(has_bar());
    EXPECT_EQ(RangeOf(grid_, SB_HORZ), (BarRange{0, 3}));
    // With no columns the left column was -1; the new count put it back to 0, so one step right
    // gives 1.
    SendMessage(grid_, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(+rec_->nLeftCol, 1) << "the bar works again";
    ExpectRecordInvariants(*rec_);
}

TEST_F(HorizontalBarTest, AGridMadeWithoutTheBarNeverGetsOne)
{
    MakeGrid(100, 3, kChildGrid | WS_VSCROLL);
    // Zero comes first so that 5 follows an empty grid, the step that brings a hidden bar back in
    // the test above. Here there was no bar to hide, so none may appear.
    for (const WPARAM cols : {0, 5, 1}) {
        SendMessage(grid_, TBM_SETCOLCOUNT, cols, 0);
        EXPECT_FALSE(AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_HSCROLL) << cols;
    }
    // A width change under fFitLastCol also sets the range, so that path must respect the missing
    // bar too.
    rec_->fFitLastCol = 1;
    SendMessage(grid_, TBM_SETCOLWIDTH, 0, 500);
    EXPECT_FALSE(AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_HSCROLL);
}

TEST_F(HorizontalBarTest, ABarTheApplicationRemovedStaysRemoved)
{
    MakeGrid(100, 3);
    // Equal ends make Windows hide the bar and clear WS_HSCROLL, just as when the table hides it.
    // The style alone therefore cannot tell who removed it.
    SetScrollRange(grid_, SB_HORZ, 0, 0, TRUE);
    ASSERT_FALSE(AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_HSCROLL);
    SendMessage(grid_, TBM_SETCOLCOUNT, 5, 0);
    EXPECT_FALSE(AsDword(GetWindowLong(grid_, GWL_STYLE)) & WS_HSCROLL)
        << "only a bar the table hid itself comes back";
}

} // namespace
} // namespace grid_tests
