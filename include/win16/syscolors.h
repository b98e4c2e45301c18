// The system colour indexes, shared by USER (GetSysColor, class brushes) and GDI (COLOR_x + 1
// wherever a brush is taken).
#pragma once

#include "win16/types.h"

constexpr int16_t COLOR_SCROLLBAR = 0;
constexpr int16_t COLOR_BACKGROUND = 1;
constexpr int16_t COLOR_ACTIVECAPTION = 2;
constexpr int16_t COLOR_INACTIVECAPTION = 3;
constexpr int16_t COLOR_MENU = 4;
constexpr int16_t COLOR_WINDOW = 5;
constexpr int16_t COLOR_WINDOWFRAME = 6;
constexpr int16_t COLOR_MENUTEXT = 7;
constexpr int16_t COLOR_WINDOWTEXT = 8;
constexpr int16_t COLOR_CAPTIONTEXT = 9;
constexpr int16_t COLOR_ACTIVEBORDER = 10;
constexpr int16_t COLOR_INACTIVEBORDER = 11;
constexpr int16_t COLOR_APPWORKSPACE = 12;
constexpr int16_t COLOR_HIGHLIGHT = 13;
constexpr int16_t COLOR_HIGHLIGHTTEXT = 14;
constexpr int16_t COLOR_BTNFACE = 15;
constexpr int16_t COLOR_BTNSHADOW = 16;
constexpr int16_t COLOR_GRAYTEXT = 17;
constexpr int16_t COLOR_BTNTEXT = 18;
constexpr int16_t COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int16_t COLOR_BTNHIGHLIGHT = 20;

namespace win16 {
constexpr int16_t kSysColorCount = 21;
} // namespace win16

// The brush value that stands for a system colour wherever Windows takes a brush (COLOR_x + 1).
constexpr HBRUSH SysColorBrushValue(int16_t index)
{
    return static_cast<HBRUSH>(static_cast<uint16_t>(index + 1));
}
