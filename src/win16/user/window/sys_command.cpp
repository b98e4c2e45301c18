/*
 * Turns mouse presses on the frame and system keys into WM_SYSCOMMAND, and carries those commands
 * out. The mouse and key handlers send the command to the window instead of acting on it, so its
 * procedure can intercept it before DefWindowProc brings it to OnSysCommand. Scroll bars and the
 * caption boxes are tracked directly from the press.
 */
#include "win16/user/window/sys_command.h"

#include "win16/user/caption/caption.h"
#include "win16/user/class/class_table.h"
#include "win16/user/position/move_size.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

POINT PointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

void Command(HWND hwnd, WPARAM command, LPARAM lParam)
{
    SendMessage(hwnd, WM_SYSCOMMAND, command, lParam);
}

bool HasStyle(HWND hwnd, DWORD style)
{
    const Window* w = LookupWindow(hwnd);
    return w && (w->style_ & style);
}

} // namespace

LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit_word, LPARAM lParam)
{
    const int16_t hit = SignedWord(hit_word);
    switch (hit) {
    case HTVSCROLL:
    case HTHSCROLL: TrackScrollBar(hwnd, hit, PointOf(lParam)); break;
    case HTCAPTION: Command(hwnd, SC_MOVE | HTCAPTION, lParam); break;
    case HTSYSMENU:
        if (HasStyle(hwnd, WS_SYSMENU))
            Command(hwnd, SC_MOUSEMENU | HTSYSMENU, lParam);
        break;
    case HTREDUCE:
    case HTZOOM: TrackCaptionBox(hwnd, hit); break;
    default:
        // Relies on the sizing hit codes being consecutive: HTLEFT (10) gives SC_SIZE + 1 and
        // HTBOTTOMRIGHT (17) gives SC_SIZE + 8.
        if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
            Command(hwnd, SC_SIZE + static_cast<WPARAM>(hit - HTLEFT + 1), lParam);
        break;
    }
    return 0;
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit_word, LPARAM lParam)
{
    switch (SignedWord(hit_word)) {
    case HTCAPTION:
        // An icon is restored even without a maximize box; other windows need one for the double
        // click to do anything.
        if (IsIconic(hwnd) || (HasStyle(hwnd, WS_MAXIMIZEBOX) && IsZoomed(hwnd)))
            Command(hwnd, SC_RESTORE, lParam);
        else if (HasStyle(hwnd, WS_MAXIMIZEBOX))
            Command(hwnd, SC_MAXIMIZE, lParam);
        return 0;
    case HTSYSMENU:
        if (HasStyle(hwnd, WS_SYSMENU))
            Command(hwnd, SC_CLOSE, lParam);
        return 0;
    // Elsewhere the second press counts as a plain one, so quick clicks on a scroll bar arrow are
    // not lost.
    default: return OnNcLButtonDown(hwnd, hit_word, lParam);
    }
}

LRESULT OnSysCommand(HWND hwnd, WPARAM command, LPARAM lParam)
{
    // The low four bits carry the hit code or edge, so SC_MOVE | HTCAPTION, 0xF012, matches
    // SC_MOVE, 0xF010. TrackMoveSize gets the command unmasked.
    switch (command & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE: TrackMoveSize(hwnd, command, PointOf(lParam)); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_MOUSEMENU: TrackSystemMenu(hwnd, MenuOpening::ByPress); break;
    case SC_KEYMENU:
        if (LOWORD(AsDword(lParam)) == ' ')
            TrackSystemMenu(hwnd, MenuOpening::ByKey);
        break;
    case SC_CLOSE: {
        // Checked here so that CS_NOCLOSE stops the double click and Alt+F4 alike.
        const Window* w = LookupWindow(hwnd);
        if (w && !(w->class_->style_ & CS_NOCLOSE))
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    }
    default: break;
    }
    return 0;
}

LRESULT OnSysChar(HWND hwnd, WPARAM ch, LPARAM lParam)
{
    // Bit 29 is set while Alt is held. The command goes to the top-level window, as the key may
    // have reached a child.
    const bool alt = (AsDword(lParam) & (DWORD{1} << 29)) != 0;
    if (ch == ' ' && alt)
        Command(TopLevelOf(hwnd), SC_KEYMENU, ' ');
    return 0;
}

LRESULT OnSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam)
{
    const bool alt = (AsDword(lParam) & (DWORD{1} << 29)) != 0;
    if (vk == VK_F4 && alt)
        Command(TopLevelOf(hwnd), SC_CLOSE, 0);
    return 0;
}

} // namespace win16::user
