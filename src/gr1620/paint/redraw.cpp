// Repainting one row, or one cell, at once: TBM_REDRAWROW, TBM_REDRAWCELL and what they share
// with the quick repaint of WM_PAINT. See table_paint.h.
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"
#include "gr1620/paint/columns.h"
#include "gr1620/paint/table_paint.h"

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::paint {

void SelectTableFont(HDC hdc, const TABLEREC& rec)
{
    if (!IsNullHandle(rec.hFont))
        SelectObject(hdc, rec.hFont);
}

Painted RepaintRow(TABLEREC& rec, TBNOTIFY& nb, int32_t row, int16_t filter)
{
    // The rows of the window and the one just below the last whole row, which may show in part.
    // A row past the last one is outside the grid, and the parent is never asked for it.
    if (row < rec.lTopRow || int64_t{row} > int64_t{rec.lTopRow} + rec.nVisibleRows ||
        row >= rec.lRowCount)
        return Painted::Done;
    const HWND hwnd = rec.hwndTable;
    const HDC hdc = GetDC(hwnd);
    SelectTableFont(hdc, rec);
    RECT client{};
    GetClientRect(hwnd, &client);
    const Painted painted = PaintRow(hdc, rec, nb, core::RowRect(rec, client, row), row, filter);
    ReleaseDC(hwnd, hdc);
    return painted;
}

LRESULT OnRedrawRow(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    RepaintRow(rec, nb, lParam, kAllColumns);
    return 0;
}

LRESULT OnRedrawCell(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam, LPARAM lParam)
{
    // Column 0 is no filter: it repaints the whole row.
    RepaintRow(rec, nb, lParam, SignedWord(wParam));
    return 0;
}

} // namespace gr1620::paint
