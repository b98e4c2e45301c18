// Where a cell lies on the screen, and where the last mouse hit fell in its cell: see position.h.
#include "gr1620/core/geometry.h"
#include "gr1620/messages/position.h"

#include "win16/far.h"
#include "win16/user.h"

namespace gr1620::messages {
namespace {

// The rows of the window and the one just below the last whole row, which may show in part.
bool IsRowOnScreen(const TABLEREC& rec, int32_t row)
{
    return row >= rec.lTopRow && int64_t{row} <= int64_t{rec.lTopRow} + rec.nVisibleRows;
}

void Measure(const TABLEREC& rec, TBCELLRECT& cell)
{
    RECT client{};
    GetClientRect(rec.hwndTable, &client);
    // A row whose place does not fit 16 bits (nVisibleRows is the application's to write) lies
    // just outside the client area, as the painter places it.
    const RECT row = core::RowRect(rec, client, cell.lRow);
    cell.top = row.top;
    cell.bottom = row.bottom;
    // The widths from the first visible column up to the cell's, compared unsigned: a column left
    // of the first visible one is measured at the first visible column's place, with its width.
    int32_t sum = 0;
    int32_t col = rec.nLeftCol;
    for (; TruncateToWord(col) < cell.wCol; ++col)
        sum += core::ColumnWidth(rec, col);
    cell.left = SaturateToInt16(int64_t{sum} + 1);
    cell.right = SaturateToInt16(int64_t{cell.left} + core::ColumnWidth(rec, col) - 1);
    // A cell that begins at or beyond the right edge keeps the visibility the caller wrote.
    if (cell.left < client.right)
        cell.nVisibility = cell.right < client.right ? kCellRectWhole : kCellRectClipped;
}

} // namespace

LRESULT OnGetCellRect(const TABLEREC& rec, LPARAM cell_rect)
{
    const win16::FarPtr<TBCELLRECT> address(AsDword(cell_rect));
    // Nothing to fill in behind an address that does not hold a whole record.
    if (!address.IsValid())
        return 0;
    TBCELLRECT& cell = *address.Get(1, "TBCELLRECT");
    if (!IsRowOnScreen(rec, cell.lRow) || int32_t{cell.wCol} >= rec.nColCapacity) {
        cell.left = cell.top = cell.right = cell.bottom = 0;
        cell.nVisibility = kCellRectOffScreen;
        return 0;
    }
    Measure(rec, cell);
    return 0;
}

LRESULT OnGetHitX(const TABLEREC& rec)
{
    return rec.xInCell;
}

LRESULT OnGetHitY(const TABLEREC& rec)
{
    return rec.yInCell;
}

} // namespace gr1620::messages
