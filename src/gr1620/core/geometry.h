// Row arithmetic and the geometry of columns that the movers, the painter and the dimension
// messages share.
//
// Rows are signed 32-bit and a grid may have 2,147,483,647 of them, so a sum of rows (the row
// count plus the rows added, a row plus a page) can leave the 32-bit range. Such sums are made in
// 64 bits and brought back with SaturateRow, which stops at the ends of the range instead of
// wrapping to a row on the other side.
//
// Column widths are read from the width array only through ColumnWidth, which answers 0 for a
// column that the array does not hold: the record is the application's to write, and a column
// index or capacity written there must not lead a reader outside the array's block.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace gr1620::core {

constexpr int32_t SaturateRow(int64_t row)
{
    return static_cast<int32_t>(std::clamp<int64_t>(row, INT32_MIN, INT32_MAX));
}

// The first visible row that shows the last row at the bottom of the window: lRowCount minus
// nVisibleRows. Below 0 when every row fits.
constexpr int32_t LastPageTopRow(const TABLEREC& rec)
{
    return SaturateRow(int64_t{rec.lRowCount} - rec.nVisibleRows);
}

// The width of column `col` in pixels; 0 for a column outside 0 to nColCapacity - 1, or outside
// the array's block.
int16_t ColumnWidth(const TABLEREC& rec, int32_t col);
// Stores a width; false, storing nothing, where ColumnWidth would answer 0 for the column.
bool SetColumnWidth(const TABLEREC& rec, int32_t col, int16_t width);

// The fit limit: the smallest first visible column from which every column up to the last fits
// in the client width (GetClientRect of hwndTable), walking the widths from the last column
// down. 0 when every column fits or there are none. A last column wider than the window is its
// own fit limit: the limit is never beyond the last column.
int16_t FitLimit(const TABLEREC& rec);

// Row `row`'s rectangle over the client width: rows are nRowHeight high (a height below 1 counts
// as 1) from lTopRow at y = 0. A row so far from the window that its place does not fit in 16 bits
// lies just outside the client area instead, on its side.
RECT RowRect(const TABLEREC& rec, const RECT& client, int32_t row);

// The hit geometry: which cell lies under a point in client coordinates, and where the point lies
// in it. Rows are nRowHeight high from lTopRow at y = 0; columns are the stored widths from
// nLeftCol at x = 0, without grid-line gaps, and a point on a column's right edge belongs to that
// column. The mouse, the tracking mode and the drops all go by it.

// The point lies where cells can be hit: not left of or above the client area, nor beyond the right
// or bottom that rcClient stores (a point on those edges still counts).
bool IsInHitArea(const TABLEREC& rec, POINT pt);

struct RowHit {
    int32_t row;      // lTopRow + y / nRowHeight
    int16_t y_in_row; // y from the row's top
    int16_t top;      // the row's top and bottom in client coordinates
    int16_t bottom;
};
// The row under y, when it is below lRowCount. A row height below 1 counts as 1.
std::optional<RowHit> RowAt(const TABLEREC& rec, int16_t y);

struct ColumnHit {
    int16_t col;       // the first column from nLeftCol whose running sum of widths reaches x
    int16_t x_in_cell; // x from the column's left edge
    int16_t left;      // the column's left and right edges (left + width)
    int16_t right;
};
// The column under x, when a column up to the last reaches it.
std::optional<ColumnHit> ColumnAt(const TABLEREC& rec, int16_t x);

// SetWindowPos with the window's current size, so that WM_WINDOWPOSCHANGING snaps the height to
// whole rows of the current row height and WM_SIZE follows. The call re-enters the table.
void ReapplyWindowSize(HWND hwnd);

} // namespace gr1620::core
