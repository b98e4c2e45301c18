// USER: window classes, windows, messages, input, focus, capture, timers, cursors, system
// colours and message boxes.
//
// Window procedures and timer procedures are host function pointers with the 16-bit parameter
// types. Functions that took an LPCSTR in Windows take a host `const char*`; RECT and POINT
// arguments are host pointers. Message parameters, though, are 16-bit values and far addresses
// exactly as in Windows 3.1: WM_SETTEXT's lParam is a far string, WM_CREATE's a far CREATESTRUCT,
// WM_WINDOWPOSCHANGING's a far WINDOWPOS.
#pragma once

#include "win16/far.h"
#include "win16/kernel.h"
#include "win16/syscolors.h"
#include "win16/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

// ---------------------------------------------------------------------------------------------
// Messages

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_TIMECHANGE = 0x001E;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSELAST = 0x0209;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_DROPOBJECT = 0x022A;
constexpr UINT WM_QUERYDROPOBJECT = 0x022B;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_DESTROYCLIPBOARD = 0x0307;
constexpr UINT WM_USER = 0x0400;

// WM_SIZE wParam
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
constexpr WPARAM SIZE_MAXSHOW = 3;
constexpr WPARAM SIZE_MAXHIDE = 4;

// WM_SYSCOMMAND wParam. Windows keeps the low four bits for itself (the hit code of a mouse
// command, the edge of SC_SIZE), so a handler compares wParam & 0xFFF0. lParam is the screen
// point of a command chosen with the mouse.
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_ICON = SC_MINIMIZE;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_ZOOM = SC_MAXIMIZE;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_VSCROLL = 0xF070;
constexpr WPARAM SC_HSCROLL = 0xF080;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_ARRANGE = 0xF110;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_TASKLIST = 0xF130;

// WM_ACTIVATE wParam
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_NCHITTEST results
constexpr int16_t HTERROR = -2;
constexpr int16_t HTTRANSPARENT = -1;
constexpr int16_t HTNOWHERE = 0;
constexpr int16_t HTCLIENT = 1;
constexpr int16_t HTCAPTION = 2;
constexpr int16_t HTSYSMENU = 3;
constexpr int16_t HTGROWBOX = 4;
constexpr int16_t HTSIZE = 4;
constexpr int16_t HTMENU = 5;
constexpr int16_t HTHSCROLL = 6;
constexpr int16_t HTVSCROLL = 7;
constexpr int16_t HTREDUCE = 8;
constexpr int16_t HTMINBUTTON = 8;
constexpr int16_t HTZOOM = 9;
constexpr int16_t HTMAXBUTTON = 9;
constexpr int16_t HTLEFT = 10;
constexpr int16_t HTRIGHT = 11;
constexpr int16_t HTTOP = 12;
constexpr int16_t HTTOPLEFT = 13;
constexpr int16_t HTTOPRIGHT = 14;
constexpr int16_t HTBOTTOM = 15;
constexpr int16_t HTBOTTOMLEFT = 16;
constexpr int16_t HTBOTTOMRIGHT = 17;
constexpr int16_t HTBORDER = 18;

// WM_MOUSEACTIVATE results
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// Mouse-message key flags (wParam)
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// PeekMessage flags
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---------------------------------------------------------------------------------------------
// Styles

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000; // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

constexpr int16_t CW_USEDEFAULT = INT16_MIN; // 0x8000

// ---------------------------------------------------------------------------------------------
// Positions and showing

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOREPOSITION = 0x0200;

constexpr HWND HWND_TOP = HWND{0};
constexpr HWND HWND_BOTTOM = HWND{1};
constexpr HWND HWND_TOPMOST = HWND{0xFFFF};
constexpr HWND HWND_NOTOPMOST = HWND{0xFFFE};

