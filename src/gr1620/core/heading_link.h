// How a table ends its link with a heading bar, from TBM_LINKHEADING (a bar replaced by another)
// and from the table's end.
//
// A bar holds a pointer into the table's record from TBQ_LINK on; once the table lets it go, the
// bar must not keep it, or it would read freed memory after the table's end. But a bar can be
// linked to one table after another, and the first still names it: only the table the bar is
// linked to now may unlink it.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::core {

// Whether `bar` is a heading bar of the library's class linked to `table` (its HEADREC's lpTable
// designates the record). A window that is no heading bar counts as linked: it gets the unlink
// as any window named with TBM_LINKHEADING would.
bool IsLinkedTo(HWND bar, const TABLEREC& table);

// TBQ_LINK with lParam 0 to `bar` when it is linked to `table`; nothing for no window. The bar
// may call back into the table: the caller checks IsLive afterwards.
void UnlinkHeading(HWND bar, const TABLEREC& table);

} // namespace gr1620::core
