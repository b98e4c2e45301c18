/*
 * Makes the five grid windows, links the heading bars to the grids they serve, and shares out the
 * main window's client area among them. CreateGrids has to succeed first, because PlaceGrids sends
 * messages to the table grid to measure its row height and the width of a row number. The windows
 * are created with no size and get their places from PlaceGrids, which can run again for a new
 * client size.
 */
#include "gridview/grid_layout.h"

#include "gridview/editing.h"
#include "gridview/status_line.h"

#include <string>

namespace gridview {
namespace {

constexpr int16_t kDropGridWidth = 150;
constexpr int16_t kGap = 4;
constexpr int16_t kCacheKB = 16; // room for two screens of answers
constexpr int16_t kHeadingPadding = 6;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD kBar = kChild | TBS_HEADING | TBS_BUTTONFACE;

HWND CreateGrid(const App& app, WORD id, DWORD style)
{
    // For a child window the menu argument is its id; it comes back as the WM_COMMAND wParam by
    // which OnGridCommand tells the grids apart.
    const HWND hwnd = CreateWindow(gr1620::kTableClassName, "", style, 0, 0, 0, 0, app.main,
                                   WordToHandle<HMENU>(id), app.instance, LPVOID(0));
    SendMessage(hwnd, WM_SETFONT, HandleToWord(app.font), FALSE);
    return hwnd;
}

void SetUpTableGrid(const App& app)
{
    const HWND grid = app.table_grid;
    SendMessage(grid, TBM_LINKHEADING, 0, HandleToWord(app.column_bar));
    SendMessage(grid, TBM_LINKHEADING, 1, HandleToWord(app.row_bar));
    SendMessage(grid, TBM_ENABLECOLRESIZE, 1, 0);
    SendMessage(grid, TBM_SETCOLCOUNT, static_cast<WPARAM>(app.table.ColumnCount()), 0);
    for (int16_t col = 0; col < app.table.ColumnCount(); ++col)
        SendMessage(grid, TBM_SETCOLWIDTHCHARS, static_cast<WPARAM>(col),
                    app.table.ColumnAt(col).chars);
    SendMessage(grid, TBM_SETHORZLINES, 1, 0);
    // A model that finds its rows as the view reaches them starts with one; the rest arrive
    // through TBN_PASTEND as the grid paints and moves.
    TableModel& model = app.table.Model();
    SendMessage(grid, TBM_SETROWCOUNT, 0, model.AllKnown() ? model.KnownRows() : model.Reach(1));
    app.grid.start_cache(grid, kCacheKB);
    SetUpEditing(app);
}

void SetUpDropGrid(const App& app)
{
    SendMessage(app.drop_grid, TBM_LINKHEADING, 0, HandleToWord(app.drop_bar));
    SendMessage(app.drop_grid, TBM_SETCOLCOUNT, 1, 0);
    SendMessage(app.drop_grid, TBM_SETCOLWIDTH, 0, kDropGridWidth);
    SendMessage(app.drop_grid, TBM_SETHORZLINES, 1, 0);
    // Rows dragged from the table, and files from the shell.
    SendMessage(app.drop_grid, TBM_SETACCEPTDROPS, 1, 0);
    DragAcceptFiles(app.drop_grid, TRUE);
}

// Wide enough for the largest row number in the grid's font; a file's rows are not all known,
// so it gets room for a hundred million.
int16_t RowBarWidth(const App& app)
{
    const TableModel& model = app.table.Model();
    const std::size_t digits =
        model.AllKnown() ? std::to_string(model.KnownRows()).size() : std::size_t{9};
    // One digit per place, measured by the grid itself: 1234 known rows are measured as 8888. The
    // scratch copy has to last only until SendMessage returns.
    const LPCSTR widest = app.strings.Scratch(std::string(digits, '8'));
    const LRESULT width =
        SendMessage(app.table_grid, TBM_GETTEXTWIDTH, 0, AsLong(widest.Address()));
    return static_cast<int16_t>(width + 3 * kHeadingPadding);
}

// The whole window's height, borders and scroll bar included; the screen position cancels out in
// the difference.
int16_t Height(HWND hwnd)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return static_cast<int16_t>(rc.bottom - rc.top);
}

} // namespace

bool CreateGrids(App& app)
{
    app.column_bar = CreateGrid(app, kColumnBarId, kBar);
    app.row_bar = CreateGrid(app, kRowBarId, kBar | TBS_ROWHEADING);
    app.table_grid = CreateGrid(app, kTableGridId, kChild | WS_VSCROLL | WS_HSCROLL);
    app.drop_bar = CreateGrid(app, kDropBarId, kBar);
    app.drop_grid = CreateGrid(app, kDropGridId, kChild | WS_VSCROLL);
    // A failure is found before any set-up message is sent. Windows already made are children of
    // app.main and go when it is destroyed.
    for (const HWND hwnd :
         {app.column_bar, app.row_bar, app.table_grid, app.drop_bar, app.drop_grid}) {
        if (!IsWindow(hwnd))
            return false;
    }
    // Taken ahead of the set-up messages, because OnGridCommand reads the notifications of all
    // five ids through app.notify.
    app.notify =
        win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(app.table_grid, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    SetUpTableGrid(app);
    SetUpDropGrid(app);
    return true;
}

void PlaceGrids(const App& app, int16_t width, int16_t height)
{
    const auto heading =
        static_cast<int16_t>(SendMessage(app.table_grid, TBM_GETROWHEIGHT, 0, 0) + kHeadingPadding);
    const int16_t row_bar = RowBarWidth(app);
    const auto left = static_cast<int16_t>(row_bar - 1);
    const auto top = static_cast<int16_t>(heading - 1);
    const auto drop_x =
        static_cast<int16_t>(width - kDropGridWidth - GetSystemMetrics(SM_CXVSCROLL));
    // With a width of 800, a row bar of 60 and a scroll bar of 16, left is 59, drop_x 634 and
    // table_width 571: the table ends at 630, kGap short of the drop grid, which gets 166.
    const auto table_width = static_cast<int16_t>(drop_x - kGap - left);
    const auto grids_height = static_cast<int16_t>(height - kStatusLineHeight - kGap - top);
    const auto drop_width = static_cast<int16_t>(width - drop_x);

    // The table grid goes first, since the row bar's height is read back from its window below.
    // SWP_NOZORDER makes the null window argument count for nothing.
    SetWindowPos(app.table_grid, HWND{}, left, top, table_width, grids_height, SWP_NOZORDER);
    SetWindowPos(app.column_bar, HWND{}, left, 0, table_width, heading, SWP_NOZORDER);
    // The row bar ends where the table's rows do, on its horizontal scroll bar.
    const auto rows_height =
        static_cast<int16_t>(Height(app.table_grid) - GetSystemMetrics(SM_CYHSCROLL) + 1);
    SetWindowPos(app.row_bar, HWND{}, 0, top, row_bar, rows_height, SWP_NOZORDER);
    SetWindowPos(app.drop_grid, HWND{}, drop_x, top, drop_width, grids_height, SWP_NOZORDER);
    SetWindowPos(app.drop_bar, HWND{}, drop_x, 0, drop_width, heading, SWP_NOZORDER);
}

} // namespace gridview
