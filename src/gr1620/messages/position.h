// The position, selection and repaint messages: where the current cell and the view are, where a
// cell lies on the screen, and the switches that decide how the grid scrolls and selects.
//
//   the current cell   TBM_SETCURROW, TBM_GETCURROW, TBM_SETCURCOL, TBM_GETCURCOL,
//                      TBM_CLEARCURROW                                          current_cell.cpp
//   the view           TBM_SETTOPROW, TBM_GETTOPROW                             current_cell.cpp
//   the screen         TBM_GETCELLRECT, TBM_GETHITX, TBM_GETHITY                cell_rect.cpp
//   switches           TBM_SETROWSELECT, TBM_SETDRAGSELECT, TBM_SETREDRAW, TBM_SETPROPVSCROLL,
//                      TBM_SETTHUMBTRACK, TBM_SETFITLASTCOL                     switches.cpp
// (TBM_REDRAWROW and TBM_REDRAWCELL are the painter's, TBM_SETTRACKING the mouse's.)
//
// The setters only change the record and ask for a repaint, full (the view moved) or quick (only
// the current cell did); that paint tells the parent what changed. A setter given a row or a
// column that does not exist changes nothing and answers the present value. The parent may run
// inside the repaint, and destroy the grid: the answer is then the value the message had set.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::messages {

LRESULT OnSetCurRow(TABLEREC& rec, LPARAM row);
LRESULT OnGetCurRow(const TABLEREC& rec);
LRESULT OnSetCurCol(TABLEREC& rec, WPARAM col);
LRESULT OnGetCurCol(const TABLEREC& rec);
LRESULT OnClearCurRow(TABLEREC& rec);
LRESULT OnSetTopRow(TABLEREC& rec, LPARAM row);
LRESULT OnGetTopRow(const TABLEREC& rec);

// lParam: far address of the caller's TBCELLRECT. A column at or beyond nColCapacity has no
// place on the screen: it is answered as a row off the screen is (all zeros).
LRESULT OnGetCellRect(const TABLEREC& rec, LPARAM cell_rect);
LRESULT OnGetHitX(const TABLEREC& rec);
LRESULT OnGetHitY(const TABLEREC& rec);

LRESULT OnSetRowSelect(TABLEREC& rec, WPARAM on);
LRESULT OnSetDragSelect(TABLEREC& rec, WPARAM on);
LRESULT OnSetRedraw(TABLEREC& rec, WPARAM on);
LRESULT OnSetPropVScroll(TABLEREC& rec, WPARAM on);
LRESULT OnSetThumbTrack(TABLEREC& rec, WPARAM on);
LRESULT OnSetFitLastCol(TABLEREC& rec, WPARAM on);

} // namespace gr1620::messages
