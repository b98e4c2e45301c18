// TB_SETEDITCLASS and TB_SETEDITCLASSEX: the grid's edit window replaced by one of another
// class, which keeps to the protocol of cell_edit.h (the standard "EDIT" class does, without exit
// keys, mask or prompt).
//
// The old window is destroyed before the new one is made. When the new one cannot be made,
// hwndEdit is 0: the grid has no usable edit window until a later replacement succeeds, and
// the edit functions neither start an edit nor touch the destroyed window's handle, which
// Windows may give to another window.
#include "gr1620/core/far_text.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/edit_window.h"

#include "win16/user.h"

#include <string>

int16_t TB_SETEDITCLASSEX(HWND hwndGrid, LPCSTR lpszClass, DWORD dwStyle)
{
    using namespace gr1620;
    TABLEREC* rec = core::GridRecord(hwndGrid);
    if (!rec)
        return 0;
    TB_ENDEDIT(hwndGrid);
    if (!core::IsLive(hwndGrid, *rec))
        return 0;
    const HWND old = edit::UsableEditWindow(*rec);
    rec->hwndEdit = HWND{};
    if (!IsNullHandle(old)) {
        DestroyWindow(old);
        if (!core::IsLive(hwndGrid, *rec))
            return 0;
    }
    // Kept while the window is made: the class name may lie in memory the parent changes when
    // the grid's hook shows it the creation's messages.
    const std::string class_name(core::FarStringInSegment(lpszClass).value_or(""));
    const HWND made = edit::MakeEditWindow(hwndGrid, class_name.c_str(), dwStyle);
    if (IsNullHandle(made)) {
        MessageBox(hwndGrid, "New Edit Class Not Found!", "Msg", MB_OK);
        return 0;
    }
    if (!core::IsLive(hwndGrid, *rec))
        return 0;
    rec->hwndEdit = made;
    return 1;
}

int16_t TB_SETEDITCLASS(HWND hwndGrid, LPCSTR lpszClass)
{
    return TB_SETEDITCLASSEX(hwndGrid, lpszClass, WS_CHILD | gr1620::edit::kEditWindowStyles);
}
