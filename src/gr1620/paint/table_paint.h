// Painting a table: WM_PAINT, the row painter, and the repaint of one row or cell.
//
// The rest of the grid asks for a repaint in one of two forms. Full: InvalidateRect(hwndTable,
// NULL, FALSE), then WM_PAINT (delivered or sent). Quick: WM_PAINT sent with nothing invalid,
// after moving lTopRow by exactly one row or changing lCurRow/nCurCol without scrolling; the
// paint then moves the pixels with ScrollDC and repaints one or two rows. Either way the paint
// compares the record with the painted state (what the screen shows) and tells the parent what
// changed before it draws anything.
#pragma once

#include "gr1620.h"

#include "gr1620/paint/cell_draw.h"

#include "win16/types.h"

namespace gr1620::paint {

// The column filter of PaintRow: every column, or (a positive column) only that cell.
constexpr int16_t kAllColumns = -1;

LRESULT OnPaint(TABLEREC& rec, TBNOTIFY& nb);
// TBM_REDRAWROW (lParam the row) and TBM_REDRAWCELL (wParam the column, lParam the row).
LRESULT OnRedrawRow(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnRedrawCell(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam, LPARAM lParam);

// Paints one row into hdc between row_rect's top and bottom (its left and right are the client
// area's), asking the parent for each cell. A filter of 0 or less paints every column, a positive
// filter only that column's cell, at its place. WindowGone when the parent destroyed the table
// while answering: the record is freed memory then.
Painted PaintRow(HDC hdc, TABLEREC& rec, TBNOTIFY& nb, RECT row_rect, int32_t row, int16_t filter);

// Repaints one row at once through a DC of the table's own, when it is in the window or the row
// just below the last whole one.
Painted RepaintRow(TABLEREC& rec, TBNOTIFY& nb, int32_t row, int16_t filter);

// Selects the table's font into a DC for painting, when it has one.
void SelectTableFont(HDC hdc, const TABLEREC& rec);

} // namespace gr1620::paint
