// DestroyWindow: the order of its messages, what it releases, and surviving re-entry.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using DestroyWindowTest = UserTest;

// WM_DESTROY travels from the top of the tree down, so a window handling it still finds its
// descendants, while WM_NCDESTROY comes back from the bottom up, so a window's last message
// follows those of everything inside it. The focus goes before either.
TEST_F(DestroyWindowTest, DestroyGoesParentFirstAndNcDestroyChildrenFirst)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50, 1);
    const HWND grandchild = Child(child, 0, 0, 10, 10, 2);
    SetFocus(grandchild);
    // The spy starts after the windows are made and the focus is set, so the messages of that
    // setup stay out of the list.
    harness::MessageSpy spy;
    ASSERT_TRUE(DestroyWindow(parent));

    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        // Hiding the window sends more messages than these, and they are left out here because the
        // next test pins that part of the sequence. With the filter, the expected list holds only
        // the focus loss and the two destruction passes.
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY || m.message == WM_KILLFOCUS) {
            // A window that is neither the parent nor the child is labelled as the grandchild, so
            // a message to some unexpected window would also turn up in the list and break the
            // match.
            const char* who = m.hwnd == parent  ? "parent "
                              : m.hwnd == child ? "child "
                                                : "grandchild ";
            seen.push_back(who + harness::MessageName(m.message));
        }
    }
    EXPECT_THAT(seen,
                ElementsAre("grandchild WM_KILLFOCUS", "parent WM_DESTROY", "child WM_DESTROY",
                            "grandchild WM_DESTROY", "grandchild WM_NCDESTROY",
                            "child WM_NCDESTROY", "parent WM_NCDESTROY"));
    for (HWND h : {parent, child, grandchild})
        EXPECT_FALSE(IsWindow(h));
}

// Nothing is filtered here: ElementsAre needs the whole sequence for both windows, so an extra
// message to either one fails the test as surely as a missing one.
TEST_F(DestroyWindowTest, ChildTellsItsParentAndIsHiddenFirst)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50, 9);
    harness::MessageSpy spy;
    DestroyWindow(child);
    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages())
        seen.push_back((m.hwnd == parent ? "parent " : "child ") + harness::MessageName(m.message));
    EXPECT_THAT(seen, ElementsAre("parent WM_PARENTNOTIFY", "child WM_SHOWWINDOW",
                                  "child WM_WINDOWPOSCHANGING", "child WM_WINDOWPOSCHANGED",
                                  "child WM_DESTROY", "child WM_NCDESTROY"));
    const auto notify = spy.Of(WM_PARENTNOTIFY).front();
    EXPECT_EQ(notify.wParam, WM_DESTROY);
    // The low word carries the child's handle and the high word its id, the 9 given as the last
    // argument to Child.
    EXPECT_EQ(notify.lParam, MAKELPARAM(HandleToWord(child), 9));
    // The child was the only one its parent had, so the parent's child list must now be empty.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), HWND{});
}

TEST_F(DestroyWindowTest, ChildStillExistsDuringItsParentsDestroy)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    // It starts false, so the test also fails if the parent never receives WM_DESTROY.
    bool child_alive = false;
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Being a valid handle is not enough: the child must also still be linked to a parent, as
        // a program that walks its children while cleaning up relies on.
        if (msg == WM_DESTROY)
            child_alive = IsWindow(child) && GetParent(child) != HWND{};
        return std::nullopt;
    });
    DestroyWindow(parent);
    EXPECT_TRUE(child_alive);
}

TEST_F(DestroyWindowTest, FocusMovesToTheParentOfADestroyedChild)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    SetFocus(child);
    harness::MessageSpy spy;
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), parent);
    // The spy listens to all windows, so the count of one shows that the focus moves once, from
    // the child to the parent, with no stop at another window on the way.
    const auto kill = spy.Of(WM_KILLFOCUS);
    ASSERT_EQ(kill.size(), 1u);
    EXPECT_EQ(kill[0].hwnd, child);
    // The wParam of WM_KILLFOCUS names the window that gains the focus, so a null here would mean
    // the parent was chosen only after the child had been told.
    EXPECT_EQ(kill[0].wParam, HandleToWord(parent));
}

