#include "gridview/editing.h"

#include "gridview/status_line.h"
#include "gridview/table_keys.h"

#include <optional>
#include <string>

namespace gridview {
namespace {

constexpr DWORD kEditStyle = WS_CHILD | TES_WANTRETURN | TES_WANTTAB | TES_SELECTONFOCUS;

// The edit's rule for a cell: none for a cell of a kind that is not typed, or one past the
// table's rows or columns.
std::optional<EditRule> RuleOf(const App& app, int16_t col, int32_t row)
{
    if (col < 0 || col >= app.table.ColumnCount() || row < 0 ||
        row >= app.table.Model().KnownRows())
        return std::nullopt;
    return EditRuleOf(app.table.ColumnAt(col).kind, app.table.Value(col, row));
}

// Opens the edit on (col, row), or moves a running edit there, with the cell's value. False
// when the cell is not edited by typing.
bool EditCell(App& app, int16_t col, int32_t row, char typed)
{
    const std::optional<EditRule> rule = RuleOf(app, col, row);
    if (!rule)
        return false;
    const LPCSTR mask = app.strings.Keep(rule->mask);
    const LPCSTR prompt = app.strings.Keep(rule->prompt);
    const LPCSTR text = app.strings.Scratch(app.table.Value(col, row));
    app.edit_discarded = false;
    const auto wChar = static_cast<UINT>(static_cast<unsigned char>(typed));
    return app.grid.start_edit_ex(app.table_grid, text, mask, prompt, wChar, col, row) == 1;
}

// The next column that is edited by typing, from `col` in the direction `step`; -1 for none.
int16_t NextEditableColumn(const App& app, int16_t col, int32_t row, int16_t step)
{
    for (auto c = static_cast<int16_t>(col + step); c >= 0 && c < app.table.ColumnCount();
         c = static_cast<int16_t>(c + step)) {
        if (RuleOf(app, c, row))
            return c;
    }
    return -1;
}

void MoveEdit(App& app, int16_t col, int32_t row)
{
    if (!EditCell(app, col, row, 0))
        app.grid.end_edit(app.table_grid);
}

} // namespace

void SetUpEditing(const App& app)
{
    app.grid.set_edit_class_ex(app.table_grid, app.strings.Keep(gr1620::kEditClassName),
                               kEditStyle);
}

void OnTypedInCell(App& app, int16_t col, int32_t row, char typed)
{
    EditCell(app, col, row, typed);
}

void OnCellDoubleClick(App& app, int16_t col, int32_t row)
{
    EditCell(app, col, row, 0);
}

void OnEditExit(App& app, int16_t exit_key, int16_t col, int32_t row)
{
    switch (exit_key) {
    case TEK_ENTER: app.grid.end_edit(app.table_grid); break;
    case TEK_ESCAPE:
        app.edit_discarded = true;
        app.grid.end_edit(app.table_grid);
        break;
    case TEK_UP: MoveEdit(app, col, row - 1); break;
    case TEK_DOWN: MoveEdit(app, col, row + 1); break;
    case TEK_TAB: MoveEdit(app, NextEditableColumn(app, col, row, 1), row); break;
    case TEK_BACKTAB: MoveEdit(app, NextEditableColumn(app, col, row, -1), row); break;
    default: break;
    }
}

void OnEditDone(App& app, const TBNOTIFY& nb)
{
    const int16_t col = nb.nCol;
    const int32_t row = nb.lRow;
    const bool discarded = app.edit_discarded;
    app.edit_discarded = false;
    if (!discarded && RuleOf(app, col, row)) {
        const std::string typed = ReadFarText(nb.lpszText, gr1620::kNotifyTextSize - 1);
        if (std::optional<std::string> value = ValueOfEdit(app.table.ColumnAt(col).kind, typed)) {
            if (*value != app.table.Value(col, row))
                app.table.Store(col, row, std::move(*value));
            app.status_note.clear();
        } else {
            app.status_note = "\"" + typed + "\" is no value of " + app.table.ColumnAt(col).title +
                              ": the cell keeps its value";
            MessageBeep(0);
        }
    }
    RepaintCell(app, col, row);
}

} // namespace gridview
