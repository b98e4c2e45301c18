// IsDialogMessage: the keyboard interface of a window whose children are controls.
//
// Every message for the window or one of its descendants is taken: the keys of the dialog
// interface are acted on, everything else is translated and dispatched here, so the caller's
// loop must not dispatch it again. Before acting on a key the window that receives it is asked
// with WM_GETDLGCODE (wParam the key or character, lParam a far pointer to the MSG) which keys
// it claims; a claimed key is dispatched to it like any other message.
//
//   Tab, Shift+Tab      the next or previous WS_TABSTOP control (DLGC_WANTTAB claims it)
//   arrow keys          the next (right, down) or previous (left, up) control of the group
//                       (DLGC_WANTARROWS)
//   Return              WM_COMMAND with the push button that has the focus, or else the default
//                       push button, or else IDOK
//   Escape              WM_COMMAND with IDCANCEL
//   characters          the control whose text has that mnemonic ("&Save": s), unless the
//                       control claims characters (DLGC_WANTCHARS); Alt+character always
//
// DLGC_WANTALLKEYS claims every key. A control reached by Tab or the arrows that keeps a
// selection (DLGC_HASSETSEL) gets all its text selected.
#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace win16::user {
namespace {

constexpr LPARAM kSelectAll = MAKELONG(0, 0x7FFF);

LRESULT DialogCode(HWND hwnd, const MSG& msg)
{
    FarScratch far_msg(sizeof(MSG), "WM_GETDLGCODE message");
    far_msg.As<MSG>() = msg;
    return SendMessage(hwnd, WM_GETDLGCODE, msg.wParam, AsLong(far_msg.Far()));
}

LRESULT QueryDialogCode(HWND hwnd)
{
    return SendMessage(hwnd, WM_GETDLGCODE, 0, 0);
}

bool IsPushButton(LRESULT code)
{
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void FocusControl(HWND hwnd)
{
    if (IsNullHandle(hwnd))
        return;
    SetFocus(hwnd);
    if (GetFocus() == hwnd && (QueryDialogCode(hwnd) & DLGC_HASSETSEL))
        SendMessage(hwnd, EM_SETSEL, 0, kSelectAll);
}

// WM_COMMAND to the window as a click of the button would send it; a disabled button only
// beeps.
void Command(HWND hDlg, WORD id, HWND button)
{
    if (!IsNullHandle(button) && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(hDlg, WM_COMMAND, id, MAKELPARAM(HandleToWord(button), BN_CLICKED));
}

HWND DefaultPushButton(HWND hDlg)
{
    const Window* w = LookupWindow(hDlg);
    if (!w)
        return HWND{};
    for (HWND child : std::vector<HWND>(w->children_)) {
        if (QueryDialogCode(child) & DLGC_DEFPUSHBUTTON)
            return child;
    }
    return HWND{};
}

void PressReturn(HWND hDlg, HWND focus, LRESULT focus_code)
{
    HWND button = IsPushButton(focus_code) ? focus : DefaultPushButton(hDlg);
    WORD id = static_cast<WORD>(IDOK);
    if (IsNullHandle(button))
        button = GetDlgItem(hDlg, IDOK);
    else
        id = GetWindowWord(button, GWW_ID);
    Command(hDlg, id, button);
}

// Whether a control's text marks `ch` as its mnemonic: the character after a single '&'.
bool HasMnemonic(const std::string& text, char ch)
{
    const int wanted = std::toupper(static_cast<unsigned char>(ch));
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(text[i + 1])) == wanted;
    }
    return false;
}

// The next control after the focus, all around, whose text holds the mnemonic. Edit controls
// are passed over: their text is the user's.
HWND MnemonicControl(HWND hDlg, char ch)
{
    const Window* w = LookupWindow(hDlg);
    if (!w)
        return HWND{};
    const std::vector<HWND> children = w->children_;
    std::size_t start = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (IsSelfOrDescendant(children[i], GetFocus()))
            start = i + 1;
    }
    for (std::size_t step = 0; step < children.size(); ++step) {
        const HWND child = children[(start + step) % children.size()];
        const Window* c = LookupWindow(child);
        if (!c || !IsShown(*c) || (c->style_ & WS_DISABLED) || !HasMnemonic(c->text_, ch))
            continue;
        if (!(QueryDialogCode(child) & DLGC_HASSETSEL))
            return child;
    }
    return HWND{};
}

// A label's mnemonic moves to the control after it; a push button's clicks it.
bool UseMnemonic(HWND hDlg, char ch)
{
    const HWND control = MnemonicControl(hDlg, ch);
    if (IsNullHandle(control))
        return false;
    const LRESULT code = QueryDialogCode(control);
    if (code & DLGC_STATIC) {
        FocusControl(GetNextDlgTabItem(hDlg, control, FALSE));
    } else if (IsPushButton(code)) {
        FocusControl(control);
        if (IsWindow(control))
            Command(hDlg, GetWindowWord(control, GWW_ID), control);
    } else {
        FocusControl(control);
    }
    return true;
}

bool HandleKey(HWND hDlg, const MSG& m)
{
    const LRESULT code = DialogCode(m.hwnd, m);
    if ((code & DLGC_WANTALLKEYS) || !IsWindow(hDlg))
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (m.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        FocusControl(GetNextDlgTabItem(hDlg, GetFocus(), shift));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        FocusControl(
            GetNextDlgGroupItem(hDlg, GetFocus(), m.wParam == VK_LEFT || m.wParam == VK_UP));
        return true;
    case VK_RETURN: PressReturn(hDlg, m.hwnd, code); return true;
    case VK_ESCAPE:
        Command(hDlg, static_cast<WORD>(IDCANCEL), GetDlgItem(hDlg, IDCANCEL));
        return true;
    default: return false;
    }
}

bool HandleChar(HWND hDlg, const MSG& m)
{
    const LRESULT code = DialogCode(m.hwnd, m);
    if ((code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) || !IsWindow(hDlg))
        return false;
    if (m.wParam == '\t' && (code & DLGC_WANTTAB))
        return false;
    UseMnemonic(hDlg, static_cast<char>(m.wParam));
    return true;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

BOOL IsDialogMessage(HWND hDlg, MSG* msg)
{
    if (!msg || !IsWindow(hDlg) || (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd)))
        return FALSE;
    const MSG m = *msg;
    bool handled = false;
    switch (m.message) {
    case WM_KEYDOWN: handled = HandleKey(hDlg, m); break;
    case WM_CHAR: handled = HandleChar(hDlg, m); break;
    case WM_SYSCHAR: handled = UseMnemonic(hDlg, static_cast<char>(m.wParam)); break;
    default: break;
    }
    if (!handled) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return TRUE;
}
