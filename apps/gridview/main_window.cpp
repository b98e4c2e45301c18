/*
 * Routes the main window's messages to small handlers that share one App through a file-level
 * pointer, since a window procedure is passed no object of the program's own. RegisterMainWindow
 * comes first, because CreateMainWindow needs the class it registers. The grids are built inside
 * WM_CREATE, so they exist before the first size, focus or paint message that uses them.
 */
#include "gridview/main_window.h"

#include "gridview/grid_layout.h"
#include "gridview/grid_notifications.h"
#include "gridview/status_line.h"

namespace gridview {
namespace {

constexpr char kClassName[] = "GridViewMain";

// The one App of the program, for the main window's procedure.
App* g_app = nullptr;

LRESULT OnCreate(HWND hwnd)
{
    g_app->main = hwnd;
    // A result of -1 from WM_CREATE makes CreateWindow destroy the window and return null, which
    // is how a failure of the grids reaches Session::Start.
    return CreateGrids(*g_app) ? 0 : -1;
}

LRESULT OnSize(int16_t width, int16_t height)
{
    PlaceGrids(*g_app, width, height);
    return 0;
}

LRESULT OnPaint(HWND hwnd)
{
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    PaintStatusLine(*g_app, hdc, StatusLineRect(hwnd));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT OnSetFocus()
{
    // The frame takes no keys itself, so focus goes straight on to the table grid.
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
    // A class name can be registered once per instance, so a second session must find the class
    // here instead of failing in RegisterClass.
    if (GetClassInfo(app.instance, kClassName, &wc))
        return true; // registered by an earlier session of the same instance
    wc.lpfnWndProc = MainProc;
    wc.hInstance = app.instance;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one, so that colour 0 is not taken
    // for a null brush.
    wc.hbrBackground = WordToHandle<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return RegisterClass(&wc) != 0;
}

HWND CreateMainWindow(App& app)
{
    // Set before CreateWindow, because WM_CREATE arrives inside that call and OnCreate already
    // writes through the pointer.
    g_app = &app;
    const std::string title =
        "GridView - " + (app.csv ? app.csv_path : Grouped(app.table.Model().KnownRows()) + " rows");
    const HWND hwnd =
        CreateWindow(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                     GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), HWND{}, HMENU{},
                     app.instance, LPVOID(0));
    if (IsWindow(hwnd))
        ShowWindow(hwnd, SW_SHOWMAXIMIZED); // and it follows the desktop when a display resizes it
    return hwnd;
}

} // namespace gridview
