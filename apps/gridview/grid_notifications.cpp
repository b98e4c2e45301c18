#include "gridview/grid_notifications.h"

#include "gridview/main_window.h"
#include "gridview/status_line.h"

namespace gridview {
namespace {

const char* GridName(WORD id)
{
    switch (id) {
    case kTableGridId: return "table";
    case kColumnBarId: return "cols";
    case kRowBarId: return "rows";
    case kDropGridId: return "drop";
    default: return "dhead";
    }
}

void OnTableCell(App& app, TBNOTIFY& nb)
{
    // A cell the cache filled in has its stored answer already.
    if (nb.lData == 1)
        return;
    const int16_t col = nb.nCol;
    const int32_t row = nb.lRow;
    if (col < 0 || col >= app.table.ColumnCount() || row < 0 ||
        row >= app.table.Model().KnownRows()) {
        SetCellText(nb, "");
        return;
    }
    AnswerCell(nb, app.table.ColumnAt(col).kind, app.table.Value(col, row),
               app.table.IsEdited(col, row), app.cells);
}

void OnHeading(const App& app, WORD id, TBNOTIFY& nb)
{
    const int16_t col = nb.nCol;
    if (id == kRowBarId)
        SetCellText(nb, std::to_string(int64_t{nb.lRow} + 1));
    else if (id == kDropBarId)
        SetCellText(nb, "Dropped here");
    else if (col >= 0 && col < app.table.ColumnCount())
        SetCellText(nb, app.table.ColumnAt(col).title);
}

void OnDropCell(const App& app, TBNOTIFY& nb)
{
    const int32_t row = nb.lRow;
    const bool listed = row >= 0 && static_cast<std::size_t>(row) < app.dropped.size();
    SetCellText(nb, listed ? app.dropped[static_cast<std::size_t>(row)] : std::string());
}

// The grid went, or looked, past its last row: the model is asked for as many more as that
// took, and the grid grows by the rows it found.
void OnPastEnd(const App& app, const TBNOTIFY& nb)
{
    const int32_t count = nb.lData;
    const int32_t wanted = count > INT32_MAX - nb.wData ? INT32_MAX : count + nb.wData;
    const int32_t known = app.table.Model().Reach(wanted);
    if (known > count)
        SendMessage(app.table_grid, TBM_ADDROWS, 0, known - count);
}

void OnTableNotification(App& app, WORD code, TBNOTIFY& nb)
{
    switch (code) {
    case TBN_GETCELL: OnTableCell(app, nb); break;
    case TBN_PASTEND: OnPastEnd(app, nb); break;
    case TBN_CELLCHANGED: InvalidateStatusLine(app); break;
    default: break;
    }
}

} // namespace

LRESULT OnGridCommand(App& app, WPARAM id, LPARAM lParam)
{
    if (id != kTableGridId && id != kColumnBarId && id != kRowBarId && id != kDropGridId &&
        id != kDropBarId)
        return 0;
    const WORD code = HIWORD(AsDword(lParam));
    TBNOTIFY& nb = *app.notify;
    if (app.log)
        app.log->Record(GridName(id), code, nb);
    if (id == kTableGridId)
        OnTableNotification(app, code, nb);
    else if (code == TBN_GETCELL && id == kDropGridId)
        OnDropCell(app, nb);
    else if (code == TBN_GETCELL)
        OnHeading(app, id, nb);
    // A message box now would run its modal loop in the middle of the grid's paint.
    if (app.csv) {
        if (std::optional<std::string> problem = app.csv->TakeProblem()) {
            app.file_problem = std::move(*problem);
            PostMessage(app.main, kShowFileProblem, 0, 0);
        }
    }
    return 0;
}

} // namespace gridview
