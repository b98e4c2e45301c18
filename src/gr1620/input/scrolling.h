// WM_VSCROLL and WM_HSCROLL: the table's own scroll bars move the view (the movers' view mode).
// wParam is the scroll code, the low word of lParam the thumb position; both answer 0.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::input {

// Moves the first visible row; a grid without rows does nothing and sends nothing.
LRESULT OnVScroll(TABLEREC& rec, TBNOTIFY& nb, WPARAM code, LPARAM lParam);
// Moves the first visible column, on a table whose style shows the horizontal bar.
LRESULT OnHScroll(TABLEREC& rec, WPARAM code, LPARAM lParam);

} // namespace gr1620::input
