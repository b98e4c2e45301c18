// The in-cell edit window: see edit_window.h.
#include "gr1620/edit/edit_window.h"

#include "win16/user.h"

namespace gr1620::edit {

HWND MakeEditWindow(HWND hwndGrid, const char* class_name, DWORD style)
{
    const HINSTANCE instance = WordToHandle<HINSTANCE>(GetWindowWord(hwndGrid, GWW_HINSTANCE));
    // The menu argument serves as the control id only for a child window, so style must include
    // WS_CHILD; nothing here adds it.
    const HWND edit = CreateWindow(class_name, "", style, 1, 1, 10, 10, hwndGrid,
                                   WordToHandle<HMENU>(kEditWindowId), instance, LPVOID(0));
    if (!IsNullHandle(edit))
        ShowWindow(edit, SW_HIDE);
    return edit;
}

HWND CreateEditWindow(HWND hwndGrid)
{
    return MakeEditWindow(hwndGrid, kEditClassName, WS_CHILD | kEditWindowStyles);
}

HWND UsableEditWindow(const TABLEREC& rec)
{
    const HWND edit = rec.hwndEdit;
    // IsWindow runs before GetParent because hwndEdit may be stale or arbitrary.
    if (IsNullHandle(edit) || !IsWindow(edit) || GetParent(edit) != rec.hwndTable)
        return HWND{};
    return edit;
}

bool IsEditing(const TABLEREC& rec)
{
    const HWND edit = UsableEditWindow(rec);
    // GetFocus is null when no window has the focus, which would otherwise match a null edit.
    return !IsNullHandle(edit) && GetFocus() == edit;
}

} // namespace gr1620::edit
