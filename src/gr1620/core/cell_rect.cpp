// Rows on the screen, the current cell and a cell's rectangle: see geometry.h.
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::core {

int16_t EdgeCoordinate(int32_t x)
{
    return static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX));
}

RECT RowRect(const TABLEREC& rec, const RECT& client, int32_t row)
{
    const int16_t height = RowHeightDivisor(rec);
    // In 64 bits: rows and their distance from the first visible row run to 31 bits.
    const int64_t top = (int64_t{row} - rec.lTopRow) * height;
    if (top < INT16_MIN)
        return {client.left, TruncateToInt16(-height), client.right, 0};
    if (top + height > INT16_MAX)
        return {client.left, client.bottom, client.right,
                EdgeCoordinate(int32_t{client.bottom} + height)};
    return {client.left, static_cast<int16_t>(top), client.right,
            static_cast<int16_t>(top + height)};
}

int32_t CurrentRow(const TABLEREC& rec)
{
    return rec.lRowCount > 0 ? rec.lCurRow : -1;
}

int16_t CurrentCol(const TABLEREC& rec)
{
    return rec.nColCount > 0 ? rec.nCurCol : int16_t{-1};
}

void FillCellRect(const TABLEREC& rec, TBCELLRECT& cell)
{
    const int32_t row = cell.lRow;
    if (row < rec.lTopRow || int64_t{row} > int64_t{rec.lTopRow} + rec.nVisibleRows) {
        cell.left = cell.top = cell.right = cell.bottom = 0;
        cell.nVisibility = 0;
        return;
    }
    RECT client{};
    GetClientRect(rec.hwndTable, &client);
    const RECT row_rect = RowRect(rec, client, row);
    // Columns compare unsigned, as the column of the record is: a negative nLeftCol is far right.
    const WORD first = static_cast<WORD>(rec.nLeftCol);
    const WORD col = cell.wCol;
    int32_t sum = 0;
    for (WORD c = first; c < col; ++c)
        sum += ColumnWidth(rec, c);
    const int32_t left = sum + 1;
    const int32_t right = left + ColumnWidth(rec, std::max(col, first)) - 1;
    cell.left = EdgeCoordinate(left);
    cell.top = row_rect.top;
    cell.right = EdgeCoordinate(right);
    cell.bottom = row_rect.bottom;
    if (left < client.right) {
        cell.nVisibility = 2;
        if (right < client.right)
            cell.nVisibility = 1;
    }
}

} // namespace gr1620::core
