// The main window's children: the table grid with its column-heading and row-heading bars, the
// drop grid with its heading bar, how they are set up, and where they go.
//
//   +---+---------------------------+  +-------------+
//   |   | column bar                |  | drop bar    |
//   +---+---------------------------+  +-------------+
//   |row| table grid               ^|  | drop grid  ^|
//   |bar|                          v|  |            v|
//   |   |<------------------------->|  |             |
//   +---+---------------------------+  +-------------+
//   status line
//
// Neighbours share their border line, so a bar's headings line up with the table's cells.
#pragma once

#include "gridview/app.h"

namespace gridview {

// Creates the grids and bars, links them and sets them up; false when one cannot be made.
bool CreateGrids(App& app);
// Lays them out over a main window client area of this size.
void PlaceGrids(const App& app, int16_t width, int16_t height);

} // namespace gridview
