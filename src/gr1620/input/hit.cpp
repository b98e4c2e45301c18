// The hit tests and the mouse notification: see hit.h.
#include "gr1620/input/hit.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"

#include "win16/user.h"

#include <optional>

namespace gr1620::input {
namespace {

// Finds the cell under a mouse point, row first and then column, and keeps the offsets and edges
// of the hit in the record. The notification later copies them from there, so it has to follow the
// hit test it reports. One of the two tests also moves the current cell and leaves the repaint to
// its caller.
constexpr int16_t kLargestCoordinate = 32000;

int16_t MouseCoordinate(WORD w)
{
    const int16_t v = SignedWord(w);
    // Values from 32001 to 32767 become -1, which the drag handler takes as above or left of the
    // window.
    return v > kLargestCoordinate ? int16_t{-1} : v;
}

void KeepRowPart(TABLEREC& rec, const core::RowHit& hit)
{
    rec.yInCell = hit.y_in_row;
    rec.rcHitCell.top = hit.top;
    rec.rcHitCell.bottom = hit.bottom;
}

void KeepColumnPart(TABLEREC& rec, const core::ColumnHit& hit)
{
    rec.xInCell = hit.x_in_cell;
    rec.rcHitCell.left = hit.left;
    rec.rcHitCell.right = hit.right;
}

} // namespace

POINT MousePoint(LPARAM lParam)
{
    return {MouseCoordinate(LOWORD(AsDword(lParam))), MouseCoordinate(HIWORD(AsDword(lParam)))};
}

Hit HitAndMove(TABLEREC& rec, POINT pt)
{
    const int32_t old_row = rec.lCurRow;
    if (!core::IsInHitArea(rec, pt))
        return Hit::None;
    rec.xInCell = -1;
    rec.yInCell = -1;
    const std::optional<core::RowHit> row = core::RowAt(rec, pt.y);
    if (!row)
        return Hit::None;
    rec.lCurRow = row->row;
    KeepRowPart(rec, *row);
    const std::optional<core::ColumnHit> col = core::ColumnAt(rec, pt.x);
    if (!col) {
        // The row was made current before the column was known, so a miss in the columns puts the
        // old row back.
        rec.lCurRow = old_row;
        return Hit::None;
    }
    rec.nCurCol = col->col;
    KeepColumnPart(rec, *col);
    if (rec.lCurRow < 0)
        rec.lCurRow = 0;
    if (rec.lTopRow < 0)
        rec.lTopRow = 0;
    // Compared with the cell last painted, not the one current on entry: a cell made current but
    // not yet painted still counts as moved.
    if (rec.lCurRow == rec.lPaintedCurRow && rec.nCurCol == rec.nPaintedCurCol)
        return Hit::Shown;
    core::PlaceVerticalThumb(rec);
    SetScrollPos(rec.hwndTable, SB_HORZ, rec.nLeftCol, TRUE);
    return Hit::Moved;
}

HitCell HitOnly(TABLEREC& rec, TBNOTIFY& nb, POINT pt)
{
    HitCell cell;
    // Nothing is reset first, so a miss can leave the offsets and edges of an earlier hit in the
    // record.
    if (core::IsInHitArea(rec, pt)) {
        if (const std::optional<core::RowHit> row = core::RowAt(rec, pt.y)) {
            KeepRowPart(rec, *row);
            if (const std::optional<core::ColumnHit> col = core::ColumnAt(rec, pt.x)) {
                KeepColumnPart(rec, *col);
                cell = {row->row, col->col};
            }
        }
    }
    nb.lRow = cell.row;
    nb.nCol = cell.col;
    return cell;
}

bool NotifyMouse(const TABLEREC& rec, TBNOTIFY& nb, UINT code, HitCell cell, int32_t pressed)
{
    // Copied before the call, as the record may be gone once the parent has handled the
    // notification.
    const HWND hwnd = rec.hwndTable;
    nb.wCode = code;
    nb.wData = core::KeyStateWord();
    nb.lData = pressed;
    nb.lRow = cell.row;
    nb.nCol = cell.col;
    nb.rcCell = rec.rcHitCell;
    nb.xHit = rec.xInCell;
    nb.yHit = rec.yInCell;
    core::Notify(rec, nb);
    return core::IsLive(hwnd, rec);
}

bool RepaintCurrentCell(const TABLEREC& rec)
{
    const HWND hwnd = rec.hwndTable;
    SendMessage(hwnd, WM_PAINT, 0, 0);
    return core::IsLive(hwnd, rec);
}

} // namespace gr1620::input
