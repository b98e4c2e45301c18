// Mouse input: hit testing, activation, cursors, capture, double clicks, key flags.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

class MouseTest : public UserTest {
protected:
    void SetUp() override
    {
        parent_ = Frame(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
        child_ = Child(parent_, 50, 50, 100, 80);
        // Parks the cursor outside the parent, so the first event over a window is a real move
        // there.
        desktop_.Move({0, 0});
    }

    HWND parent_{};
    HWND child_{};
};

TEST_F(MouseTest, PressOverAChildHitTestsAsksActivationSetsTheCursorThenDelivers)
{
    // Moved before the spy starts, so the press below happens at the current point and no
    // WM_MOUSEMOVE mixes in.
    desktop_.Move(ScreenPoint(child_, 10, 10));
    harness::MessageSpy spy;
    desktop_.Press(ScreenPoint(child_, 10, 10));
    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages())
        seen.push_back((m.hwnd == parent_ ? "parent " : "child ") +
                       harness::MessageName(m.message));
    // The child is asked first each time, and its default handling passes WM_MOUSEACTIVATE and
    // WM_SETCURSOR on to the parent. The press itself is posted to the child only after both
    // questions are settled.
    EXPECT_THAT(seen, ElementsAre("child WM_NCHITTEST", "child WM_MOUSEACTIVATE",
                                  "parent WM_MOUSEACTIVATE", "child WM_SETCURSOR",
                                  "parent WM_SETCURSOR", "child WM_LBUTTONDOWN"));
    const auto activate = spy.Of(WM_MOUSEACTIVATE).front();
    EXPECT_EQ(activate.wParam, HandleToWord(parent_)) << "the top-level window";
    // The low word is the hit code and the high word the mouse message, in both WM_MOUSEACTIVATE
    // and WM_SETCURSOR.
    EXPECT_EQ(activate.lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    const auto cursor = spy.Of(WM_SETCURSOR).front();
    EXPECT_EQ(cursor.wParam, HandleToWord(child_));
    EXPECT_EQ(cursor.lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    const auto down = spy.Of(WM_LBUTTONDOWN).front();
    EXPECT_EQ(down.wParam, MK_LBUTTON);
    // Client coordinates of the child, not of the screen. wParam already includes the button that
    // is going down.
    EXPECT_EQ(down.lParam, MAKELPARAM(10, 10));
}

TEST_F(MouseTest, PressAtANewPointMovesTheMouseThereFirst)
{
    harness::MessageSpy spy(child_);
    desktop_.Click(ScreenPoint(child_, 3, 4));
    // The cursor was at 0,0, so the click brings a move to 3,4 before the press. The messages
    // around each event are filtered out, as their number is not the point here.
    EXPECT_THAT(NamesWithout(spy, child_, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE}),
                ElementsAre("WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_LBUTTONUP"));
}

TEST_F(MouseTest, CaptureDeliversLaterMovesOutsideTheWindowInItsClientCoordinates)
{
    // Captures on the press and releases on the button up, as a dragging window would.
    child_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_LBUTTONDOWN)
            SetCapture(hwnd);
        if (msg == WM_LBUTTONUP)
            ReleaseCapture();
        return std::nullopt;
    });
    const POINT inside = ScreenPoint(child_, 10, 10);
    desktop_.Press(inside);
    ASSERT_EQ(GetCapture(), child_);
    // Started after the press, so what it records is only what happens under capture.
    harness::MessageSpy spy;
    // The waits keep the two moves apart. Without them, moves that follow one another merge into
    // the last one.
    desktop_.Play(
        harness::Script().Move({20, 30}).Wait(10).Move({500, 400}).Wait(10).Release({500, 400}));
    EXPECT_EQ(GetCapture(), HWND{});
    // The child's client origin on the screen. Taking it from each screen point gives the expected
    // client point. It is negative for 20,30, which lies left of and above the child.
    const POINT origin = ScreenPoint(child_, 0, 0);
    std::vector<std::pair<UINT, LPARAM>> got;
    for (const harness::SpiedMessage& m : spy.Messages())
        got.push_back({m.message, m.lParam});
    EXPECT_THAT(
        got, ElementsAre(std::pair{WM_MOUSEMOVE, MakePointLParam(20 - origin.x, 30 - origin.y)},
                         std::pair{WM_MOUSEMOVE, MakePointLParam(500 - origin.x, 400 - origin.y)},
                         std::pair{WM_LBUTTONUP, MakePointLParam(500 - origin.x, 400 - origin.y)}))
        << "no hit testing, cursor or activation while captured, and nothing to the windows under "
           "the cursor";
    for (const harness::SpiedMessage& m : spy.Messages())
        EXPECT_EQ(m.hwnd, child_);
}

