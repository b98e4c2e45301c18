// The table procedure. Before it looks at a message it finds the window's record (through the
// one-entry cache) and shows the message to the hook; then its switch only routes, one line per
// message of the map (main_table_proc.cpp), to the handler in the folder of the subsystem that
// owns the message. Everything else goes to DefWindowProc with the values the hook left.
#include "gr1620/frame/table_proc.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/drag_drop.h"
#include "gr1620/frame/child_command.h"
#include "gr1620/frame/lifecycle.h"
#include "gr1620/input/focus.h"
#include "gr1620/input/keyboard.h"
#include "gr1620/input/mouse.h"
#include "gr1620/input/scrolling.h"
#include "gr1620/messages/appearance.h"
#include "gr1620/messages/dimensions.h"
#include "gr1620/messages/links.h"
#include "gr1620/messages/position.h"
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
//
// The block is one for all grids: a parent that sends a hooked grid a message while it answers
// TBN_HOOK starts a round trip inside the first, whose triple it would overwrite. So a round trip
// inside another gives back the triple it found once it has read its own answer; one that is not
// inside another leaves the block as the parent left it.
bool PassHook(TableCall& c, TBNOTIFY& nb)
{
    if (!c.rec || c.msg == WM_NCCREATE || !c.rec->fHookMessages)
        return true;
    int16_t& round_trips = core::Library().hook_round_trips;
    const bool nested = round_trips > 0;
    const UINT outer_code = nb.wCode;
    const int16_t outer_data = nb.wData;
    const int32_t outer_long = nb.lData;
    nb.wCode = c.msg;
    nb.wData = SignedWord(c.wParam);
    nb.lData = c.lParam;
    ++round_trips;
    core::SendNotification(*c.rec, TBN_HOOK);
    --round_trips;
    const bool live = core::IsLive(c.hwnd, *c.rec);
    // The parent sees the table's end but cannot call it off: a WM_NCDESTROY it swallowed or
    // rewrote would leave the table's blocks and pens behind when the window goes.
    if (live && c.msg != WM_NCDESTROY) {
        c.msg = nb.wCode;
        c.wParam = TruncateToWord(nb.wData);
        c.lParam = nb.lData;
    }
    if (nested) {
        nb.wCode = outer_code;
        nb.wData = outer_data;
        nb.lData = outer_long;
    }
    return live;
}

// hwndTable is a field applications can write, but the handlers, the notifications and the
// scroll bars all go by it: each message starts with it naming the window the message came to.
void KeepOwnHandle(const TableCall& c)
{
    if (c.rec)
        c.rec->hwndTable = c.hwnd;
}

// Messages before WM_NCCREATE (WM_GETMINMAXINFO of a top-level grid), and any after a refused
// creation, find no record: Windows' defaults serve them.
LRESULT WithoutRecord(const TableCall& c)
{
    if (c.msg == WM_NCDESTROY)
        core::EmptyRecordCache();
    return DefWindowProc(c.hwnd, c.msg, c.wParam, c.lParam);
}

} // namespace

