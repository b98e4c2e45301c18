// The caption's boxes: which styles show which, where they are and how they look, and what
// pressing them does.
//
// The window of these tests is 200 x 100 at (100, 100) with a sizing frame, so its caption bar
// runs over x = 105..294, y = 105..122, above the frame-coloured line at y = 123. The
// system-menu box takes x = 105..122 (its line at 122), the maximize box 277..294 (its line at
// 277) and the minimize box 259..276 (its line at 259).
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using harness::Script;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);

constexpr POINT kSystemMenu{113, 108};
constexpr POINT kMinimize{268, 108};
constexpr POINT kMaximize{286, 108};

class CaptionTest : public UserTest {
protected:
    HWND Window(DWORD style = WS_OVERLAPPEDWINDOW)
    {
        hwnd_ = Frame(style | WS_VISIBLE, 100, 100, 200, 100);
        desktop_.Pump();
        return hwnd_;
    }
    COLORREF At(int16_t x, int16_t y) const { return desktop_.Pixel(x, y); }

    HWND hwnd_{};
};

struct StyleCase {
    const char* name;
    DWORD boxes; // WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX
};

class CaptionBoxesTest : public CaptionTest, public testing::WithParamInterface<StyleCase> {};

// Each box the style asks for is drawn where the hit test finds it; where the style asks for
// none, the caption's colour goes on.
TEST_P(CaptionBoxesTest, EachBoxIsDrawnWhereItIsHit)
{
    const DWORD boxes = GetParam().boxes;
    Window(WS_CAPTION | WS_THICKFRAME | boxes);
    const struct {
        DWORD style;
        POINT pt;
        int16_t hit;
    } expected[] = {{WS_SYSMENU, kSystemMenu, HTSYSMENU},
                    {WS_MINIMIZEBOX, kMinimize, HTREDUCE},
                    {WS_MAXIMIZEBOX, kMaximize, HTZOOM}};
    for (const auto& e : expected) {
        const bool shown = (boxes & e.style) != 0;
        // With no maximize box the minimize box sits at the right end.
        POINT pt = e.pt;
        if (e.style == WS_MINIMIZEBOX && !(boxes & WS_MAXIMIZEBOX))
            pt = kMaximize;
        if (e.style == WS_MAXIMIZEBOX && !shown)
            continue; // that place belongs to the minimize box then
        const LRESULT hit = SendMessage(hwnd_, WM_NCHITTEST, 0, MakePointLParam(pt.x, pt.y));
        EXPECT_EQ(hit, shown ? e.hit : HTCAPTION) << pt;
        EXPECT_EQ(At(static_cast<int16_t>(pt.x - 6), static_cast<int16_t>(pt.y + 8)),
                  shown ? kFace : kActiveCaption)
            << pt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, CaptionBoxesTest,
    testing::Values(StyleCase{"CaptionAlone", 0}, StyleCase{"SystemMenu", WS_SYSMENU},
                    StyleCase{"MinimizeOnly", WS_MINIMIZEBOX},
                    StyleCase{"MaximizeOnly", WS_MAXIMIZEBOX},
                    StyleCase{"Overlapped", WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(CaptionTest, SystemMenuBoxIsAGreyBoxWithABarLikeASpaceBar)
{
    Window();
    EXPECT_EQ(At(106, 106), kFace);
    EXPECT_EQ(At(122, 110), kBlack) << "the line between the box and the title";
    EXPECT_EQ(At(113, 113), kWhite) << "the bar";
    EXPECT_EQ(At(108, 113), kBlack) << "the bar's outline";
    EXPECT_EQ(At(119, 116), kShadow) << "the bar's shadow";
    EXPECT_EQ(At(123, 110), kActiveCaption);
}

TEST_F(CaptionTest, SizeBoxesAreRaisedButtonsWithTriangles)
{
    Window();
    EXPECT_EQ(At(259, 110), kBlack) << "the line between the title and the minimize box";
    EXPECT_EQ(At(277, 110), kBlack) << "the line between the two boxes";
    EXPECT_EQ(At(258, 110), kActiveCaption);
    EXPECT_EQ(At(262, 105), kWhite) << "the lit top edge";
    EXPECT_EQ(At(260, 110), kWhite) << "the lit left edge";
    EXPECT_EQ(At(270, 122), kShadow) << "the shadow at the bottom";
    EXPECT_EQ(At(276, 110), kShadow) << "the shadow at the right";
    // Minimize: a triangle pointing down, 7 pixels wide at the top, 1 at the tip.
    for (int16_t x = 265; x <= 271; ++x)
        EXPECT_EQ(At(x, 112), kBlack) << x;
    EXPECT_EQ(At(264, 112), kFace);
    EXPECT_EQ(At(268, 115), kBlack);
    EXPECT_EQ(At(267, 115), kFace);
    // Maximize: pointing up.
    EXPECT_EQ(At(286, 112), kBlack);
    EXPECT_EQ(At(285, 112), kFace);
    for (int16_t x = 283; x <= 289; ++x)
        EXPECT_EQ(At(x, 115), kBlack) << x;
}

TEST_F(CaptionTest, MaximizedWindowShowsTheRestoreBox)
{
    Window();
    ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
    desktop_.Pump();
    // The maximize box of a window filling the 640 x 480 screen: its line at x = 622, its face
    // x = 623..639 around the middle column 631.
    const LRESULT hit = SendMessage(hwnd_, WM_NCHITTEST, 0, MakePointLParam(630, 5));
    ASSERT_EQ(hit, HTZOOM);
    // Two triangles: one pointing up above one pointing down.
    EXPECT_EQ(At(631, 3), kBlack) << "the upper triangle's tip";
    for (int16_t x = 628; x <= 634; ++x) {
        EXPECT_EQ(At(x, 6), kBlack) << "the upper triangle's base, x = " << x;
        EXPECT_EQ(At(x, 10), kBlack) << "the lower triangle's base, x = " << x;
    }
    EXPECT_EQ(At(631, 13), kBlack) << "the lower triangle's tip";
    EXPECT_EQ(At(631, 8), kFace) << "between the two";
}

// Held down, the box shows pressed while the pointer is on it: the light edges turn to shadow
// and the triangle moves one pixel down and to the right.
TEST_F(CaptionTest, HeldBoxShowsPressedOnlyWhileThePointerIsOnIt)
{
    Window();
    std::vector<std::vector<COLORREF>> seen;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_TIMER)
            return std::nullopt;
        seen.push_back({At(262, 105), At(265, 112), At(272, 113)});
        if (seen.size() == 2)
            KillTimer(hwnd, 1);
        return 0;
    });
    SetTimer(hwnd_, 1, 100, nullptr);
    desktop_.Play(
        Script().Press(kMinimize).Wait(150).Move({200, 150}).Wait(100).Release({200, 150}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<COLORREF>{kShadow, kFace, kBlack})) << "held on the box";
    EXPECT_EQ(seen[1], (std::vector<COLORREF>{kWhite, kBlack, kFace})) << "the pointer moved off";
    EXPECT_FALSE(IsIconic(hwnd_)) << "released off the box: nothing chosen";
    EXPECT_EQ(At(262, 105), kWhite) << "raised again";
}

TEST_F(CaptionTest, ReleaseOnTheMinimizeBoxMinimizes)
{
    Window();
    harness::MessageSpy spy(hwnd_);
    desktop_.Click(kMinimize);
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MINIMIZE));
    EXPECT_EQ(spy.Of(WM_SYSCOMMAND)[0].lParam, MakePointLParam(kMinimize.x, kMinimize.y));
    EXPECT_TRUE(IsIconic(hwnd_));
}

