// WM_PAINT of a table. Painting, from the message down to one cell:
//
//   OnPaint                                   on_paint.cpp
//     PaintEmpty        no rows or no columns: the client area in rgbBack, nothing sent
//     ReportChanges     TBN_ROWCHANGED, TBN_COLCHANGED, TBN_CELLCHANGED, TBN_TOPROWCHANGED,
//                       TBN_LEFTCOLCHANGED: the record against the painted state
//     (fRedraw 0)       suspended: the update region is validated, nothing drawn
//     FullRepaint       an update region: every row slot of the window, TBN_PASTEND for each
//                       slot past the last row, rgbBack below the rows
//     QuickRepaint      nothing invalid: ScrollDC by one row and the two rows beside the gap,
//                       or the old and the new current row
//       PaintRow                              paint_row.cpp
//         ColumnWalk    cell edges, the last column stretched          columns.cpp
//         RequestCell   TBN_GETCELL, the answer read back             cell_request.cpp
//           DrawCell    bitmap, check boxes, text, margins, frame     cell_draw.cpp
//             DrawCellBitmap                                          cell_bitmap.cpp
//             DrawCheckBox                                            check_box.cpp
//             Draw3DFrame                                             frame_3d.cpp
//         grid lines, the area right of the last column
//         DrawFocus     the focus frame, kept true to the screen      core/focus_frame.cpp
//     RecordPaintedState  what the screen now shows
//   OnRedrawRow, OnRedrawCell -> RepaintRow -> PaintRow               redraw.cpp
//
// The parent is asked for every visible cell on every repaint, so the quick form exists: a
// one-row scroll moves the pixels that stay and asks for two rows only. It can show a one-row
// scroll or a new current cell, and nothing else; a quick paint after any other change (a jump
// of several rows, a new first column, a grid never painted) repaints everything instead of
// showing the rows it did not repaint where they no longer are.
#include "gr1620/core/focus_frame.h"
#include "gr1620/core/geometry.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/paint/columns.h"
#include "gr1620/paint/table_paint.h"

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::paint {
namespace {

void PaintEmpty(const TABLEREC& rec)
{
    const HWND hwnd = rec.hwndTable;
    // The fill may cover only part of a focus frame (just the update region is painted): take it
    // off the screen whole, since an empty grid has no current cell to mark.
    if (core::FocusOf(hwnd)) {
        const HDC hdc = GetDC(hwnd);
        core::EraseFocus(hdc, hwnd);
        ReleaseDC(hwnd, hdc);
    }
    PAINTSTRUCT ps{};
    const HDC hdc = BeginPaint(hwnd, &ps);
    SelectTableFont(hdc, rec);
    RECT client{};
    GetClientRect(hwnd, &client);
    const HBRUSH brush = CreateSolidBrush(rec.rgbBack);
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
}

// One change notification; false when the table did not survive the parent's handling.
bool SendChange(const TABLEREC& rec, TBNOTIFY& nb, UINT code, int32_t row, int16_t col)
{
    const HWND hwnd = rec.hwndTable;
    nb.wCode = code;
    nb.wData = core::KeyStateWord();
    nb.lRow = row;
    nb.nCol = col;
    core::Notify(rec, nb);
    return core::IsLive(hwnd, rec);
}

Painted ReportChanges(const TABLEREC& rec, TBNOTIFY& nb)
{
    bool cell_changed = false;
    if (rec.lCurRow != rec.lPaintedCurRow) {
        cell_changed = true;
        if (!SendChange(rec, nb, TBN_ROWCHANGED, rec.lCurRow, rec.nCurCol))
            return Painted::WindowGone;
    }
    if (rec.nCurCol != rec.nPaintedCurCol) {
        cell_changed = true;
        if (!SendChange(rec, nb, TBN_COLCHANGED, rec.lCurRow, rec.nCurCol))
            return Painted::WindowGone;
    }
    if (cell_changed && !SendChange(rec, nb, TBN_CELLCHANGED, rec.lCurRow, rec.nCurCol))
        return Painted::WindowGone;
    if (rec.lTopRow != rec.lPaintedTopRow &&
        !SendChange(rec, nb, TBN_TOPROWCHANGED, rec.lTopRow, rec.nLeftCol))
        return Painted::WindowGone;
    if (rec.nLeftCol != rec.nPaintedLeftCol &&
        !SendChange(rec, nb, TBN_LEFTCOLCHANGED, rec.lTopRow, rec.nLeftCol))
        return Painted::WindowGone;
    return Painted::Done;
}

// An empty BeginPaint and EndPaint: validates what is invalid without drawing the client area,
// and draws the frame when it waits to be drawn.
void PaintNothing(HWND hwnd)
{
    PAINTSTRUCT ps{};
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
}

// TBN_PASTEND for a row slot at or past the last row: the parent may add rows before it returns.
bool ReportPastEnd(const TABLEREC& rec, TBNOTIFY& nb)
{
    const HWND hwnd = rec.hwndTable;
    nb.wCode = TBN_PASTEND;
    nb.wData = 1;
    nb.lData = rec.lRowCount;
    core::Notify(rec, nb);
    return core::IsLive(hwnd, rec);
}

Painted FullRepaint(TABLEREC& rec, TBNOTIFY& nb)
{
    const HWND hwnd = rec.hwndTable;
    InvalidateRect(hwnd, nullptr, FALSE);
    PAINTSTRUCT ps{};
    const HDC hdc = BeginPaint(hwnd, &ps);
    // Every pixel of the client area is painted again, a focus frame's among them.
    core::ForgetFocus(hwnd);
    SelectTableFont(hdc, rec);
    RECT client{};
    GetClientRect(hwnd, &client);
    const int16_t height = core::RowHeightDivisor(rec);
    // Where the rows end. When none is painted (a first row past the last), the fill below the
    // rows covers the whole client area rather than leaving it as it was.
    int16_t rows_bottom = 0;
    for (int32_t y = 0; y < client.bottom; y += height) {
        const int64_t row = int64_t{rec.lTopRow} + y / height;
        if (row >= rec.lRowCount && !ReportPastEnd(rec, nb)) {
            EndPaint(hwnd, &ps);
            return Painted::WindowGone;
        }
        if (row >= rec.lRowCount || row < 0)
            continue;
        const RECT row_rect{client.left, static_cast<int16_t>(y), client.right,
                            EdgeCoordinate(y + height)};
        if (PaintRow(hdc, rec, nb, row_rect, static_cast<int32_t>(row), kAllColumns) ==
            Painted::WindowGone) {
            EndPaint(hwnd, &ps);
            return Painted::WindowGone;
        }
        rows_bottom = row_rect.bottom;
    }
    if (rows_bottom < client.bottom)
        FillWithColour(hdc, RECT{0, rows_bottom, client.right, client.bottom}, rec.rgbBack);
    EndPaint(hwnd, &ps);
    return Painted::Done;
}

// Whether the quick form can show the change since the last paint.
bool QuickRepaintShows(const TABLEREC& rec)
{
    if (rec.nLeftCol != rec.nPaintedLeftCol || rec.lPaintedTopRow < 0)
        return false;
    const int64_t moved = int64_t{rec.lTopRow} - rec.lPaintedTopRow;
    if (moved == 1)
        return rec.lRowCount >= int64_t{rec.lTopRow} + rec.nVisibleRows;
    return moved == 0 || moved == -1;
}

Painted PaintRows(HDC hdc, TABLEREC& rec, TBNOTIFY& nb, const RECT& client, int32_t first,
                  int32_t second)
{
    if (PaintRow(hdc, rec, nb, core::RowRect(rec, client, first), first, kAllColumns) ==
        Painted::WindowGone)
        return Painted::WindowGone;
    return PaintRow(hdc, rec, nb, core::RowRect(rec, client, second), second, kAllColumns);
}

Painted QuickRepaint(TABLEREC& rec, TBNOTIFY& nb)
{
    const HWND hwnd = rec.hwndTable;
    const HDC hdc = GetDC(hwnd);
    SelectTableFont(hdc, rec);
    RECT client{};
    GetClientRect(hwnd, &client);
    const int16_t height = core::RowHeightDivisor(rec);
    Painted painted = Painted::Done;
    if (rec.lTopRow < rec.lPaintedTopRow) {
        // Back by one row: all but the first row moves down; the new first row and the one
        // below it (the old first row) are painted.
        RECT moving = client;
        moving.top = TruncateToInt16(moving.top + height);
        ScrollDC(hdc, 0, height, &moving, &moving, HRGN{}, nullptr);
        core::FocusScrolled(hwnd, moving, height);
        painted = PaintRows(hdc, rec, nb, client, rec.lTopRow, rec.lTopRow + 1);
    } else if (rec.lTopRow > rec.lPaintedTopRow) {
        // Forward by one row: all but the last row moves up; the new last row and the one above
        // it (the old last row) are painted.
        RECT moving = client;
        moving.bottom = TruncateToInt16(moving.bottom - height);
        ScrollDC(hdc, 0, TruncateToInt16(-height), &moving, &moving, HRGN{}, nullptr);
        core::FocusScrolled(hwnd, moving, TruncateToInt16(-height));
        const int32_t last = rec.lTopRow + rec.nVisibleRows - 1;
        painted = PaintRows(hdc, rec, nb, client, last, last - 1);
    } else {
        // The old current row first, which takes the highlight off it.
        if (rec.lPaintedCurRow != rec.lCurRow)
            painted = PaintRow(hdc, rec, nb, core::RowRect(rec, client, rec.lPaintedCurRow),
                               rec.lPaintedCurRow, kAllColumns);
        if (painted == Painted::Done)
            painted = PaintRow(hdc, rec, nb, core::RowRect(rec, client, rec.lCurRow), rec.lCurRow,
                               kAllColumns);
    }
    ReleaseDC(hwnd, hdc);
    return painted;
}

void RecordPaintedState(TABLEREC& rec)
{
    rec.lPaintedTopRow = rec.lTopRow;
    rec.nPaintedLeftCol = rec.nLeftCol;
    rec.lPaintedCurRow = rec.lCurRow;
    rec.nPaintedCurCol = rec.nCurCol;
}

} // namespace

LRESULT OnPaint(TABLEREC& rec, TBNOTIFY& nb)
{
    if (rec.lRowCount <= 0 || rec.nColCount <= 0) {
        PaintEmpty(rec);
        return 0;
    }
    if (ReportChanges(rec, nb) == Painted::WindowGone)
        return 0;
    const HWND hwnd = rec.hwndTable;
    // The painted state stays as it was, so every paint until painting resumes reports again.
    if (!rec.fRedraw) {
        PaintNothing(hwnd);
        return 0;
    }
    const bool full = GetUpdateRect(hwnd, nullptr, FALSE) || !QuickRepaintShows(rec);
    // A WM_PAINT with nothing invalid in the client area may still have been dispatched for the
    // frame (after a resize that left no client area, or an activation). The quick form draws
    // through a DC of its own, so without this the frame stayed undrawn and the same WM_PAINT came
    // back forever. Done first: what the parent invalidates during the repaint stays invalid.
    if (!full)
        PaintNothing(hwnd);
    if ((full ? FullRepaint(rec, nb) : QuickRepaint(rec, nb)) == Painted::Done)
        RecordPaintedState(rec);
    return 0;
}

} // namespace gr1620::paint
