// Focus and activation.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// The windows a message went to, each with its wParam, in order.
std::vector<std::pair<HWND, WPARAM>> Sent(const harness::MessageSpy& spy, UINT message)
{
    // Filters the spied messages by number and keeps their order. Messages of other kinds in
    // between vanish from the result, so it shows who got this message and in what order, not what
    // came between.
    std::vector<std::pair<HWND, WPARAM>> sent;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        if (m.message == message)
            sent.emplace_back(m.hwnd, m.wParam);
    }
    return sent;
}

class FocusTest : public UserTest {
protected:
    // The frame is shown and becomes active, so each test starts with the focus on frame_ and on
    // neither child. Pumping at the end works off what creation left pending before a test
    // attaches its spy.
    void SetUp() override
    {
        frame_ = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
        a_ = Child(frame_, 0, 0, 50, 50, 1);
        b_ = Child(frame_, 60, 0, 50, 50, 2);
        desktop_.Pump();
    }

    // Tests hide and destroy these windows, after which the members still hold the old handle
    // values.
    HWND frame_{}, a_{}, b_{};
};

TEST_F(FocusTest, KillFocusNamesTheNewWindowAndSetFocusTheOld)
{
    ASSERT_EQ(GetFocus(), frame_) << "the active window took the focus";
    SetFocus(a_);
    harness::MessageSpy spy;
    // Filled from inside the handler, because the state during WM_KILLFOCUS cannot be seen once
    // SetFocus has returned.
    HWND focus_during_kill{};
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_KILLFOCUS)
            focus_during_kill = GetFocus();
        // An empty optional leaves the message to the window's usual processing, so the handler
        // observes without changing the outcome.
        return std::nullopt;
    });
    EXPECT_EQ(SetFocus(b_), a_);
    // Asserted rather than expected, since the lines below index the first two messages.
    ASSERT_THAT(spy.Sequence(), ElementsAre(WM_KILLFOCUS, WM_SETFOCUS));
    EXPECT_EQ(spy.Messages()[0].hwnd, a_);
    EXPECT_EQ(spy.Messages()[0].wParam, HandleToWord(b_));
    EXPECT_EQ(spy.Messages()[1].hwnd, b_);
    EXPECT_EQ(spy.Messages()[1].wParam, HandleToWord(a_));
    EXPECT_EQ(focus_during_kill, a_) << "GetFocus answers the old window during WM_KILLFOCUS";
    EXPECT_EQ(GetFocus(), b_);
}

TEST_F(FocusTest, FocusToTheFocusWindowSendsNothing)
{
    SetFocus(a_);
    harness::MessageSpy spy;
    // The return value is still the focus window, here the same one that was passed, although no
    // change took place.
    EXPECT_EQ(SetFocus(a_), a_);
    EXPECT_TRUE(spy.Messages().empty());
}

TEST_F(FocusTest, NullFocusTakesItAway)
{
    SetFocus(a_);
    harness::MessageSpy spy;
    EXPECT_EQ(SetFocus(HWND{}), a_);
    ASSERT_THAT(spy.Sequence(), ElementsAre(WM_KILLFOCUS));
    // No window gains the focus, so the handle word in wParam is 0, and no WM_SETFOCUS follows.
    EXPECT_EQ(spy.Messages()[0].wParam, 0);
    EXPECT_EQ(GetFocus(), HWND{});
}

TEST_F(FocusTest, HiddenOrDestroyedWindowsAreRefused)
{
    SetFocus(a_);
    ShowWindow(b_, SW_HIDE);
    // A null return also stands for "nothing had the focus before", so the GetFocus check is what
    // proves the refusal: a_ keeps the focus.
    EXPECT_EQ(SetFocus(b_), HWND{});
    EXPECT_EQ(GetFocus(), a_);
    // Created without WS_VISIBLE, so it does not take the activation and the focus stays with a_.
    // The child inside has to be judged by its ancestors as well as by itself.
    const HWND hidden_parent = Frame(WS_POPUP, 0, 0, 10, 10);
    const HWND inside = Child(hidden_parent, 0, 0, 5, 5);
    EXPECT_EQ(SetFocus(inside), HWND{}) << "a child of a hidden window is not shown";
    DestroyWindow(b_);
    // The handle is stale by now. SetFocus has to reject it instead of taking the focus from a_
    // first.
    EXPECT_EQ(SetFocus(b_), HWND{});
    EXPECT_EQ(SetFocus(GetDesktopWindow()), HWND{});
    EXPECT_EQ(GetFocus(), a_);
}

TEST_F(FocusTest, HidingTheFocusWindowLeavesTheFocus)
{
    SetFocus(a_);
    ShowWindow(a_, SW_HIDE);
    // Hiding a child does not move the focus, unlike disabling it, which takes the focus away.
    EXPECT_EQ(GetFocus(), a_);
}

