// The end-to-end test's grid application: a main window with a grid of 100 rows in 3 columns
// whose cells read "R12C1" until the user types over them. A character typed on the current
// cell opens an edit there; Return ends it and the cell shows the edited text from then on.
// Written against the public headers only, so that the X11 program and the headless rendering
// of the test are the same application.
#pragma once

#include "gr1620.h"
#include "win16/windows.h"

namespace e2e {

// Loads the grid module for `app`, registers the main window's class and creates the window,
// shown and active, with the focus in the grid; null when the module does not load. The window
// posts WM_QUIT when it is destroyed.
HWND CreateGridWindow(HINSTANCE app);
// Unregisters the class and frees the module once the window is gone.
void EndGridWindow(HINSTANCE app);

// Screen points a user aims at: the middle of a visible cell, and the vertical scroll bar's down
// arrow.
POINT GridCellPoint(HWND window, int16_t col, int32_t row);
POINT GridDownArrowPoint(HWND window);

} // namespace e2e
