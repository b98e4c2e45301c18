// The class "TAV_Edit" and its window procedure, which only routes.
//
//   WM_NCCREATE, WM_CREATE, WM_NCDESTROY, WM_SETFONT    edit_create.cpp
//   WM_SETTEXT, WM_GETTEXT, TEM_SETPROMPT, TEM_GETPROMPT,
//   TEM_SETMASK, TEM_GETMASK                            edit_text.cpp (the mask: mask.cpp)
//   WM_SETFOCUS, WM_KILLFOCUS                           edit_focus.cpp
//   WM_PAINT, TEM_SETMARGIN, TEM_SETTEXTCOLOR,
//   TEM_SETBKCOLOR                                      edit_paint.cpp
//   WM_GETDLGCODE, WM_KEYDOWN, WM_CHAR, TEM_GETEXITKEY  edit_keys.cpp
//   WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN,
//   WM_LBUTTONUP, WM_MOUSEACTIVATE                      edit_mouse.cpp
// Everything else goes to DefWindowProc: WM_GETTEXTLENGTH thus reports the window's own title,
// which stays empty, and a double click's second press (WM_LBUTTONDBLCLK) neither moves the
// caret nor selects. Messages that find no record (before WM_NCCREATE, after a refused
// creation, after WM_NCDESTROY) go there too.
#include "gr1620/edit/edit_class.h"

#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_record.h"

#include "win16/user.h"

namespace gr1620::edit {

ATOM RegisterEditClass(HINSTANCE instance)
{
    WNDCLASS wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = EditWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = kEditWindowExtra;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // No background brush: painting fills the whole client area.
    wc.lpszClassName = kEditClassName;
    return RegisterClass(&wc);
}

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
        return OnNcCreate(hwnd);
    EDITREC* found = EditRecordOf(hwnd);
    if (!found)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    EDITREC& rec = *found;

    switch (msg) {
    case WM_CREATE: return OnCreate(rec, hwnd);
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    case WM_SETFONT: return OnSetFont(rec, hwnd, wParam);
    case WM_SETTEXT: return OnSetText(rec, hwnd, lParam);
    case WM_GETTEXT: return CopyOut(rec.szText, wParam, lParam);
    case WM_SETFOCUS: return OnSetFocus(rec, hwnd);
    case WM_KILLFOCUS: return OnKillFocus(rec, hwnd);
    case WM_PAINT: return OnPaint(rec, hwnd);
    case WM_GETDLGCODE: return OnGetDlgCode(rec, wParam);
    case WM_KEYDOWN: return OnKeyDown(rec, hwnd, wParam, lParam);
    case WM_CHAR: return OnChar(rec, hwnd, wParam);
    case WM_SETCURSOR: return OnSetCursor();
    case WM_MOUSEMOVE: return OnMouseMove(rec, hwnd, lParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(rec, hwnd);
    case WM_LBUTTONUP: return OnLButtonUp(rec);
    case WM_MOUSEACTIVATE: return OnMouseActivate(rec, hwnd);
    case TEM_SETPROMPT: return OnSetPrompt(rec, hwnd, lParam);
    case TEM_GETPROMPT: return CopyOut(rec.szPrompt, wParam, lParam);
    case TEM_GETMASK: return CopyOut(rec.szMask, wParam, lParam);
    case TEM_SETMASK: return OnSetMask(rec, hwnd, lParam);
    case TEM_GETEXITKEY: return OnGetExitKey(rec);
    case TEM_SETMARGIN: return OnSetMargin(rec, wParam);
    case TEM_SETTEXTCOLOR: return OnSetTextColor(rec, lParam);
    case TEM_SETBKCOLOR: return OnSetBkColor(rec, lParam);
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace gr1620::edit
