// Minimized and maximized windows: ShowWindow's states, what the window is told, where it goes,
// and the way back.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using harness::Script;

// An overlapped window of 200 x 100 at (100, 100) on the 640 x 480 screen.
class PlacementTest : public UserTest {
protected:
    // Pumping before the handle is returned gets the messages of creation out of the way, so a spy
    // set up afterwards sees only what the test does. The x position lets a test place several
    // windows apart; the normal rectangle is otherwise {100, 100, 300, 200}.
    HWND Window(DWORD extra = 0, int16_t x = 100)
    {
        const HWND hwnd = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE | extra, x, 100, 200, 100);
        desktop_.Pump();
        return hwnd;
    }
    // The unsigned type lets the style be tested against the WS_ bits without a sign getting in
    // the way.
    static DWORD Style(HWND hwnd) { return AsDword(GetWindowLong(hwnd, GWL_STYLE)); }
    // The WM_SIZE messages a spy saw: the kind and the client size.
    static std::vector<std::tuple<WPARAM, WORD, WORD>> Sizes(const harness::MessageSpy& spy)
    {
        // WM_SIZE packs the client width into the low word of lParam and the height into the high
        // word. The messages keep their order, so a test can require that there was only one.
        std::vector<std::tuple<WPARAM, WORD, WORD>> out;
        for (const harness::SpiedMessage& m : spy.Of(WM_SIZE))
            out.emplace_back(m.wParam, LOWORD(AsDword(m.lParam)), HIWORD(AsDword(m.lParam)));
        return out;
    }
};

TEST_F(PlacementTest, MaximizedWindowFillsTheScreenWithItsFrameOutside)
{
    const HWND hwnd = Window();
    harness::MessageSpy spy(hwnd);
    // ShowWindow returns whether the window was visible before the call, not whether the call
    // worked. It is TRUE here, and FALSE for the hidden window in a later test.
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWMAXIMIZED));
    EXPECT_TRUE(IsZoomed(hwnd));
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_TRUE(Style(hwnd) & WS_MAXIMIZE);
    // The frame is 5 pixels wide, so the window starts at -5 and measures 640 + 10 by 480 + 10,
    // which puts its far corner at (645, 485).
    EXPECT_EQ(WindowRect(hwnd), (RECT{-5, -5, 645, 485}));
    // Of the 490 pixels of height, the two frame edges take 10 and the caption 19, leaving 461.
    EXPECT_EQ(ClientRect(hwnd), (RECT{0, 0, 640, 461})) << "the screen's width, below the caption";
    EXPECT_EQ(spy.Count(WM_GETMINMAXINFO), 2u) << "for the place, then WM_WINDOWPOSCHANGING";
    EXPECT_THAT(Sizes(spy), ElementsAre(std::make_tuple(SIZE_MAXIMIZED, 640, 461)));
}

TEST_F(PlacementTest, MaximizedPlaceIsWhatWmGetMinMaxInfoAnswers)
{
    frame_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg != WM_GETMINMAXINFO)
            return std::nullopt;
        // The message's lParam is a 16-bit far pointer, which FarPtr turns into access to the
        // structure, so the assignments below change what the sender reads back.
        win16::FarPtr<MINMAXINFO> info(AsDword(lParam));
        // On entry the structure already holds the default place, the same one the previous test
        // finds on the screen, so a handler may change only the fields it cares about.
        EXPECT_EQ(info->ptMaxPosition, (POINT{-5, -5}));
        EXPECT_EQ(info->ptMaxSize, (POINT{650, 490}));
        info->ptMaxPosition = {20, 10};
        info->ptMaxSize = {300, 200};
        return 0;
    });
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // The answer is a position and a size: 20 + 300 = 320 and 10 + 200 = 210.
    EXPECT_EQ(WindowRect(hwnd), (RECT{20, 10, 320, 210}));
}

TEST_F(PlacementTest, RestoreBringsTheNormalPlaceBack)
{
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // Set up after the maximizing, so the only WM_SIZE it can see is the one from the restore.
    harness::MessageSpy spy(hwnd);
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(hwnd));
    EXPECT_FALSE(Style(hwnd) & WS_MAXIMIZE);
    EXPECT_EQ(WindowRect(hwnd), (RECT{100, 100, 300, 200}));
    // The window's 200 x 100 less 10 for the frame's sides, and less 29 for the frame and caption
    // together, gives 190 x 71.
    EXPECT_THAT(Sizes(spy), ElementsAre(std::make_tuple(SIZE_RESTORED, 190, 71)));
}

