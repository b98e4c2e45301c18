// The keyboard: WM_GETDLGCODE, WM_KEYDOWN, WM_SYSKEYDOWN and WM_CHAR of a table.
//
// The grid handles few keys itself: the arrows and the page keys move the current cell or the
// view, and Return is reported (TBN_ENTER). The editing and function keys are passed to the
// parent as TBN_KEY with wData = minus the virtual-key code, typed letters, digits and spaces as
// TBN_KEY with wData = the character; a parent tells them apart by the sign. Modifier keys do not
// change what a key does, and auto-repeat repeats it once per WM_KEYDOWN.
//
//   Up, Down, Page Up, Page Down   the row mover, keyboard mode
//   Left, Right                    the column mover: cell mode, or view mode in whole-row
//                                  selection (fRowSelect)
//   Return                         TBN_ENTER with the key-state word, in a grid with rows and
//                                  columns
//   Backspace, Tab, Escape, End, Home, Insert, Delete, F1 to F10
//                                  TBN_KEY, wData = -virtual key, lData = the key's lParam
//
// F10 reaches a window as WM_SYSKEYDOWN, as Alt combinations do; the table takes it as the key
// down it is, and leaves every other system key to DefWindowProc.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

// DLGC_WANTARROWS for Tab, so that a dialog moves the focus on; every other key is wanted too
// (DLGC_WANTARROWS | DLGC_WANTALLKEYS).
LRESULT OnGetDlgCode(WPARAM key);
LRESULT OnKeyDown(TABLEREC& rec, TBNOTIFY& nb, WPARAM vk, LPARAM lParam);
LRESULT OnSysKeyDown(TABLEREC& rec, TBNOTIFY& nb, HWND hwnd, WPARAM vk, LPARAM lParam);
LRESULT OnChar(TABLEREC& rec, TBNOTIFY& nb, WPARAM ch, LPARAM lParam);

} // namespace gr1620::input