TEST_F(DestroyWindowTest, TimersAndQueuedMessagesGoWithTheWindow)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    // The timer's 10 ms period is well inside the 100 ms the clock is moved below, so a timer that
    // outlived the child would be due by the time WM_TIMER is looked for.
    SetTimer(child, 1, 10, nullptr);
    PostMessage(child, WM_USER, 0, 0);
    // This is posted after the child's message and has a different number. The filter below admits
    // both, so a surviving WM_USER would be taken out first and show up as the wrong number.
    PostMessage(parent, WM_USER + 1, 0, 0);
    DestroyWindow(child);
    desktop_.AdvanceClock(100);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, WM_USER, WM_USER + 1, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1) << "only the parent's message is left";
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// The capture is let go before WM_DESTROY, whether the window itself or one of its descendants
// holds it: every WM_DESTROY of the subtree, sent while the windows still exist, sees none.
// (After the destruction GetCapture could not name a window that is gone.)
struct DyingCaptureCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // True gives the capture to the child, which dies as part of its parent's destruction, and
    // false gives it to the window passed to DestroyWindow.
    bool child_captures;
};

class DyingCaptureTest : public UserTest, public testing::WithParamInterface<DyingCaptureCase> {};

TEST_P(DyingCaptureTest, GetCaptureAnswersNoneInsideWMDestroy)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    // Neither parent nor child owns this window, so it outlives them and can hold the capture in
    // the second half of the test.
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 0, 50, 50);
    std::vector<std::pair<HWND, HWND>> seen; // (window, GetCapture()) at each WM_DESTROY
    // Parent and child are of different classes, so the same recorder is installed on both. Each
    // copy refers to the one vector, which keeps the two windows' entries in the order they were
    // sent.
    const Handler record = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY)
            seen.push_back({hwnd, GetCapture()});
        return std::nullopt;
    };
    frame_class_.SetHandler(record);
    child_class_.SetHandler(record);
    SetCapture(GetParam().child_captures ? child : parent);
    ASSERT_TRUE(DestroyWindow(parent));
    // The exact list proves more than the missing capture: both windows were asked, and the parent
    // came first.
    EXPECT_THAT(seen, ElementsAre(std::pair{parent, HWND{}}, std::pair{child, HWND{}}));

    // The opposite case: the dying window has nothing to do with the capture, so its WM_DESTROY
    // must still see the holder. Without this half, an implementation that dropped the capture at
    // every destruction would pass.
    SetCapture(other);
    seen.clear();
    const HWND bystander = Frame(WS_POPUP | WS_VISIBLE, 200, 300, 50, 50);
    DestroyWindow(bystander);
    EXPECT_THAT(seen, ElementsAre(std::pair{bystander, other})) << "another window keeps it";
    EXPECT_EQ(GetCapture(), other);
}

