// The table procedure: the frame every message of a table passes through, and its message map.
#pragma once

#include "win16/types.h"

namespace gr1620::frame {

LRESULT TableProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace gr1620::frame
