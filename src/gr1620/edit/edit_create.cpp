// WM_NCCREATE, WM_CREATE and WM_NCDESTROY of an edit window, and its font.
#include "gr1620/edit/edit_dc.h"
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_record.h"

#include "win16/kernel.h"
#include "win16/syscolors.h"
#include "win16/user.h"

#include <cstring>

namespace gr1620::edit {
namespace {

// Ten printable characters until the application sets a mask of its own.
constexpr char kDefaultMask[] = "aaaaaaaaaa";
constexpr int16_t kDefaultMargin = 1;

HGLOBAL RecordBlock(HWND hwnd)
{
    return WordToHandle<HGLOBAL>(LOWORD(AsDword(GetWindowLong(hwnd, kEditRecordHandleLong))));
}

} // namespace

// The window's title is not passed on to DefWindowProc: it stays empty, and the text lives only
// in the record.
LRESULT OnNcCreate(HWND hwnd)
{
    // A second WM_NCCREATE keeps the record the window has.
    if (EditRecordOf(hwnd))
        return 1;
    // Without its record the window cannot be an edit window: it is refused.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(EDITREC));
    if (IsNullHandle(block))
        return 0;
    const LPVOID record = GlobalLock(block);
    if (record.IsNull()) {
        GlobalFree(block);
        return 0;
    }
    SetWindowLong(hwnd, kEditRecordHandleLong, HandleToWord(block));
    SetWindowLong(hwnd, kEditRecordLong, AsLong(record.Address()));
    // A class made from this one with fewer extra bytes has no room for the longs.
    if (AsDword(GetWindowLong(hwnd, kEditRecordLong)) != record.Address()) {
        GlobalUnlock(block);
        GlobalFree(block);
        return 0;
    }
    return 1;
}

LRESULT OnCreate(EDITREC& rec, HWND hwnd)
{
    const DWORD style = AsDword(GetWindowLong(hwnd, GWL_STYLE));
    rec = EDITREC{};
    rec.hwnd = hwnd;
    rec.nCtrlId = GetWindowWord(hwnd, GWW_ID);
    std::memcpy(rec.szMask, kDefaultMask, sizeof kDefaultMask);
    rec.nMaxLen = static_cast<int16_t>(sizeof kDefaultMask - 1);
    rec.fWantReturn = (style & TES_WANTRETURN) ? 1 : 0;
    rec.fWantTab = (style & TES_WANTTAB) ? 1 : 0;
    rec.cxMargin = kDefaultMargin;
    rec.rgbText = GetSysColor(COLOR_WINDOWTEXT);
    rec.rgbBack = GetSysColor(COLOR_WINDOW);
    // The metrics of the system font, before any mouse message can need them.
    SendMessage(hwnd, WM_SETFONT, 0, 0);
    return 0;
}

LRESULT OnNcDestroy(HWND hwnd)
{
    const HGLOBAL block = RecordBlock(hwnd);
    SetWindowLong(hwnd, kEditRecordHandleLong, 0);
    SetWindowLong(hwnd, kEditRecordLong, 0);
    GlobalUnlock(block);
    GlobalFree(block);
    return 0;
}

LRESULT OnSetFont(EDITREC& rec, HWND hwnd, WPARAM font)
{
    rec.hFont = WordToHandle<HFONT>(font);
    TEXTMETRIC tm{};
    {
        const EditDC dc(hwnd, rec.hFont);
        GetTextMetrics(dc, &tm);
    }
    rec.nAveCharWidth = tm.tmAveCharWidth;
    rec.nTextHeight = tm.tmHeight;
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

} // namespace gr1620::edit