TEST_F(FocusTest, FocusInAnInactiveWindowActivatesItOnceWithoutFocusingTheFrame)
{
    // A shown frame takes the activation when it is created, so frame_ must be made active again
    // before the focus can move across.
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND target = Child(other, 0, 0, 10, 10, 3);
    ASSERT_EQ(GetActiveWindow(), other);
    SetActiveWindow(frame_);
    // Must follow SetActiveWindow, which puts the focus on frame_ itself and would undo an earlier
    // SetFocus(a_).
    SetFocus(a_);
    harness::MessageSpy spy;
    SetFocus(target);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), target);
    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        // Any window that is not recognised is labelled "target", so the names are only reliable
        // while these four windows are the ones involved.
        const char* who = m.hwnd == frame_  ? "frame "
                          : m.hwnd == other ? "other "
                          : m.hwnd == a_    ? "a "
                                            : "target ";
        seen.push_back(who + harness::MessageName(m.message));
    }
    // The old frame is deactivated before the new one is activated, and the focus moves last.
    // There is no "other WM_SETFOCUS": the default activation handling would focus the frame, but
    // here the focus goes from a_ straight to the target.
    EXPECT_THAT(seen, ElementsAre("frame WM_NCACTIVATE", "frame WM_ACTIVATE", "other WM_NCACTIVATE",
                                  "other WM_ACTIVATE", "a WM_KILLFOCUS", "target WM_SETFOCUS"));
}

TEST_F(FocusTest, ActivationTellsBothWindowsAboutEachOther)
{
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    harness::MessageSpy spy;
    EXPECT_EQ(SetActiveWindow(frame_), other);
    // Of keeps the order of arrival, so index 0 is the window losing the activation and index 1
    // the one gaining it.
    const auto activates = spy.Of(WM_ACTIVATE);
    ASSERT_EQ(activates.size(), 2u);
    EXPECT_EQ(activates[0].hwnd, other);
    EXPECT_EQ(activates[0].wParam, WA_INACTIVE);
    // The low word names the opposite window and the high word is the minimized flag, 0 here. The
    // window losing the activation reads frame_, the one gaining it reads other.
    EXPECT_EQ(activates[0].lParam, MAKELPARAM(HandleToWord(frame_), 0));
    EXPECT_EQ(activates[1].hwnd, frame_);
    EXPECT_EQ(activates[1].wParam, WA_ACTIVE);
    EXPECT_EQ(activates[1].lParam, MAKELPARAM(HandleToWord(other), 0));
    EXPECT_EQ(GetFocus(), frame_) << "DefWindowProc(WM_ACTIVATE) gives the focus";
    // Null here means refused, since frame_ was active at the time; the next check confirms that
    // it still is.
    EXPECT_EQ(SetActiveWindow(a_), HWND{}) << "a child is never active";
    EXPECT_EQ(GetActiveWindow(), frame_);
}

struct RaiseCase {
    const char* name;
    POINT other_at; // where a 100 x 100 window above the frame stands
    // In client coordinates of the frame. The frame is a borderless popup at 0,0, so they equal
    // screen coordinates.
    RECT update;    // what of the frame's client area is invalid once it is on top again
};

class RaiseTest : public FocusTest, public testing::WithParamInterface<RaiseCase> {};

TEST_P(RaiseTest, ActivatingAWindowInvalidatesOnlyWhatCoveredIt)
{
    const RaiseCase& c = GetParam();
    // The new window is created on top of frame_ and takes the activation, which gives the later
    // SetActiveWindow something to raise.
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, static_cast<int16_t>(c.other_at.x),
                             static_cast<int16_t>(c.other_at.y), 100, 100);
    // Paints everything first. Otherwise the area left invalid by creation would mix with the area
    // uncovered by the raise.
    desktop_.Pump();
    SetActiveWindow(frame_);
    RECT update{};
    // FALSE asks for no erase. Reading the rectangle does not validate it.
    GetUpdateRect(frame_, &update, FALSE);
    EXPECT_EQ(update, c.update);
    EXPECT_EQ(GetWindow(desktop_.Root(), GW_CHILD), frame_) << "on top";
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(Places, RaiseTest,
                         testing::Values(RaiseCase{"Overlapping", {250, 150}, {250, 150, 300, 200}},
                                         RaiseCase{"Beside", {400, 0}, {}},
                                         RaiseCase{"Inside", {10, 20}, {10, 20, 110, 120}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(FocusTest, DestroyingTheActiveWindowActivatesTheNextOne)
{
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    ASSERT_EQ(GetActiveWindow(), other);
    DestroyWindow(other);
    EXPECT_EQ(GetActiveWindow(), frame_);
    EXPECT_EQ(GetFocus(), frame_);
    // Once the window is gone GetActiveWindow and GetFocus could not name it; its WM_DESTROY
    // is where a forgotten activation or focus would still show.
    std::optional<HWND> active_during, focus_during;
    // The two optionals tell "WM_DESTROY never came" (empty) from "no window" (a null handle), so
    // the checks below also fail if the handler did not run.
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY && hwnd == frame_) {
            active_during = GetActiveWindow();
            focus_during = GetFocus();
        }
        return std::nullopt;
    });
    DestroyWindow(frame_);
    EXPECT_EQ(active_during, HWND{}) << "no window is left to activate";
    EXPECT_EQ(focus_during, HWND{});
}