LRESULT TableProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TBNOTIFY& nb = core::Library().notify;
    TableCall c{hwnd, msg, wParam, lParam, core::CachedRecordOf(hwnd)};
    KeepOwnHandle(c);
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
    case WM_COMMAND: return OnCommand(*c.rec, hwnd, nb, c.wParam, c.lParam);
    case WM_GETDLGCODE: return input::OnGetDlgCode(c.wParam);
    case WM_KEYDOWN: return input::OnKeyDown(*c.rec, nb, c.wParam, c.lParam);
    case WM_SYSKEYDOWN: return input::OnSysKeyDown(*c.rec, nb, hwnd, c.wParam, c.lParam);
    case WM_CHAR: return input::OnChar(*c.rec, nb, c.wParam, c.lParam);
    case WM_HSCROLL: return input::OnHScroll(*c.rec, c.wParam, c.lParam);
    case WM_VSCROLL: return input::OnVScroll(*c.rec, nb, c.wParam, c.lParam);
    case WM_SETFOCUS: return input::OnSetFocus(*c.rec, nb, c.wParam);
    case WM_KILLFOCUS: return input::OnKillFocus(*c.rec, nb, c.wParam);
    case WM_MOUSEACTIVATE: return input::OnMouseActivate(hwnd, c.wParam, c.lParam);
    case WM_QUERYDROPOBJECT: return messages::OnQuery(*c.rec, hwnd, TBQ_ACCEPTSDROPS);
    case WM_DROPOBJECT: return input::OnDropObject();
    case WM_LBUTTONDOWN: return input::OnLButtonDown(*c.rec, nb, c.lParam);
    case WM_LBUTTONUP: return input::OnLButtonUp(*c.rec, nb, c.lParam);
    case WM_LBUTTONDBLCLK: return input::OnLButtonDblClk(*c.rec, nb, c.lParam);
    case WM_RBUTTONDOWN: return input::OnRButtonDown(*c.rec, nb, c.lParam);
    case WM_RBUTTONUP: return input::OnRButtonUp(*c.rec, nb, c.lParam);
    case WM_MOUSEMOVE: return input::OnMouseMove(*c.rec, nb, c.wParam, c.lParam);
    case WM_TIMER: return input::OnTimer(*c.rec, nb);
    case TBM_SETTRACKING: return input::OnSetTracking(*c.rec, c.wParam);
    case TBM_SETCURROW: return messages::OnSetCurRow(*c.rec, c.lParam);
    case TBM_GETCURROW: return messages::OnGetCurRow(*c.rec);
    case TBM_SETCURCOL: return messages::OnSetCurCol(*c.rec, c.wParam);
    case TBM_GETCURCOL: return messages::OnGetCurCol(*c.rec);
    case TBM_CLEARCURROW: return messages::OnClearCurRow(*c.rec);
    case TBM_SETTOPROW: return messages::OnSetTopRow(*c.rec, c.lParam);
    case TBM_GETTOPROW: return messages::OnGetTopRow(*c.rec);
    case TBM_GETCELLRECT: return messages::OnGetCellRect(*c.rec, c.lParam);
    case TBM_GETHITX: return messages::OnGetHitX(*c.rec);
    case TBM_GETHITY: return messages::OnGetHitY(*c.rec);
    case TBM_SETROWSELECT: return messages::OnSetRowSelect(*c.rec, c.wParam);
    case TBM_SETDRAGSELECT: return messages::OnSetDragSelect(*c.rec, c.wParam);
    case TBM_SETREDRAW: return messages::OnSetRedraw(*c.rec, c.wParam);
    case TBM_SETPROPVSCROLL: return messages::OnSetPropVScroll(*c.rec, c.wParam);
    case TBM_SETTHUMBTRACK: return messages::OnSetThumbTrack(*c.rec, c.wParam);
    case TBM_SETFITLASTCOL: return messages::OnSetFitLastCol(*c.rec, c.wParam);
    case TBM_SETROWCOUNT: return messages::OnSetRowCount(*c.rec, c.lParam);
    case TBM_ADDROWS: return messages::OnAddRows(*c.rec, c.lParam);
    case TBM_GETROWCOUNT: return messages::OnGetRowCount(*c.rec);
    case TBM_GETVISIBLEROWS: return messages::OnGetVisibleRows(*c.rec);
    case TBM_SETCOLCOUNT: return messages::OnSetColCount(*c.rec, c.wParam);
    case TBM_GETCOLCOUNT: return messages::OnGetColCount(*c.rec);
    case TBM_SETCOLCAPACITY: return messages::OnSetColCapacity(*c.rec, hwnd, c.wParam);
    case TBM_SETCOLWIDTH: return messages::OnSetColWidth(*c.rec, c.wParam, c.lParam);
    case TBM_GETCOLWIDTH: return messages::OnGetColWidth(*c.rec, c.wParam);
    case TBM_SETCOLWIDTHCHARS: return messages::OnSetColWidthChars(*c.rec, c.wParam, c.lParam);
    case TBM_SETROWPADDING: return messages::OnSetRowPadding(*c.rec, c.wParam);
    case TBM_SETROWHEIGHT: return messages::OnSetRowHeight(*c.rec, c.wParam);
    case TBM_GETROWHEIGHT: return messages::OnGetRowHeight(*c.rec);
    case TBM_GETAVECHARWIDTH: return messages::OnGetAveCharWidth(*c.rec);
    case TBM_GETTEXTWIDTH: return messages::OnGetTextWidth(*c.rec, c.lParam);
    case TBM_GETDC: return messages::OnGetDC(*c.rec);
    case WM_USER: return messages::OnQuery(*c.rec, hwnd, c.wParam);
    case TBM_GETNOTIFYBLOCK: return messages::OnGetNotifyBlock();
    case TBM_REDRAWROW: return paint::OnRedrawRow(*c.rec, nb, c.lParam);
    case TBM_REDRAWCELL: return paint::OnRedrawCell(*c.rec, nb, c.wParam, c.lParam);
    case TBM_SETVERTLINES: return messages::OnSetVertLines(*c.rec, c.wParam);
    case TBM_SETHIGHLIGHT: return messages::OnSetHighlight(*c.rec, c.wParam);
    case TBM_SETHORZLINES: return messages::OnSetHorzLines(*c.rec, c.wParam);
    case TBM_SETFRAMEDEPTH: return messages::OnSetFrameDepth(*c.rec, c.wParam);
    case TBM_SETTEXTMARGIN: return messages::OnSetTextMargin(*c.rec, c.wParam);
    case TBM_SETLINEPEN: return messages::OnSetLinePen(*c.rec, c.wParam, c.lParam);
    case TBM_SETSTRETCHLASTCOL: return messages::OnSetStretchLastCol(*c.rec, c.wParam);
    case TBM_DRAWRAISEDFRAME: return messages::OnDrawRaisedFrame(*c.rec, c.wParam, c.lParam);
    case TBM_DRAWSUNKENFRAME: return messages::OnDrawSunkenFrame(*c.rec, c.wParam, c.lParam);
    case TBM_SETBKCOLOR: return messages::OnSetBkColor(*c.rec, c.lParam);
    case TBM_SETTEXTCOLOR: return messages::OnSetTextColor(*c.rec, c.lParam);
    case TBM_SETCLIPMARGIN: return messages::OnSetClipMargin(*c.rec, c.wParam);
    case TBM_SETMULTILINEHEADINGS: return messages::OnSetMultiLineHeadings(*c.rec, c.wParam);
    case TBM_SETSHADOWCOLOR: return messages::OnSetShadowColor(*c.rec, c.lParam);
    case TBM_SETLIGHTCOLOR: return messages::OnSetLightColor(*c.rec, c.lParam);
    case TBM_ENABLECOLRESIZE: return messages::OnEnableColResize(*c.rec, c.wParam);
    case TBM_LINKHEADING: return messages::OnLinkHeading(*c.rec, c.wParam, c.lParam);
    case TBM_GETHEADING: return messages::OnGetHeading(*c.rec, c.wParam);
    case TBM_SETACCEPTDROPS: return messages::OnSetAcceptDrops(*c.rec, c.wParam);
    case TBM_GETEDITWND: return messages::OnGetEditWnd(*c.rec);
    case TBM_GETEDITWND2: return messages::OnGetEditWnd(*c.rec);
    case TBM_SETNOTIFYWND: return messages::OnSetNotifyWnd(*c.rec, c.wParam);
    case TBM_SETHOOK: return messages::OnSetHook(*c.rec, c.wParam);
    case TBM_GETEDITTEXT: return messages::OnGetEditText(*c.rec, c.wParam, c.lParam);
    case TBM_SETEDITTEXT: return messages::OnSetEditText(*c.rec, c.wParam, c.lParam);
    case TBM_QUERYDROP: return messages::OnQuery(*c.rec, hwnd, TBQ_ACCEPTSDROPS);
    case WM_DROPFILES: return edit::OnDropFiles(*c.rec, nb, c.wParam);
    default: return DefWindowProc(hwnd, c.msg, c.wParam, c.lParam);
    }
}

} // namespace gr1620::frame
