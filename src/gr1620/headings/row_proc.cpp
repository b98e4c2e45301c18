// The row-heading procedure: its record, then one line per message it answers, and its clicks.
// A row bar has no resizing: WM_MOUSEMOVE goes to DefWindowProc with the rest.
#include "gr1620/core/record.h"
#include "gr1620/headings/heading_proc.h"
#include "gr1620/headings/heading_record.h"
#include "gr1620/headings/row_bar.h"

#include "win16/user.h"

namespace gr1620::headings {
namespace {

// The row under the pointer's y, whatever its x; nothing below the last row, and nothing at
// all while the table has no rows (its first visible row is then -1, no row to report).
LRESULT OnRowButton(HEADREC& head, UINT msg, LPARAM point)
{
    const TABLEREC* table = LinkedTable(head);
    TBNOTIFY* nb = LinkedBlock(head);
    if (!table || !nb || table->lRowCount <= 0 || table->lTopRow < 0)
        return 0;
    const int64_t row =
        GET_Y_LPARAM(point) / core::RowHeightDivisor(*table) + int64_t{table->lTopRow};
    if (row >= 0 && row < table->lRowCount)
        SendClick(head, *table, *nb, ClickCode(msg), static_cast<int32_t>(row), 0, PressOf(msg));
    return 0;
}

LRESULT OnSetHorzLines(HEADREC& head, WPARAM flag)
{
    head.fHorzLines = SignedWord(flag);
    return head.fHorzLines;
}

} // namespace

LRESULT RowHeadingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HEADREC* head = core::HeadingRecord(hwnd);
    if (!head)
        return WithoutHeading(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE: return 1;
    case WM_CREATE: return OnHeadingCreate(*head, hwnd, BarKind::Row);
    case WM_NCDESTROY: return EndHeading(hwnd);
    case WM_SETFONT: return OnHeadingSetFont(*head, wParam);
    case WM_GETFONT: return OnHeadingGetFont(*head);
    case WM_PAINT: return OnRowPaint(*head);
    case WM_LBUTTONDOWN: return OnRowButton(*head, msg, lParam);
    case WM_LBUTTONUP: return OnRowButton(*head, msg, lParam);
    case WM_LBUTTONDBLCLK: return OnRowButton(*head, msg, lParam);
    case WM_RBUTTONDOWN: return OnRowButton(*head, msg, lParam);
    case WM_RBUTTONUP: return OnRowButton(*head, msg, lParam);
    case WM_USER: return OnHeadingQuery(*head, wParam, lParam);
    case TBM_GETAVECHARWIDTH: return OnHeadingGetAveCharWidth(*head);
    case TBM_GETNOTIFYBLOCK: return OnHeadingGetNotifyBlock(*head);
    case TBM_SETHORZLINES: return OnSetHorzLines(*head, wParam);
    case TBM_SETFRAMEDEPTH: return OnHeadingSetFrameDepth(*head, wParam);
    case TBM_SETBKCOLOR: return OnHeadingSetBkColor(*head, lParam);
    case TBM_SETTEXTCOLOR: return OnHeadingSetTextColor(*head, lParam);
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace gr1620::headings