constexpr int16_t SW_HIDE = 0;
constexpr int16_t SW_SHOWNORMAL = 1;
constexpr int16_t SW_NORMAL = 1;
constexpr int16_t SW_SHOWMINIMIZED = 2;
constexpr int16_t SW_SHOWMAXIMIZED = 3;
constexpr int16_t SW_MAXIMIZE = 3;
constexpr int16_t SW_SHOWNOACTIVATE = 4;
constexpr int16_t SW_SHOW = 5;
constexpr int16_t SW_MINIMIZE = 6;
constexpr int16_t SW_SHOWMINNOACTIVE = 7;
constexpr int16_t SW_SHOWNA = 8;
constexpr int16_t SW_RESTORE = 9;

// GetWindow relationships
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ---------------------------------------------------------------------------------------------
// Window words and class words

constexpr int16_t GWL_WNDPROC = -4;
constexpr int16_t GWW_HINSTANCE = -6;
constexpr int16_t GWW_HWNDPARENT = -8;
constexpr int16_t GWW_ID = -12;
constexpr int16_t GWL_STYLE = -16;
constexpr int16_t GWL_EXSTYLE = -20;

constexpr int16_t GCL_MENUNAME = -8;
constexpr int16_t GCW_HBRBACKGROUND = -10;
constexpr int16_t GCW_HCURSOR = -12;
constexpr int16_t GCW_HICON = -14;
constexpr int16_t GCW_HMODULE = -16;
constexpr int16_t GCW_CBWNDEXTRA = -18;
constexpr int16_t GCW_CBCLSEXTRA = -20;
constexpr int16_t GCL_WNDPROC = -24;
constexpr int16_t GCW_STYLE = -26;

// ---------------------------------------------------------------------------------------------
// Virtual keys

constexpr BYTE VK_LBUTTON = 0x01;
constexpr BYTE VK_RBUTTON = 0x02;
constexpr BYTE VK_CANCEL = 0x03;
constexpr BYTE VK_MBUTTON = 0x04;
constexpr BYTE VK_BACK = 0x08;
constexpr BYTE VK_TAB = 0x09;
constexpr BYTE VK_CLEAR = 0x0C;
constexpr BYTE VK_RETURN = 0x0D;
constexpr BYTE VK_SHIFT = 0x10;
constexpr BYTE VK_CONTROL = 0x11;
constexpr BYTE VK_MENU = 0x12;
constexpr BYTE VK_PAUSE = 0x13;
constexpr BYTE VK_CAPITAL = 0x14;
constexpr BYTE VK_ESCAPE = 0x1B;
constexpr BYTE VK_SPACE = 0x20;
constexpr BYTE VK_PRIOR = 0x21;
constexpr BYTE VK_NEXT = 0x22;
constexpr BYTE VK_END = 0x23;
constexpr BYTE VK_HOME = 0x24;
constexpr BYTE VK_LEFT = 0x25;
constexpr BYTE VK_UP = 0x26;
constexpr BYTE VK_RIGHT = 0x27;
constexpr BYTE VK_DOWN = 0x28;
constexpr BYTE VK_SELECT = 0x29;
constexpr BYTE VK_PRINT = 0x2A;
constexpr BYTE VK_EXECUTE = 0x2B;
constexpr BYTE VK_SNAPSHOT = 0x2C;
constexpr BYTE VK_INSERT = 0x2D;
constexpr BYTE VK_DELETE = 0x2E;
constexpr BYTE VK_HELP = 0x2F;
// '0'-'9' are 0x30-0x39 and 'A'-'Z' are 0x41-0x5A.
constexpr BYTE VK_NUMPAD0 = 0x60;
constexpr BYTE VK_NUMPAD1 = 0x61;
constexpr BYTE VK_NUMPAD2 = 0x62;
constexpr BYTE VK_NUMPAD3 = 0x63;
constexpr BYTE VK_NUMPAD4 = 0x64;
constexpr BYTE VK_NUMPAD5 = 0x65;
constexpr BYTE VK_NUMPAD6 = 0x66;
constexpr BYTE VK_NUMPAD7 = 0x67;
constexpr BYTE VK_NUMPAD8 = 0x68;
constexpr BYTE VK_NUMPAD9 = 0x69;
constexpr BYTE VK_MULTIPLY = 0x6A;
constexpr BYTE VK_ADD = 0x6B;
constexpr BYTE VK_SEPARATOR = 0x6C;
constexpr BYTE VK_SUBTRACT = 0x6D;
constexpr BYTE VK_DECIMAL = 0x6E;
constexpr BYTE VK_DIVIDE = 0x6F;
constexpr BYTE VK_F1 = 0x70;
constexpr BYTE VK_F2 = 0x71;
constexpr BYTE VK_F3 = 0x72;
constexpr BYTE VK_F4 = 0x73;
constexpr BYTE VK_F5 = 0x74;
constexpr BYTE VK_F6 = 0x75;
constexpr BYTE VK_F7 = 0x76;
constexpr BYTE VK_F8 = 0x77;
constexpr BYTE VK_F9 = 0x78;
constexpr BYTE VK_F10 = 0x79;
constexpr BYTE VK_F11 = 0x7A;
constexpr BYTE VK_F12 = 0x7B;
constexpr BYTE VK_NUMLOCK = 0x90;
constexpr BYTE VK_SCROLL = 0x91;
// The punctuation keys of the US layout.
constexpr BYTE VK_OEM_1 = 0xBA;      // ; :
constexpr BYTE VK_OEM_PLUS = 0xBB;   // = +
constexpr BYTE VK_OEM_COMMA = 0xBC;  // , <
constexpr BYTE VK_OEM_MINUS = 0xBD;  // - _
constexpr BYTE VK_OEM_PERIOD = 0xBE; // . >
constexpr BYTE VK_OEM_2 = 0xBF;      // / ?
constexpr BYTE VK_OEM_3 = 0xC0;      // ` ~
constexpr BYTE VK_OEM_4 = 0xDB;      // [ {
constexpr BYTE VK_OEM_5 = 0xDC;      // \ |
constexpr BYTE VK_OEM_6 = 0xDD;      // ] }
constexpr BYTE VK_OEM_7 = 0xDE;      // ' "

