// The system menu: opened from the system-menu box, Alt+Space or an icon; chosen with the mouse,
// the arrows and Return, or an item's letter; grey items that cannot be chosen.
//
// The window is 200 x 100 at (100, 100). Its menu drops down to the client area x = 106..,
// y = 125..: Restore at y = 125..142, Move 143..160, Size 161..178, Minimize 179..196, Maximize
// 197..214, a separator, Close 223..240.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using harness::Script;

// Inside the system-menu box, on the caption.
constexpr POINT kBox{113, 110};
constexpr int16_t kItemX = 140;
// Each y is near the middle of its item's 18 rows: 187 in 179..196, 205 in 197..214 and 231 in
// 223..240. A change in the item height or the separator moves them all.
constexpr int16_t kMinimizeY = 187;
constexpr int16_t kMaximizeY = 205;
constexpr int16_t kCloseY = 231;

// The tests play a script of input and look at the commands and window state afterwards. What is
// on screen only while the menu is open is sampled by a WM_TIMER handler that fires during one of
// the script's waits.
class SystemMenuTest : public UserTest {
protected:
    void SetUp() override
    {
        hwnd_ = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100);
        // Handles what creating the window left waiting, so the tests start with the frame drawn.
        desktop_.Pump();
    }

    // The menu's popup, while it is open: the window above the frame.
    static HWND Popup() { return GetWindow(GetDesktopWindow(), GW_CHILD); }

    HWND hwnd_{};
};

TEST_F(SystemMenuTest, ClickOnTheBoxOpensTheMenuBelowItAndEscapeClosesIt)
{
    harness::MessageSpy spy(hwnd_);
    std::optional<RECT> popup;
    std::string name;
    HWND active{};
    COLORREF face = 0;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_TIMER)
            return std::nullopt;
        // One sample is enough; a later tick could come after Escape and overwrite it with the
        // closed state.
        KillTimer(hwnd, 1);
        char buffer[16] = "";
        GetClassName(Popup(), buffer, sizeof buffer);
        name = buffer;
        popup = WindowRect(Popup());
        active = GetActiveWindow();
        // A point in the row of Move, which is not lit, so it shows the menu's plain colour.
        face = desktop_.Pixel(110, 150);
        return 0;
    });
    // Set before the script, which runs to its end inside Play. At 20 ms it falls in the 50 ms
    // wait, after the click has opened the menu and before Escape closes it.
    SetTimer(hwnd_, 1, 20, nullptr);
    desktop_.Play(Script().Click(kBox).Wait(50).Key(VK_ESCAPE));
    EXPECT_EQ(name, "#32768");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->left, 105);
    EXPECT_EQ(popup->top, 124) << "right below the caption";
    // 2 for the top and bottom edges, five items of 18, a separator of 8 and Close at 18 give 242,
    // just past Close's last row 240 and the edge at 241.
    EXPECT_EQ(popup->bottom, 124 + 2 + 5 * 18 + 8 + 18);
    EXPECT_EQ(active, hwnd_) << "the menu takes no activation";
    EXPECT_EQ(face, GetSysColor(COLOR_MENU));
    // With the menu gone, the topmost window is the frame itself.
    EXPECT_EQ(Popup(), hwnd_) << "closed";
    // The hit-test code is combined into the low bits of the command. No second command follows,
    // because Escape chooses nothing.
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MOUSEMENU | HTSYSMENU));
}

TEST_F(SystemMenuTest, PressOnTheBoxDragToAnItemAndRelease)
{
    harness::MessageSpy spy(hwnd_);
    // A single press does both: it opens the menu, and the release over Minimize chooses it.
    desktop_.Drag(kBox, {kItemX, kMinimizeY});
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MOUSEMENU | HTSYSMENU, SC_MINIMIZE));
    EXPECT_TRUE(IsIconic(hwnd_));
}

TEST_F(SystemMenuTest, ClickTheBoxThenClickAnItem)
{
    // The pause keeps the two clicks apart in time; the menu stays open after the first one is
    // released.
    desktop_.Play(Script().Click(kBox).Wait(600).Click({kItemX, kMaximizeY}));
    EXPECT_TRUE(IsZoomed(hwnd_));
}

TEST_F(SystemMenuTest, HighlightFollowsThePointer)
{
    COLORREF lit = 0, plain = 0;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_TIMER)
            return std::nullopt;
        KillTimer(hwnd, 1);
        // x = 108 is close to the left edge of the rows, where the pixel shows the row's
        // background.
        lit = desktop_.Pixel(108, kMaximizeY);
        plain = desktop_.Pixel(108, kMinimizeY);
        return 0;
    });
    // The pointer reaches Maximize after about 20 ms and Escape comes after about 120, so a tick
    // at 50 sees the highlight in place.
    SetTimer(hwnd_, 1, 50, nullptr);
    desktop_.Play(
        Script().Click(kBox).Wait(20).Move({kItemX, kMaximizeY}).Wait(100).Key(VK_ESCAPE));
    EXPECT_EQ(lit, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(plain, GetSysColor(COLOR_MENU));
    // Escape drops the lit item without choosing it.
    EXPECT_FALSE(IsZoomed(hwnd_));
}

