// DefWindowProc: what Windows does with the messages a window procedure leaves to it.
//
// Every message not named here answers 0.
#include "win16/gdi.h"
#include "win16/shell.h"
#include "win16/user/class/class_table.h"
#include "win16/user/input/focus.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/paint/nonclient_paint.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/position/move_size.h"
#include "win16/user/position/nonclient_area.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/sys_command.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

LRESULT OnNcCreate(Window& w, LPARAM lParam)
{
    const CREATESTRUCT& cs = *FarPtr<CREATESTRUCT>(AsDword(lParam)).Get(1, "CREATESTRUCT");
    w.text_ = ReadFarString(cs.lpszName.Address(), "window name");
    InitScrollBars(w);
    return TRUE;
}

LRESULT OnNcCalcSize(const Window& w, WPARAM wParam, LPARAM lParam)
{
    // rgrc[0] of NCCALCSIZE_PARAMS and the lone RECT of the creation form are the same bytes.
    RECT& rc = *FarPtr<RECT>(AsDword(lParam))
                    .Get(1, wParam ? "NCCALCSIZE_PARAMS" : "WM_NCCALCSIZE rectangle");
    rc = gdi::RectFromBox(DefaultClientBox(gdi::BoxFromRect(rc), w.style_));
    return 0;
}

LRESULT OnGetText(const Window& w, WPARAM cch, LPARAM lParam)
{
    if (cch == 0 || lParam == 0)
        return 0;
    const std::size_t n = std::min<std::size_t>(w.text_.size(), cch - 1u);
    char* buffer =
        FarPtr<char>(AsDword(lParam)).Get(static_cast<uint32_t>(n + 1), "WM_GETTEXT buffer");
    std::memcpy(buffer, w.text_.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

// The parent decides first; then the window under the cursor shows its class cursor over its
// client area, a sizing cursor over its sizing frame and the arrow elsewhere. A window asked on
// behalf of a child below it leaves the child to decide.
LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (const Window* w = LookupWindow(hwnd); w->IsChild()) {
        if (const LRESULT parent = SendMessage(w->parent_, WM_SETCURSOR, wParam, lParam))
            return parent;
    }
    const Window* w = LookupWindow(hwnd);
    if (!w || WordToHandle<HWND>(wParam) != hwnd)
        return FALSE;
    const int16_t hit = SignedWord(LOWORD(AsDword(lParam)));
    if (hit == HTERROR) {
        const UINT mouse = HIWORD(AsDword(lParam));
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN)
            MessageBeep(0);
        return FALSE;
    }
    if (hit == HTCLIENT) {
        if (IsNullHandle(w->class_->cursor_))
            return FALSE;
        SetCursor(w->class_->cursor_);
        return TRUE;
    }
    SetCursor(LoadCursor(HINSTANCE{}, CursorForHit(hit)));
    return TRUE;
}

LRESULT OnMouseActivate(const Window& w, WPARAM wParam, LPARAM lParam)
{
    if (w.IsChild()) {
        if (const LRESULT parent = SendMessage(w.parent_, WM_MOUSEACTIVATE, wParam, lParam))
            return parent;
    }
    return MA_ACTIVATE;
}

