// The two hit tests of the mouse, and the notification every mouse event sends.
//
// Hit and move makes the cell under a point current; hit only finds it without moving anything.
// Both leave the hit geometry in the record (xInCell, yInCell, rcHitCell), which each mouse
// notification carries: rcCell = rcHitCell, xHit = xInCell, yHit = yInCell, wData = the key-state
// word, lData = the button state (1 pressed, 0 released).
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

enum class Hit {
    None,  // no cell under the point: nothing made current
    Shown, // the cell shown as current (lPaintedCurRow, nPaintedCurCol)
    Moved, // another cell became current
};

struct HitCell {
    int32_t row = -1;
    int16_t col = -1;
};

// The point of a mouse message: x the low word of lParam, y the high word, both signed; a
// coordinate above 32000 counts as -1.
POINT MousePoint(LPARAM lParam);

// Makes the cell under pt current. After a move, the thumbs follow the position; the repaint is
// the caller's to ask for.
Hit HitAndMove(TABLEREC& rec, POINT pt);

// The cell under pt, -1 and -1 when there is none, written into the block's lRow and nCol as
// well. The hit geometry is updated as far as the test got.
HitCell HitOnly(TABLEREC& rec, TBNOTIFY& nb, POINT pt);

// A mouse notification for `cell` with the hit geometry; false when the table did not survive
// the parent's handling.
bool NotifyMouse(const TABLEREC& rec, TBNOTIFY& nb, UINT code, HitCell cell, int32_t pressed);

// The quick repaint of the former and the new current cell; false when the table is gone.
bool RepaintCurrentCell(const TABLEREC& rec);

} // namespace gr1620::input
