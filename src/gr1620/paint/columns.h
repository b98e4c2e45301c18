// The columns of a row, laid out from the first visible column as the row painter draws them.
//
// x = 0 is the left edge of column nLeftCol. With S(c) the sum of the widths of the columns
// nLeftCol to c, a cell spans from S(c - 1) + 1 (0 for the first) to S(c), where the vertical
// line is drawn, with vertical lines; to S(c) + 1 without them, so the boundaries fall at the
// same x either way. fVertLines is also the gap from one cell's right edge to the next one's
// left. The walk stops after the last column, or at a column that starts right of the client
// area's right edge (one starting exactly on it is still laid out).
//
// Stretching: with fStretchLastCol the last column reaches the client's right edge, and its
// stored width is raised to the width that needs, never lowered, so it keeps the largest width
// the window has needed.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::paint {

// An edge as a RECT holds it. Edges are reckoned in 32 bits, since widths an application writes
// into the array may add up past 16 bits before a walk reaches the client's right edge.
int16_t EdgeCoordinate(int32_t x);

// Column c's stored width; 0 for a column outside the width array (its spare entry included).
int16_t ColumnWidth(const TABLEREC& rec, int32_t c);

class ColumnWalk {
public:
    ColumnWalk(TABLEREC& rec, int16_t client_right);

    // Past the last column (nColCount is read again: the parent may change it while answering),
    // or past the client area's right edge.
    bool AtEnd() const;
    void Next();

    int16_t Column() const { return col_; }
    // The present cell between top and bottom; after the walk, Left() is the left edge that a
    // column after the last would have.
    RECT Cell(int16_t top, int16_t bottom) const;
    int32_t Left() const { return left_; }

private:
    void Stretch();

    TABLEREC& rec_;
    int16_t client_right_;
    int16_t col_;
    int32_t left_ = 0;
    int32_t right_ = 0;
    bool past_edge_ = false;
};

} // namespace gr1620::paint
