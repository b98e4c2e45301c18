// Delivery: how every message reaches a window procedure, and the observers that watch it.
#pragma once

#include "win16/user.h"

namespace win16::user {

// Calls hwnd's procedure as SendMessage and DispatchMessage do, telling the delivery observers
// before and after. 0 when hwnd names no window. Nothing of the window is touched after the
// procedure returns: it may have destroyed itself.
LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win16::user
