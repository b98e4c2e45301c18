// TB_FITTOWINDOW: the leading columns fill the client width, each by its whole-percent share,
// the leftover pixels going one by one to the columns from the left.
#include "layout_test.h"

#include <gmock/gmock.h>

namespace grid_tests {
namespace {

struct FitCase {
    const char* name;
    std::vector<int16_t> widths; // one per column
    int16_t client_width;
    int16_t count; // the export's argument
    int16_t result;
    std::vector<int16_t> after;
};

// n columns of `width`, the first `first` of them `first_width` wide.
std::vector<int16_t> Columns(size_t n, int16_t width, size_t first = 0, int16_t first_width = 0)
{
    std::vector<int16_t> widths(n, width);
    std::fill_n(widths.begin(), first, first_width);
    return widths;
}

const FitCase kFitCases[] = {
    // Shares 25, 25 and 50 per cent of 401 pixels: 100, 100, 200, and the pixel left goes first.
    {"shares_of_three", {100, 100, 200}, 401, 3, 1, {101, 100, 200}},
    {"zero_fits_all", {100, 100, 200}, 401, 0, 1, {101, 100, 200}},
    {"more_than_there_are", {100, 100, 200}, 401, 5, 1, {101, 100, 200}},
    {"above_200_refused", {100, 100, 200}, 401, 201, 0, {100, 100, 200}},
    {"negative_refused", {100, 100, 200}, 401, -1, 0, {100, 100, 200}},
    // Columns from the count on are not touched and not subtracted.
    {"leading_two", {100, 100, 200}, 401, 2, 1, {201, 200, 200}},
    {"zero_width_stays_hidden", {0, 100, 100}, 401, 0, 1, {0, 201, 200}},
    // 33 per cent each, 132 pixels each; five left over go round twice from the left.
    {"leftover_goes_round", {1, 1, 1}, 401, 0, 1, {134, 134, 133}},
    // Nothing to share out: the widths stay, and the function ends.
    {"all_widths_zero", {0, 0}, 401, 0, 1, {0, 0}},
    {"no_columns", {}, 401, 0, 0, {}},
    {"shrinks_too", {300, 300}, 401, 0, 1, {201, 200}},
    // A width of 1024 or more is refused by the grid: that column keeps its width.
    {"past_1023_keeps_its_width", {100, 50}, 1100, 1, 1, {100, 50}},
    {"past_1023_beside_one_that_fits", {10, 990}, 1100, 0, 1, {11, 990}},
    // Fault found by fuzzing: with more than a hundred columns every share truncates to 0 per
    // cent; the columns still take the leftover pixels (the rounds found none to give them to,
    // and never ended).
    {"shares_truncated_to_none", Columns(101, 10), 203, 0, 1, Columns(101, 2, 1, 3)},
    // A share of 0 per cent gives 0 pixels: that column is hidden like one of width 0, and the
    // leftover goes to the columns that came out wider (shares 0 and 99: 0 and 396, rest 4).
    {"share_of_none_is_hidden", {1, 200}, 400, 0, 1, {0, 400}},
    {"share_of_none_beside_hidden", {0, 1, 200, 100}, 400, 0, 1, {0, 0, 266, 134}},
    // Every share comes out 0 pixels in a client area 1 pixel wide: the columns that took a
    // share take the leftover, or the rounds would find no column to give it to.
    {"every_share_zero_pixels", {50, 50}, 1, 0, 1, {1, 0}},
};

class FitToWindowTest : public LayoutTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitToWindowTest, SharesTheClientWidth)
{
    const FitCase& c = GetParam();
    SetColumns(c.widths);
    SetClientWidth(c.client_width);
    RECT client{};
    GetClientRect(grid_, &client);
    ASSERT_EQ(client.right, c.client_width);

    EXPECT_EQ(fit_to_window_(grid_, c.count), c.result);
    EXPECT_THAT(Widths(), testing::ElementsAreArray(c.after));
    ExpectRecordInvariants(Record(grid_));
}

INSTANTIATE_TEST_SUITE_P(Cases, FitToWindowTest, testing::ValuesIn(kFitCases), CaseName());

TEST_F(LayoutTest, FitToWindowRepaintsWhenItFits)
{
    SetColumns({100, 100});
    desktop_.Pump();
    ASSERT_FALSE(GetUpdateRect(grid_, nullptr, FALSE));
    EXPECT_EQ(fit_to_window_(grid_, 0), 1);
    EXPECT_TRUE(GetUpdateRect(grid_, nullptr, FALSE));
}

TEST_F(LayoutTest, FitToWindowSendsTheGridOnlyItsMessages)
{
    SetColumns({100, 100, 200});
    harness::MessageSpy spy(grid_);
    EXPECT_EQ(fit_to_window_(grid_, 2), 1);
    using Sent = std::pair<UINT, WPARAM>;
    std::vector<Sent> sent;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        if (m.message >= WM_USER)
            sent.emplace_back(m.message, m.wParam);
    }
    EXPECT_THAT(sent, testing::ElementsAre(Sent{TBM_GETCOLCOUNT, 0}, Sent{TBM_GETCOLWIDTH, 0},
                                           Sent{TBM_GETCOLWIDTH, 1}, Sent{TBM_SETCOLWIDTH, 0},
                                           Sent{TBM_SETCOLWIDTH, 1}, Sent{TBM_GETHEADING, 0},
                                           Sent{TBM_GETHEADING, 1}));
}

TEST_F(LayoutTest, FitToWindowOfAWindowThatIsNoGridIsRefused)
{
    EXPECT_EQ(fit_to_window_(parent_, 0), 0);
    EXPECT_EQ(fit_to_window_(HWND{}, 0), 0);
}

} // namespace
} // namespace grid_tests