// Sizable and overlapped windows are kept within their tracking limits; an icon has its own size.
LRESULT OnWindowPosChanging(HWND hwnd, DWORD style, LPARAM lParam)
{
    const FarPtr<WINDOWPOS> pos(AsDword(lParam));
    if (!WantsMinMaxInfo(style) || (style & WS_MINIMIZE) ||
        (pos.Get(1, "WINDOWPOS")->flags & SWP_NOSIZE))
        return 0;
    const MINMAXINFO info = AskMinMaxInfo(hwnd);
    if (!IsTrackSized(style))
        return 0;
    WINDOWPOS& p = *pos.Get(1, "WINDOWPOS");
    p.cx = static_cast<int16_t>(ClampTrack(p.cx, info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    p.cy = static_cast<int16_t>(ClampTrack(p.cy, info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    return 0;
}

LRESULT OnWindowPosChanged(HWND hwnd, LPARAM lParam)
{
    const UINT flags = FarPtr<WINDOWPOS>(AsDword(lParam)).Get(1, "WINDOWPOS")->flags;
    if (!(flags & SWP_NOMOVE))
        SendMessage(hwnd, WM_MOVE, 0, MoveParam(hwnd));
    Window* w = LookupWindow(hwnd);
    if (w && (!(flags & SWP_NOSIZE) || w->frame_resized_client_)) {
        w->size_move_pending_ = false;
        SendMessage(hwnd, WM_SIZE, SizeKind(*w), SizeParam(hwnd));
    }
    return 0;
}

// The window activated takes the focus; an icon takes none, and the window that had it loses it.
LRESULT OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (wParam == WA_INACTIVE || !ActivationSetsFocus(hwnd))
        return 0;
    if (HIWORD(AsDword(lParam)) == 0)
        SetFocus(hwnd);
    else if (!IsSelfOrDescendant(hwnd, GetFocus()))
        SetFocus(HWND{});
    return 0;
}

// The class brush erases the client area (clipped by the DC to what is being painted). Without
// a brush nothing is erased and the answer says so.
LRESULT OnEraseBackground(const Window& w, WPARAM wParam)
{
    const HBRUSH brush = w.class_->background_;
    if (IsNullHandle(brush))
        return 0;
    const RECT client{0, 0, static_cast<int16_t>(w.ClientWidth()),
                      static_cast<int16_t>(w.ClientHeight())};
    FillRect(WordToHandle<HDC>(wParam), &client, brush);
    return 1;
}

LRESULT OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
}

// A change of activation redraws the caption in the other colours.
LRESULT OnNcActivate(Window& w)
{
    if (w.window_box_ != w.client_box_)
        w.ncpaint_pending_ = true;
    return TRUE;
}

// Controls are drawn in the window colours unless their parent says otherwise; a scroll bar's
// shaft takes the scroll-bar colour.
LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam)
{
    const HDC hdc = WordToHandle<HDC>(wParam);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    const bool scroll_bar = HIWORD(AsDword(lParam)) == CTLCOLOR_SCROLLBAR;
    return HandleToWord(SysColorBrushValue(scroll_bar ? COLOR_SCROLLBAR : COLOR_WINDOW));
}

// The file manager's questions: a window registered with DragAcceptFiles takes dropped files
// and asks for them as WM_DROPFILES.
LRESULT OnQueryDropObject(const Window& w)
{
    return (w.ex_style_ & WS_EX_ACCEPTFILES) ? TRUE : FALSE;
}

LRESULT OnDropObject(const Window& w)
{
    return (w.ex_style_ & WS_EX_ACCEPTFILES) ? AsLong(DRAG_FILE) : 0;
}

LRESULT OnCancelMode(HWND hwnd)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
    return 0;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: return OnNcCreate(*w, lParam);
    case WM_NCCALCSIZE: return OnNcCalcSize(*w, wParam, lParam);
    case WM_NCHITTEST: return DefaultHitTest(*w, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCACTIVATE: return OnNcActivate(*w);
    case WM_NCPAINT: PaintNonClient(hwnd); return 0;
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(hwnd, wParam, lParam);
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(hwnd, wParam, lParam);
    case WM_SYSCHAR: return OnSysChar(hwnd, wParam, lParam);
    case WM_SETTEXT: w->text_ = ReadFarString(AsDword(lParam), "WM_SETTEXT text"); return TRUE;
    case WM_GETTEXT: return OnGetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(std::min<std::size_t>(w->text_.size(), 0x7FFF));
    case WM_SETCURSOR: return OnSetCursor(hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE: return OnMouseActivate(*w, wParam, lParam);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(hwnd, w->style_, lParam);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(hwnd, lParam);
    case WM_ACTIVATE: return OnActivate(hwnd, wParam, lParam);
    case WM_ERASEBKGND: return OnEraseBackground(*w, wParam);
    case WM_PAINT: return OnPaint(hwnd);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_CANCELMODE: return OnCancelMode(hwnd);
    case WM_CTLCOLOR: return OnCtlColor(wParam, lParam);
    case WM_QUERYDROPOBJECT: return OnQueryDropObject(*w);
    case WM_DROPOBJECT: return OnDropObject(*w);
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    default: return 0;
    }
}
