// The display's five common DCs: GetDC, GetWindowDC and BeginPaint share them, the sixth request
// gets none until one is given back, and the DC of the whole screen stays available apart. A
// CS_OWNDC window has a private DC of its own.
#include "win16/gdi.h"
#include "win16/harness.h"
#include "win16/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drains the display's pool of window DCs and checks what further requests answer. The fixture
// opens two popups side by side, TakeAll records each window with its DC in taken_, and a test
// then gives one back to make room for the request under test. A test that releases a recorded DC
// by hand also pops its entry, so that TearDown does not release it again. The CS_OWNDC tests add
// a window whose DC lives outside the pool and follow it through release, painting and
// destruction.
constexpr int kCommonDCs = 5;

// Members are built in the order they are declared: the class needs app_, and a_ and b_ need the
// class registered, so moving them breaks the fixture.
class WindowDCsTest : public testing::Test {
protected:
    harness::Desktop desktop_{160, 120};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass plain_{app_, "Plain"};
    HWND a_ = Window(0, 0);
    HWND b_ = Window(80, 0);

    HWND Window(int16_t x, int16_t y)
    {
        const HWND h = CreateWindow("Plain", "", WS_POPUP | WS_VISIBLE | WS_BORDER, x, y, 60, 60,
                                    HWND{}, HMENU{}, app_, LPVOID(0));
        // Lets the new window's first messages be handled here, so that they do not run in the
        // middle of a test that counts DCs.
        desktop_.Pump();
        return h;
    }

    // Takes every common DC, on both windows; the test gives them back.
    void TakeAll()
    {
        for (int i = 0; i < kCommonDCs; ++i) {
            // i = 0, 2, 4 go to a_ and i = 1, 3 to b_, so the last entry of taken_ belongs to a_.
            const HWND hwnd = i % 2 ? b_ : a_;
            const HDC hdc = GetDC(hwnd);
            // A failing ASSERT leaves only this helper, not the calling test; taken_ then holds
            // just the DCs that were really handed out.
            ASSERT_FALSE(IsNullHandle(hdc)) << "common DC " << i + 1;
            taken_.push_back({hwnd, hdc});
        }
    }
    void GiveBack()
    {
        for (const auto& [hwnd, hdc] : taken_)
            ReleaseDC(hwnd, hdc);
        // Emptying the list makes a second GiveBack harmless.
        taken_.clear();
    }
    // googletest runs this even after a failed ASSERT in the test body, and before the members are
    // destroyed, so both windows still exist.
    void TearDown() override { GiveBack(); }

    std::vector<std::pair<HWND, HDC>> taken_;
};

// Each way of asking for a window DC, answered from the same five.
struct RequestCase {
    const char* name;
    // Captureless lambdas convert to these plain function pointers. The same PAINTSTRUCT has to go
    // to take and give_back, because EndPaint works from what BeginPaint stored in it.
    HDC (*take)(HWND hwnd, PAINTSTRUCT* ps);
    void (*give_back)(HWND hwnd, HDC hdc, PAINTSTRUCT* ps);
};

const RequestCase kRequests[] = {
    {"GetDC", [](HWND hwnd, PAINTSTRUCT*) { return GetDC(hwnd); },
     [](HWND hwnd, HDC hdc, PAINTSTRUCT*) { ReleaseDC(hwnd, hdc); }},
    {"GetWindowDC", [](HWND hwnd, PAINTSTRUCT*) { return GetWindowDC(hwnd); },
     [](HWND hwnd, HDC hdc, PAINTSTRUCT*) { ReleaseDC(hwnd, hdc); }},
    {"BeginPaint",
     [](HWND hwnd, PAINTSTRUCT* ps) {
         // Gives BeginPaint the whole client area to paint, without asking for an erase.
         InvalidateRect(hwnd, nullptr, FALSE);
         return BeginPaint(hwnd, ps);
     },
     [](HWND hwnd, HDC, PAINTSTRUCT* ps) { EndPaint(hwnd, ps); }},
};

class CommonDCRequestTest : public WindowDCsTest,
                            public testing::WithParamInterface<RequestCase> {};

TEST_P(CommonDCRequestTest, TheSixthIsRefusedUntilOneIsGivenBack)
{
    const RequestCase& c = GetParam();
    TakeAll();
    PAINTSTRUCT ps{};
    EXPECT_TRUE(IsNullHandle(c.take(a_, &ps))) << "all five are out";
    // The binding copies the pair, so hwnd and hdc stay valid after pop_back.
    const auto [hwnd, hdc] = taken_.back();
    ReleaseDC(hwnd, hdc);
    taken_.pop_back();
    const HDC mine = c.take(a_, &ps);
    ASSERT_FALSE(IsNullHandle(mine)) << "one was given back";
    // Four DCs are left in taken_ and mine is the fifth, so the pool is empty again whichever call
    // took it.
    EXPECT_TRUE(IsNullHandle(GetDC(b_))) << "and is taken again";
    c.give_back(a_, mine, &ps);
    const HDC again = GetDC(b_);
    EXPECT_FALSE(IsNullHandle(again)) << c.name << "'s DC went back to the cache";
    ReleaseDC(b_, again);
}

