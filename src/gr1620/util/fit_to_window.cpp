// TB_FITTOWINDOW: the leading columns widened or narrowed to fill the grid's client width
// together, each keeping its share of their total width.
//
// Shares are whole percentages of the total (truncated), and each column gets its share of the
// client width (truncated); the pixels the truncations leave over go one at a time to the
// columns that came out wider than 0, from the left, round after round, until none is left.
// Columns of width 0 take no share and no leftover pixel: they stay hidden. A column whose share
// truncates to 0 pixels is hidden too, unless every column's does (more than a hundred columns
// make every share 0 per cent, and a client width of a few pixels every share 0 pixels): then
// there is no column to give the leftover to, and the rounds would never end, so the columns
// that took a share take the leftover instead.
//
// Where the arithmetic would have nothing to share out, the widths stay as they are:
// - a negative count is refused like a count above 200 (0, no change);
// - when no leading column is wider than 0 there is no total to divide by and no column to give
//   the leftover to: the grid is repainted and nothing else changes (1).
// Widths below 0 (only an application writing the width array makes them) take no share and do
// not count in the total.
#include "gr1620.h"

#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr int16_t kMaxFitColumns = 200;
constexpr int32_t kWholePercent = 100;

bool TakesShare(int32_t width)
{
    return width > 0;
}

// The widths of the first n columns filling `client_width`: see the top of the file. `widths`
// holds at least one column that takes a share.
void ShareOut(std::vector<int32_t>& widths, int32_t client_width)
{
    std::vector<bool> sharing(widths.size());
    std::transform(widths.begin(), widths.end(), sharing.begin(), TakesShare);
    const int32_t total =
        std::accumulate(widths.begin(), widths.end(), int32_t{0},
                        [](int32_t sum, int32_t w) { return TakesShare(w) ? sum + w : sum; });
    if (total <= 0)
        return;
    int32_t rest = client_width;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (!sharing[i])
            continue;
        const int32_t share = widths[i] * kWholePercent / total;
        widths[i] = client_width * share / kWholePercent;
        rest -= widths[i];
    }
    std::vector<bool> widened(widths.size());
    std::transform(widths.begin(), widths.end(), widened.begin(), TakesShare);
    if (std::none_of(widened.begin(), widened.end(), std::identity{}))
        widened = sharing;
    while (rest > 0) {
        for (size_t i = 0; i < widths.size() && rest > 0; ++i) {
            if (widened[i]) {
                ++widths[i];
                --rest;
            }
        }
    }
}

} // namespace

int16_t TB_FITTOWINDOW(HWND hwndGrid, int16_t nCols)
{
    if (!gr1620::core::IsGridWindow(hwndGrid))
        return 0;
    const int16_t col_count =
        SignedWord(LOWORD(AsDword(SendMessage(hwndGrid, TBM_GETCOLCOUNT, 0, 0))));
    if (col_count <= 0 || nCols < 0 || nCols > kMaxFitColumns)
        return 0;
    const int16_t n = (nCols == 0 || nCols > col_count) ? col_count : nCols;

    std::vector<int32_t> widths(static_cast<size_t>(n));
    for (int16_t col = 0; col < n; ++col)
        widths[col] = SignedWord(LOWORD(AsDword(SendMessage(hwndGrid, TBM_GETCOLWIDTH, col, 0))));
    if (std::any_of(widths.begin(), widths.end(), TakesShare)) {
        RECT client{};
        GetClientRect(hwndGrid, &client);
        ShareOut(widths, client.right);
        for (int16_t col = 0; col < n; ++col)
            SendMessage(hwndGrid, TBM_SETCOLWIDTH, col, widths[col]);
    }
    TB_REDRAWTABLE(hwndGrid);
    return 1;
}
