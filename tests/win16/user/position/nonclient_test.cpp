// Non-client areas: the client area each style leaves, hit testing, the metrics.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Checks how a window is divided into frame, caption, scroll bars and client area, and the size
// limits put on it. Tables of styles and points drive two parameterized tests: one turns the
// client rectangle into screen coordinates, the other sends WM_NCHITTEST and compares the answer.
// The remaining tests cover the system metrics, the one-pixel border and the answers to
// WM_GETMINMAXINFO.
struct InsetCase {
    const char* name;
    DWORD style;
    RECT client; // in a 200 x 100 window at (0, 0)
};

class ClientAreaTest : public UserTest, public testing::WithParamInterface<InsetCase> {};

TEST_P(ClientAreaTest, StyleLeavesTheWindows31ClientArea)
{
    const InsetCase& c = GetParam();
    // WS_POPUP matters for the cases without a caption, because Windows gives an overlapped window
    // one of its own accord.
    const HWND hwnd = Frame(WS_POPUP | c.style, 0, 0, 200, 100);
    RECT client = ClientRect(hwnd);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // A client rectangle starts at (0, 0), so its size is added to the origin on the screen. The
    // window lies at (0, 0), which makes the result its window coordinates.
    EXPECT_EQ((RECT{origin.x, origin.y, static_cast<int16_t>(origin.x + client.right),
                    static_cast<int16_t>(origin.y + client.bottom)}),
              c.client);
}

// A scroll bar is 17 wide but shares one pixel with a border, so the client area ends at 200 - 17
// = 183 with or without WS_BORDER. The caption shares a line with the frame too: its top inset is
// 1 + 19 = 20 with a thin border and 5 + 19 = 24 with a thick frame.
INSTANTIATE_TEST_SUITE_P(
    Styles, ClientAreaTest,
    testing::Values(
        InsetCase{"None", 0, {0, 0, 200, 100}}, InsetCase{"Border", WS_BORDER, {1, 1, 199, 99}},
        InsetCase{"DialogFrame", WS_DLGFRAME, {4, 4, 196, 96}},
        InsetCase{"Caption", WS_CAPTION, {1, 20, 199, 99}},
        InsetCase{"ThickFrame", WS_THICKFRAME, {5, 5, 195, 95}},
        InsetCase{"CaptionThickFrame", WS_CAPTION | WS_THICKFRAME, {5, 24, 195, 95}},
        InsetCase{"VScroll", WS_VSCROLL, {0, 0, 183, 100}},
        InsetCase{"HScroll", WS_HSCROLL, {0, 0, 200, 83}},
        InsetCase{"BorderBothScrollBars", WS_BORDER | WS_VSCROLL | WS_HSCROLL, {1, 1, 183, 83}},
        InsetCase{"CaptionVScroll", WS_CAPTION | WS_VSCROLL, {1, 20, 183, 99}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(NonClientMetricsTest, SystemMetricsAreTheVgaValues)
{
    harness::Desktop desktop(800, 600);
    // The full-screen client height follows from the others: 600 - 20 for the caption = 580.
    const std::pair<int16_t, int16_t> expected[] = {
        {SM_CXSCREEN, 800},  {SM_CYSCREEN, 600},   {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17},
        {SM_CYCAPTION, 20},  {SM_CXBORDER, 1},     {SM_CYBORDER, 1},   {SM_CXDLGFRAME, 4},
        {SM_CYDLGFRAME, 4},  {SM_CXFRAME, 5},      {SM_CYFRAME, 5},    {SM_CXDOUBLECLK, 4},
        {SM_CYDOUBLECLK, 4}, {SM_MOUSEPRESENT, 1}, {SM_CXICON, 32},    {SM_CYFULLSCREEN, 580},
    };
    for (const auto& [index, value] : expected)
        EXPECT_EQ(GetSystemMetrics(index), value) << "metric " << index;
    // An index that names no metric answers 0.
    EXPECT_EQ(GetSystemMetrics(999), 0);
}

struct HitCase {
    const char* name;
    POINT pt; // window coordinates of a 200 x 100 captioned, sizable window with scroll bars
    int16_t hit;
};

class HitTestTest : public UserTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTest, DefaultHitTestNamesThePartUnderThePoint)
{
    const HitCase& c = GetParam();
    const HWND hwnd =
        Frame(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 100, 100, 200, 100);
    // The message takes screen coordinates, so the window's position is added to the point.
    const LRESULT hit =
        SendMessage(hwnd, WM_NCHITTEST, 0, MakePointLParam(100 + c.pt.x, 100 + c.pt.y));
    EXPECT_EQ(hit, c.hit);
}

// The sizing frame is 5 pixels thick, so x = 2 and x = 198 fall on it while the maximize button at
// x = 190 lies inside it. Outside has x = 250, past the window's width of 200.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestTest,
    testing::Values(
        HitCase{"Client", {50, 50}, HTCLIENT}, HitCase{"Caption", {100, 10}, HTCAPTION},
        HitCase{"SystemMenu", {8, 10}, HTSYSMENU}, HitCase{"Maximize", {190, 10}, HTZOOM},
        HitCase{"Minimize", {172, 10}, HTREDUCE}, HitCase{"Left", {2, 50}, HTLEFT},
        HitCase{"Right", {198, 50}, HTRIGHT}, HitCase{"Top", {100, 1}, HTTOP},
        HitCase{"Bottom", {100, 98}, HTBOTTOM}, HitCase{"TopLeft", {1, 1}, HTTOPLEFT},
        HitCase{"BottomRight", {199, 99}, HTBOTTOMRIGHT}, HitCase{"VScroll", {185, 50}, HTVSCROLL},
        HitCase{"HScroll", {50, 85}, HTHSCROLL}, HitCase{"Outside", {250, 50}, HTNOWHERE}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using BorderHitTest = UserTest;

TEST_F(BorderHitTest, PlainBorderIsHtBorder)
{
    const HWND hwnd = Frame(WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 50, 50);
    // The border is one pixel wide: column 0 is border and column 1 already client area.
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MakePointLParam(0, 25)), HTBORDER);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MakePointLParam(1, 25)), HTCLIENT);
}

