// The keys the table grid passes on (TBN_KEY) that gridview gives a meaning:
//
//   Home, End   the first row, the last row (a file is indexed to its end first)
//   Space       toggles a check box
//   characters  start an edit of the cell (editing.h)
//   F2          saves the edits of a file to a new file
//   F3          best fit of the visible rows
#pragma once

#include "gridview/app.h"

namespace gridview {

// wData of TBN_KEY: a typed character, or minus a virtual key.
void OnTableKey(App& app, int16_t key, int16_t col, int32_t row);

// Shows a cell's new value: the cache forgets its answers, and the cell is painted again.
void RepaintCell(const App& app, int16_t col, int32_t row);

} // namespace gridview
