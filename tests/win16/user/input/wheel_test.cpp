// The mouse wheel: a turn becomes line clicks of the vertical scroll bar under the mouse.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using harness::Script;

// Turns the mouse wheel over windows with and without a vertical scroll bar and checks which
// window gets WM_VSCROLL, with which codes and when. One recording handler serves both the frame
// and the child class and adds to scrolls_, which Codes then narrows to a single window. The
// expected counts rest on one notch being three line clicks followed by SB_ENDSCROLL, four
// messages in total.
class WheelTest : public UserTest {
protected:
    void SetUp() override
    {
        const harness::Handler record = [this](HWND hwnd, UINT msg, WPARAM wParam,
                                               LPARAM lParam) -> std::optional<LRESULT> {
            if (msg == WM_VSCROLL)
                scrolls_.push_back({hwnd, wParam, lParam, GetMessageTime()});
            // Recording does not answer the message, so the window goes on handling it as it would
            // without the handler.
            return std::nullopt;
        };
        frame_class_.SetHandler(record);
        child_class_.SetHandler(record);
    }

    struct Scroll {
        HWND hwnd;
        WPARAM code;
        LPARAM lParam;
        LONG time;
    };
    // Keeps the order of arrival, so a test can compare a whole sequence of codes for one window
    // even when several windows were scrolled.
    std::vector<WPARAM> Codes(HWND hwnd) const
    {
        std::vector<WPARAM> out;
        for (const Scroll& s : scrolls_) {
            if (s.hwnd == hwnd)
                out.push_back(s.code);
        }
        return out;
    }

    std::vector<Scroll> scrolls_;
};

TEST_F(WheelTest, EachNotchIsThreeLinesThenTheEnd)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 300, 200);
    desktop_.Wheel({50, 50}, 1);
    EXPECT_EQ(Codes(hwnd), (std::vector<WPARAM>{SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}));
    // Drops the four messages of the first turn, so that the next comparison sees the second turn
    // alone.
    scrolls_.clear();
    desktop_.Wheel({50, 50}, -2);
    // Two notches are one turn: 2 x 3 = 6 line clicks and a single SB_ENDSCROLL, not one after
    // each notch.
    std::vector<WPARAM> down(6, SB_LINEDOWN);
    down.push_back(SB_ENDSCROLL);
    EXPECT_EQ(Codes(hwnd), down) << "two notches towards the user";
    for (const Scroll& s : scrolls_)
        EXPECT_EQ(s.lParam, 0) << "no position, the window's own bar";
}

TEST_F(WheelTest, GoesToTheNearestWindowUnderTheMouseThatHasAVerticalBar)
{
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 300, 200);
    const HWND plain = Child(parent, 10, 10, 100, 100, 1);
    const HWND scrolled = Child(parent, 150, 10, 100, 100, 2, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    // The point (50, 50) lies in the plain child, which spans 10 to 110, and (170, 50) in the
    // child with the bar, which spans 150 to 250 across.
    desktop_.Play(Script().Wheel({50, 50}, 1).Wheel({170, 50}, 1));
    EXPECT_EQ(Codes(parent).size(), 4u) << "over the plain child: its parent's bar";
    EXPECT_EQ(Codes(scrolled).size(), 4u);
    EXPECT_TRUE(Codes(plain).empty());
}

TEST_F(WheelTest, WithoutAVerticalBarTheTurnIsLost)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE | WS_HSCROLL, 0, 0, 300, 200);
    // The frame has a horizontal bar, which does not stand in for the missing vertical one.
    desktop_.Wheel({50, 50}, 1);
    desktop_.Wheel({400, 300}, 1); // over the desktop
    EXPECT_TRUE(scrolls_.empty());
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(WheelTest, CaptureDoesNotChangeWhichBarTurns)
{
    const HWND scrolled = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 200);
    const HWND other = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 300, 0, 200, 200);
    // The capture goes to the window that is not under the mouse, so a turn that followed the
    // capture would show up in the wrong list.
    SetCapture(other);
    desktop_.Wheel({50, 50}, 1);
    EXPECT_EQ(Codes(scrolled).size(), 4u);
    EXPECT_TRUE(Codes(other).empty());
}

TEST_F(WheelTest, ScrollMessagesComeInOrderWithOtherInput)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 300, 200);
    harness::MessageSpy spy(hwnd);
    desktop_.Play(Script().Click({20, 20}).Wait(30).Wheel({20, 20}, 1).Wait(30).Click({20, 20}));
    // Leaves out the hit testing, cursor, activation, movement and painting messages that come
    // along with the clicks, so that the order of clicks and scrolling can be compared exactly.
    const std::vector<std::string> names =
        NamesWithout(spy, hwnd,
                     {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_MOUSEMOVE, WM_PAINT,
                      WM_NCPAINT, WM_ERASEBKGND});
    EXPECT_THAT(names, ElementsAre("WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_VSCROLL", "WM_VSCROLL",
                                   "WM_VSCROLL", "WM_VSCROLL", "WM_LBUTTONDOWN", "WM_LBUTTONUP"));
    ASSERT_EQ(scrolls_.size(), 4u);
    // The first Wait(30) puts the turn at 30, and the second one moves the last click on without
    // changing the stamp.
    EXPECT_EQ(scrolls_[0].time, 30) << "stamped with the turn's time";
}

} // namespace
} // namespace user_test
