// The end of an edit and the edit window's commands: see cell_edit.h.
#include "gr1620/edit/cell_edit.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/edit_window.h"

#include "win16/user.h"

namespace gr1620::edit {
namespace {

// The size WM_GETTEXT is given at the end of an edit.
constexpr WPARAM kEditTextFetch = 250;

bool SendEditNotification(const TABLEREC& rec, TBNOTIFY& nb, UINT code)
{
    const HWND hwnd = rec.hwndTable;
    nb.wCode = code;
    nb.lRow = rec.lEditRow;
    nb.nCol = rec.nEditCol;
    core::Notify(rec, nb);
    return core::IsLive(hwnd, rec);
}

// The edit window lost the focus: the edit is over. The table's update region goes with it, so
// the cell shows the edit window's last image until the parent repaints it.
void EndEdit(const TABLEREC& rec, TBNOTIFY& nb)
{
    const HWND hwnd = rec.hwndTable;
    const HWND edit = UsableEditWindow(rec);
    if (!IsNullHandle(edit))
        ShowWindow(edit, SW_HIDE);
    if (!core::IsLive(hwnd, rec))
        return;
    ValidateRect(hwnd, nullptr);
    SendEditDone(rec, nb, UsableEditWindow(rec));
}

void SendExitKey(const TABLEREC& rec, TBNOTIFY& nb)
{
    const HWND hwnd = rec.hwndTable;
    const HWND edit = UsableEditWindow(rec);
    const LRESULT key = IsNullHandle(edit) ? 0 : SendMessage(edit, TEM_GETEXITKEY, 0, 0);
    if (!core::IsLive(hwnd, rec))
        return;
    nb.wData = SignedWord(LOWORD(AsDword(key)));
    SendEditNotification(rec, nb, TBN_EDITEXIT);
}

} // namespace

bool SendEditDone(const TABLEREC& rec, TBNOTIFY& nb, HWND edit)
{
    const HWND hwnd = rec.hwndTable;
    nb.lpszText = core::NotifyTextAddress();
    if (!IsNullHandle(edit)) {
        SendMessage(edit, WM_GETTEXT, kEditTextFetch, AsLong(nb.lpszText.Address()));
        if (!core::IsLive(hwnd, rec))
            return false;
    }
    return SendEditNotification(rec, nb, TBN_EDITDONE);
}

LRESULT OnEditCommand(const TABLEREC& rec, TBNOTIFY& nb, WORD code)
{
    switch (code) {
    case EN_KILLFOCUS: EndEdit(rec, nb); return 1;
    case TEN_EXITKEY: SendExitKey(rec, nb); return 1;
    case EN_SETFOCUS: SendEditNotification(rec, nb, TBN_EDITSETFOCUS); return 1;
    case EN_CHANGE: SendEditNotification(rec, nb, TBN_EDITCHANGE); return 1;
    default: return 0;
    }
}

} // namespace gr1620::edit

int16_t TB_ENDEDIT(HWND hwndGrid)
{
    using namespace gr1620;
    const TABLEREC* rec = core::GridRecord(hwndGrid);
    if (!rec || !edit::IsEditing(*rec))
        return 1;
    // The focus change makes the edit window report EN_KILLFOCUS, which ends the edit
    // (OnEditCommand): TBN_EDITDONE has been sent when SetFocus returns.
    ShowWindow(rec->hwndEdit, SW_HIDE);
    if (core::IsLive(hwndGrid, *rec))
        SetFocus(hwndGrid);
    return 1;
}