// ---------------------------------------------------------------------------------------------
// System metrics

constexpr int16_t SM_CXSCREEN = 0;
constexpr int16_t SM_CYSCREEN = 1;
constexpr int16_t SM_CXVSCROLL = 2;
constexpr int16_t SM_CYHSCROLL = 3;
constexpr int16_t SM_CYCAPTION = 4;
constexpr int16_t SM_CXBORDER = 5;
constexpr int16_t SM_CYBORDER = 6;
constexpr int16_t SM_CXDLGFRAME = 7;
constexpr int16_t SM_CYDLGFRAME = 8;
constexpr int16_t SM_CYVTHUMB = 9;
constexpr int16_t SM_CXHTHUMB = 10;
constexpr int16_t SM_CXICON = 11;
constexpr int16_t SM_CYICON = 12;
constexpr int16_t SM_CXCURSOR = 13;
constexpr int16_t SM_CYCURSOR = 14;
constexpr int16_t SM_CYMENU = 15;
constexpr int16_t SM_CXFULLSCREEN = 16;
constexpr int16_t SM_CYFULLSCREEN = 17;
constexpr int16_t SM_CYKANJIWINDOW = 18;
constexpr int16_t SM_MOUSEPRESENT = 19;
constexpr int16_t SM_CYVSCROLL = 20;
constexpr int16_t SM_CXHSCROLL = 21;
constexpr int16_t SM_DEBUG = 22;
constexpr int16_t SM_SWAPBUTTON = 23;
constexpr int16_t SM_CXMIN = 28;
constexpr int16_t SM_CYMIN = 29;
constexpr int16_t SM_CXSIZE = 30;
constexpr int16_t SM_CYSIZE = 31;
constexpr int16_t SM_CXFRAME = 32;
constexpr int16_t SM_CYFRAME = 33;
constexpr int16_t SM_CXMINTRACK = 34;
constexpr int16_t SM_CYMINTRACK = 35;
constexpr int16_t SM_CXDOUBLECLK = 36;
constexpr int16_t SM_CYDOUBLECLK = 37;
constexpr int16_t SM_CXICONSPACING = 38;
constexpr int16_t SM_CYICONSPACING = 39;
constexpr int16_t SM_MENUDROPALIGNMENT = 40;
constexpr int16_t SM_PENWINDOWS = 41;
constexpr int16_t SM_DBCSENABLED = 42;
constexpr int16_t SM_CMETRICS = 43;