TEST_F(MouseTest, SetCaptureAnswersThePreviousCapture)
{
    EXPECT_EQ(SetCapture(child_), HWND{});
    EXPECT_EQ(SetCapture(parent_), child_);
    EXPECT_EQ(GetCapture(), parent_);
    // No window has this handle. The null result means failure here, not "no earlier capture", as
    // the next check shows that parent_ still has it.
    EXPECT_EQ(SetCapture(WordToHandle<HWND>(0x5555)), HWND{});
    EXPECT_EQ(GetCapture(), parent_) << "an invalid window does not take it";
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), HWND{});
}

struct DoubleClickCase {
    const char* name;
    UINT class_style;
    // From the end of the first click to the second press.
    DWORD gap_ms;
    int16_t dx;
    std::vector<std::string> sequence;
    // Comes last with a default of 0, so that cases that only move sideways can leave it out.
    int16_t dy = 0;
};

class DoubleClickTest : public MouseTest, public testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressBecomesADoubleClickOnlyWithinTheLimitsForCsDblClks)
{
    const DoubleClickCase& c = GetParam();
    // Registered for this test alone, so the class style can vary from case to case.
    harness::WindowClass dbl(app_, "Clicks", c.class_style);
    const HWND hwnd = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 200, 0, 50, 50, parent_,
                                   HMENU{7}, app_, LPVOID(0));
    const POINT p = ScreenPoint(hwnd, 20, 20);
    // Screen point of the second and third click, moved by dx and dy from the first.
    const POINT q{static_cast<int16_t>(p.x + c.dx), static_cast<int16_t>(p.y + c.dy)};
    desktop_.Move(p);
    harness::MessageSpy spy(hwnd);
    // Three clicks show which pair counts. If the second press is a double click it uses up the
    // first, so the third is a plain press. If it is not, the second becomes the new start and the
    // third, at once and at the same point, is the double click.
    desktop_.Play(harness::Script().Click(p).Wait(c.gap_ms).Click(q).Click(q));
    EXPECT_THAT(
        NamesWithout(spy, hwnd, {WM_MOUSEMOVE, WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE}),
        ElementsAreArray(c.sequence));
}

// The limits are inclusive: 500 ms passes and 501 does not. Half of the 4-pixel box is 2, so an
// offset of 2 passes and 3 fails. Without CS_DBLCLKS every press stays a plain one, however quick.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    testing::Values(DoubleClickCase{"WithDblClks",
                                    CS_DBLCLKS,
                                    100,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
                                     "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"}},
                    DoubleClickCase{"WithoutDblClks",
                                    0,
                                    100,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"}},
                    DoubleClickCase{"TooSlow",
                                    CS_DBLCLKS,
                                    501,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"}},
                    DoubleClickCase{"JustInTime",
                                    CS_DBLCLKS,
                                    500,
                                    2,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
                                     "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"}},
                    DoubleClickCase{"TooFar",
                                    CS_DBLCLKS,
                                    100,
                                    3,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"}},
                    // The box is SM_CXDOUBLECLK x SM_CYDOUBLECLK (4 x 4), centred on the first
                    // press, in both directions of both axes.
                    DoubleClickCase{"TooFarLeft",
                                    CS_DBLCLKS,
                                    100,
                                    -3,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"}},
                    DoubleClickCase{"JustAboveWithinHalfTheHeight",
                                    CS_DBLCLKS,
                                    100,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
                                     "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"},
                                    -2},
                    DoubleClickCase{"JustOverHalfTheHeightBelow",
                                    CS_DBLCLKS,
                                    100,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"},
                                    3},
                    DoubleClickCase{"JustOverHalfTheHeightAbove",
                                    CS_DBLCLKS,
                                    100,
                                    0,
                                    {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN",
                                     "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"},
                                    -3}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MouseTest, DoubleClickNeedsTheSameButton)
{
    harness::WindowClass dbl(app_, "Clicks", CS_DBLCLKS);
    const HWND hwnd = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 200, 0, 50, 50, parent_,
                                   HMENU{7}, app_, LPVOID(0));
    const POINT p = ScreenPoint(hwnd, 20, 20);
    desktop_.Move(p);
    harness::MessageSpy spy(hwnd);
    // The right press follows the left click at once and at the same point, so only the changed
    // button can stop the double click. The next right press then pairs with it.
    desktop_.Play(harness::Script()
                      .Click(p)
                      .Click(p, harness::Button::Right)
                      .Click(p, harness::Button::Right));
    EXPECT_THAT(
        NamesWithout(spy, hwnd, {WM_MOUSEMOVE, WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE}),
        ElementsAre("WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_RBUTTONDOWN", "WM_RBUTTONUP",
                    "WM_RBUTTONDBLCLK", "WM_RBUTTONUP"));
}

