// A heading bar's record, its link and its notifications: see heading_record.h.
#include "gr1620/headings/heading_record.h"

#include "gr1620/core/font_metrics.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace gr1620::headings {
namespace {

// Keeps a bar's record from WM_NCCREATE, which allocates and locks it, to WM_NCDESTROY, which
// frees it. The window longs hold the block's handle and address, and the handlers in between read
// or change the record found through them. TBQ_LINK stores the far addresses of a table record and
// a notification block, which are checked again at each use and not when stored. Sending a
// notification runs the parent's code, so liveness is tested afterwards.
constexpr int16_t kDefaultFrameDepth = 2;

} // namespace

bool IsHeadingLive(HWND hwnd, const HEADREC& head)
{
    // Only the address of head is compared, so the call is sound even when the record has already
    // been freed.
    return IsWindow(hwnd) && core::HeadingRecord(hwnd) == &head;
}

TABLEREC* LinkedTable(const HEADREC& head)
{
    if (head.lpTable.IsNull() || !head.lpTable.IsValid())
        return nullptr;
    TABLEREC* table = head.lpTable.Get(1, "linked table record");
    return core::IsLive(table->hwndTable, *table) ? table : nullptr;
}

TBNOTIFY* LinkedBlock(const HEADREC& head)
{
    return head.lpNotify.IsValid() ? head.lpNotify.Get(1, "notification block") : nullptr;
}

bool SendHeadingNotification(const HEADREC& head, const TABLEREC& table, TBNOTIFY& nb, UINT code)
{
    // Copied before the send: if the parent destroys the bar, head.hwndBar can no longer be read
    // for the check below.
    const HWND bar = head.hwndBar;
    nb.wCode = code;
    SendMessage(core::NotificationWindow(table), WM_COMMAND, head.nCtrlId,
                MAKELPARAM(HandleToWord(bar), code));
    return IsHeadingLive(bar, head);
}

void SendClick(const HEADREC& head, const TABLEREC& table, TBNOTIFY& nb, UINT code, int32_t row,
               int16_t col, Press press)
{
    nb.lRow = row;
    nb.nCol = col;
    nb.lData = press == Press::Pressed ? 1 : 0;
    nb.wData = core::KeyStateWord();
    // The result is dropped, so a caller must not touch head, table or nb after a click without
    // checking them again.
    SendHeadingNotification(head, table, nb, code);
}

UINT ClickCode(UINT msg)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return TBN_LBUTTON;
    case WM_LBUTTONDBLCLK: return TBN_LDBLCLK;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return TBN_RBUTTON;
    default: return 0;
    }
}

Press PressOf(UINT msg)
{
    return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP ? Press::Released : Press::Pressed;
}

LRESULT OnHeadingNcCreate(HWND hwnd)
{
    // A second WM_NCCREATE keeps the record the window has, of either kind.
    if (GetWindowLong(hwnd, core::kRecordLong) != 0)
        return 1;
    // GHND zero-fills the block, which gives the fields OnHeadingCreate does not set, such as
    // lpNotify, a defined start.
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(HeadingBlock));
    // Answering 0 to WM_NCCREATE makes the window's creation fail, so no bar exists without a
    // record.
    if (IsNullHandle(block))
        return 0;
    SetWindowLong(hwnd, core::kRecordHandleLong, HandleToWord(block));
    // The block stays locked until EndHeading, which keeps this address good for the bar's whole
    // life. It also designates the HEADREC, since head lies at offset 0.
    SetWindowLong(hwnd, core::kRecordLong, AsLong(GlobalLock(block).Address()));
    return 1;
}

LRESULT OnHeadingCreate(HEADREC& head, HWND hwnd, BarKind kind)
{
    // The control's own style bits lie in the low word; the high word holds the general WS_
    // styles.
    const WORD style = LOWORD(AsDword(GetWindowLong(hwnd, GWL_STYLE)));
    const bool button_face = (style & TBS_BUTTONFACE) != 0;
    head.lpTable = win16::FarPtr<TABLEREC>(0);
    head.hFont = HFONT{};
    head.nTextHeight = core::TextHeight(hwnd, HFONT{});
    head.nResizeState = 0;
    head.fAllowResize = 0;
    head.fButtonFace = button_face ? 1 : 0;
    head.nFrameDepth = kDefaultFrameDepth;
    head.fVertLines = kind == BarKind::Column ? 1 : 0;
    head.fHorzLines = kind == BarKind::Row ? 1 : 0;
    head.nCtrlId = GetWindowWord(hwnd, GWW_ID);
    head.lPaintedTopRow = 0;
    head.hwndBar = hwnd;
    head.rgbBack = GetSysColor(button_face ? COLOR_BTNFACE : COLOR_WINDOW);
    head.rgbText = GetSysColor(button_face ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
    return 0;
}

LRESULT EndHeading(HWND hwnd)
{
    // The handle is read before its long is cleared, and both longs are cleared before the block
    // is freed, so the window never designates freed memory.
    const HGLOBAL block = core::BlockOfLong(hwnd, core::kRecordHandleLong);
    SetWindowLong(hwnd, core::kRecordHandleLong, 0);
    SetWindowLong(hwnd, core::kRecordLong, 0);
    core::FreeLockedBlock(block);
    return 0;
}

LRESULT OnHeadingQuery(HEADREC& head, WPARAM question, LPARAM link)
{
    if (question != TBQ_LINK)
        return 0;
    const win16::FarPtr<TBLINK> address(AsDword(link));
    if (address.IsNull()) {
        // Only the table is let go: lpNotify keeps its last value, and TBM_GETNOTIFYBLOCK goes on
        // answering it.
        head.lpTable = win16::FarPtr<TABLEREC>(0);
        return 0;
    }
    // A link record the sender could not have made (no memory behind it) links nothing.
    if (!address.IsValid())
        return 0;
    const TBLINK& pointers = *address.Get(1, "link record");
    head.lpTable = pointers.lpTable;
    head.lpNotify = pointers.lpNotify;
    return 0;
}

LRESULT OnHeadingSetFont(HEADREC& head, WPARAM font)
{
    head.hFont = WordToHandle<HFONT>(font);
    // Measured once per font and kept, because row painting centres with it: a row height of 20
    // and a text height of 14 put the text 3 pixels below the row's top.
    head.nTextHeight = core::TextHeight(head.hwndBar, head.hFont);
    return 0;
}

LRESULT OnHeadingGetFont(const HEADREC& head)
{
    return HandleToWord(head.hFont);
}

LRESULT OnHeadingGetAveCharWidth(const HEADREC& head)
{
    return core::AveCharWidth(head.hwndBar, head.hFont);
}

LRESULT OnHeadingGetNotifyBlock(const HEADREC& head)
{
    return AsLong(head.lpNotify.Address());
}

LRESULT OnHeadingSetFrameDepth(HEADREC& head, WPARAM depth)
{
    head.nFrameDepth = SignedWord(depth);
    return head.nFrameDepth;
}

LRESULT OnHeadingSetBkColor(HEADREC& head, LPARAM colour)
{
    head.rgbBack = AsDword(colour);
    return colour;
}

LRESULT OnHeadingSetTextColor(HEADREC& head, LPARAM colour)
{
    head.rgbText = AsDword(colour);
    return colour;
}

LRESULT WithoutHeading(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCCREATE: return OnHeadingNcCreate(hwnd);
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace gr1620::headings
