// The link, hook and edit-window messages: see links.h.
//
// Linking a bar hands it the far addresses of the table's record and of the notification block
// in a TBLINK of the library's data segment, valid for the call: the bar copies both. A bar the
// link replaces in its role is unlinked first, so that it keeps no pointer into this record
// after the table's end (core/heading_link.h).
#include "gr1620/messages/links.h"

#include "gr1620/core/heading_link.h"
#include "gr1620/core/library_data.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

namespace gr1620::messages {
namespace {

bool IsColumnRole(WPARAM which)
{
    return which == 0;
}

} // namespace

LRESULT OnLinkHeading(TABLEREC& rec, WPARAM which, LPARAM bar_param)
{
    const HWND table = rec.hwndTable;
    const HWND bar = WordToHandle<HWND>(LOWORD(AsDword(bar_param)));
    const bool column = IsColumnRole(which);
    const HWND replaced = column ? rec.hwndColHeading : rec.hwndRowHeading;
    const HWND other_role = column ? rec.hwndRowHeading : rec.hwndColHeading;
    if (column)
        rec.hwndColHeading = bar;
    else
        rec.hwndRowHeading = bar;
    if (replaced != bar && replaced != other_role) {
        core::UnlinkHeading(replaced, rec);
        if (!core::IsLive(table, rec))
            return 0;
    }
    TBLINK& link = core::Library().link;
    link.lpTable = win16::FarPtr<TABLEREC>(AsDword(GetWindowLong(table, core::kRecordLong)));
    link.lpNotify = core::NotifyBlockAddress();
    SendMessage(bar, WM_USER, TBQ_LINK, AsLong(core::LinkAddress().Address()));
    return 0;
}

LRESULT OnGetHeading(const TABLEREC& rec, WPARAM which)
{
    return HandleToWord(IsColumnRole(which) ? rec.hwndColHeading : rec.hwndRowHeading);
}

LRESULT OnEnableColResize(const TABLEREC& rec, WPARAM on)
{
    // A table named as the column-heading bar is not told: it would pass the message on to its
    // own bar, and a table that is its own bar, or two that are each other's, would pass it
    // round without end.
    const HWND bar = rec.hwndColHeading;
    if (!IsNullHandle(bar) && !core::OwnsTableRecord(bar))
        SendMessage(bar, TBM_ENABLECOLRESIZE, on != 0 ? 1 : 0, 0);
    return 0;
}

LRESULT OnSetNotifyWnd(TABLEREC& rec, WPARAM window)
{
    rec.hwndParent = WordToHandle<HWND>(window);
    return window;
}

LRESULT OnSetHook(TABLEREC& rec, WPARAM on)
{
    rec.fHookMessages = on == 1 ? 1 : 0;
    return rec.fHookMessages;
}

LRESULT OnSetAcceptDrops(TABLEREC& rec, WPARAM on)
{
    rec.fAcceptDrops = on != 0 ? 1 : 0;
    return rec.fAcceptDrops;
}

LRESULT OnGetEditWnd(const TABLEREC& rec)
{
    return HandleToWord(rec.hwndEdit);
}

LRESULT OnGetEditText(const TABLEREC& rec, WPARAM size, LPARAM buffer)
{
    return SendMessage(rec.hwndEdit, WM_GETTEXT, size, buffer);
}

LRESULT OnSetEditText(const TABLEREC& rec, WPARAM wParam, LPARAM text)
{
    return SendMessage(rec.hwndEdit, WM_SETTEXT, wParam, text);
}

} // namespace gr1620::messages