struct EatCase {
    const char* name;
    LRESULT answer;
    // Whether the window is active after the click. It is independent of delivers_press, and the
    // table holds all four combinations.
    bool activates;
    bool delivers_press;
};

const EatCase kEatCases[] = {
    {"Activate", MA_ACTIVATE, true, true},
    {"ActivateAndEat", MA_ACTIVATEANDEAT, true, false},
    {"NoActivate", MA_NOACTIVATE, false, true},
    {"NoActivateAndEat", MA_NOACTIVATEANDEAT, false, false},
};

// Derives from UserTest and not from MouseTest, because it needs two top-level windows with a
// known activation and no parent or child.
class MouseActivateTest : public UserTest, public testing::WithParamInterface<EatCase> {};

TEST_P(MouseActivateTest, AnswerDecidesActivationAndWhetherThePressIsSwallowed)
{
    const EatCase& c = GetParam();
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 200, 200);
    // hwnd was created last and is active, so the activation has to move away for the click to be
    // able to bring it back.
    SetActiveWindow(other);
    frame_class_.SetHandler([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Only hwnd is answered for, although both windows share the class.
        if (msg == WM_MOUSEACTIVATE && h == hwnd)
            return c.answer;
        return std::nullopt;
    });
    desktop_.Move({50, 50});
    harness::MessageSpy spy(hwnd);
    desktop_.Click({50, 50});
    EXPECT_EQ(GetActiveWindow() == hwnd, c.activates);
    EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), c.delivers_press ? 1u : 0u);
    // An eat code applies to the press alone. A window may therefore see a button up with no
    // button down before it.
    EXPECT_EQ(spy.Count(WM_LBUTTONUP), 1u) << "the release is never swallowed";
    // One for the press and one for the release, whether or not the press was eaten.
    EXPECT_EQ(spy.Count(WM_SETCURSOR), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, MouseActivateTest, testing::ValuesIn(kEatCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A child that leaves WM_MOUSEACTIVATE to DefWindowProc lets its parent decide: the parent's
// answer is the child's, so an eat code from the parent swallows the press on the child.
class ParentDecidesActivationTest : public UserTest, public testing::WithParamInterface<EatCase> {};

TEST_P(ParentDecidesActivationTest, ChildLeavingItToDefWindowProcGetsItsParentsAnswer)
{
    const EatCase& c = GetParam();
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    const HWND child = Child(parent, 20, 20, 100, 100);
    SetActiveWindow(other);
    // Set on the frame class only, so the child's own WM_MOUSEACTIVATE goes to DefWindowProc,
    // which asks the parent.
    frame_class_.SetHandler([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_MOUSEACTIVATE && h == parent)
            return c.answer;
        return std::nullopt;
    });
    const POINT p = ScreenPoint(child, 10, 10);
    desktop_.Move(p);
    harness::MessageSpy spy;
    desktop_.Click(p);
    const auto asked = spy.Of(WM_MOUSEACTIVATE);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].hwnd, child);
    // The child's entry comes first, as it was asked first, yet its result is known only after the
    // nested call to the parent returned.
    EXPECT_EQ(asked[0].result, c.answer) << "the child answers what its parent said";
    EXPECT_EQ(asked[1].hwnd, parent);
    // The parent is asked with the same top-level window, hit code and mouse message, so it can
    // decide as if asked directly.
    EXPECT_EQ(asked[1].wParam, asked[0].wParam);
    EXPECT_EQ(asked[1].lParam, asked[0].lParam);
    EXPECT_EQ(GetActiveWindow() == parent, c.activates);
    const auto downs = spy.Of(WM_LBUTTONDOWN);
    // The spy watches all windows, so an eaten press that went to the parent instead would be
    // noticed.
    ASSERT_EQ(downs.size(), c.delivers_press ? 1u : 0u) << "an eaten press reaches no window";
    if (c.delivers_press) {
        EXPECT_EQ(downs[0].hwnd, child);
    }
    EXPECT_EQ(spy.Of(WM_LBUTTONUP).size(), 1u) << "the release is never swallowed";
}

