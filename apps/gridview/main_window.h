// The main window: a captioned frame with the table grid, the drop grid to its right and a
// status line at the bottom. Its procedure only routes; the grids' notifications are handled in
// grid_notifications.cpp.
#pragma once

#include "gridview/app.h"

namespace gridview {

// Registers the main window's class and the grid class for the application's instance.
bool RegisterMainWindow(App& app);
// Creates the main window over the whole desktop, with its grids; null when it cannot.
HWND CreateMainWindow(App& app);

// Posted to the main window to show, once the grids are done painting, the problem the CSV file
// reported.
inline constexpr UINT kShowFileProblem = WM_USER + 1;

} // namespace gridview