TEST_F(PlacementTest, ShowNormalOfAVisibleNormalWindowChangesNothing)
{
    const HWND hwnd = Window();
    harness::MessageSpy spy(hwnd);
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWNORMAL));
    EXPECT_EQ(spy.Count(WM_WINDOWPOSCHANGING), 0u);
}

// An icon: 32 x 32 in the first place of the row along the bottom of the screen, all client
// area, without the focus.
TEST_F(PlacementTest, MinimizedWindowBecomesAnIconAtTheBottomOfTheScreen)
{
    const HWND hwnd = Window();
    SetFocus(hwnd);
    harness::MessageSpy spy(hwnd);
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_TRUE(Style(hwnd) & WS_MINIMIZE);
    EXPECT_EQ(WindowRect(hwnd), (RECT{16, 424, 48, 456}));
    EXPECT_EQ(ClientRect(hwnd), (RECT{0, 0, 32, 32}));
    EXPECT_THAT(Sizes(spy), ElementsAre(std::make_tuple(SIZE_MINIMIZED, 32, 32)));
    EXPECT_EQ(GetFocus(), HWND{}) << "an icon takes no keyboard focus";
    EXPECT_EQ(GetActiveWindow(), hwnd) << "SW_SHOWMINIMIZED keeps it active";
    // The whole icon is client area, as the client rectangle above shows, yet the hit test must
    // answer as for a caption. The point (30, 440) lies inside the icon.
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MakePointLParam(30, 440)), HTCAPTION)
        << "an icon is dragged anywhere";
}

TEST_F(PlacementTest, IconsLineUpInTheFreePlaces)
{
    const HWND first = Window(0, 10);
    const HWND second = Window(0, 20);
    const HWND third = Window(0, 30);
    ShowWindow(first, SW_MINIMIZE);
    ShowWindow(second, SW_MINIMIZE);
    // The places are 64 pixels apart, so the second icon starts at 16 + 64 = 80.
    EXPECT_EQ(WindowRect(second), (RECT{80, 424, 112, 456}));
    ShowWindow(first, SW_RESTORE);
    // The first place is empty again while the second is still taken. The third window must fill
    // the gap and not go on to the next place along the row.
    ShowWindow(third, SW_MINIMIZE);
    EXPECT_EQ(WindowRect(third), (RECT{16, 424, 48, 456})) << "the place the first left";
}

TEST_F(PlacementTest, ActivationFollowsTheCommand)
{
    const HWND other = Window(0, 300);
    const HWND hwnd = Window();
    ASSERT_EQ(GetActiveWindow(), hwnd);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_EQ(GetActiveWindow(), other) << "SW_MINIMIZE activates the next window";
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd) << "back from the icon, it takes the keyboard";
    // The activation is moved away first, so that the next command can be seen to leave it where
    // it is.
    SetActiveWindow(other);
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(PlacementTest, ActivatedIconIsToldItIsMinimized)
{
    const HWND other = Window(0, 300);
    const HWND hwnd = Window();
    SetActiveWindow(other);
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    harness::MessageSpy spy(hwnd);
    SetActiveWindow(hwnd);
    const auto activate = spy.Of(WM_ACTIVATE);
    ASSERT_EQ(activate.size(), 1u);
    EXPECT_EQ(activate[0].wParam, WA_ACTIVE);
    // The high word of WM_ACTIVATE's lParam says whether the window is minimized, and the low word
    // names the window that loses the activation.
    EXPECT_EQ(HIWORD(AsDword(activate[0].lParam)), 1) << "the minimized flag";
    EXPECT_EQ(LOWORD(AsDword(activate[0].lParam)), HandleToWord(other));
    EXPECT_EQ(GetFocus(), HWND{}) << "an icon activated takes no focus";
}

TEST_F(PlacementTest, KeysToAnActiveIconComeAsSystemKeys)
{
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    harness::MessageSpy spy(hwnd);
    // An active icon leaves no window with the focus, and keys typed then go to the active window
    // as system keys, so the icon must get no plain WM_KEYDOWN.
    desktop_.Key('A');
    EXPECT_EQ(spy.Count(WM_SYSKEYDOWN), 1u);
    EXPECT_EQ(spy.Count(WM_KEYDOWN), 0u);
}

TEST_F(PlacementTest, LeavingTheIconAsksWmQueryOpen)
{
    bool may_open = false;
    int asked = 0;
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_QUERYOPEN)
            return std::nullopt;
        ++asked;
        return may_open ? TRUE : FALSE;
    });
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_MINIMIZE);
    ShowWindow(hwnd, SW_RESTORE);
    // Minimizing does not ask, only leaving the icon does. The count reaches 3 below: a refused
    // restore, a refused maximize and the restore that is allowed.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(IsIconic(hwnd)) << "0 keeps the icon";
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsIconic(hwnd));
    may_open = true;
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(WindowRect(hwnd), (RECT{100, 100, 300, 200}));
}

