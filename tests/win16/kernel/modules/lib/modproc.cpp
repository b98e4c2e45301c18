// MODPROC: see modproc.h.
#include "modproc.h"

// Forwards each message and returns the answer unchanged, keeping no state.
LRESULT MODPROC_WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}
