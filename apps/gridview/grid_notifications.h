// The main window's WM_COMMAND: the notifications of its two grids. Each is written to the log
// first, then answered: cell requests, rows past the end, keys, changes of the current cell.
#pragma once

#include "gridview/app.h"

namespace gridview {

LRESULT OnGridCommand(App& app, WPARAM id, LPARAM lParam);

} // namespace gridview
