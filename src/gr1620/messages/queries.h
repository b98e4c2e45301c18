// The record and notification-block queries: how applications, the TB_ exports and the heading
// bars reach a grid's data by far address, and tell a grid from a heading bar.
//
// WM_USER itself is the query family, the question in wParam (lParam is not read):
//   TBQ_RECORD 'f'        far address of the TABLEREC (window long 4), fixed for the window's life
//   TBQ_NOTIFYBLOCK 'g'   far address of the library's TBNOTIFY, the same from every grid
//   TBQ_ISTABLE 'h'       1 (a heading bar answers 0)
//   TBQ_ACCEPTSDROPS 'i'  fAcceptDrops, sign-extended
//   anything else         0, and nothing happens (TBQ_LINK 'e' is for heading bars only)
// TBM_GETNOTIFYBLOCK repeats 'g' under a number of its own.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::messages {

LRESULT OnQuery(const TABLEREC& rec, HWND hwnd, WPARAM question);
LRESULT OnGetNotifyBlock();

} // namespace gr1620::messages
