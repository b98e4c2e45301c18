// The table's scroll bars: see scroll_bars.h.
#include "gr1620/core/scroll_bars.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>
#include <cstdint>

namespace gr1620::core {
namespace {

constexpr int32_t kRowsPerPosition = 100; // beyond this many first rows, the bar shows hundredths
constexpr ScrollRange kScaledRange{0, 99};
// Windows hides a standard bar whose range has equal ends, so 0 to 1 keeps it on the window.
constexpr ScrollRange kAllRowsFitRange{0, 1};
constexpr ScrollRange kThreePositionRange{0, 2};

enum ThreePosition : int16_t { kThumbTop = 0, kThumbBetween = 1, kThumbLastPage = 2 };

bool HasStyle(HWND hwnd, DWORD bit)
{
    return (AsDword(GetWindowLong(hwnd, GWL_STYLE)) & bit) != 0;
}

// Takes a max_top of 0 or more, which both callers ensure. 250 gives 0 to 99, 100 gives 0 to 100,
// and 0 gives 0 to 1.
ScrollRange RangeOfMaxTop(int32_t max_top)
{
    if (max_top > kRowsPerPosition)
        return kScaledRange;
    if (max_top == 0)
        return kAllRowsFitRange;
    return {0, static_cast<int16_t>(max_top)};
}

std::optional<ScrollRange> SetBarRange(const TABLEREC& rec, ScrollRange range)
{
    const std::optional<ScrollRange> bar = VerticalBarRange(rec, range);
    if (bar)
        SetScrollRange(rec.hwndTable, SB_VERT, bar->min, bar->max, TRUE);
    return bar;
}

} // namespace

ScrollRange VerticalRange(TABLEREC& rec)
{
    // In 64 bits: a row count that an application wrote below zero must not wrap.
    const int64_t max_top = int64_t{rec.lRowCount} - rec.nVisibleRows;
    // Stored even when the window has no vertical bar. 50 rows with 12 visible give 38; 5 rows
    // with 12 visible give 0.
    rec.lMaxTopRow = max_top < 1 ? 0 : SaturateRow(max_top);
    return RangeOfMaxTop(rec.lMaxTopRow);
}

std::optional<ScrollRange> VerticalBarRange(const TABLEREC& rec, ScrollRange range)
{
    if (!HasStyle(rec.hwndTable, WS_VSCROLL))
        return std::nullopt;
    return rec.fPropVScroll ? range : kThreePositionRange;
}

std::optional<ScrollRange> SetVerticalRange(TABLEREC& rec)
{
    return SetBarRange(rec, VerticalRange(rec));
}

void RefreshVerticalBar(TABLEREC& rec)
{
    // Works from the lMaxTopRow already in the record, where UpdateVerticalRange computes it anew
    // from the row count.
    if (rec.lMaxTopRow < 1)
        rec.lMaxTopRow = 0;
    SetBarRange(rec, RangeOfMaxTop(rec.lMaxTopRow));
    PlaceVerticalThumb(rec);
}

void UpdateVerticalRange(TABLEREC& rec)
{
    // The range goes first: it stores the lMaxTopRow that the thumb is scaled by, and Windows
    // holds a thumb position within the range in force.
    SetVerticalRange(rec);
    PlaceVerticalThumb(rec);
}

int16_t ThumbScale(int32_t row, int32_t max_top)
{
    if (max_top <= kRowsPerPosition)
        return TruncateToInt16(row);
    // Each step is stored in a float, so every intermediate result is rounded to single
    // precision whatever precision the arithmetic runs in.
    const float share = static_cast<float>(row) / static_cast<float>(max_top);
    const float hundredths = share * static_cast<float>(kRowsPerPosition);
    // With max_top 200, row 50 gives 25 hundredths and position 24, and row 200 gives 99, the end
    // of kScaledRange. Row 1 would fall to -0.5 and is held at 0.
    const float position = std::max(hundredths - 1.0f, 0.0f);
    return static_cast<int16_t>(std::min(position, static_cast<float>(kScaledRange.max)));
}

int16_t VerticalThumbPosition(const TABLEREC& rec)
{
    if (rec.fPropVScroll)
        return ThumbScale(rec.lTopRow, rec.lMaxTopRow);
    // Tested before the last page, so that when the rows exactly fill the window, and row 0 is
    // both, the thumb stands at the top.
    if (rec.lTopRow == 0)
        return kThumbTop;
    return rec.lTopRow == LastPageTopRow(rec) ? kThumbLastPage : kThumbBetween;
}

void PlaceVerticalThumb(const TABLEREC& rec)
{
    SetScrollPos(rec.hwndTable, SB_VERT, VerticalThumbPosition(rec), TRUE);
}

void SetHorizontalRange(const TABLEREC& rec, int16_t min, int16_t max)
{
    // Copied out of the record because SetScrollRange can re-enter the table, and the record may
    // be freed when the handle is needed again below.
    const HWND hwnd = rec.hwndTable;
    // A hidden bar has lost WS_HSCROLL; without this mark the style test would return early and
    // the bar would never come back.
    const bool hidden_by_table = GetWindowLong(hwnd, kHiddenBarLong) != 0;
    if (!HasStyle(hwnd, WS_HSCROLL) && !hidden_by_table)
        return;
    if (rec.fFitLastCol)
        max = FitLimit(rec);
    if (min == max)
        max = TruncateToInt16(int32_t{min} + 1);
    // Windows sets or clears WS_HSCROLL as the range shows or hides the bar, so the style has to
    // be read again after this call.
    SetScrollRange(hwnd, SB_HORZ, min, max, TRUE);
    // The window may be gone: the frame's recalculation re-entered the table.
    if (IsWindow(hwnd))
        SetWindowLong(hwnd, kHiddenBarLong, HasStyle(hwnd, WS_HSCROLL) ? 0 : 1);
}

} // namespace gr1620::core
