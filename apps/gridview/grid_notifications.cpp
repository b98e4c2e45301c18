#include "gridview/grid_notifications.h"

#include "gridview/drag_rows.h"
#include "gridview/drop_list.h"
#include "gridview/editing.h"
#include "gridview/main_window.h"
#include "gridview/status_line.h"
#include "gridview/table_keys.h"

namespace gridview {
namespace {

constexpr COLORREF kChosenBack = RGB(200, 216, 255);

// The grid's name in the log; null for a window that is none of gridview's grids.
const char* GridName(WORD id)
{
    switch (id) {
    case kTableGridId: return "table";
    case kColumnBarId: return "cols";
    case kRowBarId: return "rows";
    case kDropGridId: return "drop";
    case kDropBarId: return "dhead";
    default: return nullptr;
    }
}

void OnTableCell(App& app, TBNOTIFY& nb)
{
    const int16_t col = nb.nCol;
    const int32_t row = nb.lRow;
    // The choice is shown over any answer, the cache's too; the cache forgets its answers when
    // the choice changes.
    if (nb.wData == 0 && IsChosen(app, row))
        nb.rgbCellBack = kChosenBack;
    // A cell the cache filled in has its stored answer already.
    if (nb.lData == 1)
        return;
    if (col < 0 || col >= app.table.ColumnCount() || row < 0 ||
        row >= app.table.Model().KnownRows()) {
        SetCellText(nb, "");
        return;
    }
    AnswerCell(nb, app.table.ColumnAt(col).kind, app.table.Value(col, row),
               app.table.IsEdited(col, row), app.cells);
    if (nb.wData == 0 && IsChosen(app, row))
        nb.rgbCellBack = kChosenBack;
}

void OnHeading(const App& app, WORD id, TBNOTIFY& nb)
{
    const int16_t col = nb.nCol;
    if (id == kRowBarId) {
        SetCellText(nb, std::to_string(int64_t{nb.lRow} + 1));
        if (IsChosen(app, nb.lRow))
            nb.wCellFlags = gr1620::kCellSunken;
    } else if (id == kDropBarId)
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
    case TBN_KEY: OnTableKey(app, nb.wData, nb.nCol, nb.lRow); break;
    case TBN_LDBLCLK: OnCellDoubleClick(app, nb.nCol, nb.lRow); break;
    case TBN_EDITEXIT: OnEditExit(app, nb.wData, nb.nCol, nb.lRow); break;
    case TBN_EDITDONE: OnEditDone(app, nb); break;
    default: break;
    }
}

void OnRowBarNotification(App& app, WORD code, TBNOTIFY& nb)
{
    if (code == TBN_GETCELL)
        OnHeading(app, kRowBarId, nb);
    else if (code == TBN_LBUTTON && nb.lData == 1)
        OnRowHeadingPress(app, nb.lRow, nb.wData);
}

void OnDropGridNotification(App& app, WORD code, TBNOTIFY& nb)
{
    if (code == TBN_GETCELL)
        OnDropCell(app, nb);
    else if (code == TBN_DROP)
        OnDrop(app, nb);
}

// A message box now would run its modal loop in the middle of the grid's paint: the file's
// problem is shown once the queue comes back to the main window.
void PostFileProblem(App& app)
{
    if (!app.csv)
        return;
    if (std::optional<std::string> problem = app.csv->TakeProblem()) {
        app.file_problem = std::move(*problem);
        PostMessage(app.main, kShowFileProblem, 0, 0);
    }
}

} // namespace

LRESULT OnGridCommand(App& app, WPARAM id, LPARAM lParam)
{
    const char* grid = GridName(id);
    if (!grid)
        return 0;
    const WORD code = HIWORD(AsDword(lParam));
    TBNOTIFY& nb = *app.notify;
    if (app.log)
        app.log->Record(grid, code, nb);
    switch (id) {
    case kTableGridId: OnTableNotification(app, code, nb); break;
    case kRowBarId: OnRowBarNotification(app, code, nb); break;
    case kDropGridId: OnDropGridNotification(app, code, nb); break;
    default:
        if (code == TBN_GETCELL)
            OnHeading(app, static_cast<WORD>(id), nb);
        break;
    }
    PostFileProblem(app);
    return 0;
}

} // namespace gridview
