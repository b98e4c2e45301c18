// The vertical scroll range: see vertical_range.h.
#include "gr1620/input/vertical_range.h"

#include "win16/user.h"

#include <algorithm>
#include <cstdint>

namespace gr1620::input {
namespace {

constexpr int32_t kRowsPerPosition = 100; // beyond this many first rows, the bar shows hundredths
constexpr ScrollRange kScaledRange{0, 99};
constexpr ScrollRange kAllRowsFitRange{0, 1};
constexpr ScrollRange kThreePositionRange{0, 2};

} // namespace

ScrollRange VerticalRange(TABLEREC& rec)
{
    // In 64 bits: a row count that an application wrote below zero must not wrap.
    const int64_t max_top = int64_t{rec.lRowCount} - rec.nVisibleRows;
    rec.lMaxTopRow = max_top < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(max_top, INT32_MAX));
    if (rec.lMaxTopRow > kRowsPerPosition)
        return kScaledRange;
    if (rec.lMaxTopRow == 0)
        return kAllRowsFitRange;
    return {0, static_cast<int16_t>(rec.lMaxTopRow)};
}

std::optional<ScrollRange> VerticalBarRange(const TABLEREC& rec, HWND hwnd, ScrollRange range)
{
    if (!(AsDword(GetWindowLong(hwnd, GWL_STYLE)) & WS_VSCROLL))
        return std::nullopt;
    return rec.fPropVScroll ? range : kThreePositionRange;
}

std::optional<ScrollRange> SetVerticalRange(TABLEREC& rec, HWND hwnd)
{
    const std::optional<ScrollRange> bar = VerticalBarRange(rec, hwnd, VerticalRange(rec));
    if (bar)
        SetScrollRange(hwnd, SB_VERT, bar->min, bar->max, TRUE);
    return bar;
}

} // namespace gr1620::input