TEST_F(PlacementTest, IconOfAMaximizedWindowRestoresToMaximizedThenToNormal)
{
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    // While it is an icon the window does not count as maximized, but the earlier state is
    // remembered: the first restore goes back to it, and only the second reaches the normal place.
    EXPECT_FALSE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_EQ(WindowRect(hwnd), (RECT{100, 100, 300, 200}));
}

TEST_F(PlacementTest, DoubleClickOnAnIconRestoresIt)
{
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    // The point lies in the first icon place, which spans 16 to 48 across and 424 to 456 down.
    desktop_.DoubleClick({30, 440});
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_EQ(WindowRect(hwnd), (RECT{100, 100, 300, 200}));
}

TEST_F(PlacementTest, HiddenWindowShownMinimizedOrMaximized)
{
    // Made without WS_VISIBLE, so the command has to show the window and maximize it in one step,
    // with no WM_SIZE for the normal size in between.
    const HWND hwnd = Frame(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100);
    harness::MessageSpy spy(hwnd);
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWMAXIMIZED));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsZoomed(hwnd));
    EXPECT_EQ(spy.Count(WM_SHOWWINDOW), 1u);
    EXPECT_THAT(Sizes(spy), ElementsAre(std::make_tuple(SIZE_MAXIMIZED, 640, 461)))
        << "the first WM_SIZE is the maximized one";
}

struct CreateCase {
    const char* name;
    DWORD style;
    bool iconic, zoomed;
    RECT rect;
};

class CreatePlacedTest : public PlacementTest, public testing::WithParamInterface<CreateCase> {};

TEST_P(CreatePlacedTest, CreateWindowStartsInTheStateItsStyleAsks)
{
    const CreateCase& c = GetParam();
    // Every case sets one of the two state bits, so the 0 would fail the comparison below if
    // WM_CREATE never came.
    DWORD created_style = 0;
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_CREATE)
            created_style = AsDword(win16::FarPtr<CREATESTRUCT>(AsDword(lParam))->style);
        return std::nullopt;
    });
    const HWND hwnd = Frame(WS_OVERLAPPEDWINDOW | c.style, 100, 100, 200, 100);
    EXPECT_EQ(created_style & (WS_MINIMIZE | WS_MAXIMIZE), c.style & (WS_MINIMIZE | WS_MAXIMIZE));
    EXPECT_EQ(IsIconic(hwnd) != 0, c.iconic);
    EXPECT_EQ(IsZoomed(hwnd) != 0, c.zoomed);
    EXPECT_EQ(IsWindowVisible(hwnd) != 0, (c.style & WS_VISIBLE) != 0);
    EXPECT_EQ(WindowRect(hwnd), c.rect);
    // Whatever state the window started in, the rectangle given at creation must have been kept as
    // its normal place.
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_EQ(WindowRect(hwnd), (RECT{100, 100, 300, 200}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, CreatePlacedTest,
    testing::Values(
        CreateCase{"Maximized", WS_MAXIMIZE | WS_VISIBLE, false, true, {-5, -5, 645, 485}},
        CreateCase{"MaximizedHidden", WS_MAXIMIZE, false, true, {-5, -5, 645, 485}},
        CreateCase{"Minimized", WS_MINIMIZE | WS_VISIBLE, true, false, {16, 424, 48, 456}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PlacementTest, SystemCommandsChangeTheState)
{
    const HWND hwnd = Window();
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    // The window was maximized before it became an icon, so this restore leads back to maximized
    // and the next one to normal.
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsZoomed(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(hwnd) || IsIconic(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(PlacementTest, StateQueriesOfAWindowThatDoesNotExistAreFalse)
{
    EXPECT_FALSE(IsIconic(HWND{0x7777}));
    EXPECT_FALSE(IsZoomed(HWND{}));
    EXPECT_FALSE(ShowWindow(HWND{0x7777}, SW_SHOWMAXIMIZED));
}

TEST_F(PlacementTest, WindowDestroyedWhileItIsMaximizedStopsTheChange)
{
    frame_class_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The message can also be sent while the window is being created. The visibility check
        // spares it then, so that the destruction falls inside the ShowWindow below.
        if (msg == WM_GETMINMAXINFO && IsWindowVisible(hwnd))
            DestroyWindow(hwnd);
        return std::nullopt;
    });
    const HWND hwnd = Window();
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    EXPECT_FALSE(IsWindow(hwnd));
}

} // namespace
} // namespace user_test
