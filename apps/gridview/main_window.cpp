#include "gridview/main_window.h"

#include "gridview/grid_notifications.h"
#include "gridview/status_line.h"

namespace gridview {
namespace {

constexpr char kClassName[] = "GridViewMain";
constexpr int16_t kDropGridWidth = 170;
constexpr int16_t kGap = 4;
constexpr int16_t kCacheKB = 16; // room for two screens of answers
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL;

// The one App of the program, for the main window's procedure.
App* g_app = nullptr;

HWND CreateGrid(const App& app, HWND parent, WORD id, DWORD style)
{
    return CreateWindow(gr1620::kTableClassName, "", style, 0, 0, 0, 0, parent,
                        WordToHandle<HMENU>(id), app.instance, LPVOID(0));
}

void SetUpTableGrid(App& app)
{
    const HWND grid = app.table_grid;
    SendMessage(grid, WM_SETFONT, HandleToWord(app.font), FALSE);
    SendMessage(grid, TBM_SETCOLCOUNT, static_cast<WPARAM>(app.table.ColumnCount()), 0);
    for (int16_t col = 0; col < app.table.ColumnCount(); ++col)
        SendMessage(grid, TBM_SETCOLWIDTHCHARS, static_cast<WPARAM>(col),
                    app.table.ColumnAt(col).chars);
    SendMessage(grid, TBM_SETHORZLINES, 1, 0);
    // A model that finds its rows as the view reaches them starts with one; the rest arrive
    // through TBN_PASTEND as the grid paints and moves.
    const int32_t rows =
        app.table.Model().AllKnown() ? app.table.Model().KnownRows() : app.table.Model().Reach(1);
    SendMessage(grid, TBM_SETROWCOUNT, 0, rows);
    app.grid.start_cache(grid, kCacheKB);
}

void SetUpDropGrid(const App& app)
{
    SendMessage(app.drop_grid, WM_SETFONT, HandleToWord(app.font), FALSE);
    SendMessage(app.drop_grid, TBM_SETCOLCOUNT, 1, 0);
    SendMessage(app.drop_grid, TBM_SETCOLWIDTH, 0, kDropGridWidth);
    SendMessage(app.drop_grid, TBM_SETHORZLINES, 1, 0);
}

LRESULT OnCreate(HWND hwnd)
{
    App& app = *g_app;
    app.main = hwnd;
    app.table_grid = CreateGrid(app, hwnd, kTableGridId, kGridStyle | WS_HSCROLL);
    app.drop_grid = CreateGrid(app, hwnd, kDropGridId, kGridStyle);
    if (!IsWindow(app.table_grid) || !IsWindow(app.drop_grid))
        return -1;
    app.notify =
        win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(app.table_grid, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    SetUpTableGrid(app);
    SetUpDropGrid(app);
    return 0;
}

// The drop grid keeps its width at the right; the table grid takes the rest; both stand on the
// status line. The grids make their heights whole rows.
LRESULT OnSize(int16_t width, int16_t height)
{
    const App& app = *g_app;
    const auto grids_height = static_cast<int16_t>(height - kStatusLineHeight - kGap);
    const auto drop_x =
        static_cast<int16_t>(width - kDropGridWidth - GetSystemMetrics(SM_CXVSCROLL));
    SetWindowPos(app.table_grid, HWND{}, 0, 0, static_cast<int16_t>(drop_x - kGap), grids_height,
                 SWP_NOZORDER);
    SetWindowPos(app.drop_grid, HWND{}, drop_x, 0, static_cast<int16_t>(width - drop_x),
                 grids_height, SWP_NOZORDER);
    return 0;
}

LRESULT OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    PaintStatusLine(*g_app, hdc, StatusLineRect(hwnd));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT OnSetFocus()
{
    SetFocus(g_app->table_grid);
    return 0;
}

LRESULT OnShowFileProblem(HWND hwnd)
{
    const std::string text = g_app->csv_path + ", " + g_app->file_problem +
                             " The record is shown as far as it could be read.";
    MessageBox(hwnd, text.c_str(), "GridView", MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

LRESULT OnDestroy()
{
    PostQuitMessage(0);
    return 0;
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_SIZE:
        return OnSize(SignedWord(LOWORD(AsDword(lParam))), SignedWord(HIWORD(AsDword(lParam))));
    case WM_PAINT: return OnPaint(hwnd);
    case WM_SETFOCUS: return OnSetFocus();
    case WM_COMMAND: return OnGridCommand(*g_app, wParam, lParam);
    case kShowFileProblem: return OnShowFileProblem(hwnd);
    case WM_DESTROY: return OnDestroy();
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

bool RegisterMainWindow(App& app)
{
    if (app.grid.init_table(app.instance) != 1)
        return false;
    WNDCLASS wc{};
    if (GetClassInfo(app.instance, kClassName, &wc))
        return true; // registered by an earlier session of the same instance
    wc.lpfnWndProc = MainProc;
    wc.hInstance = app.instance;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    wc.hbrBackground = WordToHandle<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return RegisterClass(&wc) != 0;
}

HWND CreateMainWindow(App& app)
{
    g_app = &app;
    const std::string title =
        "GridView - " + (app.csv ? app.csv_path : Grouped(app.table.Model().KnownRows()) + " rows");
    const HWND hwnd =
        CreateWindow(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                     GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), HWND{}, HMENU{},
                     app.instance, LPVOID(0));
    if (IsWindow(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

} // namespace gridview
