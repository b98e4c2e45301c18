// TBM_SETROWCOUNT, TBM_ADDROWS, TBM_GETROWCOUNT, TBM_GETVISIBLEROWS: see dimensions.h.
//
// After TBM_SETROWCOUNT either the grid has no rows and lCurRow and lTopRow are -1, or both lie
// between 0 and the last row; a new count does not scroll, lTopRow moves only when it would lie
// beyond the last row. TBM_ADDROWS only adds: it repaints nothing and pulls neither row back
// below a lowered count, so that a parent can add rows while the grid is moving through them
// (TBN_PASTEND). A count that would leave the 32-bit range stops at 2,147,483,647.
#include "gr1620/messages/dimensions.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/invalidation.h"

#include <algorithm>

namespace gr1620::messages {
namespace {

// The first rows of a grid that had none.
void StartAtRowZero(TABLEREC& rec)
{
    if (rec.lRowCount == 0) {
        rec.lCurRow = 0;
        rec.lTopRow = 0;
    }
}

void NoRows(TABLEREC& rec)
{
    rec.lRowCount = 0;
    rec.lCurRow = -1;
    rec.lTopRow = -1;
}

} // namespace

LRESULT OnSetRowCount(TABLEREC& rec, LPARAM rows)
{
    if (rows < 0)
        return rec.lRowCount;
    StartAtRowZero(rec);
    rec.lRowCount = rows;
    if (rows == 0) {
        NoRows(rec);
    } else {
        rec.lCurRow = std::clamp(+rec.lCurRow, 0, rows - 1);
        rec.lTopRow = std::clamp(+rec.lTopRow, 0, rows - 1);
    }
    core::UpdateVerticalRange(rec);
    InvalidateTable(rec, WithHeading::Rows);
    return rec.lRowCount;
}

LRESULT OnAddRows(TABLEREC& rec, LPARAM rows)
{
    StartAtRowZero(rec);
    const int64_t sum = int64_t{rec.lRowCount} + rows;
    if (sum < 0)
        NoRows(rec);
    else
        rec.lRowCount = core::SaturateRow(sum);
    core::UpdateVerticalRange(rec);
    return rec.lRowCount;
}

LRESULT OnGetRowCount(const TABLEREC& rec)
{
    return rec.lRowCount;
}

LRESULT OnGetVisibleRows(const TABLEREC& rec)
{
    return rec.nVisibleRows;
}

} // namespace gr1620::messages