TEST_F(SystemMenuTest, AltSpaceThenArrowsAndReturn)
{
    harness::MessageSpy spy(hwnd_);
    SetFocus(hwnd_);
    // Opened from the keyboard the first item, Restore, is lit; three steps down is Minimize.
    desktop_.Play(Script()
                      .KeyDown(VK_MENU)
                      .Key(VK_SPACE)
                      .KeyUp(VK_MENU)
                      .Key(VK_DOWN)
                      .Key(VK_DOWN)
                      .Key(VK_DOWN)
                      .Key(VK_RETURN));
    // SC_KEYMENU opens the menu, and the item's command follows once Return is pressed; the arrows
    // send no commands.
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_KEYMENU, SC_MINIMIZE));
    EXPECT_TRUE(IsIconic(hwnd_));
}

TEST_F(SystemMenuTest, UpFromTheFirstItemWrapsPastTheSeparatorToClose)
{
    SetFocus(hwnd_);
    // Restore is lit first, so one Up goes round to Close, and Return on it destroys the window.
    desktop_.Play(Script().KeyDown(VK_MENU).Key(VK_SPACE).KeyUp(VK_MENU).Key(VK_UP).Key(VK_RETURN));
    EXPECT_FALSE(IsWindow(hwnd_));
}

TEST_F(SystemMenuTest, AnItemsLetterChoosesIt)
{
    SetFocus(hwnd_);
    // Here x is the letter of Maximize; no Return is needed.
    desktop_.Play(Script().KeyDown(VK_MENU).Key(VK_SPACE).KeyUp(VK_MENU).Type("x"));
    EXPECT_TRUE(IsZoomed(hwnd_));
}

// Maximized: Move, Size and Maximize are grey, Restore is not.
TEST_F(SystemMenuTest, GreyItemsCannotBeChosen)
{
    ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
    harness::MessageSpy spy(hwnd_);
    SetFocus(hwnd_);
    // The letters of Move, Size and Maximize are ignored and the menu stays open, so Escape is
    // needed to close it before the next script.
    desktop_.Play(
        Script().KeyDown(VK_MENU).Key(VK_SPACE).KeyUp(VK_MENU).Type("msx").Key(VK_ESCAPE));
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_KEYMENU));
    // Restore works from the same menu, which shows that the letters failed because the items were
    // grey and not because typing did not reach the menu.
    desktop_.Play(Script().KeyDown(VK_MENU).Key(VK_SPACE).KeyUp(VK_MENU).Type("r"));
    EXPECT_FALSE(IsZoomed(hwnd_));
}

TEST_F(SystemMenuTest, PressOutsideTheMenuClosesIt)
{
    harness::MessageSpy spy(hwnd_);
    // (500, 400) is outside both the menu and the window, so the click only closes the menu.
    desktop_.Play(Script().Click(kBox).Wait(600).Click({500, 400}));
    EXPECT_EQ(Popup(), hwnd_);
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MOUSEMENU | HTSYSMENU));
    desktop_.Play(Script().Click(kBox).Wait(600).Click({kItemX, kCloseY}));
    EXPECT_FALSE(IsWindow(hwnd_)) << "the menu opens again afterwards";
}

TEST_F(SystemMenuTest, ClickOnAnIconOpensItsMenuAboveIt)
{
    ShowWindow(hwnd_, SW_SHOWMINIMIZED);
    std::optional<RECT> popup;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_TIMER)
            return std::nullopt;
        KillTimer(hwnd, 1);
        popup = WindowRect(Popup());
        return 0;
    });
    // The tick comes during the 600 ms wait, while the icon's menu is open; the letter typed
    // afterwards closes it by choosing Restore.
    SetTimer(hwnd_, 1, 20, nullptr);
    desktop_.Play(Script().Click({30, 440}).Wait(600).Type("r"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->bottom, 424) << "above the icon";
    EXPECT_FALSE(IsIconic(hwnd_)) << "Restore chosen by its letter";
}

TEST_F(SystemMenuTest, WindowWithoutASystemMenuOpensNone)
{
    // No WS_SYSMENU here. Created last, this window is on top, so Popup() returns it as long as no
    // menu opens above it.
    const HWND plain = Frame(WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 300, 300, 200, 100);
    SetFocus(plain);
    harness::MessageSpy spy(plain);
    desktop_.Play(Script().KeyDown(VK_MENU).Key(VK_SPACE).KeyUp(VK_MENU));
    // The key still produces its command; it is the command that finds no menu to open.
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_KEYMENU));
    EXPECT_EQ(Popup(), plain);
}

} // namespace
} // namespace user_test
