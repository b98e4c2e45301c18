// Invalidating a table and a heading bar: see invalidation.h.
#include "gr1620/messages/invalidation.h"

#include "win16/user.h"

namespace gr1620::messages {

void InvalidateTable(const TABLEREC& rec, WithHeading heading)
{
    InvalidateRect(rec.hwndTable, nullptr, FALSE);
    const HWND bar = heading == WithHeading::Columns ? rec.hwndColHeading : rec.hwndRowHeading;
    if (!IsNullHandle(bar))
        InvalidateRect(bar, nullptr, FALSE);
}

} // namespace gr1620::messages
