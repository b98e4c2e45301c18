// The system colours: the Windows 3.1 default scheme and SetSysColors.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Pins down the colours a new desktop starts with, then changes some through SetSysColors and
// checks that a window is told and that the next desktop has the defaults again. The colours are
// reached through free functions, not through the desktop object, so a desktop has to exist first
// and its scope sets how long a change lasts.
TEST(SysColorTest, DefaultSchemeIsWindows31s)
{
    harness::Desktop desktop(100, 100);
    const std::pair<int16_t, COLORREF> expected[] = {
        {COLOR_SCROLLBAR, RGB(192, 192, 192)},
        {COLOR_BACKGROUND, RGB(192, 192, 192)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
        {COLOR_MENU, RGB(255, 255, 255)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
        {COLOR_MENUTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
        {COLOR_ACTIVEBORDER, RGB(192, 192, 192)},
        {COLOR_INACTIVEBORDER, RGB(192, 192, 192)},
        {COLOR_APPWORKSPACE, RGB(255, 255, 255)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(192, 192, 192)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    };
    for (const auto& [index, color] : expected)
        EXPECT_EQ(GetSysColor(index), color) << "COLOR_ index " << index;
    // The 21 entries above have the indexes 0 to 20. One below and one above answer 0, which a
    // caller cannot tell from black.
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(21), 0u);
}

TEST(SysColorTest, SetSysColorsChangesTheSchemeAndTellsTheWindowsUntilTheDesktopEnds)
{
    {
        harness::Desktop desktop(100, 100);
        const HINSTANCE app = desktop.CreateInstance("APP");
        harness::WindowClass cls(app, "Listener");
        const HWND hwnd =
            CreateWindow("Listener", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app, LPVOID(0));
        harness::MessageSpy spy(hwnd);
        // 99 is no system colour. Its entry is skipped together with its colour, so COLOR_WINDOW
        // still gets the third colour and not the second.
        const int16_t indexes[] = {COLOR_HIGHLIGHT, 99, COLOR_WINDOW};
        const COLORREF colors[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
        SetSysColors(3, indexes, colors);
        EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(7, 8, 9));
        // One message for the call, not one for each colour changed.
        EXPECT_EQ(spy.Count(WM_SYSCOLORCHANGE), 1u);
        // A null index array has to be tolerated; nothing is checked after it.
        SetSysColors(1, nullptr, colors);
    }
    // Made only after the block has ended the first desktop.
    harness::Desktop fresh(100, 100);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
}

} // namespace
} // namespace user_test
