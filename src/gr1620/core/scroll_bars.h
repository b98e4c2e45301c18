// A table's scroll bars: the range setter for both bars, the vertical range rule, the thumb
// placer and the thumb scale.
//
// A grid's rows are counted in 32 bits, a scroll bar's positions in 16, so the vertical bar does
// not count rows once there are many: up to 100 possible first visible rows the range is 0 to
// lMaxTopRow and a position is a row; beyond, the range is 0 to 99 and a position is a hundredth
// of the way (the thumb scale). A grid whose rows all fit has the range 0 to 1. With the
// three-position thumb (fPropVScroll 0) the range is 0 to 2: top, anywhere between, last page.
//
// The horizontal bar counts columns: its range is 0 to the last column, or to the fit limit
// when fFitLastCol is set, and its position is nLeftCol.
//
// A range is set only on a window whose style shows that bar, so a grid made without a bar never
// gets one. A grid without columns asks for an empty horizontal range, which hides the bar and
// clears WS_HSCROLL; the table remembers that it hid the bar itself (window long 12,
// kHiddenBarLong) and shows it again when it has columns to scroll.
//
// Setting a range that shows or hides a bar recalculates the frame (WM_NCCALCSIZE, WM_SIZE): the
// call re-enters the table, and its callers check IsLive before they touch the record again.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <optional>

namespace gr1620::core {

struct ScrollRange {
    int16_t min = 0;
    int16_t max = 0;
    friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

// The vertical range rule. lMaxTopRow becomes lRowCount - nVisibleRows, or 0 when that is below
// 1; the range is 0 to 99 when it is above 100, 0 to lMaxTopRow from 1 to 100, and 0 to 1 at 0.
ScrollRange VerticalRange(TABLEREC& rec);

// The range setter's vertical case: what the table's vertical bar is given for `range`. The
// range itself while the thumb follows the first visible row (fPropVScroll), 0 to 2 for the
// three-position thumb; nothing for a table without WS_VSCROLL.
std::optional<ScrollRange> VerticalBarRange(const TABLEREC& rec, ScrollRange range);

// The range rule, then the range setter: what a resize does. Answers what the bar was given.
std::optional<ScrollRange> SetVerticalRange(TABLEREC& rec);

// The vertical range update of the dimension messages: SetVerticalRange, then the thumb placer.
void UpdateVerticalRange(TABLEREC& rec);

// The vertical range update on the present lMaxTopRow (below 1 it becomes 0) rather than one
// worked out from the row count: the range setter and the thumb placer, as a change of the thumb
// kind (fPropVScroll) asks for.
void RefreshVerticalBar(TABLEREC& rec);

// The thumb scale: the bar position of first visible row `row` when the largest is `max_top`.
// The row itself up to 100; beyond, (row / max_top x 100 - 1) in single precision, every
// intermediate rounded to single precision, at least 0 and truncated: 0 to 99.
int16_t ThumbScale(int32_t row, int32_t max_top);

// The thumb placer: sets the vertical position from lTopRow, whatever the window style. With
// fPropVScroll the thumb scale of (lTopRow, lMaxTopRow); with the three-position thumb 0 at the
// top, 2 on the last page (lTopRow = lRowCount - nVisibleRows) and 1 in between.
int16_t VerticalThumbPosition(const TABLEREC& rec);
void PlaceVerticalThumb(const TABLEREC& rec);

// The range setter's horizontal case, on a table that shows the bar or hid it itself: with
// fFitLastCol the maximum is the fit limit instead; a range of one position (min = max) becomes
// min to min + 1. Re-enters the table when the bar shows or hides.
void SetHorizontalRange(const TABLEREC& rec, int16_t min, int16_t max);

} // namespace gr1620::core