INSTANTIATE_TEST_SUITE_P(Requests, CommonDCRequestTest, testing::ValuesIn(kRequests),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WindowDCsTest, TheScreenDCIsNotOneOfTheFive)
{
    TakeAll();
    const HDC screen = GetDC(HWND{});
    ASSERT_FALSE(IsNullHandle(screen)) << "out of window DCs, the screen still has one";
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(screen, &tm));
    EXPECT_EQ(tm.tmHeight, 16) << "the system font, measured on the display";
    // With four window DCs and the screen DC out, a shared pool of five would refuse the next
    // GetDC.
    const auto [hwnd, hdc] = taken_.back();
    ReleaseDC(hwnd, hdc);
    taken_.pop_back();
    const HDC window = GetDC(a_);
    EXPECT_FALSE(IsNullHandle(window)) << "the screen DC took no place in the cache";
    ReleaseDC(a_, window);
    // The screen DC is released with the same null window it was asked for.
    EXPECT_EQ(ReleaseDC(HWND{}, screen), 1);
}

TEST_F(WindowDCsTest, AReleasedDCCannotBeGivenBackTwice)
{
    TakeAll();
    const auto [hwnd, hdc] = taken_.back();
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 1);
    taken_.pop_back();
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 0) << "not in use any more";
    // Four are out after the one valid release, and this makes five. Had the second release freed
    // another place, the GetDC below would succeed.
    const HDC next = GetDC(a_);
    EXPECT_FALSE(IsNullHandle(next));
    EXPECT_TRUE(IsNullHandle(GetDC(a_))) << "a second release made no second place";
    ReleaseDC(a_, next);
}

// The base class is built first, so app_ is ready when this class is registered. The window has no
// border and lies at (0, 60), just below a_, so client (x, y) is screen (x, y + 60).
class OwnDCTest : public WindowDCsTest {
protected:
    harness::WindowClass own_{app_, "Own", CS_OWNDC};
    HWND own_window_ = CreateWindow("Own", "", WS_POPUP | WS_VISIBLE, 0, 60, 60, 40, HWND{},
                                    HMENU{}, app_, LPVOID(0));
};

TEST_F(OwnDCTest, GetDCAndBeginPaintHandOutTheSamePrivateDCWhoseAttributesStay)
{
    // This window is created directly and not through Window(), so its first messages are still
    // waiting.
    desktop_.Pump();
    const HDC first = GetDC(own_window_);
    ASSERT_FALSE(IsNullHandle(first));
    SetTextColor(first, RGB(1, 2, 3));
    SetBkMode(first, TRANSPARENT);
    EXPECT_EQ(ReleaseDC(own_window_, first), 1);
    const HDC second = GetDC(own_window_);
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetTextColor(second), RGB(1, 2, 3)) << "releasing did not restore the defaults";
    EXPECT_EQ(GetBkMode(second), TRANSPARENT);
    HDC erase_dc{};
    // Only records the DC that arrives in wParam; returning nullopt leaves the message itself
    // unanswered here.
    own_.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_ERASEBKGND)
            erase_dc = WordToHandle<HDC>(wParam);
        return std::nullopt;
    });
    // TRUE asks for an erase, which makes BeginPaint send WM_ERASEBKGND.
    InvalidateRect(own_window_, nullptr, TRUE);
    PAINTSTRUCT ps{};
    EXPECT_EQ(BeginPaint(own_window_, &ps), first);
    EXPECT_EQ(erase_dc, first) << "the background is erased through it too";
    EndPaint(own_window_, &ps);
    EXPECT_EQ(GetDC(own_window_), first) << "the end of the paint keeps it";
}

TEST_F(OwnDCTest, PrivateDCTakesNoCommonDCAndDrawsOnlyWhereThePaintAllows)
{
    TakeAll();
    desktop_.Pump();
    const HDC own = GetDC(own_window_);
    EXPECT_FALSE(IsNullHandle(own)) << "not one of the five";
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT all{0, 0, 60, 40};
    const RECT left{0, 0, 10, 40};
    // Only columns 0 to 9 need painting, while the fill below covers all 60. Pixel (5, 65) is
    // client (5, 5), inside the strip; (30, 65) is client (30, 5), outside it.
    InvalidateRect(own_window_, &left, FALSE);
    PAINTSTRUCT ps{};
    BeginPaint(own_window_, &ps);
    FillRect(ps.hdc, &all, red);
    EndPaint(own_window_, &ps);
    EXPECT_EQ(desktop_.Pixel(5, 65), RGB(255, 0, 0));
    EXPECT_NE(desktop_.Pixel(30, 65), RGB(255, 0, 0)) << "clipped to the update region";
    FillRect(own, &all, red);
    EXPECT_EQ(desktop_.Pixel(30, 65), RGB(255, 0, 0)) << "after the paint, the whole client area";
    DeleteObject(red);
}

TEST_F(OwnDCTest, PrivateDCGoesWithItsWindow)
{
    const HDC mine = GetDC(own_window_);
    // Taken while the first window's private DC exists, so the comparison at the end covers only
    // what the second window brought and took away.
    const harness::Resources before = harness::Resources::Now();
    const HWND another = CreateWindow("Own", "", WS_POPUP | WS_VISIBLE, 60, 60, 30, 30, HWND{},
                                      HMENU{}, app_, LPVOID(0));
    const HDC own = GetDC(another);
    ASSERT_FALSE(IsNullHandle(own));
    EXPECT_NE(own, mine) << "one for each window";
    DestroyWindow(another);
    EXPECT_EQ(SetTextColor(own, RGB(9, 9, 9)), CLR_INVALID) << "the DC was deleted";
    EXPECT_EQ(harness::Resources::Now(), before);
}

} // namespace