// ---------------------------------------------------------------------------------------------
// System colours

// The COLOR_ indexes are shared with GDI, which takes COLOR_x + 1 wherever a brush is taken.
constexpr int16_t COLOR_ENDCOLORS = COLOR_BTNHIGHLIGHT;

// ---------------------------------------------------------------------------------------------
// Cursors: the system cursors, loaded with a null instance.

constexpr WORD IDC_ARROW = 32512;
constexpr WORD IDC_IBEAM = 32513;
constexpr WORD IDC_WAIT = 32514;
constexpr WORD IDC_CROSS = 32515;
constexpr WORD IDC_UPARROW = 32516;
constexpr WORD IDC_SIZE = 32640;
constexpr WORD IDC_ICON = 32641;
constexpr WORD IDC_SIZENWSE = 32642;
constexpr WORD IDC_SIZENESW = 32643;
constexpr WORD IDC_SIZEWE = 32644;
constexpr WORD IDC_SIZENS = 32645;

// ---------------------------------------------------------------------------------------------
// Message boxes

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int16_t IDOK = 1;
constexpr int16_t IDCANCEL = 2;
constexpr int16_t IDABORT = 3;
constexpr int16_t IDRETRY = 4;
constexpr int16_t IDIGNORE = 5;
constexpr int16_t IDYES = 6;
constexpr int16_t IDNO = 7;

// ---------------------------------------------------------------------------------------------
// Records

// A window class as the application describes it. A host record: the procedure and the names
// are host pointers.
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground; // a brush, or COLOR_x + 1; null = never erased
    const char* lpszMenuName;
    const char* lpszClassName;
};

#pragma pack(push, 1)

// WM_NCCREATE and WM_CREATE carry a far pointer to this record.
struct CREATESTRUCT {
    LPVOID lpCreateParams; //  0  CreateWindow's last argument
    HINSTANCE hInstance;   //  4
    HMENU hMenu;           //  6  the control id of a child window
    HWND hwndParent;       //  8
    int16_t cy;            // 10
    int16_t cx;            // 12
    int16_t y;             // 14
    int16_t x;             // 16
    LONG style;            // 18
    LPCSTR lpszName;       // 22
    LPCSTR lpszClass;      // 26
    DWORD dwExStyle;       // 30
};

// WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED carry a far pointer to this record; what a
// WM_WINDOWPOSCHANGING handler leaves in it is what the window gets.
struct WINDOWPOS {
    HWND hwnd;            //  0
    HWND hwndInsertAfter; //  2
    int16_t x;            //  4
    int16_t y;            //  6
    int16_t cx;           //  8
    int16_t cy;           // 10
    UINT flags;           // 12
};

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] is the new window rectangle in, the client rectangle
// out; rgrc[1] the old window rectangle; rgrc[2] the old client rectangle (all in the parent's
// client coordinates).
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];                   //  0
    win16::FarPtr<WINDOWPOS> lppos; // 24
};

// WM_GETMINMAXINFO.
struct MINMAXINFO {
    POINT ptReserved;     //  0
    POINT ptMaxSize;      //  4
    POINT ptMaxPosition;  //  8
    POINT ptMinTrackSize; // 12
    POINT ptMaxTrackSize; // 16
};

