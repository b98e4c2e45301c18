// Cell editing as the table runs it: the edit window's commands become the parent's edit
// notifications, and an edit ends by sending the parent the edit window's text.
//
// The course of an edit, as the parent sees it:
//   TB_STARTEDIT / TB_STARTEDITEX   [TBN_EDITDONE for a running edit]   the current cell moves
//                                   (its paint's notifications)   [TBN_GETCELL, wData 1, for an
//                                   empty text]   TBN_EDITSETFOCUS (twice when the edit window
//                                   gains the focus: SetFocus, then the explicit WM_SETFOCUS)
//   typing                          TBN_EDITCHANGE for each change, TBN_EDITEXIT for an exit key
//   TB_ENDEDIT, or any loss of focus   TBN_EDITDONE with the text
// The exports are in cell_edit_start.cpp, cell_edit_end.cpp and edit_class_swap.cpp.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::edit {

// The table's WM_COMMAND from its child kEditWindowId, code the high word of lParam:
// EN_KILLFOCUS hides the edit window and ends the edit (TBN_EDITDONE), TEN_EXITKEY becomes
// TBN_EDITEXIT with the exit key, EN_SETFOCUS TBN_EDITSETFOCUS, EN_CHANGE TBN_EDITCHANGE; 1 for
// those, 0 and nothing sent for any other code.
LRESULT OnEditCommand(const TABLEREC& rec, TBNOTIFY& nb, WORD code);

// TBN_EDITDONE for the cell being edited, with the edit window's text in the library's own
// text buffer (lpszText is pointed back at it first). The text is asked for with room for 249
// characters; an edit window that copies nothing then leaves the buffer as it was. False when
// the grid did not survive the parent's handling.
bool SendEditDone(const TABLEREC& rec, TBNOTIFY& nb, HWND edit);

} // namespace gr1620::edit
