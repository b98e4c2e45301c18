// The row mover: the current row with the view following it (keyboard mode), or the view alone
// (view mode, the vertical scroll bar), and the repaint each move asks for. See movers.h.
//
// Sums of rows are made in 64 bits and saturated (core::SaturateRow): at row 2,147,483,646 of a
// grid of 2,147,483,647 rows, Page Down goes beyond the 32-bit range before it is brought back to
// the last row. The record holds the overshooting row while the parent hears of it, as the parent
// may read the positions; the mover then puts the row on the last row as the parent left the row
// count, so that rows the parent adds in its TBN_PASTEND handler are reached.
#include "gr1620/input/movers.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"

#include "win16/user.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gr1620::input {
namespace {

constexpr int32_t kRowsPerPosition = 100;    // up to this many first rows, a position is a row
constexpr double kLastScaledPosition = 99.0; // beyond, the position is a share of 99

enum class Step { Line, Page };
enum class Paint { Full, Quick };

int32_t StepRows(const TABLEREC& rec, Step step)
{
    return step == Step::Line ? 1 : rec.nVisibleRows;
}

// TBN_PASTTOP or TBN_PASTEND, `rows` beyond the end (16 bits). False when the window did not
// survive the parent's handling.
bool NotifyPast(TABLEREC& rec, TBNOTIFY& nb, UINT code, int64_t rows)
{
    const HWND table = rec.hwndTable;
    nb.wCode = code;
    nb.wData = TruncateToInt16(rows);
    nb.lData = rec.lRowCount;
    core::Notify(rec, nb);
    return core::IsLive(table, rec);
}

bool CurrentRowUp(TABLEREC& rec, TBNOTIFY& nb, Step step)
{
    const int64_t target = int64_t{rec.lCurRow} - StepRows(rec, step);
    rec.lCurRow = core::SaturateRow(target);
    if (target >= 0)
        return true;
    if (!NotifyPast(rec, nb, TBN_PASTTOP, step == Step::Line ? 1 : -target))
        return false;
    rec.lCurRow = 0;
    return true;
}

bool CurrentRowDown(TABLEREC& rec, TBNOTIFY& nb, Step step)
{
    const int64_t target = int64_t{rec.lCurRow} + StepRows(rec, step);
    rec.lCurRow = core::SaturateRow(target);
    if (target <= int64_t{rec.lRowCount} - 1)
        return true;
    if (!NotifyPast(rec, nb, TBN_PASTEND, step == Step::Line ? 1 : target + 1 - rec.lRowCount))
        return false;
    rec.lCurRow = core::SaturateRow(int64_t{rec.lRowCount} - 1); // the count as the parent left it
    return true;
}

bool TopRowUp(TABLEREC& rec, TBNOTIFY& nb, Step step)
{
    const int64_t target = int64_t{rec.lTopRow} - StepRows(rec, step);
    rec.lTopRow = core::SaturateRow(target);
    if (target >= 0)
        return true;
    // A line up stops at row 0 before the parent hears of it; a page up after.
    if (step == Step::Line) {
        rec.lTopRow = 0;
        return NotifyPast(rec, nb, TBN_PASTTOP, 1);
    }
    if (!NotifyPast(rec, nb, TBN_PASTTOP, -target))
        return false;
    rec.lTopRow = 0;
    return true;
}

bool TopRowDown(TABLEREC& rec, TBNOTIFY& nb, Step step)
{
    const int64_t target = int64_t{rec.lTopRow} + StepRows(rec, step);
    rec.lTopRow = core::SaturateRow(target);
    if (target <= int64_t{rec.lRowCount} - rec.nVisibleRows)
        return true;
    const int64_t beyond = step == Step::Line ? 1 : target + rec.nVisibleRows - rec.lRowCount;
    if (!NotifyPast(rec, nb, TBN_PASTEND, beyond))
        return false;
    rec.lTopRow = core::LastPageTopRow(rec); // the count as the parent left it
    return true;
}

// The first visible row for a thumb released (or dragged) at `thumb`.
void TopRowToThumb(TABLEREC& rec, int16_t thumb)
{
    const int32_t max_top = rec.lMaxTopRow;
    if (max_top == 0)
        return;
    if (!rec.fPropVScroll) {
        // The three positions are the top, the middle and the last page; read as rows, position 2
        // would show row 2.
        rec.lTopRow = thumb <= 0 ? 0 : thumb == 1 ? max_top / 2 : max_top;
        return;
    }
    if (max_top <= kRowsPerPosition) {
        rec.lTopRow = thumb;
        return;
    }
    // Clamped while still a double: the product of a position an application sent can lie far
    // outside the 32-bit range.
    const double row = static_cast<double>(max_top) * (thumb / kLastScaledPosition);
    rec.lTopRow = static_cast<int32_t>(std::clamp(row, 0.0, static_cast<double>(max_top)));
}

// Step 2 of a move in keyboard mode; false when the window is gone.
bool StepCurrentRow(TABLEREC& rec, TBNOTIFY& nb, WPARAM kind)
{
    switch (kind) {
    case SB_LINEUP: return CurrentRowUp(rec, nb, Step::Line);
    case SB_LINEDOWN: return CurrentRowDown(rec, nb, Step::Line);
    case SB_PAGEUP: return CurrentRowUp(rec, nb, Step::Page);
    case SB_PAGEDOWN: return CurrentRowDown(rec, nb, Step::Page);
    default: return true;
    }
}

// Step 2 of a move in view mode; false when the window is gone.
bool StepTopRow(TABLEREC& rec, TBNOTIFY& nb, WPARAM kind, int16_t thumb)
{
    switch (kind) {
    case SB_LINEUP: return TopRowUp(rec, nb, Step::Line);
    case SB_LINEDOWN: return TopRowDown(rec, nb, Step::Line);
    case SB_PAGEUP: return TopRowUp(rec, nb, Step::Page);
    case SB_PAGEDOWN: return TopRowDown(rec, nb, Step::Page);
    case SB_THUMBPOSITION: TopRowToThumb(rec, thumb); return true;
    case SB_THUMBTRACK:
        if (rec.fThumbTrack == 1)
            TopRowToThumb(rec, thumb);
        return true;
    default: return true;
    }
}

// The view follows the current row: the first visible row is moved just far enough that the
// current row is among the rows shown. A window lower than one row shows the current row at its
// top: counting no rows there made the row after the current one the first visible row (past the
// last row, from the last row, or in a grid without rows).
void FollowCurrentRow(TABLEREC& rec)
{
    const int16_t shown = std::max<int16_t>(rec.nVisibleRows, 1);
    rec.lCurRow = std::max(+rec.lCurRow, 0);
    rec.lTopRow = std::min(+rec.lTopRow, +rec.lCurRow);
    if (int64_t{rec.lTopRow} + shown <= rec.lCurRow)
        rec.lTopRow = core::SaturateRow(int64_t{rec.lCurRow} - shown + 1);
    rec.lTopRow = std::max(+rec.lTopRow, 0);
}

void KeepTopRowInGrid(TABLEREC& rec)
{
    rec.lTopRow = std::max(+rec.lTopRow, 0);
    if (rec.lTopRow >= rec.lRowCount)
        rec.lTopRow = core::SaturateRow(int64_t{rec.lRowCount} - 1);
}

// One of the two repaint forms for `window`, the table or its row-heading bar. The paint
// re-enters the library; false when the table did not survive it.
bool Repaint(TABLEREC& rec, HWND window, Paint form)
{
    const HWND table = rec.hwndTable;
    if (form == Paint::Full)
        InvalidateRect(window, nullptr, FALSE);
    SendMessage(window, WM_PAINT, 0, 0);
    return core::IsLive(table, rec);
}

bool RepaintRowHeading(TABLEREC& rec, Paint form)
{
    return IsNullHandle(rec.hwndRowHeading) || Repaint(rec, rec.hwndRowHeading, form);
}

// A view moved by one row is repainted by scrolling the pixels: the quick form, for the table
// and its row-heading bar. Any larger move repaints both in full. The bar is given its quick
// paint also when the current row moved with the view (Down on the last row shown): it shows
// the rows of the view, which scrolled.
void RepaintAfterRowMove(TABLEREC& rec, int32_t old_top)
{
    if (rec.lTopRow != old_top) {
        if (std::abs(int64_t{rec.lTopRow} - old_top) > 1) {
            if (!Repaint(rec, rec.hwndTable, Paint::Full) || !RepaintRowHeading(rec, Paint::Full))
                return;
        } else {
            if (rec.lCurRow == rec.lPaintedCurRow && !Repaint(rec, rec.hwndTable, Paint::Quick))
                return;
            if (!RepaintRowHeading(rec, Paint::Quick))
                return;
        }
        core::PlaceVerticalThumb(rec);
    }
    if (rec.lCurRow != rec.lPaintedCurRow)
        Repaint(rec, rec.hwndTable, Paint::Quick);
}

} // namespace

void MoveRow(TABLEREC& rec, TBNOTIFY& nb, WPARAM kind, int16_t thumb, RowMode mode)
{
    const int32_t old_top = rec.lTopRow;
    if (mode == RowMode::Keyboard) {
        if (!StepCurrentRow(rec, nb, kind))
            return;
        FollowCurrentRow(rec);
    } else {
        if (!StepTopRow(rec, nb, kind, thumb))
            return;
        KeepTopRowInGrid(rec);
    }
    RepaintAfterRowMove(rec, old_top);
}

} // namespace gr1620::input