struct PAINTSTRUCT {
    HDC hdc;              //  0
    BOOL fErase;          //  2  nonzero: WM_ERASEBKGND left the background to the application
    RECT rcPaint;         //  4  bounds of the region being painted, client coordinates
    BOOL fRestore;        // 12
    BOOL fIncUpdate;      // 14
    BYTE rgbReserved[16]; // 16
};

struct MSG {
    HWND hwnd;     //  0
    UINT message;  //  2
    WPARAM wParam; //  4
    LPARAM lParam; //  6
    DWORD time;    // 10  milliseconds since the desktop started
    POINT pt;      // 14  the cursor, screen coordinates
};

#pragma pack(pop)

static_assert(std::is_standard_layout_v<CREATESTRUCT> &&
              std::is_trivially_copyable_v<CREATESTRUCT>);
static_assert(win16::LayoutIs<sizeof(CREATESTRUCT), 34>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, lpCreateParams), 0>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, hInstance), 4>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, hMenu), 6>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, hwndParent), 8>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, cy), 10>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, cx), 12>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, y), 14>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, x), 16>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, style), 18>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, lpszName), 22>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, lpszClass), 26>());
static_assert(win16::LayoutIs<offsetof(CREATESTRUCT, dwExStyle), 30>());

static_assert(std::is_standard_layout_v<WINDOWPOS> && std::is_trivially_copyable_v<WINDOWPOS>);
static_assert(win16::LayoutIs<sizeof(WINDOWPOS), 14>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, hwnd), 0>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, hwndInsertAfter), 2>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, x), 4>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, y), 6>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, cx), 8>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, cy), 10>());
static_assert(win16::LayoutIs<offsetof(WINDOWPOS, flags), 12>());

static_assert(win16::LayoutIs<sizeof(NCCALCSIZE_PARAMS), 28>());
static_assert(win16::LayoutIs<offsetof(NCCALCSIZE_PARAMS, rgrc), 0>());
static_assert(win16::LayoutIs<offsetof(NCCALCSIZE_PARAMS, lppos), 24>());

static_assert(win16::LayoutIs<sizeof(MINMAXINFO), 20>());
static_assert(win16::LayoutIs<offsetof(MINMAXINFO, ptReserved), 0>());
static_assert(win16::LayoutIs<offsetof(MINMAXINFO, ptMaxSize), 4>());
static_assert(win16::LayoutIs<offsetof(MINMAXINFO, ptMaxPosition), 8>());
static_assert(win16::LayoutIs<offsetof(MINMAXINFO, ptMinTrackSize), 12>());
static_assert(win16::LayoutIs<offsetof(MINMAXINFO, ptMaxTrackSize), 16>());

static_assert(std::is_standard_layout_v<PAINTSTRUCT> && std::is_trivially_copyable_v<PAINTSTRUCT>);
static_assert(win16::LayoutIs<sizeof(PAINTSTRUCT), 32>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, hdc), 0>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, fErase), 2>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, rcPaint), 4>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, fRestore), 12>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, fIncUpdate), 14>());
static_assert(win16::LayoutIs<offsetof(PAINTSTRUCT, rgbReserved), 16>());

static_assert(std::is_standard_layout_v<MSG> && std::is_trivially_copyable_v<MSG>);
static_assert(win16::LayoutIs<sizeof(MSG), 18>());
static_assert(win16::LayoutIs<offsetof(MSG, hwnd), 0>());
static_assert(win16::LayoutIs<offsetof(MSG, message), 2>());
static_assert(win16::LayoutIs<offsetof(MSG, wParam), 4>());
static_assert(win16::LayoutIs<offsetof(MSG, lParam), 6>());
static_assert(win16::LayoutIs<offsetof(MSG, time), 10>());
static_assert(win16::LayoutIs<offsetof(MSG, pt), 14>());

// ---------------------------------------------------------------------------------------------
// Classes

ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* wc);
int16_t GetClassName(HWND hwnd, char* buffer, int16_t cch);
WORD GetClassWord(HWND hwnd, int16_t offset);
WORD SetClassWord(HWND hwnd, int16_t offset, WORD value);
LONG GetClassLong(HWND hwnd, int16_t offset);
LONG SetClassLong(HWND hwnd, int16_t offset, LONG value);