// Destroying the active window while one of its children has the focus: the activation moves
// first (to the next top-level window, or to none), and only then the focus, so WM_KILLFOCUS
// names the window the new activation gave the focus to. All of it comes before WM_DESTROY.
struct DestroyActiveCase {
    const char* name;
    bool another_window; // a shown top-level window that can take the activation
    // Each entry is a window label, a space and the message name, as the test builds them.
    std::vector<std::string> sequence;
};

class DestroyActiveTest : public FocusTest,
                          public testing::WithParamInterface<DestroyActiveCase> {};

TEST_P(DestroyActiveTest, ActivationMessagesComeBeforeTheFocusMessages)
{
    const DestroyActiveCase& c = GetParam();
    // Leaves no other top-level window of this test, so the activation has nowhere to go. frame_
    // is then a stale handle and is not expected in the sequence.
    if (!c.another_window)
        DestroyWindow(frame_);
    const HWND dying = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND focused = Child(dying, 0, 0, 10, 10, 3);
    ASSERT_EQ(GetActiveWindow(), dying);
    // Puts the focus on a child, so the activation and the focus belong to two different windows
    // when the parent is destroyed.
    SetFocus(focused);
    harness::MessageSpy spy;
    ASSERT_TRUE(DestroyWindow(dying));

    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        // Destruction also sends messages that do not matter here, such as those for hiding and
        // painting. They are skipped so that only the relative order of these five kinds is
        // compared.
        if (m.message != WM_NCACTIVATE && m.message != WM_ACTIVATE && m.message != WM_KILLFOCUS &&
            m.message != WM_SETFOCUS && m.message != WM_DESTROY)
            continue;
        const char* who = m.hwnd == dying     ? "dying "
                          : m.hwnd == focused ? "focused "
                          : m.hwnd == frame_  ? "frame "
                                              : "other ";
        seen.push_back(who + harness::MessageName(m.message));
    }
    EXPECT_THAT(seen, ElementsAreArray(c.sequence));

    const HWND next = c.another_window ? frame_ : HWND{};
    const auto activate = spy.Of(WM_ACTIVATE);
    ASSERT_FALSE(activate.empty());
    EXPECT_EQ(activate[0].wParam, WA_INACTIVE);
    // With no successor, next is null and the whole lParam is 0.
    EXPECT_EQ(activate[0].lParam, MAKELPARAM(HandleToWord(next), 0)) << "names the next window";
    const auto kill = spy.Of(WM_KILLFOCUS);
    // Exactly one: the focus must not be taken away once for the activation and again for the
    // destruction.
    ASSERT_EQ(kill.size(), 1u);
    EXPECT_EQ(kill[0].wParam, HandleToWord(next));
    EXPECT_EQ(GetActiveWindow(), next);
    EXPECT_EQ(GetFocus(), next);
}

