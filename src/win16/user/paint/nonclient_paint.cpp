// DefWindowProc(WM_NCPAINT): the frame and caption of the Windows 3.1 styles.
//
// The frame is drawn in window coordinates through a DC on the whole window rectangle, with the
// geometry DefaultClientBox gives the client area: a one-pixel border (WS_BORDER), a dialog
// frame (WS_DLGFRAME alone), a sizing frame (WS_THICKFRAME), and the caption bar with its boxes
// (caption/), whose bottom line is the top border of the client area. The frame and caption take
// the active colours while their top-level window is the active one. The scroll bars are drawn
// by their own code, after it.
#include "win16/user/paint/nonclient_paint.h"

#include "win16/gdi.h"
#include "win16/syscolors.h"
#include "win16/user/caption/caption.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

void Frame(HDC hdc, RECT rc, int16_t color)
{
    FrameRect(hdc, &rc, SysColorBrushValue(color));
}

RECT Inset(RECT rc, int16_t by)
{
    return {static_cast<int16_t>(rc.left + by), static_cast<int16_t>(rc.top + by),
            static_cast<int16_t>(rc.right - by), static_cast<int16_t>(rc.bottom - by)};
}

void PaintFrame(HDC hdc, RECT rc, DWORD style, bool active)
{
    if (style & WS_THICKFRAME) {
        const int16_t width = GetSystemMetrics(SM_CXFRAME);
        Frame(hdc, rc, COLOR_WINDOWFRAME);
        for (int16_t i = 1; i < width - 1; ++i)
            Frame(hdc, Inset(rc, i), active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
        Frame(hdc, Inset(rc, static_cast<int16_t>(width - 1)), COLOR_WINDOWFRAME);
        return;
    }
    if ((style & WS_CAPTION) == WS_DLGFRAME) {
        const int16_t width = GetSystemMetrics(SM_CXDLGFRAME);
        Frame(hdc, rc, COLOR_WINDOWFRAME);
        for (int16_t i = 1; i < width; ++i)
            Frame(hdc, Inset(rc, i), active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        return;
    }
    if (style & WS_BORDER)
        Frame(hdc, rc, COLOR_WINDOWFRAME);
}

} // namespace

void PaintNonClient(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || w->window_box_ == w->client_box_)
        return;
    const HDC hdc = GetWindowDC(hwnd);
    if (IsNullHandle(hdc))
        return;
    const bool active = GetActiveWindow() == TopLevelOf(hwnd);
    const RECT whole = gdi::RectFromBox({0, 0, w->window_box_.right - w->window_box_.left,
                                         w->window_box_.bottom - w->window_box_.top});
    PaintFrame(hdc, whole, w->style_, active);
    PaintCaption(hdc, *w, active);
    PaintScrollBars(hwnd, hdc);
    ReleaseDC(hwnd, hdc);
}

} // namespace win16::user
