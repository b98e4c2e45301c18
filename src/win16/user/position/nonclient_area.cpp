// System metrics and the default non-client geometry of the Windows 3.1 styles.
//
// The frame: WS_THICKFRAME takes SM_CXFRAME on each side; otherwise a dialog frame
// (WS_DLGFRAME without WS_BORDER) takes SM_CXDLGFRAME, and WS_BORDER one pixel. A caption
// (WS_CAPTION) is SM_CYCAPTION high, its bottom line shared with the top border, so a captioned
// window with a plain border has SM_CYCAPTION above its client area. A window scroll bar is
// SM_CXVSCROLL wide and overlaps a border or frame by one pixel, as the 3.x bars did.
#include "win16/user/position/nonclient_area.h"

#include "win16/user/caption/caption.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// VGA values of Windows 3.1.
constexpr int16_t kBorder = 1;
constexpr int16_t kDialogFrame = 4;
constexpr int16_t kFrame = 5;
constexpr int16_t kCaption = 20;
constexpr int16_t kScrollBar = 17;
constexpr int16_t kSizeBox = 18; // caption buttons
constexpr int16_t kMinTrackX = 100;
constexpr int16_t kMinTrackY = 27;
constexpr int16_t kDoubleClickBox = 4;

bool HasCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION;
}
bool HasDialogFrame(DWORD style)
{
    return (style & WS_CAPTION) == WS_DLGFRAME;
}

int16_t FrameHit(const gdi::Box& box, POINT pt, int16_t frame)
{
    const int32_t corner = kSizeBox + frame;
    const bool left = pt.x < box.left + frame;
    const bool right = pt.x >= box.right - frame;
    const bool top = pt.y < box.top + frame;
    const bool bottom = pt.y >= box.bottom - frame;
    const bool near_top = pt.y < box.top + corner;
    const bool near_bottom = pt.y >= box.bottom - corner;
    const bool near_left = pt.x < box.left + corner;
    const bool near_right = pt.x >= box.right - corner;
    if (left)
        return near_top ? HTTOPLEFT : near_bottom ? HTBOTTOMLEFT : HTLEFT;
    if (right)
        return near_top ? HTTOPRIGHT : near_bottom ? HTBOTTOMRIGHT : HTRIGHT;
    if (top)
        return near_left ? HTTOPLEFT : near_right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return near_left ? HTBOTTOMLEFT : near_right ? HTBOTTOMRIGHT : HTBOTTOM;
    return HTNOWHERE;
}

} // namespace

int16_t FrameWidth(DWORD style)
{
    if (style & WS_THICKFRAME)
        return kFrame;
    if (HasDialogFrame(style))
        return kDialogFrame;
    return (style & WS_BORDER) ? kBorder : 0;
}

gdi::Box DefaultClientBox(const gdi::Box& window, DWORD style)
{
    // An icon has no frame: all of it is the client area the application draws its icon in.
    if (style & WS_MINIMIZE)
        return window;
    const int16_t frame = FrameWidth(style);
    gdi::Box c{window.left + frame, window.top + frame, window.right - frame,
               window.bottom - frame};
    if (HasCaption(style))
        c.top += kCaption - kBorder;
    const int16_t overlap = frame ? kBorder : 0;
    if (style & WS_VSCROLL)
        c.right -= kScrollBar - overlap;
    if (style & WS_HSCROLL)
        c.bottom -= kScrollBar - overlap;
    c.right = std::max(c.right, c.left);
    c.bottom = std::max(c.bottom, c.top);
    return c;
}

int16_t DefaultHitTest(const Window& w, POINT pt)
{
    const gdi::Box& box = w.window_box_;
    const gdi::Box& client = w.client_box_;
    if (!BoxHolds(box, pt.x, pt.y))
        return HTNOWHERE;
    const DWORD style = w.style_;
    // An icon is moved by dragging it anywhere.
    if (style & WS_MINIMIZE)
        return HTCAPTION;
    if (BoxHolds(client, pt.x, pt.y))
        return HTCLIENT;
    const bool beside = pt.y >= client.top && pt.y < client.bottom;
    const bool below = pt.x >= client.left && pt.x < client.right;
    if ((style & WS_VSCROLL) && beside && pt.x >= client.right && pt.x < client.right + kScrollBar)
        return HTVSCROLL;
    if ((style & WS_HSCROLL) && below && pt.y >= client.bottom && pt.y < client.bottom + kScrollBar)
        return HTHSCROLL;
    const int16_t frame = FrameWidth(style);
    const gdi::Box inner{box.left + frame, box.top + frame, box.right - frame, box.bottom - frame};
    if (!BoxHolds(inner, pt.x, pt.y))
        return (style & WS_THICKFRAME) ? FrameHit(box, pt, frame) : HTBORDER;
    if (HasCaption(style) && pt.y < inner.top + kCaption - kBorder)
        return CaptionHitAt(*LayoutCaption(w), pt);
    return HTNOWHERE;
}

bool WantsMinMaxInfo(DWORD style)
{
    return !(style & WS_CHILD) || (style & WS_THICKFRAME);
}

// A maximized window fills its parent's client area (the screen, for a top-level window) with
// its frame just outside it.
MINMAXINFO DefaultMinMaxInfo(const Window& w)
{
    const Window& parent = ParentRecord(w);
    const auto frame = FrameWidth(w.style_);
    MINMAXINFO info{};
    info.ptMaxSize = {TruncateToInt16(parent.ClientWidth() + 2 * frame),
                      TruncateToInt16(parent.ClientHeight() + 2 * frame)};
    info.ptMaxPosition = {static_cast<int16_t>(-frame), static_cast<int16_t>(-frame)};
    info.ptMinTrackSize = {kMinTrackX, kMinTrackY};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}

} // namespace win16::user

using namespace win16::user;

int16_t GetSystemMetrics(int16_t index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return DesktopWidth();
    case SM_CYSCREEN: return DesktopHeight();
    case SM_CYFULLSCREEN: return static_cast<int16_t>(DesktopHeight() - kCaption);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK: return kMinTrackX;
    case SM_CYMIN:
    case SM_CYMINTRACK: return kMinTrackY;
    case SM_CXSIZE:
    case SM_CYSIZE: return kSizeBox;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickBox;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 64;
    default: return 0;
    }
}