// ---------------------------------------------------------------------------------------------
// Windows

HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int16_t x,
                  int16_t y, int16_t cx, int16_t cy, HWND parent, HMENU menu, HINSTANCE instance,
                  LPVOID param);
HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                    int16_t x, int16_t y, int16_t cx, int16_t cy, HWND parent, HMENU menu,
                    HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relationship);
HWND GetDesktopWindow();
BOOL ShowWindow(HWND hwnd, int16_t command);
BOOL IsWindowVisible(HWND hwnd);
// Whether the window is minimized (WS_MINIMIZE) or maximized (WS_MAXIMIZE).
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

void SetWindowText(HWND hwnd, const char* text);
int16_t GetWindowText(HWND hwnd, char* buffer, int16_t cch);
int16_t GetWindowTextLength(HWND hwnd);

LONG GetWindowLong(HWND hwnd, int16_t offset);
LONG SetWindowLong(HWND hwnd, int16_t offset, LONG value);
WORD GetWindowWord(HWND hwnd, int16_t offset);
WORD SetWindowWord(HWND hwnd, int16_t offset, WORD value);

// Geometry
void SetWindowPos(HWND hwnd, HWND insert_after, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  UINT flags);
void MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t cx, int16_t cy, BOOL repaint);
void GetWindowRect(HWND hwnd, RECT* rc);
void GetClientRect(HWND hwnd, RECT* rc);
void ClientToScreen(HWND hwnd, POINT* pt);
void ScreenToClient(HWND hwnd, POINT* pt);
HWND WindowFromPoint(POINT pt);
HWND ChildWindowFromPoint(HWND parent, POINT pt);
int16_t GetSystemMetrics(int16_t index);

// Update regions. A window's update region is in its client coordinates; while it is not empty
// and the window is visible, the queue produces WM_PAINT for it.
void InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rc);
BOOL GetUpdateRect(HWND hwnd, RECT* rc, BOOL erase);
void UpdateWindow(HWND hwnd);

// Painting. BeginPaint hands out a DC clipped to the update region it takes over (validating
// it), after WM_NCPAINT when the frame needs drawing and WM_ERASEBKGND when the invalidation
// asked for erasing; EndPaint releases it. GetDC and ReleaseDC are declared with GDI.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A DC on the whole window rectangle, frame included (origin at its top-left corner).
HDC GetWindowDC(HWND hwnd);

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// FALSE for a window that does not exist and when the task's queue is full.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Replaces the task's queue with an empty one of `size` messages (1 to 120); FALSE, with the
// queue unchanged, for any other size. A task starts with room for 120.
BOOL SetMessageQueue(int16_t size);
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int16_t exit_code);
DWORD GetMessagePos();
LONG GetMessageTime();
DWORD GetTickCount();

// ---------------------------------------------------------------------------------------------
// Input, focus, capture

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();

int16_t GetKeyState(int16_t vk);
int16_t GetAsyncKeyState(int16_t vk);
BOOL IsCharAlphaNumeric(char ch);
BOOL IsCharAlpha(char ch);
WORD GetDoubleClickTime();
void MessageBeep(UINT type);

void GetCursorPos(POINT* pt);
void SetCursorPos(int16_t x, int16_t y);
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
inline HCURSOR LoadCursor(HINSTANCE instance, WORD id)
{
    return LoadCursor(instance, MAKEINTRESOURCE(id));
}
// A module handle names its module's resources as its instance handle does:
// LoadCursor(GetModuleHandle("USER.EXE"), MAKEINTRESOURCE(100)).
inline HCURSOR LoadCursor(HMODULE module, const char* name)
{
    return LoadCursor(HandleCast<HINSTANCE>(module), name);
}
inline HCURSOR LoadCursor(HMODULE module, WORD id)
{
    return LoadCursor(HandleCast<HINSTANCE>(module), MAKEINTRESOURCE(id));
}
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// ---------------------------------------------------------------------------------------------
// Timers

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);

