// Commands of a table's children: see child_command.h.
#include "gr1620/frame/child_command.h"

#include "gr1620/core/notify.h"

#include "win16/user.h"

namespace gr1620::frame {
namespace {

bool IsOwnChild(HWND table, HWND window)
{
    return IsChild(table, window) && GetParent(window) == table;
}

} // namespace

LRESULT OnCommand(const TABLEREC& rec, HWND hwnd, TBNOTIFY& nb, WPARAM id, LPARAM lParam)
{
    if (!IsOwnChild(hwnd, WordToHandle<HWND>(LOWORD(AsDword(lParam)))))
        return 0;
    // FIXME: the edit window's EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE and TEN_EXITKEY become
    // TBN_EDITSETFOCUS, TBN_EDITDONE, TBN_EDITCHANGE and TBN_EDITEXIT (answer 1) with cell
    // editing; every other code of the edit window sends nothing.
    if (id == kEditWindowId)
        return 0;
    nb.wCode = TBN_CHILDCOMMAND;
    nb.wData = SignedWord(id);
    nb.lData = SignExtendWord(HIWORD(AsDword(lParam)));
    core::Notify(rec, nb);
    return 1;
}

} // namespace gr1620::frame
