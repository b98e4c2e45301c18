// GetSysColor and SetSysColors. The scheme itself is GDI's, so that brushes of COLOR_x + 1 and
// GetSysColor always agree; USER changes it and tells the top-level windows.
#include "win16/gdi.h"
#include "win16/host.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/window/window.h"

namespace win16::user {

void ResetSysColors()
{
    gdi::ResetSysColors();
}

} // namespace win16::user

using namespace win16::user;

COLORREF GetSysColor(int16_t index)
{
    return win16::gdi::SysColor(index);
}

// Indexes outside the scheme are skipped. The top-level windows hear of the change.
void SetSysColors(int16_t count, const int16_t* indexes, const COLORREF* colors)
{
    if (count <= 0 || !indexes || !colors)
        return;
    for (int16_t i = 0; i < count; ++i)
        win16::gdi::SetSysColorValue(indexes[i], colors[i] & 0x00FFFFFF);
    for (HWND h : std::vector<HWND>(DesktopWindowRecord().children_))
        SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
}
