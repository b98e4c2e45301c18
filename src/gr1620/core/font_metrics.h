// The measures of the cells' font that the row height, the column widths in characters and the
// metric messages are made of.
#pragma once

#include "gr1620.h"

#include "win16/gdi.h"
#include "win16/types.h"

namespace gr1620::core {

// The TEXTMETRIC of `font` (0 = the system font), measured through the window's DC with the font
// selected; all zero when no DC can be had.
TEXTMETRIC MeasureFont(HWND hwnd, HFONT font);

// tmHeight and tmAveCharWidth of `font`, measured as MeasureFont does.
int16_t TextHeight(HWND hwnd, HFONT font);
int16_t AveCharWidth(HWND hwnd, HFONT font);

} // namespace gr1620::core
