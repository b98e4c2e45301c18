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

// An edge as a RECT holds it. Edges are reckoned in 32 bits, since widths an application writes
// into the array may add up past 16 bits before a walk reaches the client's right edge.
int16_t EdgeCoordinate(int32_t x);

// Row `row`'s rectangle over the client width: rows are nRowHeight high (a height below 1 counts
// as 1) from lTopRow at y = 0. A row so far from the window that its place does not fit in 16 bits
// lies just outside the client area instead, on its side.
RECT RowRect(const TABLEREC& rec, const RECT& client, int32_t row);

// The current row and column as the grid reports them: -1 while it has no rows (no columns).
int32_t CurrentRow(const TABLEREC& rec);
int16_t CurrentCol(const TABLEREC& rec);

// Where the cell of `cell`'s column and row lies in the client area, with its visibility, as
// TBCELLRECT tells it: nothing for a row outside the window and the one just below its last
// whole row (all fields 0). Otherwise left is one pixel right of the sum of the widths from
// nLeftCol up to the column (a column left of nLeftCol is measured as nLeftCol), right is at
// the column's width from left minus one, top and bottom are the row's; the visibility is 2 for
// a cell that begins left of the client's right edge, 1 when it also ends left of it, and
// stays as the caller set it for a cell beyond the edge. A column outside the width array has
// width 0.
void FillCellRect(const TABLEREC& rec, TBCELLRECT& cell);

// SetWindowPos with the window's current size, so that WM_WINDOWPOSCHANGING snaps the height to
// whole rows of the current row height and WM_SIZE follows. The call re-enters the table.
void ReapplyWindowSize(HWND hwnd);

} // namespace gr1620::core