INSTANTIATE_TEST_SUITE_P(Holders, DyingCaptureTest,
                         testing::Values(DyingCaptureCase{"TheWindow", false},
                                         DyingCaptureCase{"ItsChild", true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DestroyWindowTest, MessagesToADestroyedWindowAnswerZero)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, "Gone");
    const HWND child = Child(hwnd, 0, 0, 10, 10);
    DestroyWindow(hwnd);
    // The child was never passed to DestroyWindow itself. Its handle must be as dead as that of
    // the window that took it along.
    for (HWND dead : {hwnd, child}) {
        EXPECT_EQ(SendMessage(dead, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_EQ(PostMessage(dead, WM_USER, 0, 0), FALSE);
        EXPECT_EQ(DefWindowProc(dead, WM_NCHITTEST, 0, 0), 0);
        EXPECT_EQ(GetWindowLong(dead, GWL_STYLE), 0);
        EXPECT_EQ(GetWindowWord(dead, GWW_ID), 0);
        EXPECT_EQ(GetParent(dead), HWND{});
        EXPECT_EQ(DestroyWindow(dead), FALSE);
        EXPECT_EQ(ShowWindow(dead, SW_SHOW), FALSE);
        EXPECT_EQ(SetFocus(dead), HWND{});
        // Starting with text in the buffer shows that the call writes an empty string for a dead
        // window and does not merely return 0.
        char text[8] = "x";
        EXPECT_EQ(GetWindowText(dead, text, sizeof text), 0);
        EXPECT_STREQ(text, "");
        // These two calls have no result that is checked; it is enough that they return without
        // failing on a handle whose window is gone.
        SetWindowPos(dead, HWND{}, 1, 2, 3, 4, 0);
        InvalidateRect(dead, nullptr, TRUE);
    }
}

// A window that destroys itself from inside its own handlers, while USER is in the middle of
// delivering input to it: after the handler returns, nothing may touch the freed record (the
// sanitizer build catches any use).
struct SelfDestroyCase {
    const char* name;
    UINT message;
};

class SelfDestroyTest : public UserTest, public testing::WithParamInterface<SelfDestroyCase> {};

// The same input runs for each message: a click, a key, a timer period and a repaint. Only the
// point at which the window dies differs, and the steps after it run against a handle that is
// already dead.
TEST_P(SelfDestroyTest, WindowDestroyedInItsOwnHandlerLeavesNoUseOfFreedMemory)
{
    const UINT fatal = GetParam().message;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == fatal) {
            // The destruction must be complete when DestroyWindow returns, even though the message
            // being handled was sent to that very window.
            EXPECT_TRUE(DestroyWindow(hwnd));
            EXPECT_FALSE(IsWindow(hwnd));
            // MA_ACTIVATE asks for the activation to go ahead, so the caller is led on to activate
            // a window that no longer exists. The other messages are answered with 0.
            return fatal == WM_MOUSEACTIVATE ? MA_ACTIVATE : 0;
        }
        return std::nullopt;
    });
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    // Its 10 ms period falls inside the 20 ms advanced below, which gives the Timer case its
    // message.
    SetTimer(hwnd, 5, 10, nullptr);
    // The point lies inside the 200 x 200 window at the origin, so the hit test and the mouse
    // messages that follow go to it.
    desktop_.Click({50, 50});
    desktop_.Key('A');
    desktop_.Advance(20);
    // Gives a window that is still alive something to paint, so that the Pump below can deliver
    // WM_PAINT. In the cases where it has already died, this is one more call on a dead handle.
    InvalidateRect(hwnd, nullptr, TRUE);
    desktop_.Pump();
    EXPECT_FALSE(IsWindow(hwnd));
}

INSTANTIATE_TEST_SUITE_P(Messages, SelfDestroyTest,
                         testing::Values(SelfDestroyCase{"NcHitTest", WM_NCHITTEST},
                                         SelfDestroyCase{"MouseActivate", WM_MOUSEACTIVATE},
                                         SelfDestroyCase{"SetCursor", WM_SETCURSOR},
                                         SelfDestroyCase{"ButtonDown", WM_LBUTTONDOWN},
                                         SelfDestroyCase{"KeyDown", WM_KEYDOWN},
                                         SelfDestroyCase{"Timer", WM_TIMER},
                                         SelfDestroyCase{"Paint", WM_PAINT},
                                         SelfDestroyCase{"WindowPosChanging", WM_WINDOWPOSCHANGING},
                                         SelfDestroyCase{"ButtonUp", WM_LBUTTONUP},
                                         SelfDestroyCase{"Char", WM_CHAR}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DestroyWindowTest, WindowLosingTheFocusMayDestroyItselfAndTheNewOneStillGetsIt)
{
    const HWND parent = Frame();
    const HWND old_focus = Child(parent, 0, 0, 20, 20, 1);
    const HWND new_focus = Child(parent, 30, 0, 20, 20, 2);
    SetFocus(old_focus);
    child_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Both children share the class and therefore this handler, so the handle is compared to
        // make sure that only the old focus window destroys itself.
        if (msg == WM_KILLFOCUS && hwnd == old_focus)
            DestroyWindow(hwnd);
        return std::nullopt;
    });
    harness::MessageSpy spy(new_focus);
    // The result is the previous focus window, although that window has died by the time the call
    // returns: the handle is good for comparing and nothing else.
    EXPECT_EQ(SetFocus(new_focus), old_focus);
    EXPECT_FALSE(IsWindow(old_focus));
    // Destroying the focus window by itself hands the focus to its parent, as an earlier test
    // shows. Inside a change already under way, the window that was asked for must still win, and
    // be told exactly once.
    EXPECT_EQ(GetFocus(), new_focus);
    ASSERT_EQ(spy.Count(WM_SETFOCUS), 1u);
}

