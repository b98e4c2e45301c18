// WM_DESTROY and WM_NCDESTROY of a table: it lets go of everything it holds.
#include "gr1620/cache/cache_life.h"
#include "gr1620/core/focus_frame.h"
#include "gr1620/core/heading_link.h"
#include "gr1620/core/record.h"
#include "gr1620/frame/lifecycle.h"

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::frame {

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
    // The bars are told while the record still exists; either may call back into the grid. A bar
    // another table has taken over since is not told.
    core::UnlinkHeading(rec.hwndColHeading, rec);
    if (!core::IsLive(hwnd, rec))
        return 0;
    core::UnlinkHeading(rec.hwndRowHeading, rec);
    if (!core::IsLive(hwnd, rec))
        return 0;

    cache::FreeCache(rec);
    // Pens that WM_DESTROY did not delete (a hook swallowed it) go now.
    DeleteFramePens(rec);

    const HGLOBAL record_block = core::BlockOfLong(hwnd, core::kRecordHandleLong);
    const HGLOBAL widths_block = core::BlockOfLong(hwnd, core::kColWidthsHandleLong);
    SetWindowLong(hwnd, core::kRecordHandleLong, 0);
    SetWindowLong(hwnd, core::kRecordLong, 0);
    SetWindowLong(hwnd, core::kColWidthsHandleLong, 0);
    core::FreeLockedBlock(record_block); // rec is gone from here on
    core::FreeLockedBlock(widths_block);
    core::EmptyRecordCache();
    // A frame of the window's that the library remembers went with its pixels; forgotten, it
    // cannot be inverted over a later window that gets the same handle.
    core::ForgetFocus(hwnd);
    return 0;
}

} // namespace gr1620::frame
