// The table's in-cell edit window: a hidden child of the table with control id kEditWindowId,
// which cell editing lays over a cell and fills.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::edit {

// The styles every edit window is created with: Return and Tab reach it as exit keys.
constexpr DWORD kEditWindowStyles = TES_WANTRETURN | TES_WANTTAB;

// A hidden "TAV_Edit" window at (1, 1), 10 x 10, child kEditWindowId of the grid, under the grid's
// instance; 0 when it cannot be created (the class is not registered for that instance, for
// one), and the grid then works without in-cell editing.
HWND CreateEditWindow(HWND hwndGrid);

} // namespace gr1620::edit
