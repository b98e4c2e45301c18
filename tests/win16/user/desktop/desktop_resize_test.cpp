// The desktop resized, as the display's window is: the metrics, the screen drawn again, the
// maximized windows filling the new screen and the icons along its new bottom.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using DesktopResizeTest = UserTest;

TEST_F(DesktopResizeTest, MetricsAndTheDesktopWindowTakeTheNewSize)
{
    // Pixel (799, 599), read below, is the last one of the new 800 x 600 screen. It lies outside
    // the 640 x 480 the desktop starts with, so it has the background colour only if the added
    // area was painted.
    desktop_.ResizeDisplay(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    EXPECT_EQ(WindowRect(GetDesktopWindow()), (RECT{0, 0, 800, 600}));
    EXPECT_EQ(desktop_.Width(), 800);
    EXPECT_EQ(desktop_.Pixel(799, 599), GetSysColor(COLOR_BACKGROUND)) << "the new area painted";
}

TEST_F(DesktopResizeTest, MaximizedWindowFollowsOthersStayAndAllAreDrawnAgain)
{
    const HWND maximized = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE, 0, 0, 200, 100);
    const HWND normal = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100);
    // The first paints are dispatched before the spy exists, so a WM_PAINT it reports below comes
    // from the resize.
    desktop_.Pump();
    harness::MessageSpy spy;
    desktop_.ResizeDisplay(800, 600);
    // A maximized window reaches 5 pixels past each edge, so its border lies off the screen: 800 +
    // 2 * 5 = 810 wide, 600 + 2 * 5 = 610 high.
    EXPECT_EQ(WindowRect(maximized), (RECT{-5, -5, 805, 605}));
    EXPECT_EQ(WindowRect(normal), (RECT{50, 50, 250, 150}));
    const auto sizes = spy.Messages(maximized);
    const auto size = std::find_if(sizes.begin(), sizes.end(), [](const harness::SpiedMessage& m) {
        return m.message == WM_SIZE;
    });
    ASSERT_NE(size, sizes.end());
    EXPECT_EQ(size->wParam, SIZE_MAXIMIZED);
    // The client area is the full 800 wide, and the caption takes 19 of the 600 rows: 600 - 19 =
    // 581.
    EXPECT_EQ(size->lParam, MAKELPARAM(800, 581));
    for (HWND h : {maximized, normal}) {
        const auto got = spy.Messages(h);
        EXPECT_TRUE(std::any_of(got.begin(), got.end(), [](const harness::SpiedMessage& m) {
            return m.message == WM_PAINT;
        })) << "each window paints again";
    }
    EXPECT_EQ(desktop_.Pixel(80, 57), GetSysColor(COLOR_ACTIVECAPTION))
        << "the active window's caption is drawn on the new screen";
}

TEST_F(DesktopResizeTest, IconsMoveToTheNewBottom)
{
    const HWND icon = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE, 0, 0, 200, 100);
    ASSERT_EQ(WindowRect(icon), (RECT{16, 424, 48, 456}));
    desktop_.ResizeDisplay(800, 300);
    // The icon keeps its distance to the bottom edge: 480 - 424 = 56 before, 300 - 244 = 56 now.
    // Its column stays at 16 although the screen is wider.
    EXPECT_EQ(WindowRect(icon), (RECT{16, 244, 48, 276}));
}

TEST_F(DesktopResizeTest, CursorStaysOnTheSmallerScreen)
{
    desktop_.Move({600, 400});
    desktop_.ResizeDisplay(320, 200);
    POINT pt;
    GetCursorPos(&pt);
    // Both coordinates are off the new screen and are pulled in to its last pixel, 320 - 1 and 200
    // - 1.
    EXPECT_EQ(pt, (POINT{319, 199}));
}

TEST_F(DesktopResizeTest, SizesBelowOnePixelAreRefused)
{
    // One bad dimension refuses the whole request: the valid 300 in either call is not taken, and
    // the size stays 640 x 480.
    desktop_.ResizeDisplay(0, 300);
    desktop_.ResizeDisplay(300, -4);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
}

} // namespace
} // namespace user_test
