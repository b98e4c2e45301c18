// TBM_SETCOLWIDTH, TBM_GETCOLWIDTH, TBM_SETCOLWIDTHCHARS: see dimensions.h.
//
// Any column below the capacity can be given its width, before the column count reaches it; a
// column at or beyond the capacity answers -1 and changes nothing, without a repaint. Widths are
// never negative: a width in characters too wide for a 16-bit entry stops at 32,767 pixels
// instead of wrapping.
#include "gr1620/messages/dimensions.h"

#include "gr1620/core/font_metrics.h"
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/invalidation.h"

#include <algorithm>
#include <cstdint>

namespace gr1620::messages {
namespace {

constexpr LRESULT kNoSuchColumn = -1;
constexpr int32_t kMaxPixelWidth = 1023; // TBM_SETCOLWIDTH stores 0 to this many pixels

bool IsBelowCapacity(const TABLEREC& rec, WPARAM col)
{
    return int32_t{col} < rec.nColCapacity;
}

} // namespace

LRESULT OnSetColWidth(TABLEREC& rec, WPARAM col, LPARAM width)
{
    if (!IsBelowCapacity(rec, col))
        return kNoSuchColumn;
    if (width >= 0 && width <= kMaxPixelWidth) {
        core::SetColumnWidth(rec, col, static_cast<int16_t>(width));
        if (rec.fFitLastCol) {
            const HWND table = rec.hwndTable;
            core::SetHorizontalRange(rec, 0, static_cast<int16_t>(rec.nColCount - 1));
            if (!core::IsLive(table, rec))
                return 0;
        }
    }
    InvalidateTable(rec, WithHeading::Columns);
    return core::ColumnWidth(rec, col);
}

LRESULT OnGetColWidth(const TABLEREC& rec, WPARAM col)
{
    return IsBelowCapacity(rec, col) ? core::ColumnWidth(rec, col) : kNoSuchColumn;
}

LRESULT OnSetColWidthChars(TABLEREC& rec, WPARAM col, LPARAM chars)
{
    if (!IsBelowCapacity(rec, col))
        return kNoSuchColumn;
    // The bound is the column capacity, not a pixel limit.
    if (chars >= 1 && chars < rec.nColCapacity) {
        const int64_t pixels = int64_t{chars} * core::AveCharWidth(rec.hwndTable, rec.hFont);
        core::SetColumnWidth(rec, col,
                             static_cast<int16_t>(std::clamp<int64_t>(pixels, 0, INT16_MAX)));
    }
    InvalidateTable(rec, WithHeading::Columns);
    return core::ColumnWidth(rec, col);
}

} // namespace gr1620::messages
