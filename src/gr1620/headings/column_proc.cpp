// The column-heading procedure: its record, then one line per message it answers. Messages the
// table also answers keep their meaning; the ones about the table's columns are passed to it.
#include "gr1620/core/record.h"
#include "gr1620/headings/column_bar.h"
#include "gr1620/headings/heading_proc.h"
#include "gr1620/headings/heading_record.h"

#include "win16/user.h"

namespace gr1620::headings {
namespace {

// TBM_SETCOLCOUNT, TBM_GETCOLWIDTH, TBM_GETCOLCOUNT: the linked table's answer; 0 unlinked.
LRESULT ForwardToTable(const HEADREC& head, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const TABLEREC* table = LinkedTable(head);
    // SendMessage returns only after the table's own procedure has answered, so a table with
    // fHookMessages set shows the forwarded message to its parent first.
    return table ? SendMessage(table->hwndTable, msg, wParam, lParam) : 0;
}

LRESULT OnEnableColResize(HEADREC& head, WPARAM on)
{
    // Nonzero values are folded to 1, so wParam 5 is stored and answered as 1. OnColumnMouseMove
    // tests this flag before it arms or drags a boundary.
    head.fAllowResize = on != 0 ? 1 : 0;
    return head.fAllowResize;
}

LRESULT OnSetVertLines(HEADREC& head, WPARAM flag)
{
    // Kept as given, not folded to 0 or 1: wParam 2 is answered as 2. Painting tests it only for
    // zero, which lets one-line heading text run one pixel further right.
    head.fVertLines = SignedWord(flag);
    // No erase is needed, as OnColumnPaint fills what the headings leave uncovered.
    InvalidateRect(head.hwndBar, nullptr, FALSE);
    return head.fVertLines;
}

} // namespace

LRESULT ColumnHeadingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HEADREC* head = core::HeadingRecord(hwnd);
    // Past this test the record exists, so the cases below may dereference it unchecked.
    if (!head)
        return WithoutHeading(hwnd, msg, wParam, lParam);
    switch (msg) {
    // A zero here would make the window's creation fail.
    case WM_NCCREATE: return 1;
    case WM_CREATE: return OnHeadingCreate(*head, hwnd, BarKind::Column);
    case WM_NCDESTROY: return EndHeading(hwnd);
    case WM_SETFONT: return OnHeadingSetFont(*head, wParam);
    case WM_GETFONT: return OnHeadingGetFont(*head);
    case WM_PAINT: return OnColumnPaint(*head);
    case WM_MOUSEMOVE: return OnColumnMouseMove(*head, wParam, lParam);
    // The button messages share a handler that tells them apart by msg: a left press on an armed
    // boundary may start a drag, a left release ends one, and the rest are clicks on a heading.
    case WM_LBUTTONDOWN: return OnColumnButton(*head, msg, wParam, lParam);
    case WM_LBUTTONUP: return OnColumnButton(*head, msg, wParam, lParam);
    case WM_LBUTTONDBLCLK: return OnColumnButton(*head, msg, wParam, lParam);
    case WM_RBUTTONDOWN: return OnColumnButton(*head, msg, wParam, lParam);
    case WM_RBUTTONUP: return OnColumnButton(*head, msg, wParam, lParam);
    case WM_USER: return OnHeadingQuery(*head, wParam, lParam);
    case TBM_SETCOLCOUNT: return ForwardToTable(*head, msg, wParam, lParam);
    case TBM_GETCOLWIDTH: return ForwardToTable(*head, msg, wParam, lParam);
    case TBM_GETCOLCOUNT: return ForwardToTable(*head, msg, wParam, lParam);
    case TBM_ENABLECOLRESIZE: return OnEnableColResize(*head, wParam);
    case TBM_GETAVECHARWIDTH: return OnHeadingGetAveCharWidth(*head);
    case TBM_SETVERTLINES: return OnSetVertLines(*head, wParam);
    case TBM_GETNOTIFYBLOCK: return OnHeadingGetNotifyBlock(*head);
    case TBM_SETFRAMEDEPTH: return OnHeadingSetFrameDepth(*head, wParam);
    case TBM_SETBKCOLOR: return OnHeadingSetBkColor(*head, lParam);
    case TBM_SETTEXTCOLOR: return OnHeadingSetTextColor(*head, lParam);
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace gr1620::headings
