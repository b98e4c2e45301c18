/*
 * Turns the key codes the table grid reports into moves, cell edits and commands. Negative codes
 * are matched as virtual keys; a positive one is a character, which toggles a check box if it is a
 * space over one and otherwise goes to the cell editor.
 */
#include "gridview/table_keys.h"

#include "gridview/best_fit.h"
#include "gridview/editing.h"
#include "gridview/save_copy.h"
#include "gridview/status_line.h"

#include <limits>

namespace gridview {
namespace {

void GoToRow(const App& app, int32_t row)
{
    SendMessage(app.table_grid, TBM_SETCURROW, 0, row);
}

void GoToLastRow(const App& app)
{
    const int32_t count = SendMessage(app.table_grid, TBM_GETROWCOUNT, 0, 0);
    const int32_t known = app.table.Model().Reach(std::numeric_limits<int32_t>::max());
    // The grid must have the newly found rows before the current row can move to one of them: with
    // 500 rows in the grid and 1200 known, 700 are added and row 1199 becomes current.
    if (known > count)
        SendMessage(app.table_grid, TBM_ADDROWS, 0, known - count);
    GoToRow(app, known - 1);
    InvalidateStatusLine(app);
}

bool IsCheckBox(const App& app, int16_t col)
{
    return col >= 0 && col < app.table.ColumnCount() &&
           app.table.ColumnAt(col).kind == ColumnKind::CheckBox;
}

void ToggleCheckBox(App& app, int16_t col, int32_t row)
{
    if (row < 0)
        return;
    app.table.Store(col, row, app.table.Value(col, row) == "1" ? "0" : "1");
    RepaintCell(app, col, row);
}

} // namespace

void RepaintCell(const App& app, int16_t col, int32_t row)
{
    // The cache comes first, or the repaint could be served the old value.
    app.grid.refresh_cache(app.table_grid);
    SendMessage(app.table_grid, TBM_REDRAWCELL, static_cast<WPARAM>(col), row);
    InvalidateStatusLine(app);
}

void OnTableKey(App& app, int16_t key, int16_t col, int32_t row)
{
    switch (key) {
    case -VK_HOME: GoToRow(app, 0); break;
    case -VK_END: GoToLastRow(app); break;
    case -VK_F2: SaveEditsToNewFile(app); break;
    case -VK_F3: BestFitVisibleRows(app); break;
    default:
        if (key == ' ' && IsCheckBox(app, col))
            ToggleCheckBox(app, col, row);
        else if (key > 0)
            OnTypedInCell(app, col, row, static_cast<char>(key));
        break;
    }
}

} // namespace gridview
