// The in-cell edit window: see edit_window.h.
#include "gr1620/edit/edit_window.h"

#include "win16/user.h"

namespace gr1620::edit {

HWND CreateEditWindow(HWND hwndGrid)
{
    const HINSTANCE instance = WordToHandle<HINSTANCE>(GetWindowWord(hwndGrid, GWW_HINSTANCE));
    const HWND edit =
        CreateWindow(kEditClassName, "", WS_CHILD | kEditWindowStyles, 1, 1, 10, 10, hwndGrid,
                     WordToHandle<HMENU>(kEditWindowId), instance, LPVOID(0));
    if (!IsNullHandle(edit))
        ShowWindow(edit, SW_HIDE);
    return edit;
}

} // namespace gr1620::edit
