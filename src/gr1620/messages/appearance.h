// The appearance messages: grid lines and their pens, colours, the highlight, the text margin,
// frames, the last column's stretch and the drawing of column headings.
//
// Three kinds of switch, each with its own rule:
//   stored as given      TBM_SETVERTLINES, TBM_SETHIGHLIGHT, TBM_SETHORZLINES
//   1 when not 0         TBM_SETSTRETCHLASTCOL
//   1 when exactly 1     TBM_SETCLIPMARGIN, TBM_SETMULTILINEHEADINGS
// Only the three line and highlight switches invalidate; every other setter takes effect at the
// next paint, which the application asks for.
//
// Pens. hpenShadow and hpenLight are the grid's own: a new colour replaces the pen, deleting the
// old one. hpenVertLines and hpenHorzLines are the application's: the grid never deletes them.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::messages {

LRESULT OnSetVertLines(TABLEREC& rec, WPARAM value);
LRESULT OnSetHighlight(TABLEREC& rec, WPARAM value);
LRESULT OnSetHorzLines(TABLEREC& rec, WPARAM value);
LRESULT OnSetStretchLastCol(TABLEREC& rec, WPARAM on);
LRESULT OnSetClipMargin(TABLEREC& rec, WPARAM on);
LRESULT OnSetMultiLineHeadings(TABLEREC& rec, WPARAM on);

LRESULT OnSetFrameDepth(TABLEREC& rec, WPARAM depth);
LRESULT OnSetTextMargin(TABLEREC& rec, WPARAM pixels);
LRESULT OnSetLinePen(TABLEREC& rec, WPARAM which, LPARAM pen);
LRESULT OnSetBkColor(TABLEREC& rec, LPARAM colour);
LRESULT OnSetTextColor(TABLEREC& rec, LPARAM colour);
LRESULT OnSetShadowColor(TABLEREC& rec, LPARAM colour);
LRESULT OnSetLightColor(TABLEREC& rec, LPARAM colour);

// TBM_DRAWRAISEDFRAME and TBM_DRAWSUNKENFRAME: a frame nFrameDepth lines deep along the RECT at
// far address `rect`, into the caller's DC; the DC's pen is put back. A RECT address with no
// memory behind it draws nothing. Both answer 1.
LRESULT OnDrawRaisedFrame(const TABLEREC& rec, WPARAM hdc, LPARAM rect);
LRESULT OnDrawSunkenFrame(const TABLEREC& rec, WPARAM hdc, LPARAM rect);

} // namespace gr1620::messages
