// The "Button" class and its window procedure.
//
// The pressed look follows BST_PUSHED. The mouse: a press captures the mouse and takes the
// focus and pushes the button; moves push it while the pointer is over it and release it
// elsewhere; the release ends the capture and clicks if the pointer is over the button. Space:
// its press pushes, its release clicks. Losing the focus or WM_CANCELMODE ends either without a
// click. BM_SETSTATE pushes and releases the button as the application says, and BM_SETSTYLE
// makes it the default button or an ordinary one.
#include "win16/user/controls/button.h"

namespace win16::user {
namespace {

constexpr WORD kStateBits = BST_CHECKMASK | BST_PUSHED | BST_FOCUS;
constexpr DWORD kTypeBits = 0x000F;

bool Has(HWND hwnd, WORD bits)
{
    const std::optional<ButtonRecord> r = LoadRecord<ButtonRecord>(hwnd);
    return r && (r->state & bits) != 0;
}

// Sets or clears state bits; answers whether anything changed.
bool Change(HWND hwnd, WORD bits, bool on)
{
    std::optional<ButtonRecord> r = LoadRecord<ButtonRecord>(hwnd);
    if (!r)
        return false;
    const WORD before = r->state;
    r->state = static_cast<WORD>(on ? r->state | bits : r->state & ~bits);
    StoreRecord(hwnd, *r);
    return r->state != before;
}

void Push(HWND hwnd, bool pushed)
{
    if (Change(hwnd, BST_PUSHED, pushed))
        RedrawButton(hwnd);
}

bool IsOver(HWND hwnd, LPARAM lParam)
{
    RECT rc{};
    GetClientRect(hwnd, &rc);
    const int16_t x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// Ends a press of the mouse or of Space without a click.
void CancelPress(HWND hwnd)
{
    const bool mouse = Has(hwnd, kButtonMouseDown);
    Change(hwnd, kButtonMouseDown | kButtonSpaceDown, false);
    if (mouse && GetCapture() == hwnd)
        ReleaseCapture();
    Push(hwnd, false);
}

LRESULT OnCreate(HWND hwnd)
{
    StoreRecord(hwnd, ButtonRecord{});
    return 0;
}

LRESULT OnButtonDown(HWND hwnd)
{
    SetCapture(hwnd);
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd) || GetCapture() != hwnd)
        return 0;
    Change(hwnd, kButtonMouseDown, true);
    Push(hwnd, true);
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam)
{
    if (Has(hwnd, kButtonMouseDown) && GetCapture() == hwnd)
        Push(hwnd, IsOver(hwnd, lParam));
    return 0;
}

LRESULT OnButtonUp(HWND hwnd, LPARAM lParam)
{
    if (!Has(hwnd, kButtonMouseDown))
        return 0;
    Change(hwnd, kButtonMouseDown, false);
    Push(hwnd, false);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (IsWindow(hwnd) && IsOver(hwnd, lParam))
        NotifyParent(hwnd, BN_CLICKED);
    return 0;
}

// An auto-repeated press (bit 30: the key was down already) changes nothing.
LRESULT OnKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam)
{
    if (vk != VK_SPACE || (AsDword(lParam) & (DWORD{1} << 30)) || Has(hwnd, kButtonMouseDown))
        return 0;
    Change(hwnd, kButtonSpaceDown, true);
    Push(hwnd, true);
    return 0;
}

LRESULT OnKeyUp(HWND hwnd, WPARAM vk)
{
    if (vk != VK_SPACE || !Has(hwnd, kButtonSpaceDown))
        return 0;
    Change(hwnd, kButtonSpaceDown, false);
    Push(hwnd, false);
    if (IsWindow(hwnd))
        NotifyParent(hwnd, BN_CLICKED);
    return 0;
}

LRESULT OnFocus(HWND hwnd, bool gained)
{
    if (!gained)
        CancelPress(hwnd);
    Change(hwnd, BST_FOCUS, gained);
    RedrawButton(hwnd);
    return 0;
}

LRESULT OnSetText(HWND hwnd, LPARAM lParam)
{
    DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    RedrawButton(hwnd);
    return TRUE;
}

LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw)
{
    if (SetControlFont<ButtonRecord>(hwnd, font) && LOWORD(AsDword(redraw)))
        RedrawButton(hwnd);
    return 0;
}

LRESULT OnGetState(HWND hwnd)
{
    const std::optional<ButtonRecord> r = LoadRecord<ButtonRecord>(hwnd);
    return r ? r->state & kStateBits : 0;
}

LRESULT OnSetStyle(HWND hwnd, WPARAM style, LPARAM redraw)
{
    const DWORD old = AsDword(GetWindowLong(hwnd, GWL_STYLE));
    SetWindowLong(hwnd, GWL_STYLE, AsLong((old & ~kTypeBits) | (style & kTypeBits)));
    if (LOWORD(AsDword(redraw)))
        RedrawButton(hwnd);
    return 0;
}

LRESULT DialogCode(HWND hwnd)
{
    return DLGC_BUTTON | (IsDefaultButton(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_PAINT: return PaintControl(hwnd, PaintButton);
    case WM_ERASEBKGND: return TRUE; // painting covers the whole client area
    case WM_ENABLE: RedrawButton(hwnd); return 0;
    case WM_SETTEXT: return OnSetText(hwnd, lParam);
    case WM_SETFONT: return OnSetFont(hwnd, wParam, lParam);
    case WM_GETFONT: return ControlFont<ButtonRecord>(hwnd);
    case WM_GETDLGCODE: return DialogCode(hwnd);
    case WM_SETFOCUS: return OnFocus(hwnd, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, false);
    case WM_CANCELMODE: CancelPress(hwnd); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(hwnd);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnButtonUp(hwnd, lParam);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case BM_GETCHECK:
    case BM_SETCHECK: return 0; // a push button has no check
    case BM_GETSTATE: return OnGetState(hwnd);
    case BM_SETSTATE: Push(hwnd, wParam != 0); return 0;
    case BM_SETSTYLE: return OnSetStyle(hwnd, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterButtonClass()
{
    RegisterControlClass("Button", ButtonProc, sizeof(ButtonRecord), IDC_ARROW);
}

} // namespace win16::user
