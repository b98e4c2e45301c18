// Focus, activation and drop acceptance of a table.
//
//   WM_SETFOCUS       fHasFocus on and the table invalidated, so that the next paint draws the
//                     focus frame; TBN_SETFOCUS unless the focus came from the table's own child
//   WM_KILLFOCUS      fHasFocus off; the focus frame taken off the screen without a repaint;
//                     TBN_KILLFOCUS unless the focus goes to the table's own child; tracking ends
//                     silently
//   WM_MOUSEACTIVATE  the table takes the focus, so that a click focuses it before the button
//                     message arrives
//   WM_DROPOBJECT (0x022A)
//                     DRAG_FILE, whatever fAcceptDrops says: the shell then posts WM_DROPFILES
// (TBM_QUERYDROP and WM_QUERYDROPOBJECT, 0x022B, answer fAcceptDrops as TBQ_ACCEPTSDROPS does.)
//
// The in-cell edit window is a child of the table, so focus moving between the two tells the
// parent nothing here; the edit window reports its own focus (TBN_EDITSETFOCUS, TBN_EDITDONE).
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

// wParam: the window that lost the focus.
LRESULT OnSetFocus(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam);
// wParam: the window that gets the focus.
LRESULT OnKillFocus(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam);
LRESULT OnMouseActivate(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnDropObject();

} // namespace gr1620::input