// In both cases the parent gets WM_DESTROY before its child. Without a successor the frame's
// activation pair and its WM_SETFOCUS drop out, while the focused child is still told that it
// loses the focus.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyActiveTest,
    testing::Values(
        DestroyActiveCase{"AnotherWindowTakesOver",
                          true,
                          {"dying WM_NCACTIVATE", "dying WM_ACTIVATE", "frame WM_NCACTIVATE",
                           "frame WM_ACTIVATE", "focused WM_KILLFOCUS", "frame WM_SETFOCUS",
                           "dying WM_DESTROY", "focused WM_DESTROY"}},
        DestroyActiveCase{"TheLastWindowGoes",
                          false,
                          {"dying WM_NCACTIVATE", "dying WM_ACTIVATE", "focused WM_KILLFOCUS",
                           "dying WM_DESTROY", "focused WM_DESTROY"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A window told it loses the focus is told once: the focus that its handler moves elsewhere
// meanwhile (here at once; a modal loop run from there does it deeper) goes there without a
// second WM_KILLFOCUS, and the outer SetFocus stops.
TEST_F(FocusTest, FocusMovedWhileTheOldWindowIsLosingItTellsThatWindowOnce)
{
    SetFocus(a_);
    child_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Limited to a_, so that only the first loss triggers the nested SetFocus.
        if (msg == WM_KILLFOCUS && hwnd == a_) {
            EXPECT_EQ(SetFocus(frame_), a_) << "GetFocus still answers the leaving window";
        }
        return std::nullopt;
    });
    harness::MessageSpy spy;
    // The outer call still answers the window that had the focus when it began, although its own
    // target never gets it.
    EXPECT_EQ(SetFocus(b_), a_);
    EXPECT_EQ(GetFocus(), frame_);
    const auto kills = Sent(spy, WM_KILLFOCUS);
    const auto sets = Sent(spy, WM_SETFOCUS);
    // The single WM_KILLFOCUS names b_, the target known when it was sent, even though the focus
    // ends on frame_.
    EXPECT_THAT(kills, ElementsAre(std::pair{a_, HandleToWord(b_)}));
    EXPECT_THAT(sets, ElementsAre(std::pair{frame_, HandleToWord(a_)}));
}

// SetFocus to a child of an inactive window whose WM_ACTIVATE handler puts the focus on another
// child: the outer SetFocus goes on from where the handler left the focus, so that child loses
// it again and the WM_SETFOCUS of the target names it, not the window focused before the call.
TEST_F(FocusTest, AFocusMovedByWMActivateIsTheOneTheTargetTakesItFrom)
{
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND target = Child(other, 0, 0, 10, 10, 3);
    const HWND chosen = Child(other, 20, 0, 10, 10, 4);
    SetActiveWindow(frame_);
    SetFocus(a_);
    frame_class_.SetHandler(
        [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            // Deactivation sends WM_ACTIVATE too. Without the WA_INACTIVE test the handler would
            // also grab the focus when other loses the activation.
            if (msg == WM_ACTIVATE && hwnd == other && wParam != WA_INACTIVE) {
                SetFocus(chosen);
                // Answering the message keeps it from the default handling, which would put the
                // focus on the frame and replace the choice just made.
                return 0;
            }
            return std::nullopt;
        });
    harness::MessageSpy spy;
    // The return value names a_, focused before the call, whereas the target's WM_SETFOCUS names
    // chosen, the holder in between.
    EXPECT_EQ(SetFocus(target), a_);
    EXPECT_EQ(GetFocus(), target);
    const auto kills = Sent(spy, WM_KILLFOCUS);
    const auto sets = Sent(spy, WM_SETFOCUS);
    // The focus goes a_, chosen, target: each step has one loss and one gain, and each names its
    // direct neighbour.
    EXPECT_THAT(kills, ElementsAre(std::pair{a_, HandleToWord(chosen)},
                                   std::pair{chosen, HandleToWord(target)}));
    EXPECT_THAT(sets, ElementsAre(std::pair{chosen, HandleToWord(a_)},
                                  std::pair{target, HandleToWord(chosen)}));
}

TEST_F(FocusTest, DisablingTheFocusWindowTakesTheFocusAway)
{
    SetFocus(a_);
    harness::MessageSpy spy(a_);
    // The result tells whether the window was disabled before the call: FALSE now, TRUE for the
    // second call below.
    EXPECT_EQ(EnableWindow(a_, FALSE), FALSE);
    EXPECT_EQ(GetFocus(), HWND{});
    // The focus is taken away before WM_ENABLE tells the window of its new state.
    EXPECT_THAT(spy.Names(), ElementsAre("WM_CANCELMODE", "WM_KILLFOCUS", "WM_ENABLE"));
    EXPECT_EQ(IsWindowEnabled(a_), FALSE);
    EXPECT_EQ(EnableWindow(a_, TRUE), TRUE) << "it was disabled";
    EXPECT_EQ(IsWindowEnabled(a_), TRUE);
}

TEST_F(FocusTest, IsChildFollowsChildLinksOnly)
{
    const HWND grandchild = Child(a_, 0, 0, 5, 5, 4);
    EXPECT_TRUE(IsChild(frame_, a_));
    // The relation reaches through several levels, but a window is not its own child, as checked
    // below.
    EXPECT_TRUE(IsChild(frame_, grandchild));
    EXPECT_FALSE(IsChild(a_, b_));
    EXPECT_FALSE(IsChild(a_, a_));
    EXPECT_FALSE(IsChild(HWND{}, a_));
    // With WS_POPUP the parent argument makes frame_ the owner, not the parent. GetParent answers
    // either, so it cannot stand in for IsChild.
    const HWND owned =
        CreateWindow("Frame", "", WS_POPUP, 0, 0, 10, 10, frame_, HMENU{}, app_, LPVOID(0));
    EXPECT_FALSE(IsChild(frame_, owned)) << "an owned popup is no child";
    EXPECT_EQ(GetParent(owned), frame_) << "GetParent answers the owner";
    EXPECT_EQ(GetParent(a_), frame_);
    EXPECT_EQ(GetParent(frame_), HWND{});
}

} // namespace
} // namespace user_test
