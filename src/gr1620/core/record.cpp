// Finding a table's record, and its blocks: see record.h.
#include "gr1620/core/record.h"

#include "gr1620/core/library_data.h"

#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>

namespace gr1620::core {
namespace {

TABLEREC* Resolve(win16::FarPtr<TABLEREC> record)
{
    return record.IsNull() ? nullptr : record.Get(1, "table record");
}

} // namespace

HGLOBAL BlockOfLong(HWND hwnd, int16_t offset)
{
    return WordToHandle<HGLOBAL>(LOWORD(AsDword(GetWindowLong(hwnd, offset))));
}

void FreeLockedBlock(HGLOBAL block)
{
    if (IsNullHandle(block))
        return;
    // The block stays locked from its creation, and a locked block must not be freed.
    GlobalUnlock(block);
    GlobalFree(block);
}

TABLEREC* RecordOf(HWND hwnd)
{
    return Resolve(win16::FarPtr<TABLEREC>(AsDword(GetWindowLong(hwnd, kRecordLong))));
}

TABLEREC* CachedRecordOf(HWND hwnd)
{
    LibraryData& library = Library();
    // A miss replaces the single entry, even when the window has no record yet. A record made
    // later must therefore be entered with CacheRecord, or this lookup would go on answering null
    // for that window.
    if (library.last_table != hwnd)
        CacheRecord(hwnd, win16::FarPtr<TABLEREC>(AsDword(GetWindowLong(hwnd, kRecordLong))));
    return Resolve(library.last_record);
}

void CacheRecord(HWND hwnd, win16::FarPtr<TABLEREC> record)
{
    LibraryData& library = Library();
    library.last_table = hwnd;
    library.last_record = record;
}

void EmptyRecordCache()
{
    // Windows can give a destroyed window's handle to a new one; an entry left behind would then
    // answer with the freed record.
    CacheRecord(HWND{}, win16::FarPtr<TABLEREC>(0));
}

bool OwnsTableRecord(HWND hwnd)
{
    return GetWindowLong(hwnd, kRecordLong) != 0 && GetWindowLong(hwnd, kColWidthsHandleLong) != 0;
}

bool OwnsHeadingRecord(HWND hwnd)
{
    return GetWindowLong(hwnd, kRecordLong) != 0 && GetWindowLong(hwnd, kColWidthsHandleLong) == 0;
}

HEADREC* HeadingRecord(HWND hwnd)
{
    if (!OwnsHeadingRecord(hwnd))
        return nullptr;
    const win16::FarPtr<HEADREC> record(AsDword(GetWindowLong(hwnd, kRecordLong)));
    return record.IsValid() ? record.Get(1, "heading record") : nullptr;
}

TABLEREC* GridRecord(HWND hwnd)
{
    const win16::FarPtr<TABLEREC> record(AsDword(SendMessage(hwnd, WM_USER, TBQ_RECORD, 0)));
    if (!record.IsValid())
        return nullptr;
    TABLEREC* rec = record.Get(1, "table record");
    return rec->hwndTable == hwnd ? rec : nullptr;
}

bool IsGridWindow(HWND hwnd)
{
    // The longs are read only once the handle is known to be a window, and the record only once
    // both longs are set and its address is valid.
    if (!IsWindow(hwnd) || !OwnsTableRecord(hwnd))
        return false;
    const win16::FarPtr<TABLEREC> record(AsDword(GetWindowLong(hwnd, kRecordLong)));
    return record.IsValid() && record.Get(1, "table record")->hwndTable == hwnd;
}

TBNOTIFY* GridNotifyBlock(HWND hwnd)
{
    // All grids share this block, so there is no owner to compare with hwnd as GridRecord does.
    const win16::FarPtr<TBNOTIFY> block(AsDword(SendMessage(hwnd, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    return block.IsValid() ? block.Get(1, "notification block") : nullptr;
}

bool IsLive(HWND hwnd, const TABLEREC& rec)
{
    // Asked of any window: long 4 of a window of another class is no far address of a record.
    const win16::FarPtr<TABLEREC> record(AsDword(GetWindowLong(hwnd, kRecordLong)));
    // Only the address of rec is compared and none of its fields is read, so the question can be
    // asked after the record has been freed.
    return IsWindow(hwnd) && record.IsValid() && record.Get(1, "table record") == &rec;
}

int16_t RowHeightDivisor(const TABLEREC& rec)
{
    return std::max<int16_t>(rec.nRowHeight, 1);
}

} // namespace gr1620::core
