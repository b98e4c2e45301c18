// In-cell editing of the table: the grid's edit window laid over a cell, steered by its exit
// keys, and the edited values kept by gridview (table.h) and shown afterwards.
//
//   start      a character typed on an editable cell (it replaces the cell's text), or a double
//              click on one (the text to edit, all of it selected)
//   Return     ends the edit and keeps the text
//   Escape     ends the edit and throws the text away
//   Up, Down   keeps the text and goes on editing the cell above or below
//   Tab        keeps the text and goes on in the next editable cell to the right (Shift+Tab:
//              to the left); none there ends the edit
//   elsewhere  a click anywhere else ends the edit and keeps the text
//
// A text that is no value of its column (a date of the 31st of February) is not kept: the cell
// keeps its value, and the status line says why.
#pragma once

#include "gridview/app.h"

namespace gridview {

// The edit window of the table selects its whole text when it gets the focus, so that a typed
// character replaces the text; called once the table grid exists.
void SetUpEditing(const App& app);

void OnTypedInCell(App& app, int16_t col, int32_t row, char typed);
void OnCellDoubleClick(App& app, int16_t col, int32_t row);
void OnEditExit(App& app, int16_t exit_key, int16_t col, int32_t row);
void OnEditDone(App& app, const TBNOTIFY& nb);

} // namespace gridview
