// Ending a table's link with a heading bar: see heading_link.h.
#include "gr1620/core/heading_link.h"

#include "gr1620/core/record.h"

#include "win16/far.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace gr1620::core {
namespace {

// The HEADREC of a window of the library's class that holds one; null for any other window.
const HEADREC* HeadingRecordOf(HWND bar)
{
    char name[sizeof kTableClassName + 1]{};
    GetClassName(bar, name, static_cast<int16_t>(sizeof name));
    return lstrcmpi(name, kTableClassName) == 0 ? HeadingRecord(bar) : nullptr;
}

} // namespace

bool IsLinkedTo(HWND bar, const TABLEREC& table)
{
    const HEADREC* head = HeadingRecordOf(bar);
    if (!head)
        return true;
    return head->lpTable.IsValid() && head->lpTable.Get(1, "table record") == &table;
}

void UnlinkHeading(HWND bar, const TABLEREC& table)
{
    if (!IsNullHandle(bar) && IsLinkedTo(bar, table))
        SendMessage(bar, WM_USER, TBQ_LINK, 0);
}

} // namespace gr1620::core
