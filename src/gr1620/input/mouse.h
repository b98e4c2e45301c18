// The mouse: the button messages, the drag selection and the tracking mode of a table.
//
// The grid's selection is its one current cell. A left or right press makes the cell under the
// mouse current; the left press also captures the mouse until a button comes up. Moving with the
// left button alone held (fDragSelect) moves the current cell along, and outside the window
// scrolls a row or a column at a time for as long as no message for the grid waits. Releases and
// double clicks report the cell under the mouse without moving anything. The grid never sets
// the cursor.
//
//   WM_LBUTTONDOWN    capture; hit and move; TBN_CLICKCURRENT on the cell already shown as
//                     current, else TBN_LBUTTON and the quick repaint        buttons.cpp
//   WM_LBUTTONUP      release the capture; TBN_TRACK (tracking ends) or TBN_LBUTTON, lData 0
//   WM_LBUTTONDBLCLK  TBN_LDBLCLK: the class has CS_DBLCLKS, so a double click arrives as down,
//                     up, double click, up
//   WM_RBUTTONDOWN    hit and move without capture; TBN_RBUTTON
//   WM_RBUTTONUP      as WM_LBUTTONUP, with TBN_RBUTTON
//   WM_MOUSEMOVE      the drag selection and its automatic scrolling       drag_select.cpp
//   TBM_SETTRACKING, WM_TIMER
//                     the tracking mode: the capture held and timer 143 reporting the cell
//                     under the cursor every 100 ms as TBN_TRACK               tracking.cpp
//
// Every mouse notification names the cell and carries the hit geometry (hit.h). The parent may
// destroy the grid while it handles one; the handlers stop then.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

LRESULT OnLButtonDown(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnLButtonUp(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnLButtonDblClk(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnRButtonDown(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnRButtonUp(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam);
LRESULT OnMouseMove(TABLEREC& rec, TBNOTIFY& nb, WPARAM keys, LPARAM lParam);

// TBM_SETTRACKING: wParam 1 starts tracking, any other value is stored and stops it. Answers
// fTracking, sign-extended.
LRESULT OnSetTracking(TABLEREC& rec, WPARAM mode);
// Each WM_TIMER while fTracking is 1, whatever its id: TBN_TRACK for the cell under the cursor.
LRESULT OnTimer(TABLEREC& rec, TBNOTIFY& nb);

// fTracking = mode, the capture released and timer 143 killed, nothing notified.
void StopTracking(TABLEREC& rec, int16_t mode);

} // namespace gr1620::input