TEST_F(CaptionTest, MaximizeBoxMaximizesAndTheRestoreBoxRestores)
{
    Window();
    harness::MessageSpy spy(hwnd_);
    desktop_.Click(kMaximize);
    EXPECT_TRUE(IsZoomed(hwnd_));
    desktop_.Click({630, 5});
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MAXIMIZE, SC_RESTORE));
    EXPECT_FALSE(IsZoomed(hwnd_));
    EXPECT_EQ(WindowRect(hwnd_), (RECT{100, 100, 300, 200}));
}

TEST_F(CaptionTest, DoubleClickOnTheCaptionMaximizesAndRestores)
{
    Window();
    harness::MessageSpy spy(hwnd_);
    desktop_.DoubleClick({180, 110});
    EXPECT_TRUE(IsZoomed(hwnd_));
    desktop_.Advance(1000);
    desktop_.DoubleClick({320, 10});
    EXPECT_FALSE(IsZoomed(hwnd_));
    EXPECT_EQ(SysCommands(spy), (std::vector<WPARAM>{SC_MOVE | HTCAPTION, SC_MAXIMIZE,
                                                     SC_MOVE | HTCAPTION, SC_RESTORE}))
        << "each first click starts a move that goes nowhere";
}

TEST_F(CaptionTest, DoubleClickOnTheCaptionWithoutAMaximizeBoxDoesNothing)
{
    Window(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    desktop_.DoubleClick({180, 110});
    EXPECT_FALSE(IsZoomed(hwnd_));
    EXPECT_EQ(WindowRect(hwnd_), (RECT{100, 100, 300, 200}));
}

TEST_F(CaptionTest, DoubleClickOnTheSystemMenuBoxCloses)
{
    Window();
    harness::MessageSpy spy(hwnd_);
    desktop_.DoubleClick(kSystemMenu);
    EXPECT_FALSE(IsWindow(hwnd_));
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MOUSEMENU | HTSYSMENU, SC_CLOSE))
        << "the first click opens the system menu, the second chooses Close";
    EXPECT_EQ(spy.Count(WM_CLOSE), 1u);
}

TEST_F(CaptionTest, ClassWithoutCloseIsNotClosedBySystemCommands)
{
    harness::WindowClass unclosable(app_, "Unclosable", CS_NOCLOSE);
    hwnd_ = CreateWindow("Unclosable", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100,
                         HWND{}, HMENU{}, app_, LPVOID(0));
    desktop_.DoubleClick(kSystemMenu);
    SendMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(hwnd_));
}

TEST_F(CaptionTest, AltF4ClosesTheTopLevelWindowOfTheFocus)
{
    Window();
    const HWND child = Child(hwnd_, 10, 10, 50, 20);
    SetFocus(child);
    harness::MessageSpy spy(hwnd_);
    desktop_.Play(Script().KeyDown(VK_MENU).Key(VK_F4).KeyUp(VK_MENU));
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_CLOSE));
    EXPECT_FALSE(IsWindow(hwnd_));
}

TEST_F(CaptionTest, F4WithoutAltDoesNotClose)
{
    Window();
    SetFocus(hwnd_);
    desktop_.Key(VK_F4);
    EXPECT_TRUE(IsWindow(hwnd_));
}

} // namespace
} // namespace user_test