using MinMaxTest = UserTest;

TEST_F(MinMaxTest, SizableWindowsKeepTheirTrackingLimitsAsTheWindowAnswers)
{
    // Has to be set before the window is created, since the limits already apply to the size given
    // at creation.
    frame_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_GETMINMAXINFO) {
            win16::FarPtr<MINMAXINFO> info(AsDword(lParam));
            // The structure arrives with the defaults filled in, and the handler overwrites only
            // the two tracking sizes.
            EXPECT_EQ(info->ptMinTrackSize.x, GetSystemMetrics(SM_CXMINTRACK));
            info->ptMinTrackSize = {150, 60};
            info->ptMaxTrackSize = {400, 300};
            return 0;
        }
        return std::nullopt;
    });
    // Asks for 100 x 50, below the smallest size in both directions, and gets 150 x 60.
    const HWND hwnd = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 50);
    EXPECT_EQ(WindowRect(hwnd), (RECT{0, 0, 150, 60}));
    // 500 x 500 is above the largest size and is cut to 400 x 300.
    MoveWindow(hwnd, 0, 0, 500, 500, TRUE);
    EXPECT_EQ(WindowRect(hwnd), (RECT{0, 0, 400, 300}));
    const HWND child = Child(hwnd, 0, 0, 10, 10);
    MoveWindow(child, 0, 0, 1, 1, TRUE);
    // Only the width is compared, as a difference, so the child's place on the screen does not
    // matter.
    EXPECT_EQ(WindowRect(child).right - WindowRect(child).left, 1) << "children are not kept";
}

} // namespace
} // namespace user_test
