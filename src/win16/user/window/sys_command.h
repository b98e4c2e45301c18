// DefWindowProc for the system commands and the presses on the non-client area that lead to
// them.
//
//   press on                   the command (WM_SYSCOMMAND, lParam the point)
//   the caption                SC_MOVE | HTCAPTION: the move loop
//   the sizing frame           SC_SIZE | edge (1 left ... 8 bottom right): the size loop
//   the minimize, maximize box the box is tracked; released on it, SC_MINIMIZE, SC_MAXIMIZE or,
//                              for a maximized window, SC_RESTORE
//   the system-menu box        SC_MOUSEMENU | HTSYSMENU: the system menu (caption/system_menu.cpp)
//   a scroll bar               no command: the scroll bar's own loop (scroll/)
//   double click on
//   the caption                SC_MAXIMIZE, or SC_RESTORE for a maximized window or an icon
//                              (with WS_MAXIMIZEBOX, or an icon)
//   the system-menu box        SC_CLOSE
//
// Alt+F4 sends SC_CLOSE to the top-level window, Alt+Space SC_KEYMENU with lParam ' '. The
// commands' defaults: SC_MOVE and SC_SIZE run the loops, SC_MINIMIZE, SC_MAXIMIZE and
// SC_RESTORE are ShowWindow's SW_MINIMIZE, SW_SHOWMAXIMIZED and SW_RESTORE, SC_CLOSE sends
// WM_CLOSE (unless the class has CS_NOCLOSE), SC_MOUSEMENU and SC_KEYMENU (' ') open the system
// menu.
#pragma once

#include "win16/user.h"

namespace win16::user {

LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam);
LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lParam);
LRESULT OnSysCommand(HWND hwnd, WPARAM command, LPARAM lParam);
LRESULT OnSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam);
LRESULT OnSysChar(HWND hwnd, WPARAM ch, LPARAM lParam);

} // namespace win16::user