// ---------------------------------------------------------------------------------------------
// System colours and message boxes

COLORREF GetSysColor(int16_t index);
void SetSysColors(int16_t count, const int16_t* indexes, const COLORREF* colors);

int16_t MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// ---------------------------------------------------------------------------------------------
// Procedures as 32-bit values.
//
// GWL_WNDPROC, GCL_WNDPROC and WM_TIMER's lParam carry procedures in 32 bits, as far addresses.
// Each host procedure is given a permanent far address in USER's procedure segment the first
// time it is seen; these convert both ways (a value that names no procedure gives null).
namespace win16 {
LONG WndProcToLong(WNDPROC proc);
WNDPROC LongToWndProc(LONG value);
LONG TimerProcToLong(TIMERPROC proc);
TIMERPROC LongToTimerProc(LONG value);
} // namespace win16

// Replaces a window's procedure and returns the previous one (GWL_WNDPROC in typed form).
inline WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc)
{
    return win16::LongToWndProc(SetWindowLong(hwnd, GWL_WNDPROC, win16::WndProcToLong(proc)));
}

// ---------------------------------------------------------------------------------------------
// Window scroll bars: the standard bars of WS_VSCROLL and WS_HSCROLL windows.

// WM_VSCROLL and WM_HSCROLL codes (wParam); lParam's low word is the position for the two thumb
// codes, its high word 0 for a window's own bar.
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_LEFT = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_RIGHT = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// Which bar.
constexpr int16_t SB_HORZ = 0;
constexpr int16_t SB_VERT = 1;
constexpr int16_t SB_CTL = 2;
constexpr int16_t SB_BOTH = 3;

// An empty range (min = max) hides a window's bar and a non-empty one shows it: the style bit
// changes and the frame is recalculated (WM_NCCALCSIZE, then WM_SIZE). The position is kept
// within the range. max - min is at most 32,767.
void SetScrollRange(HWND hwnd, int16_t bar, int16_t min, int16_t max, BOOL redraw);
// Answers the previous position. A hidden bar keeps the position and shows nothing.
int16_t SetScrollPos(HWND hwnd, int16_t bar, int16_t pos, BOOL redraw);
int16_t GetScrollPos(HWND hwnd, int16_t bar);
void GetScrollRange(HWND hwnd, int16_t bar, int16_t* min, int16_t* max);

// ---------------------------------------------------------------------------------------------
// The caret. One caret exists in the system, owned by a window; it is created hidden (a hide
// count of 1), shows when the count comes down to 0, and blinks by inverting its rectangle
// every GetCaretBlinkTime() milliseconds of the desktop's clock.

void CreateCaret(HWND hwnd, HBITMAP bitmap, int16_t width, int16_t height);
void DestroyCaret();
void HideCaret(HWND hwnd);
void ShowCaret(HWND hwnd);
void SetCaretPos(int16_t x, int16_t y);
void GetCaretPos(POINT* pt);
UINT GetCaretBlinkTime();
void SetCaretBlinkTime(UINT ms);

namespace win16 {
// CreateCaret's bitmap argument for a grey caret ((HBITMAP)1 in Windows).
constexpr HBITMAP kGrayCaret = HBITMAP{1};
} // namespace win16

// ---------------------------------------------------------------------------------------------
// The clipboard. SetClipboardData hands the block to the clipboard, which frees it when the
// format is replaced, the clipboard is emptied or the desktop ends; GetClipboardData answers
// the clipboard's own block, to be read while the clipboard is open and never freed.

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_SYLK = 4;
constexpr UINT CF_DIF = 5;
constexpr UINT CF_TIFF = 6;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_OWNERDISPLAY = 0x0080;
constexpr UINT CF_DSPTEXT = 0x0081;
constexpr UINT CF_DSPBITMAP = 0x0082;
constexpr UINT CF_PRIVATEFIRST = 0x0200;
constexpr UINT CF_PRIVATELAST = 0x02FF;
constexpr UINT CF_GDIOBJFIRST = 0x0300;
constexpr UINT CF_GDIOBJLAST = 0x03FF;

BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
inline HGLOBAL SetClipboardData(UINT format, HGLOBAL data)
{
    return HandleCast<HGLOBAL>(SetClipboardData(format, HandleCast<HANDLE>(data)));
}
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HWND GetClipboardOwner();

// ---------------------------------------------------------------------------------------------
// The dialog keys: IsDialogMessage for any window whose children are controls.

// WM_GETDLGCODE answers. wParam is the virtual key (or character) of the message examined and
// lParam a far pointer to that MSG; both are 0 for a plain query.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

BOOL IsDialogMessage(HWND hDlg, MSG* msg);
HWND GetDlgItem(HWND hDlg, int16_t id);
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL previous);
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL previous);

// WM_CTLCOLOR: wParam the control's DC, lParam MAKELONG(control, type); the answer is the
// brush to paint the control's background with.
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// ---------------------------------------------------------------------------------------------
// The standard controls: the "Edit" class (single line) and the "Button" class (push buttons).
// Both notify their parent with WM_COMMAND: the control id in wParam, MAKELONG(control, code)
// in lParam.

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300; // the text changed, after it was redrawn
constexpr WORD EN_UPDATE = 0x0400; // the text changed, before it is redrawn
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501; // an insertion was cut short by the limit or the width
constexpr WORD EN_HSCROLL = 0x0601;
constexpr WORD EN_VSCROLL = 0x0602;

constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETRECT = WM_USER + 2;
constexpr UINT EM_SETRECT = WM_USER + 3;
constexpr UINT EM_SETRECTNP = WM_USER + 4;
constexpr UINT EM_SCROLL = WM_USER + 5;
constexpr UINT EM_LINESCROLL = WM_USER + 6;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10;
constexpr UINT EM_LINEINDEX = WM_USER + 11;
constexpr UINT EM_SETHANDLE = WM_USER + 12;
constexpr UINT EM_GETHANDLE = WM_USER + 13;
constexpr UINT EM_GETTHUMB = WM_USER + 14;
constexpr UINT EM_LINELENGTH = WM_USER + 17;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
constexpr UINT EM_SETFONT = WM_USER + 19;
constexpr UINT EM_GETLINE = WM_USER + 20;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EM_CANUNDO = WM_USER + 22;
constexpr UINT EM_UNDO = WM_USER + 23;
constexpr UINT EM_FMTLINES = WM_USER + 24;
constexpr UINT EM_LINEFROMCHAR = WM_USER + 25;
constexpr UINT EM_SETWORDBREAK = WM_USER + 26;
constexpr UINT EM_SETTABSTOPS = WM_USER + 27;
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;
constexpr UINT EM_EMPTYUNDOBUFFER = WM_USER + 29;
constexpr UINT EM_GETFIRSTVISIBLELINE = WM_USER + 30;
constexpr UINT EM_SETREADONLY = WM_USER + 31;
constexpr UINT EM_SETWORDBREAKPROC = WM_USER + 32;
constexpr UINT EM_GETWORDBREAKPROC = WM_USER + 33;
constexpr UINT EM_GETPASSWORDCHAR = WM_USER + 34;

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_USERBUTTON = 0x0008;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_LEFTTEXT = 0x0020;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_PAINT = 1;
constexpr WORD BN_HILITE = 2;
constexpr WORD BN_UNHILITE = 3;
constexpr WORD BN_DISABLE = 4;
constexpr WORD BN_DOUBLECLICKED = 5;

constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;

// BM_GETSTATE bits: 0x0003 the check state, 0x0004 shown pressed, 0x0008 the focus.
constexpr WORD BST_CHECKMASK = 0x0003;
constexpr WORD BST_PUSHED = 0x0004;
constexpr WORD BST_FOCUS = 0x0008;
