// MAINTABLEPROC, the one window procedure of the class "TAVGR1620", and the map of the library's
// window procedures and of its folders.
//
//   Folders: core/ holds what every subsystem shares (the record and its access, the notification
//   senders, the library's data segment); frame/ holds the entry, the registration, the dispatch
//   and the lifecycle; every other folder is a subsystem (edit/, input/, messages/, ...). The
//   includes run one way: a subsystem includes core/, its own folder and the public headers only;
//   core/ includes itself and the public headers only; only frame/ includes subsystems. The test
//   gr1620_include_rule refuses an include that breaks this.
//
//   MAINTABLEPROC (export 1), by the low word of GWL_STYLE on every message:
//     TBS_HEADING clear                  TableProc                  frame/table_proc.cpp
//     TBS_HEADING                        ColumnHeadingProc          headings/column_proc.cpp
//     TBS_HEADING | TBS_ROWHEADING       RowHeadingProc             headings/row_proc.cpp
//   A table ignores TBS_BUTTONFACE and TBS_ROWHEADING. A window keeps the kind of record it was
//   made with when its style changes: a heading procedure finds no heading record in a table
//   and leaves its messages to DefWindowProc, and a bar given a table's style is left to
//   DefWindowProc too, never read as a table. Whatever the style says by then, a window's
//   WM_NCDESTROY goes to the procedure whose record it holds, which frees it.
//
//   ColumnHeadingProc: HEADREC through window long 4 (headings/heading_record.h), then
//     WM_NCCREATE, WM_CREATE, WM_NCDESTROY, WM_SETFONT, WM_GETFONT, WM_USER 'e' (TBQ_LINK)
//     TBM_GETAVECHARWIDTH, TBM_GETNOTIFYBLOCK, TBM_SETFRAMEDEPTH, TBM_SETBKCOLOR,
//     TBM_SETTEXTCOLOR                               headings/heading_record.cpp
//     WM_PAINT                                       headings/column_paint.cpp
//     WM_MOUSEMOVE, WM_LBUTTONDOWN to WM_RBUTTONUP   headings/column_resize.cpp
//     TBM_SETCOLCOUNT, TBM_GETCOLWIDTH, TBM_GETCOLCOUNT (passed to the table),
//     TBM_ENABLECOLRESIZE, TBM_SETVERTLINES          headings/column_proc.cpp
//   RowHeadingProc: the same record and shared messages, then
//     WM_PAINT                                       headings/row_paint.cpp
//     WM_LBUTTONDOWN to WM_RBUTTONUP, TBM_SETHORZLINES  headings/row_proc.cpp
//
//   TableProc: the record through window long 4 and the one-entry cache (core/record.h), the
//   message hook (TBN_HOOK), then the message map:
//     WM_NCCREATE, WM_CREATE                         frame/create.cpp
//     WM_WINDOWPOSCHANGING, WM_SIZE                  frame/size.cpp, core/scroll_bars.cpp
//     WM_SETFONT, WM_GETFONT, TBM_GETFONT            frame/font.cpp
//     WM_DESTROY, WM_NCDESTROY                       frame/destroy.cpp
//     WM_COMMAND from the table's children           frame/child_command.cpp
//     WM_GETDLGCODE, WM_KEYDOWN, WM_CHAR, and WM_SYSKEYDOWN for F10
//                                                    input/keyboard.cpp
//     WM_HSCROLL, WM_VSCROLL                         input/scrolling.cpp, through the movers
//                                                    (input/row_mover.cpp, column_mover.cpp)
//     WM_USER 'f' 'g' 'h' 'i', TBM_GETNOTIFYBLOCK, and TBM_QUERYDROP and WM_QUERYDROPOBJECT
//     (0x022B) as 'i'                                messages/queries.cpp
//     TBM_SETROWCOUNT, TBM_ADDROWS, TBM_GETROWCOUNT, TBM_GETVISIBLEROWS
//                                                    messages/row_count.cpp
//     TBM_SETCOLCOUNT, TBM_GETCOLCOUNT, TBM_SETCOLCAPACITY
//                                                    messages/columns.cpp
//     TBM_SETCOLWIDTH, TBM_GETCOLWIDTH, TBM_SETCOLWIDTHCHARS
//                                                    messages/column_widths.cpp
//     TBM_SETROWPADDING, TBM_SETROWHEIGHT, TBM_GETROWHEIGHT, TBM_GETAVECHARWIDTH,
//     TBM_GETTEXTWIDTH, TBM_GETDC                    messages/metrics.cpp
//     WM_PAINT                                       paint/on_paint.cpp
//     TBM_REDRAWROW, TBM_REDRAWCELL                  paint/redraw.cpp
//     WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP
//                                                    input/buttons.cpp, through input/hit.cpp
//     WM_MOUSEMOVE                                   input/drag_select.cpp
//     TBM_SETTRACKING, WM_TIMER                      input/tracking.cpp
//     WM_SETFOCUS, WM_KILLFOCUS, WM_MOUSEACTIVATE, WM_DROPOBJECT (0x022A)
//                                                    input/focus.cpp
//     TBM_SETCURROW, TBM_GETCURROW, TBM_SETCURCOL, TBM_GETCURCOL, TBM_CLEARCURROW,
//     TBM_SETTOPROW, TBM_GETTOPROW                   messages/current_cell.cpp
//     TBM_GETCELLRECT, TBM_GETHITX, TBM_GETHITY      messages/cell_rect.cpp
//     TBM_SETROWSELECT, TBM_SETDRAGSELECT, TBM_SETREDRAW, TBM_SETPROPVSCROLL, TBM_SETTHUMBTRACK,
//     TBM_SETFITLASTCOL                              messages/switches.cpp
//     TBM_SETVERTLINES, TBM_SETHIGHLIGHT, TBM_SETHORZLINES, TBM_SETFRAMEDEPTH, TBM_SETTEXTMARGIN,
//     TBM_SETLINEPEN, TBM_SETSTRETCHLASTCOL, TBM_DRAWRAISEDFRAME, TBM_DRAWSUNKENFRAME,
//     TBM_SETBKCOLOR, TBM_SETTEXTCOLOR, TBM_SETCLIPMARGIN, TBM_SETMULTILINEHEADINGS,
//     TBM_SETSHADOWCOLOR, TBM_SETLIGHTCOLOR          messages/appearance.cpp
//     TBM_ENABLECOLRESIZE, TBM_LINKHEADING, TBM_GETHEADING, TBM_SETACCEPTDROPS, TBM_GETEDITWND
//     and WM_USER+200, TBM_SETNOTIFYWND, TBM_SETHOOK, TBM_GETEDITTEXT, TBM_SETEDITTEXT
//                                                    messages/links.cpp
//     WM_DROPFILES                                   edit/dropped_files.cpp (then DragFinish)
//   Left to DefWindowProc: WM_RBUTTONDBLCLK, WM_SETCURSOR, WM_ERASEBKGND, WM_SYSKEYDOWN for every
//   key but F10 (through input/keyboard.cpp), the numbers from WM_USER+110 to WM_USER+202 that
//   name no message, and every number the map does not name.
//
//   The scroll bars' range setter, the thumb placer and the vertical range rule are shared by
//   the movers, the resize and the dimension messages: core/scroll_bars.h. Row arithmetic, the
//   columns' geometry (widths, the fit limit) and the hit geometry (the cell under a client
//   point): core/geometry.h.
//
//   The edit child: every table has one hidden child window, id kEditWindowId (123), of the
//   class "TAV_Edit" (edit/), made at WM_CREATE (edit/edit_window.cpp) and kept in hwndEdit; 0
//   when it could not be made. Its WM_COMMAND codes come back through the table's WM_COMMAND
//   (frame/child_command.cpp), which hands them to cell editing (edit/cell_edit_end.cpp) to
//   become the parent's edit notifications. TB_STARTEDIT, TB_STARTEDITEX, TB_ENDEDIT and the
//   edit-class replacements are exports of edit/ (cell_edit.h).
//
//   Library-wide state, the notification block and the focus frame on the screen among it, lives
//   in the library's data segment (core/library_data.h); the notification senders are in
//   core/notify.h, the focus frame's drawing and bookkeeping in core/focus_frame.h.
#include "gr1620.h"

