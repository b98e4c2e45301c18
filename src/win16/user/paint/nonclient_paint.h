// The default drawing of the non-client area.
#pragma once

#include "win16/user.h"

namespace win16::user {

// Draws the frame, caption and scroll bars of the window's style (DefWindowProc's WM_NCPAINT).
void PaintNonClient(HWND hwnd);

} // namespace win16::user
