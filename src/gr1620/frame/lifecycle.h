// A table window from its creation to its destruction: the handlers of WM_NCCREATE, WM_CREATE,
// WM_WINDOWPOSCHANGING, WM_SIZE, WM_SETFONT, WM_GETFONT, WM_DESTROY and WM_NCDESTROY, and the
// steps they share with the messages that change the row height.
//
//   WM_NCCREATE   allocate and lock the record and the column-width array (create.cpp)
//   WM_CREATE     the defaults, the frame pens, the row height, the first height snap, the
//                 in-cell edit window (create.cpp)
//   WM_WINDOWPOSCHANGING, WM_SIZE   whole rows and the vertical range (size.cpp)
//   WM_SETFONT, WM_GETFONT          the cells' font and the row height it gives (font.cpp)
//   WM_DESTROY    the frame pens go (destroy.cpp)
//   WM_NCDESTROY  heading bars unlinked, every block freed, the record cache emptied (destroy.cpp)
//
// None of them passes its message on to DefWindowProc.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::frame {

LRESULT OnNcCreate(HWND hwnd, TBNOTIFY& nb);
LRESULT OnCreate(TABLEREC& rec, HWND hwnd);
LRESULT OnWindowPosChanging(TABLEREC& rec, HWND hwnd, LPARAM lParam);
LRESULT OnSize(TABLEREC& rec, HWND hwnd);
LRESULT OnSetFont(TABLEREC& rec, HWND hwnd, WPARAM wParam);
LRESULT OnGetFont(const TABLEREC& rec);
LRESULT OnDestroy(TABLEREC& rec);
LRESULT OnNcDestroy(TABLEREC& rec, HWND hwnd);

// nTextHeight from hFont and nRowHeight = nTextHeight + nRowPadding.
void SetRowHeightFromFont(TABLEREC& rec, HWND hwnd);
// Deletes the table's own pens of three-dimensional frames (hpenShadow, hpenLight) and clears
// them. The line pens of TBM_SETLINEPEN are the application's and stay.
void DeleteFramePens(TABLEREC& rec);

} // namespace gr1620::frame
