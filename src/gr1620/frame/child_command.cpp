// Commands of a table's children: see child_command.h.
#include "gr1620/frame/child_command.h"

#include "gr1620/core/notify.h"

namespace gr1620::frame {

LRESULT OnCommand(const TABLEREC& rec, TBNOTIFY& nb, WPARAM id, LPARAM lParam)
{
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
