// The vertical scroll range of a table.
//
// A grid's rows are counted in 32 bits, a scroll bar's positions in 16, so the bar does not count
// rows once there are many: up to 100 possible first visible rows the range is 0 to lMaxTopRow
// and a position is a row; beyond, the range is 0 to 99 and a position is a hundredth of the way
// (the thumb placer scales it). A grid whose rows all fit has the range 0 to 1.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <optional>

namespace gr1620::input {

struct ScrollRange {
    int16_t min = 0;
    int16_t max = 0;
    friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

// The range rule. lMaxTopRow becomes lRowCount - nVisibleRows, or 0 when that is below 1; the
// range is 0 to 99 when it is above 100, 0 to lMaxTopRow from 1 to 100, and 0 to 1 at 0.
ScrollRange VerticalRange(TABLEREC& rec);

// The range setter's vertical case: what the vertical bar of the table `hwnd` is given for
// `range`. The range itself while the thumb follows the first visible row (fPropVScroll), 0 to 2
// for the three-position thumb; nothing for a table without WS_VSCROLL. The table is the window
// the message came to, not the record's hwndTable, which an application can write.
std::optional<ScrollRange> VerticalBarRange(const TABLEREC& rec, HWND hwnd, ScrollRange range);

// The vertical range update of a resize or a new row count of the table `hwnd`: the rule, then
// the range setter. Answers what the bar was given.
std::optional<ScrollRange> SetVerticalRange(TABLEREC& rec, HWND hwnd);

} // namespace gr1620::input
