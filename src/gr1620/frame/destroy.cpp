// WM_DESTROY and WM_NCDESTROY of a table: it lets go of everything it holds.
#include "gr1620/core/focus_frame.h"
#include "gr1620/frame/lifecycle.h"
#include "gr1620/frame/record.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace gr1620::frame {
namespace {

HGLOBAL BlockOfLong(HWND hwnd, int16_t offset)
{
    return WordToHandle<HGLOBAL>(LOWORD(AsDword(GetWindowLong(hwnd, offset))));
}

void FreeLockedBlock(HGLOBAL block)
{
    if (IsNullHandle(block))
        return;
    GlobalUnlock(block);
    GlobalFree(block);
}

// A heading bar drops its pointers to the table's record and to the notification block.
void UnlinkHeading(HWND bar)
{
    if (!IsNullHandle(bar))
        SendMessage(bar, WM_USER, TBQ_LINK, 0);
}

} // namespace

void DeleteFramePens(TABLEREC& rec)
{
    if (!IsNullHandle(rec.hpenShadow))
        DeleteObject(rec.hpenShadow);
    if (!IsNullHandle(rec.hpenLight))
        DeleteObject(rec.hpenLight);
    rec.hpenShadow = HPEN{};
    rec.hpenLight = HPEN{};
}

LRESULT OnDestroy(TABLEREC& rec)
{
    DeleteFramePens(rec);
    return 0;
}

LRESULT OnNcDestroy(TABLEREC& rec, HWND hwnd)
{
    // The bars are told while the record still exists; either may call back into the grid.
    UnlinkHeading(rec.hwndColHeading);
    if (!IsLive(hwnd, rec))
        return 0;
    UnlinkHeading(rec.hwndRowHeading);
    if (!IsLive(hwnd, rec))
        return 0;

    // The cache block is freed by its handle, so that a record whose fCacheOn an application
    // cleared does not leak it.
    FreeLockedBlock(rec.hCache);
    // Pens that WM_DESTROY did not delete (a hook swallowed it) go now.
    DeleteFramePens(rec);

    const HGLOBAL record_block = BlockOfLong(hwnd, kRecordHandleLong);
    const HGLOBAL widths_block = BlockOfLong(hwnd, kColWidthsHandleLong);
    SetWindowLong(hwnd, kRecordHandleLong, 0);
    SetWindowLong(hwnd, kRecordLong, 0);
    SetWindowLong(hwnd, kColWidthsHandleLong, 0);
    FreeLockedBlock(record_block); // rec is gone from here on
    FreeLockedBlock(widths_block);
    EmptyRecordCache();
    // A frame of the window's that the library remembers went with its pixels; forgotten, it
    // cannot be inverted over a later window that gets the same handle.
    core::ForgetFocus(hwnd);
    return 0;
}

} // namespace gr1620::frame