INSTANTIATE_TEST_SUITE_P(ParentAnswers, ParentDecidesActivationTest, testing::ValuesIn(kEatCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MouseTest, ClickActivatesAnInactiveWindowWhichTakesTheFocus)
{
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 450, 0, 100, 100);
    ASSERT_EQ(GetActiveWindow(), other);
    harness::MessageSpy spy(parent_);
    desktop_.Click(ScreenPoint(parent_, 5, 5));
    EXPECT_EQ(GetActiveWindow(), parent_);
    EXPECT_EQ(GetFocus(), parent_);
    const auto activate = spy.Of(WM_ACTIVATE);
    ASSERT_EQ(activate.size(), 1u);
    // Activation by a press says WA_CLICKACTIVE, whereas SetActiveWindow says WA_ACTIVE, so a
    // window can tell the two apart. lParam still names the window that was active before.
    EXPECT_EQ(activate[0].wParam, WA_CLICKACTIVE);
    EXPECT_EQ(activate[0].lParam, MAKELPARAM(HandleToWord(other), 0));
}

TEST_F(MouseTest, KeyFlagsTellTheButtonsAndModifiersAtTheEvent)
{
    const POINT p = ScreenPoint(child_, 5, 5);
    harness::MessageSpy spy(child_);
    // The two buttons overlap: left down, right down, left up, right up, with both modifiers held
    // throughout. Each event thus has a different set of button flags.
    desktop_.Play(harness::Script()
                      .Move(p)
                      .KeyDown(VK_SHIFT)
                      .KeyDown(VK_CONTROL)
                      .Press(p)
                      .Press(p, harness::Button::Right)
                      .Release(p)
                      .Release(p, harness::Button::Right)
                      .KeyUp(VK_CONTROL)
                      .KeyUp(VK_SHIFT));
    const WPARAM mods = MK_SHIFT | MK_CONTROL;
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const auto& m : spy.Messages()) {
        // This range takes in the left and right button messages and leaves out moves and the
        // middle button.
        if (m.message >= WM_LBUTTONDOWN && m.message <= WM_RBUTTONUP)
            got.push_back({m.message, m.wParam});
    }
    // The flags describe the state just after the event. A press includes its own button and a
    // release does not: left up carries only the right button, and the last right up carries the
    // modifiers alone.
    EXPECT_THAT(got, ElementsAre(std::pair{WM_LBUTTONDOWN, WPARAM(mods | MK_LBUTTON)},
                                 std::pair{WM_RBUTTONDOWN, WPARAM(mods | MK_LBUTTON | MK_RBUTTON)},
                                 std::pair{WM_LBUTTONUP, WPARAM(mods | MK_RBUTTON)},
                                 std::pair{WM_RBUTTONUP, mods}));
}

TEST_F(MouseTest, TransparentWindowPassesTheMouseToTheWindowBeneath)
{
    harness::WindowClass glass(app_, "Glass");
    // HTTRANSPARENT sends the hit test on to the next window below in the same parent.
    glass.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCHITTEST)
            return HTTRANSPARENT;
        return std::nullopt;
    });
    const HWND over = CreateWindow("Glass", "", WS_CHILD | WS_VISIBLE, 40, 40, 200, 100, parent_,
                                   HMENU{9}, app_, LPVOID(0));
    // Puts the glass above child_. Below it, the glass would not be asked and the test would prove
    // nothing. It spans 40..240 by 40..140 in the parent, which covers the child's point at 60,60.
    SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    harness::MessageSpy spy;
    desktop_.Click(ScreenPoint(child_, 10, 10));
    const auto downs = spy.Of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, child_);
    // Paint messages are allowed because the glass is a visible window that still has to be drawn.
    // Anything else would mean that it received part of the click.
    for (const harness::SpiedMessage& m : spy.Messages(over)) {
        EXPECT_TRUE(m.message == WM_NCHITTEST || m.message == WM_PAINT ||
                    m.message == WM_ERASEBKGND)
            << "the glass is only asked where the point is, not given the mouse: "
            << harness::MessageName(m.message);
    }
}

