// The row mover and the column mover: how the keys, the scroll bars and the mouse move the
// current cell and the view.
//
// A move only changes the record and asks for a repaint, in one of two forms: full (the window
// is invalidated, then painted) or quick (WM_PAINT sent with nothing invalid, which repaints the
// rows that changed and, after a move of the view by one row, scrolls the window's pixels by one
// row). The paint compares the record with what it painted last (lPaintedCurRow and the other
// painted fields) and tells the parent what changed.
//
// Kinds of move, which are also the scroll codes: SB_LINEUP (SB_LINELEFT), SB_LINEDOWN
// (SB_LINERIGHT), SB_PAGEUP (SB_PAGELEFT), SB_PAGEDOWN (SB_PAGERIGHT), SB_THUMBPOSITION and, for
// rows, SB_THUMBTRACK. Any other code moves nothing.
//
// A move past the first or the last row is reported to the parent in the middle of the move
// (TBN_PASTTOP, TBN_PASTEND); the parent may add rows, change the positions or destroy the grid
// while it handles the notification, and the mover goes on with the record as the parent left
// it, or stops when the window is gone. Columns stop at the ends without a word.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

enum class RowMode {
    Keyboard, // the current row moves and the view follows it
    View,     // the first visible row moves; the current row stays
};

enum class ColumnMode {
    Cell, // the current column moves and the view follows it
    View, // the first visible column moves; the current column stays
};

// `thumb` is the scroll bar's position for the two thumb kinds (the low word of WM_VSCROLL's
// lParam, read as a signed 16-bit number).
void MoveRow(TABLEREC& rec, TBNOTIFY& nb, WPARAM kind, int16_t thumb, RowMode mode);
void MoveColumn(TABLEREC& rec, WPARAM kind, int16_t thumb, ColumnMode mode);

} // namespace gr1620::input
