// SendMessage and CallWindowProc.
//
// One task: SendMessage is always a direct call of the window procedure, on the one stack.
#include "win16/user/message/delivery.h"

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return win16::user::DeliverMessage(hwnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    win16::user::CheckProcExists(proc, message, hwnd);
    return proc(hwnd, message, wParam, lParam);
}
