// GetWindowRect, GetClientRect, ClientToScreen, ScreenToClient, WindowFromPoint,
// ChildWindowFromPoint.
#include "win16/user/window/window.h"

using namespace win16::user;

void GetWindowRect(HWND hwnd, RECT* rc)
{
    const Window* w = LookupWindow(hwnd);
    if (rc)
        *rc = w ? win16::gdi::RectFromBox(w->window_box_) : RECT{};
}

void GetClientRect(HWND hwnd, RECT* rc)
{
    const Window* w = LookupWindow(hwnd);
    if (rc)
        *rc = w ? win16::gdi::RectFromBox({0, 0, w->ClientWidth(), w->ClientHeight()}) : RECT{};
}

void ClientToScreen(HWND hwnd, POINT* pt)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !pt)
        return;
    pt->x = TruncateToInt16(pt->x + w->client_box_.left);
    pt->y = TruncateToInt16(pt->y + w->client_box_.top);
}

void ScreenToClient(HWND hwnd, POINT* pt)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !pt)
        return;
    pt->x = TruncateToInt16(pt->x - w->client_box_.left);
    pt->y = TruncateToInt16(pt->y - w->client_box_.top);
}

// The deepest shown, enabled window at a screen point; the desktop window where there is
// none, and null off the screen.
HWND WindowFromPoint(POINT pt)
{
    const Window& desktop = DesktopWindowRecord();
    if (!BoxHolds(desktop.window_box_, pt.x, pt.y))
        return HWND{};
    const HWND hwnd = WindowAtPoint(desktop.hwnd_, pt);
    return IsNullHandle(hwnd) ? desktop.hwnd_ : hwnd;
}

// The child of `parent` (hidden and disabled ones included) whose window holds the point, given
// in parent's client coordinates; the parent itself when no child does, and null when the point
// is outside the parent.
HWND ChildWindowFromPoint(HWND parent, POINT pt)
{
    const Window* p = LookupWindow(parent);
    if (!p)
        return HWND{};
    const int32_t x = p->client_box_.left + pt.x;
    const int32_t y = p->client_box_.top + pt.y;
    if (!BoxHolds(p->window_box_, x, y))
        return HWND{};
    for (HWND h : p->children_) {
        if (BoxHolds(LookupWindow(h)->window_box_, x, y))
            return h;
    }
    return parent;
}
