// GetSysColor and SetSysColors: the Windows 3.1 default colour scheme, changed by
// SetSysColors until the desktop is reset.
#include "win16/user/desktop.h"
#include "win16/user/window.h"

#include <array>

namespace win16::user {
namespace {

constexpr std::size_t kColorCount = COLOR_ENDCOLORS + 1;

constexpr std::array<COLORREF, kColorCount> kDefaults = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

std::array<COLORREF, kColorCount>& Colors()
{
    static std::array<COLORREF, kColorCount> colors = kDefaults;
    return colors;
}

bool IsColorIndex(int16_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < kColorCount;
}

} // namespace

void ResetSysColors()
{
    Colors() = kDefaults;
}

} // namespace win16::user

using namespace win16::user;

COLORREF GetSysColor(int16_t index)
{
    return IsColorIndex(index) ? Colors()[index] : 0;
}

// Indexes outside the scheme are skipped. The top-level windows hear of the change.
void SetSysColors(int16_t count, const int16_t* indexes, const COLORREF* colors)
{
    if (count <= 0 || !indexes || !colors)
        return;
    for (int16_t i = 0; i < count; ++i) {
        if (IsColorIndex(indexes[i]))
            Colors()[indexes[i]] = colors[i] & 0x00FFFFFF;
    }
    for (HWND h : std::vector<HWND>(DesktopWindowRecord().children_))
        SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
}
