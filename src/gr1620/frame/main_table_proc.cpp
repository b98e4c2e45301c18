// MAINTABLEPROC, the one window procedure of the class "TAVGR1620", and the map of the library's
// window procedures.
//
//   MAINTABLEPROC (export 1), by the low word of GWL_STYLE on every message:
//     TBS_HEADING clear                  TableProc                  frame/table_proc.cpp
//     TBS_HEADING                        column-heading procedure   headings/ (not built yet)
//     TBS_HEADING | TBS_ROWHEADING       row-heading procedure      headings/ (not built yet)
//   A table ignores TBS_BUTTONFACE and TBS_ROWHEADING; until the heading procedures exist, both
//   kinds of bar go to DefWindowProc.
//
//   TableProc: the record through window long 4 and the one-entry cache (frame/record.h), the
//   message hook (TBN_HOOK), then the message map:
//     WM_NCCREATE, WM_CREATE                         frame/create.cpp
//     WM_WINDOWPOSCHANGING, WM_SIZE                  frame/size.cpp, input/vertical_range.cpp
//     WM_SETFONT, WM_GETFONT, TBM_GETFONT            frame/font.cpp
//     WM_DESTROY, WM_NCDESTROY                       frame/destroy.cpp
//     WM_COMMAND from the table's children           frame/child_command.cpp
//     WM_USER 'f' 'g' 'h' 'i', TBM_GETNOTIFYBLOCK    messages/queries.cpp
//     WM_PAINT                                       paint/on_paint.cpp
//     TBM_REDRAWROW, TBM_REDRAWCELL                  paint/redraw.cpp
//   Owned by subsystems not built yet, and meanwhile left to DefWindowProc:
//     WM_SETFOCUS, WM_KILLFOCUS, WM_MOUSEACTIVATE, TBM_QUERYDROP, 0x022A, 0x022B, WM_DROPFILES
//                                                    input/ (focus, activation and drops)
//     WM_GETDLGCODE, WM_KEYDOWN, WM_CHAR             input/ (keyboard)
//     WM_TIMER, WM_MOUSEMOVE to WM_RBUTTONUP         input/ (mouse)
//     WM_HSCROLL, WM_VSCROLL                         input/ (scrolling)
//     WM_USER+110 to WM_USER+202                     messages/ (numbers no message names stay
//                                                    with DefWindowProc)
//   Left to DefWindowProc for good: WM_RBUTTONDBLCLK, WM_SETCURSOR, WM_ERASEBKGND and every
//   number the map does not name.
//
//   The edit child: every table has one hidden child window, id kEditWindowId (123), of the
//   class "TAV_Edit" (edit/), made at WM_CREATE (edit/edit_window.cpp) and kept in hwndEdit; 0
//   when it could not be made. Its WM_COMMAND codes come back through the table's WM_COMMAND.
//
//   Library-wide state, the notification block and the focus frame on the screen among it, lives
//   in the library's data segment (frame/library_data.h); the notification senders are in
//   frame/notify.h, the focus frame's drawing and bookkeeping in core/focus_frame.h.
#include "gr1620.h"

#include "gr1620/frame/table_proc.h"

#include "win16/user.h"

LRESULT MAINTABLEPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WORD kind = LOWORD(AsDword(GetWindowLong(hwnd, GWL_STYLE)));
    if (!(kind & TBS_HEADING))
        return gr1620::frame::TableProc(hwnd, msg, wParam, lParam);
    // FIXME: the column-heading and row-heading procedures (headings/).
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