TEST_F(DestroyWindowTest, DestroyingTheParentFromAChildsHandlerIsSurvived)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 10, 10, 50, 50);
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_LBUTTONDOWN) {
            // This takes the child down with its parent while the child's own button handler is
            // still running, so the click's delivery returns to a window that is gone.
            DestroyWindow(parent);
            return 0;
        }
        return std::nullopt;
    });
    desktop_.Click(ScreenPoint(child, 5, 5));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(DestroyWindowTest, SecondDestroyFromInsideTheFirstIsRefused)
{
    int destroys = 0;
    // It starts as TRUE, so only a nested call that really ran and was refused can turn it into
    // the FALSE expected below.
    BOOL nested = TRUE;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY) {
            ++destroys;
            // The refusal must come without a second WM_DESTROY. Otherwise this handler would be
            // entered again from its own call, over and over.
            nested = DestroyWindow(hwnd);
        }
        return std::nullopt;
    });
    DestroyWindow(Frame());
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(nested, FALSE);
}

// Fault found by fuzzing: a popup made with a parent handle outlived its owner, with the memory
// it held, when the owner was destroyed.
TEST_F(DestroyWindowTest, OwnedWindowsGoBeforeTheirOwner)
{
    const HWND owner = Frame();
    const HWND child = Child(owner, 0, 0, 50, 50);
    const HWND popup = CreateWindow("Frame", "", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, owner,
                                    HMENU{}, app_, LPVOID(0));
    // Made with a child as its parent handle, a popup belongs to the child's top-level window.
    const HWND second =
        CreateWindow("Frame", "", WS_POPUP, 20, 20, 40, 40, child, HMENU{}, app_, LPVOID(0));
    // A top-level window without an owner, there to show that the destruction follows ownership
    // and does not sweep up every window of the class.
    const HWND stranger = Frame();
    ASSERT_EQ(GetWindow(popup, GW_OWNER), owner);
    ASSERT_EQ(GetWindow(second, GW_OWNER), owner);
    harness::MessageSpy spy;
    ASSERT_TRUE(DestroyWindow(owner));

    std::vector<std::string> seen;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        if (m.message != WM_DESTROY && m.message != WM_NCDESTROY)
            continue;
        // The two popups share one label, so the expected list does not fix which of them goes
        // first. A message to the stranger would get that label too and make the list too long.
        const char* who = m.hwnd == owner ? "owner " : m.hwnd == child ? "child " : "owned ";
        seen.push_back(who + harness::MessageName(m.message));
    }
    // Each owned window is finished, WM_NCDESTROY included, before the owner hears its WM_DESTROY.
    // The child differs: its two messages fall between the owner's two.
    EXPECT_THAT(seen, ElementsAre("owned WM_DESTROY", "owned WM_NCDESTROY", "owned WM_DESTROY",
                                  "owned WM_NCDESTROY", "owner WM_DESTROY", "child WM_DESTROY",
                                  "child WM_NCDESTROY", "owner WM_NCDESTROY"));
    for (HWND h : {owner, child, popup, second})
        EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(IsWindow(stranger)) << "a window the owner does not own stays";
}

TEST_F(DestroyWindowTest, AnOwnedWindowDestroyingItsOwnerIsRefused)
{
    const HWND owner = Frame();
    BOOL nested = TRUE;
    int destroys = 0;
    // The popup below is made from the Child class, so this handler sees the popup alone, while
    // the Frame handler counts what the owner gets.
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY)
            nested = DestroyWindow(owner);
        return std::nullopt;
    });
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY)
            ++destroys;
        return std::nullopt;
    });
    const HWND popup =
        CreateWindow("Child", "", WS_POPUP, 0, 0, 30, 30, owner, HMENU{}, app_, LPVOID(0));
    ASSERT_TRUE(DestroyWindow(owner));
    // The popup is destroyed as part of its owner's destruction, so its call asks for something
    // already in progress. The refusal leaves the outer call to finish, and the owner gets a
    // single WM_DESTROY.
    EXPECT_EQ(nested, FALSE);
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_FALSE(IsWindow(owner));
}

TEST_F(DestroyWindowTest, CloseDestroysByDefault)
{
    const HWND hwnd = Frame();
    // Sent, not posted, so the default handling has already destroyed the window when the call
    // returns.
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(DestroyWindowTest, DesktopCannotBeDestroyed)
{
    EXPECT_EQ(DestroyWindow(GetDesktopWindow()), FALSE);
}

} // namespace
} // namespace user_test
