// Delivery: how every message reaches a window procedure, and the observers that watch it.
#pragma once

#include "win16/user.h"

namespace win16::user {

// How many deliveries may be in progress, each inside the one before; the next is a fault.
constexpr int kMaxSendDepth = 1000;

// Calls hwnd's procedure as SendMessage and DispatchMessage do, telling the delivery observers
// before and after. 0 when hwnd names no window. Nothing of the window is touched after the
// procedure returns: it may have destroyed itself. A delivery nested deeper than kMaxSendDepth,
// or to a procedure of a freed library, stops the program with a diagnostic.
LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A procedure of a library that has been freed is a fault that names the library.
void CheckProcExists(WNDPROC proc, UINT message, HWND hwnd);

} // namespace win16::user
