// The table's in-cell edit window: a hidden child of the table with control id kEditWindowId,
// which cell editing lays over a cell and fills.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::edit {

// The styles every edit window is created with: Return and Tab reach it as exit keys.
constexpr DWORD kEditWindowStyles = TES_WANTRETURN | TES_WANTTAB;

// A hidden window of the class at (1, 1), 10 x 10, child kEditWindowId of the grid, under the
// grid's instance (so that a class the application registered for its instance can serve);
// 0 when the class cannot make one.
HWND MakeEditWindow(HWND hwndGrid, const char* class_name, DWORD style);

// The default edit window: MakeEditWindow of "TAV_Edit" with WS_CHILD and kEditWindowStyles. 0
// when it cannot be created (the class is not registered for that instance, for one), and the
// grid then works without in-cell editing.
HWND CreateEditWindow(HWND hwndGrid);

// The grid's edit window when it can be used: hwndEdit names a window that is the grid's
// child. 0 otherwise: none could be made, a replacement failed (hwndEdit is 0 then), or the
// application wrote something else into the field.
HWND UsableEditWindow(const TABLEREC& rec);

// An edit is in progress exactly while the usable edit window has the keyboard focus.
bool IsEditing(const TABLEREC& rec);

} // namespace gr1620::edit