TEST_F(MouseTest, NonClientPressesCarryTheHitCodeAndScreenCoordinates)
{
    const HWND framed = Frame(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 300, 200, 100);
    harness::MessageSpy spy(framed);
    // The window starts at y 300, so y 305 falls in its caption and not in its client area.
    desktop_.Click({50, 305});
    const auto down = spy.Of(WM_NCLBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].wParam, HTCAPTION);
    // Non-client messages carry screen coordinates, so the clicked point appears unchanged. As
    // client coordinates y would be negative, above the client area.
    EXPECT_EQ(down[0].lParam, MAKELPARAM(50, 305));
    EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 0u);
    // The high word holds the non-client message, so a handler can see from WM_MOUSEACTIVATE alone
    // where the press fell.
    EXPECT_EQ(spy.Of(WM_MOUSEACTIVATE).front().lParam, MAKELPARAM(HTCAPTION, WM_NCLBUTTONDOWN));
}

TEST_F(MouseTest, MovesSetTheClassCursorOverTheClientAreaAndTheArrowElsewhere)
{
    const HCURSOR beam = LoadCursor(HINSTANCE{}, IDC_IBEAM);
    // The class carries the cursor, so the default handling of WM_SETCURSOR can set it without a
    // handler.
    harness::WindowClass text(app_, "Text", 0, 0, beam);
    const HWND hwnd = CreateWindow("Text", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 350, 100, 100,
                                   HWND{}, HMENU{}, app_, LPVOID(0));
    harness::MessageSpy spy(hwnd);
    desktop_.Move({50, 400});
    EXPECT_EQ(GetCursor(), beam);
    EXPECT_EQ(spy.Of(WM_SETCURSOR).front().lParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The window spans 0..99 across, so x 0 lies on its left border. The point is still over the
    // window, but the hit code is no longer HTCLIENT.
    desktop_.Move({0, 400});
    EXPECT_EQ(GetCursor(), LoadCursor(HINSTANCE{}, IDC_ARROW)) << "on the border";
    EXPECT_EQ(spy.Count(WM_NCMOUSEMOVE), 1u);
}

TEST_F(MouseTest, ParentAnsweringSetCursorDecidesForItsChild)
{
    const HCURSOR cross = LoadCursor(HINSTANCE{}, IDC_CROSS);
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_SETCURSOR) {
            SetCursor(cross);
            // A nonzero answer ends the processing. The child's default handling asks its parent
            // first and then leaves the cursor as the parent set it, instead of setting its own.
            return TRUE;
        }
        return std::nullopt;
    });
    harness::MessageSpy spy(child_);
    desktop_.Move(ScreenPoint(child_, 10, 10));
    EXPECT_EQ(GetCursor(), cross);
}

TEST_F(MouseTest, SuccessiveMovesMergeIntoOne)
{
    // All three moves are due before anything is read, which is what lets them merge.
    desktop_.Schedule(harness::Script()
                          .Move(ScreenPoint(child_, 1, 1))
                          .Move(ScreenPoint(child_, 2, 2))
                          .Move(ScreenPoint(child_, 3, 3)));
    harness::MessageSpy spy(child_);
    desktop_.Pump();
    const auto moves = spy.Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // The merged message carries the last point. The two earlier ones are never seen by the
    // window.
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(3, 3));
    POINT cursor;
    GetCursorPos(&cursor);
    // The cursor position agrees with the delivered message and does not lag behind at one of the
    // merged points.
    EXPECT_EQ(cursor, ScreenPoint(child_, 3, 3));
}

TEST_F(MouseTest, HiddenAndDisabledWindowsGetNoMouseInput)
{
    EnableWindow(child_, FALSE);
    harness::MessageSpy spy;
    desktop_.Click(ScreenPoint(child_, 10, 10));
    // Not even WM_NCHITTEST: a disabled child is passed over when the window under the point is
    // looked for.
    EXPECT_EQ(spy.Messages(child_).size(), 0u);
    EXPECT_EQ(spy.Of(WM_LBUTTONDOWN).front().hwnd, parent_) << "the parent is under the cursor";
    EnableWindow(child_, TRUE);
    // Enabled again first, so in the second half only the hidden state can keep the mouse away.
    ShowWindow(child_, SW_HIDE);
    spy.Clear();
    // This is the child's place, which starts at 50,50 in the parent, but named through the
    // parent.
    desktop_.Click(ScreenPoint(parent_, 60, 60));
    EXPECT_EQ(spy.Messages(child_).size(), 0u);
}

} // namespace
} // namespace user_test
