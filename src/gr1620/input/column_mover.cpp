// The column mover: the current column with the view following it (cell mode), or the first
// visible column alone (view mode: the horizontal scroll bar, and the keys in whole-row
// selection). Moves stop at the first and the last column without telling the parent. See
// movers.h.
#include "gr1620/input/movers.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>
#include <cstdint>

namespace gr1620::input {
namespace {

bool IsLeftward(WPARAM kind)
{
    return kind == SB_LINELEFT || kind == SB_PAGELEFT;
}

bool IsRightward(WPARAM kind)
{
    return kind == SB_LINERIGHT || kind == SB_PAGERIGHT;
}

// Step 2 of a move in cell mode: a page is one column. False when nothing moved.
bool StepCurrentColumn(TABLEREC& rec, WPARAM kind)
{
    if (IsLeftward(kind) && rec.nCurCol > 0) {
        --rec.nCurCol;
        return true;
    }
    if (IsRightward(kind) && rec.nCurCol < rec.nColCount - 1) {
        ++rec.nCurCol;
        return true;
    }
    return false;
}

// The current column is made wholly visible: the first visible column comes forward until the
// columns from it to the current one fit in the client width. A current column wider than the
// window becomes the first visible column.
void FollowCurrentColumn(TABLEREC& rec)
{
    if (rec.nCurCol < rec.nLeftCol) {
        rec.nLeftCol = rec.nCurCol;
        return;
    }
    int32_t sum = 0;
    for (int32_t col = rec.nLeftCol; col <= rec.nCurCol; ++col)
        sum += core::ColumnWidth(rec, col);
    while (sum > rec.rcClient.right && rec.nLeftCol < rec.nCurCol) {
        sum -= core::ColumnWidth(rec, rec.nLeftCol);
        ++rec.nLeftCol;
    }
}

// The largest first visible column the view may reach: the last column, or the fit limit.
int16_t LastLeftColumn(const TABLEREC& rec)
{
    return rec.fFitLastCol ? core::FitLimit(rec) : static_cast<int16_t>(rec.nColCount - 1);
}

void StepLeftColumn(TABLEREC& rec, WPARAM kind, int16_t thumb)
{
    if (IsLeftward(kind) && rec.nLeftCol > 0)
        --rec.nLeftCol;
    else if (IsRightward(kind) && LastLeftColumn(rec) > rec.nLeftCol)
        ++rec.nLeftCol;
    else if (kind == SB_THUMBPOSITION && rec.nColCount > 0)
        // The bar's own range ends at the fit limit, but a position sent by an application is
        // taken as it is, as long as it names a column: 0xFFFF would otherwise put the first
        // visible column at -1, and one beyond the last column would show no column at all.
        rec.nLeftCol = std::clamp<int16_t>(thumb, 0, static_cast<int16_t>(rec.nColCount - 1));
}

// The view moved: the table is invalidated and painted in the usual way, the column-heading bar
// at once. A change of the current column alone is the quick repaint of the current row.
void RepaintAfterColumnMove(TABLEREC& rec, int16_t old_left)
{
    const HWND table = rec.hwndTable;
    if (rec.nLeftCol != old_left) {
        InvalidateRect(table, nullptr, FALSE);
        const HWND heading = rec.hwndColHeading;
        if (!IsNullHandle(heading)) {
            InvalidateRect(heading, nullptr, FALSE);
            SendMessage(heading, WM_PAINT, 0, 0);
            if (!core::IsLive(table, rec))
                return;
        }
        SetScrollPos(table, SB_HORZ, rec.nLeftCol, TRUE);
    }
    if (rec.nPaintedCurCol != rec.nCurCol)
        SendMessage(table, WM_PAINT, 0, 0);
}

} // namespace

void MoveColumn(TABLEREC& rec, WPARAM kind, int16_t thumb, ColumnMode mode)
{
    const int16_t old_left = rec.nLeftCol;
    if (mode == ColumnMode::Cell) {
        if (StepCurrentColumn(rec, kind))
            FollowCurrentColumn(rec);
    } else {
        StepLeftColumn(rec, kind, thumb);
    }
    RepaintAfterColumnMove(rec, old_left);
}

} // namespace gr1620::input
