// TBM_SETCOLCOUNT, TBM_GETCOLCOUNT, TBM_SETCOLCAPACITY: see dimensions.h.
//
// The column count is never above the capacity, the number of entries in the width array, since
// painting and navigation read the widths of all nColCount columns. A new capacity replaces the
// array, every width 180 again; a capacity lowered below the column count takes the columns
// beyond it away as TBM_SETCOLCOUNT would, the first visible and the current column with them.
// When the new array cannot be had, the grid keeps the array and the capacity it has.
#include "gr1620/messages/dimensions.h"

#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/invalidation.h"

#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>

namespace gr1620::messages {
namespace {

constexpr WPARAM kMaxColCapacity = 32000;

// The column-count rule for `cols` columns, within the capacity. Sets the horizontal range, which
// can re-enter the table; false when the window did not survive.
bool ApplyColCount(TABLEREC& rec, WPARAM cols)
{
    const HWND table = rec.hwndTable;
    const int16_t count = static_cast<int16_t>(
        std::min<int32_t>(cols, std::max(int16_t{rec.nColCapacity}, int16_t{0})));
    rec.nColCount = count;
    core::SetHorizontalRange(rec, 0, static_cast<int16_t>(count - 1));
    if (!core::IsLive(table, rec))
        return false;
    if (count == 0) {
        rec.nLeftCol = -1;
        rec.nCurCol = -1;
    } else {
        rec.nLeftCol = std::clamp(int16_t{rec.nLeftCol}, int16_t{0}, TruncateToInt16(count - 1));
        if (rec.nCurCol < 0)
            rec.nLeftCol = 0;
        rec.nCurCol = std::clamp(int16_t{rec.nCurCol}, int16_t{0}, TruncateToInt16(count - 1));
    }
    InvalidateTable(rec, WithHeading::Columns);
    return true;
}

} // namespace

LRESULT OnSetColCount(TABLEREC& rec, WPARAM cols)
{
    return ApplyColCount(rec, cols) ? rec.nColCount : 0;
}

LRESULT OnGetColCount(const TABLEREC& rec)
{
    return rec.nColCount;
}

LRESULT OnSetColCapacity(TABLEREC& rec, HWND hwnd, WPARAM capacity)
{
    if (capacity == 0 || capacity > kMaxColCapacity)
        return rec.nColCapacity;
    const auto entries = static_cast<int16_t>(capacity);
    const HGLOBAL block = GlobalAlloc(GHND, core::ColWidthsBytes(entries));
    if (IsNullHandle(block))
        return rec.nColCapacity;
    core::FreeLockedBlock(core::BlockOfLong(hwnd, core::kColWidthsHandleLong));
    rec.lpColWidths = win16::FarPtr<int16_t>(GlobalLock(block).Address());
    SetWindowLong(hwnd, core::kColWidthsHandleLong, HandleToWord(block));
    // The spare entry after the usable ones stays 0.
    std::fill_n(rec.lpColWidths.Get(capacity, "column widths"), entries, core::kDefaultColWidth);
    rec.nColCapacity = entries;
    if (rec.nColCount > entries)
        ApplyColCount(rec, capacity);
    return entries;
}

} // namespace gr1620::messages