#include "gr1620/core/record.h"
#include "gr1620/frame/table_proc.h"
#include "gr1620/headings/heading_proc.h"

#include "win16/user.h"

namespace {

using gr1620::core::OwnsHeadingRecord;
using gr1620::core::OwnsTableRecord;

// The WM_NCDESTROY of a table whose style was given TBS_HEADING while it lived: the table
// procedure frees what the table holds, as it would have without the change.
bool IsTableEnd(HWND hwnd, UINT msg)
{
    return msg == WM_NCDESTROY && OwnsTableRecord(hwnd);
}

} // namespace

LRESULT MAINTABLEPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY && OwnsHeadingRecord(hwnd))
        return gr1620::headings::EndHeading(hwnd);
    const WORD kind = LOWORD(AsDword(GetWindowLong(hwnd, GWL_STYLE)));
    if (!(kind & TBS_HEADING) || IsTableEnd(hwnd, msg)) {
        if (OwnsHeadingRecord(hwnd))
            return DefWindowProc(hwnd, msg, wParam, lParam);
        return gr1620::frame::TableProc(hwnd, msg, wParam, lParam);
    }
    if (kind & TBS_ROWHEADING)
        return gr1620::headings::RowHeadingProc(hwnd, msg, wParam, lParam);
    return gr1620::headings::ColumnHeadingProc(hwnd, msg, wParam, lParam);
}
