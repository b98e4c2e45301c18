// The status line under the grids: where the current cell is, what the keys do, and how far a
// long task (best fit) has come.
#pragma once

#include "gridview/app.h"

#include <string>

namespace gridview {

inline constexpr int16_t kStatusLineHeight = 20;

// 1234567 as "1,234,567".
std::string Grouped(int64_t n);

// The status line's place in the main window's client area.
RECT StatusLineRect(HWND main);
void PaintStatusLine(const App& app, HDC hdc, const RECT& rc);
// Repaints the status line soon (at the next WM_PAINT of the main window).
void InvalidateStatusLine(const App& app);

} // namespace gridview
