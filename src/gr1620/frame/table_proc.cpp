// The table procedure. Before it looks at a message it finds the window's record (through the
// one-entry cache) and shows the message to the hook; then its switch only routes, one line per
// message of the map (main_table_proc.cpp), to the handler in the folder of the subsystem that
// owns the message. Everything else goes to DefWindowProc with the values the hook left.
#include "gr1620/frame/table_proc.h"

#include "gr1620/frame/child_command.h"
#include "gr1620/frame/library_data.h"
#include "gr1620/frame/lifecycle.h"
#include "gr1620/frame/notify.h"
#include "gr1620/frame/record.h"
#include "gr1620/messages/queries.h"
#include "gr1620/paint/table_paint.h"

#include "win16/user.h"

namespace gr1620::frame {
namespace {

struct TableCall {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    TABLEREC* rec; // null until WM_NCCREATE has made the record, and after WM_NCDESTROY
};

// The message hook. While fHookMessages is set, every message but WM_NCCREATE goes to the parent
// first as TBN_HOOK, and the table goes on with the message number, wParam and lParam that the
// parent left in the block; wCode 0 (WM_NULL) swallows the message. False when the window did not
// survive the parent's handling.
bool PassHook(TableCall& c, TBNOTIFY& nb)
{
    if (!c.rec || c.msg == WM_NCCREATE || !c.rec->fHookMessages)
        return true;
    nb.wCode = c.msg;
    nb.wData = SignedWord(c.wParam);
    nb.lData = c.lParam;
    SendNotification(*c.rec, TBN_HOOK);
    if (!IsLive(c.hwnd, *c.rec))
        return false;
    // The parent sees the table's end but cannot call it off: a WM_NCDESTROY it swallowed or
    // rewrote would leave the table's blocks and pens behind when the window goes.
    if (c.msg == WM_NCDESTROY)
        return true;
    c.msg = nb.wCode;
    c.wParam = TruncateToWord(nb.wData);
    c.lParam = nb.lData;
    return true;
}

// Messages before WM_NCCREATE (WM_GETMINMAXINFO of a top-level grid), and any after a refused
// creation, find no record: Windows' defaults serve them.
LRESULT WithoutRecord(const TableCall& c)
{
    if (c.msg == WM_NCDESTROY)
        EmptyRecordCache();
    return DefWindowProc(c.hwnd, c.msg, c.wParam, c.lParam);
}

} // namespace

LRESULT TableProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TBNOTIFY& nb = Library().notify;
    TableCall c{hwnd, msg, wParam, lParam, CachedRecordOf(hwnd)};
    if (!PassHook(c, nb))
        return 0;
    if (!c.rec && c.msg != WM_NCCREATE)
        return WithoutRecord(c);

    switch (c.msg) {
    case WM_NCCREATE: return OnNcCreate(hwnd, nb);
    case WM_CREATE: return OnCreate(*c.rec, hwnd);
    case WM_DESTROY: return OnDestroy(*c.rec);
    case WM_NCDESTROY: return OnNcDestroy(*c.rec, hwnd);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(*c.rec, hwnd, c.lParam);
    case WM_SIZE: return OnSize(*c.rec, hwnd);
    case WM_SETFONT: return OnSetFont(*c.rec, hwnd, c.wParam);
    case WM_GETFONT: return OnGetFont(*c.rec);
    case TBM_GETFONT: return OnGetFont(*c.rec);
    case WM_PAINT: return paint::OnPaint(*c.rec, nb);
    case WM_COMMAND: return OnCommand(*c.rec, nb, c.wParam, c.lParam);
    case WM_USER: return messages::OnQuery(*c.rec, hwnd, c.wParam);
    case TBM_GETNOTIFYBLOCK: return messages::OnGetNotifyBlock();
    case TBM_REDRAWROW: return paint::OnRedrawRow(*c.rec, nb, c.lParam);
    case TBM_REDRAWCELL: return paint::OnRedrawCell(*c.rec, nb, c.wParam, c.lParam);
    default: return DefWindowProc(hwnd, c.msg, c.wParam, c.lParam);
    }
}

} // namespace gr1620::frame
