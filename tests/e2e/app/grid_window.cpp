/*
 * Hosts a grid control, loaded from a library at run time, in a main window that supplies its cell
 * texts. The library must be loaded and initialised before the window is created, because
 * WM_CREATE already makes the grid. From then on the grid reports through WM_COMMAND, with the
 * details in a notification block shared by all the handlers: they fill in cell texts, start and
 * end edits, and keep what the user typed. The state is global, so there is one grid window at a
 * time.
 */
#include "grid_window.h"

#include "main_window.h"

#include "win16/module.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace e2e {
namespace {

constexpr char kClassName[] = "E2eGrid";
constexpr WORD kGridId = 1;
constexpr int16_t kColumns = 3;
constexpr int32_t kRows = 100;
constexpr int16_t kColWidth = 90;
// Free text of up to twelve printable characters: an empty mask would let nothing be typed.
constexpr char kEditMask[] = "aaaaaaaaaaaa";

// The three function pointers below point into this library, so they hold only from LoadGrid until
// EndGridWindow frees it.
HINSTANCE g_library;
decltype(&TB_INITTABLE) g_init_table;
decltype(&TB_STARTEDIT) g_start_edit;
decltype(&TB_ENDEDIT) g_end_edit;

HWND g_grid;
win16::FarPtr<TBNOTIFY> g_block;
// The texts the user gave cells, by (row, column); the other cells show their names.
std::map<std::pair<int32_t, int16_t>, std::string> g_edited;

template <class F> bool Find(const char* name, F* out)
{
    *out = reinterpret_cast<F>(GetProcAddress(g_library, name));
    return *out != nullptr;
}

bool LoadGrid(HINSTANCE app)
{
    g_library = LoadLibrary("GR1620.DLL");
    // LoadLibrary reports failure as a value below HINSTANCE_ERROR, not only as null.
    if (HandleToWord(g_library) < HINSTANCE_ERROR)
        return false;
    // The chain stops at the first name not found, so the table is initialised only when all three
    // functions are there.
    return Find("TB_INITTABLE", &g_init_table) && Find("TB_STARTEDIT", &g_start_edit) &&
           Find("TB_ENDEDIT", &g_end_edit) && g_init_table(app) == 1;
}

// A far copy of `text` in the application's data segment, for the grid to read.
LPCSTR FarText(HINSTANCE app, const char* name, const char* text)
{
    // The extra byte is for the ending zero, which lstrcpy writes too.
    const auto size = static_cast<WORD>(std::strlen(text) + 1);
    const LPSTR buffer = win16::InstanceBuffer<char>(app, name, size);
    lstrcpy(buffer, text);
    return LPCSTR(buffer.Address());
}

void OnGetCell(TBNOTIFY& nb)
{
    const int32_t row = nb.lRow;
    const int16_t col = nb.nCol;
    // find, unlike operator[], adds no entry for a cell that was never edited. Such a cell shows
    // its name: row 4, column 2 gives "R4C2".
    const auto edited = g_edited.find({row, col});
    if (edited != g_edited.end())
        lstrcpy(nb.lpszText, edited->second.c_str());
    else
        wsprintf(nb.lpszText, "R%ldC%d", static_cast<long>(row), col);
}

void OnKey(HWND hwnd, const TBNOTIFY& nb)
{
    // Copied out of the block before the edit starts, since the grid uses the same block for its
    // other notifications.
    const int16_t key = nb.wData;
    if (key <= 0) // a virtual key, not a character
        return;
    const auto app = WordToHandle<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
    const LPCSTR none = FarText(app, "e2e none", "");
    g_start_edit(g_grid, none, FarText(app, "e2e mask", kEditMask), none, static_cast<UINT>(key));
}

void OnEditDone(const TBNOTIFY& nb)
{
    const int32_t row = nb.lRow;
    const int16_t col = nb.nCol;
    // A later edit of the same cell replaces the earlier text. An empty text is stored as well, so
    // the cell then shows blank and not its name.
    g_edited[{row, col}] = nb.lpszText.Get(gr1620::kNotifyTextSize, "e2e: edit text");
    // The grid validated itself when the edit window went: the cell is painted again with it.
    InvalidateRect(g_grid, nullptr, FALSE);
}

void OnGridNotification(HWND hwnd, UINT code)
{
    TBNOTIFY& nb = *g_block;
    switch (code) {
    case TBN_GETCELL: OnGetCell(nb); break;
    case TBN_KEY: OnKey(hwnd, nb); break;
    // Leaving the edit only ends it here; the text is taken in at TBN_EDITDONE.
    case TBN_EDITEXIT: g_end_edit(g_grid); break;
    case TBN_EDITDONE: OnEditDone(nb); break;
    default: break;
    }
}

LRESULT OnCreate(HWND hwnd)
{
    const auto app = WordToHandle<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
    g_grid =
        CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                     10, 10, 300, 150, hwnd, WordToHandle<HMENU>(kGridId), app, LPVOID(0));
    // Answering -1 to WM_CREATE makes the creation of the main window fail.
    if (!IsWindow(g_grid))
        return -1;
    // Fetched before the grid has any columns or rows, so that the block is known by the time a
    // cell's text is asked for.
    g_block = win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(g_grid, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    SendMessage(g_grid, TBM_SETCOLCOUNT, kColumns, 0);
    for (int16_t c = 0; c < kColumns; ++c)
        SendMessage(g_grid, TBM_SETCOLWIDTH, static_cast<WPARAM>(c), kColWidth);
    // The row count travels in lParam, while the column count above goes in wParam.
    SendMessage(g_grid, TBM_SETROWCOUNT, 0, kRows);
    return 0;
}

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate(hwnd);
    // Passes the keyboard on to the grid whenever the main window gets it; the grid's TBN_KEY is
    // what starts an edit.
    case WM_SETFOCUS: SetFocus(g_grid); return 0;
    case WM_COMMAND:
        if (wParam == kGridId)
            OnGridNotification(hwnd, HIWORD(AsDword(lParam)));
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

HWND CreateGridWindow(HINSTANCE app)
{
    // Texts from an earlier grid window must not show up in this one.
    g_edited.clear();
    if (!LoadGrid(app))
        return HWND{};
    return CreateMainWindow(app, kClassName, MainProc, "Grid", 340, 210);
}

void EndGridWindow(HINSTANCE app)
{
    // The window must be destroyed by now: a class that still has windows cannot be unregistered.
    UnregisterClass(kClassName, app);
    FreeLibrary(g_library);
}

POINT GridCellPoint(HWND window, int16_t col, int32_t row)
{
    const HWND grid = GetDlgItem(window, kGridId);
    const auto row_height = static_cast<int16_t>(SendMessage(grid, TBM_GETROWHEIGHT, 0, 0));
    // The cell's middle, with row 0 at the top of the client area, so in a scrolled grid row
    // counts from the first row in view. With rows 20 high, column 1, row 2 gives (90 + 45, 40 +
    // 10) = (135, 50), which is then turned into screen coordinates.
    POINT pt{static_cast<int16_t>(col * kColWidth + kColWidth / 2),
             static_cast<int16_t>(row * row_height + row_height / 2)};
    ClientToScreen(grid, &pt);
    return pt;
}

POINT GridDownArrowPoint(HWND window)
{
    // Screen coordinates of the whole grid, border included. With a right edge at 300 and a bar 16
    // wide, x comes to 300 - 1 - 8 = 291.
    RECT rc{};
    GetWindowRect(GetDlgItem(window, kGridId), &rc);
    // Inside the border, in the middle of the arrow's box at the bottom of the bar.
    return {static_cast<int16_t>(rc.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2),
            static_cast<int16_t>(rc.bottom - 1 - GetSystemMetrics(SM_CYVSCROLL) / 2)};
}

} // namespace e2e
