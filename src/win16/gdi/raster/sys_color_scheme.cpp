// The system colours as GDI sees them: the Windows 3.1 default scheme, which USER may change.
#include "win16/gdi.h"
#include "win16/gdi/raster/colors.h"
#include "win16/host.h"

#include <array>

namespace win16::gdi {
namespace {

constexpr std::array<COLORREF, kSysColorCount> kDefaultScheme = {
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

std::array<COLORREF, kSysColorCount>& Scheme()
{
    static std::array<COLORREF, kSysColorCount> scheme = kDefaultScheme;
    return scheme;
}

bool InRange(int16_t index)
{
    return index >= 0 && index < kSysColorCount;
}

} // namespace

COLORREF SysColor(int16_t index)
{
    return InRange(index) ? Scheme()[index] : 0;
}

void SetSysColorValue(int16_t index, COLORREF color)
{
    if (InRange(index))
        Scheme()[index] = color & kColorMask;
}

void ResetSysColors()
{
    Scheme() = kDefaultScheme;
}

} // namespace win16::gdi
