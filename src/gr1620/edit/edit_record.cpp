// Finding an edit window's record, and its notifications: see edit_record.h.
#include "gr1620/edit/edit_record.h"

#include "gr1620/edit/mask.h"

#include "win16/user.h"

namespace gr1620::edit {
namespace {

win16::FarPtr<EDITREC> RecordAddress(HWND hwnd)
{
    return win16::FarPtr<EDITREC>(AsDword(GetWindowLong(hwnd, kEditRecordLong)));
}

} // namespace

EDITREC* EditRecordOf(HWND hwnd)
{
    const win16::FarPtr<EDITREC> address = RecordAddress(hwnd);
    // The long is zero until OnNcCreate stores the address; EditWndProc answers null by calling
    // DefWindowProc.
    if (address.IsNull())
        return nullptr;
    EDITREC* rec = address.Get(1, "edit record");
    BringWithinBounds(*rec);
    return rec;
}

bool IsLive(HWND hwnd, const EDITREC& rec)
{
    if (!IsWindow(hwnd))
        return false;
    const win16::FarPtr<EDITREC> address = RecordAddress(hwnd);
    // Only addresses are compared; rec's fields are not read, so the reference may name a record
    // already freed.
    return !address.IsNull() && address.Get(1, "edit record") == &rec;
}

void NotifyParent(const EDITREC& rec, HWND hwnd, WORD code)
{
    // SendMessage returns only after the parent has handled the command, so rec may be gone by
    // then.
    SendMessage(GetParent(hwnd), WM_COMMAND, rec.nCtrlId, MAKELPARAM(HandleToWord(hwnd), code));
}

} // namespace gr1620::edit
