// WM_COMMAND that reaches a table from its own child windows (Windows 3.1 packing: wParam the
// child's id, lParam the child's window and its notification code).
//
// Only the table's own children are heard: a command whose window is not a child of the table
// (one that a parent reflects back to the window a notification came from, or the table's own
// notification sent to itself) is ignored, so that it cannot come back as another notification
// without end. Child kEditWindowId is the in-cell edit window, recognised by its id alone; its
// codes become the edit notifications of cell editing. Any other child's command is passed on to
// the parent as TBN_CHILDCOMMAND, with the child's id in wData and its code, sign-extended, in
// lData.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::frame {

// 1 when the command became a notification, 0 when nothing was sent.
LRESULT OnCommand(const TABLEREC& rec, HWND hwnd, TBNOTIFY& nb, WPARAM id, LPARAM lParam);

} // namespace gr1620::frame
