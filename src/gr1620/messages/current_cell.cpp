// The current cell and the view, set and read by the application: see position.h.
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/position.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::messages {
namespace {

enum class Bar { Columns, Rows };

// WM_PAINT sent at once to `hwnd`, invalidated first for a full repaint.
void PaintNow(HWND hwnd, bool full)
{
    if (full)
        InvalidateRect(hwnd, nullptr, FALSE);
    SendMessage(hwnd, WM_PAINT, 0, 0);
}

// Shows the new position: the table and the heading bar of `bar` painted in full when the view
// moved, else the quick repaint of the current cell. False when the table did not survive.
bool ShowPosition(const TABLEREC& rec, bool view_moved, Bar bar)
{
    const HWND hwnd = rec.hwndTable;
    PaintNow(hwnd, view_moved);
    if (!core::IsLive(hwnd, rec))
        return false;
    const HWND heading = bar == Bar::Columns ? rec.hwndColHeading : rec.hwndRowHeading;
    if (!view_moved || IsNullHandle(heading))
        return true;
    PaintNow(heading, true);
    return core::IsLive(hwnd, rec);
}

// The current column scrolled into view from the left: while it is right of the first visible
// column and the stored widths from there to it (both included) reach the client's right edge,
// the first visible column moves on.
void FollowCurrentColumn(TABLEREC& rec)
{
    if (rec.nCurCol < rec.nLeftCol) {
        rec.nLeftCol = rec.nCurCol;
        return;
    }
    RECT client{};
    GetClientRect(rec.hwndTable, &client);
    int32_t sum = 0;
    for (int32_t col = rec.nLeftCol; col <= rec.nCurCol; ++col)
        sum += core::ColumnWidth(rec, col);
    while (rec.nCurCol > rec.nLeftCol && sum >= client.right) {
        sum -= core::ColumnWidth(rec, rec.nLeftCol);
        ++rec.nLeftCol;
    }
}

LRESULT CurColAnswer(const TABLEREC& rec)
{
    return rec.fRowSelect ? rec.nLeftCol : rec.nCurCol;
}

} // namespace

LRESULT OnSetCurRow(TABLEREC& rec, LPARAM row)
{
    if (rec.lRowCount <= 0 || row > rec.lRowCount - 1)
        return rec.lCurRow;
    rec.lCurRow = std::max<int32_t>(row, 0);
    // The row becomes the last whole row when it lies below it, the first when above.
    if (int64_t{rec.lTopRow} + rec.nVisibleRows <= rec.lCurRow)
        rec.lTopRow = core::SaturateRow(int64_t{rec.lCurRow} - rec.nVisibleRows + 1);
    if (rec.lTopRow > rec.lCurRow)
        rec.lTopRow = rec.lCurRow;
    if (rec.lTopRow < 0)
        rec.lTopRow = 0;
    core::PlaceVerticalThumb(rec);
    const int32_t set = rec.lCurRow;
    if (!ShowPosition(rec, rec.lTopRow != rec.lPaintedTopRow, Bar::Rows))
        return set;
    return rec.lCurRow;
}

LRESULT OnGetCurRow(const TABLEREC& rec)
{
    return rec.lRowCount > 0 ? rec.lCurRow : -1;
}

LRESULT OnSetCurCol(TABLEREC& rec, WPARAM col)
{
    if (int32_t{col} >= rec.nColCount)
        return CurColAnswer(rec);
    const int16_t old_left = rec.nLeftCol;
    const int16_t c = static_cast<int16_t>(col);
    if (rec.fRowSelect) {
        rec.nLeftCol = c;
    } else {
        rec.nCurCol = c;
        FollowCurrentColumn(rec);
    }
    SetScrollPos(rec.hwndTable, SB_HORZ, rec.nLeftCol, TRUE);
    const LRESULT set = CurColAnswer(rec);
    if (!ShowPosition(rec, rec.nLeftCol != old_left, Bar::Columns))
        return set;
    return CurColAnswer(rec);
}

LRESULT OnGetCurCol(const TABLEREC& rec)
{
    return rec.nColCount > 0 ? rec.nCurCol : -1;
}

LRESULT OnClearCurRow(TABLEREC& rec)
{
    const int32_t old_row = rec.lCurRow;
    rec.lCurRow = -1;
    SendMessage(rec.hwndTable, TBM_REDRAWROW, 0, old_row);
    return 1;
}

LRESULT OnSetTopRow(TABLEREC& rec, LPARAM row)
{
    if (row < 0)
        return rec.lTopRow;
    // Any existing row can be made the first, beyond lMaxTopRow too; the current row stays.
    if (row < rec.lRowCount) {
        rec.lTopRow = row;
        if (!ShowPosition(rec, true, Bar::Rows))
            return row;
    }
    core::PlaceVerticalThumb(rec);
    return rec.lTopRow;
}

LRESULT OnGetTopRow(const TABLEREC& rec)
{
    return rec.lTopRow;
}

} // namespace gr1620::messages
