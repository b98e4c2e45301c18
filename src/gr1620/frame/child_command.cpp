// Commands of a table's children: see child_command.h.
#include "gr1620/frame/child_command.h"

#include "gr1620/core/notify.h"
#include "gr1620/edit/cell_edit.h"

#include "win16/user.h"

namespace gr1620::frame {
namespace {

bool IsOwnChild(HWND table, HWND window)
{
    // IsChild also accepts deeper descendants, and GetParent also returns a popup's owner, so it
    // takes both tests to single out direct children.
    return IsChild(table, window) && GetParent(window) == table;
}

} // namespace

LRESULT OnCommand(const TABLEREC& rec, HWND hwnd, TBNOTIFY& nb, WPARAM id, LPARAM lParam)
{
    // Menu and accelerator commands carry a zero window handle here, so they end with 0 too.
    if (!IsOwnChild(hwnd, WordToHandle<HWND>(LOWORD(AsDword(lParam)))))
        return 0;
    if (id == kEditWindowId)
        return edit::OnEditCommand(rec, nb, HIWORD(AsDword(lParam)));
    nb.wCode = TBN_CHILDCOMMAND;
    nb.wData = SignedWord(id);
    nb.lData = SignExtendWord(HIWORD(AsDword(lParam)));
    core::Notify(rec, nb);
    return 1;
}

} // namespace gr1620::frame
