// Modal loops started on the way of a press: by a handler of a message sent while the press is
// turned into a message (WM_MOUSEACTIVATE, the activation it causes, WM_SETCURSOR). The loop
// reads the same queue: it gets the press and what follows, each event once and in order, under
// what the handler changed, and the application's own loop gets what the modal loop left.
#include "win16/user/user_fixture.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace user_test {
namespace {

using harness::Script;
using testing::HasSubstr;

enum class On : uint8_t { Child, Frame, Other };

// Where a handler starts its loop: the message, to which window. WM_SETCURSOR counts only when
// sent for a press, WM_ACTIVATE only when it activates.
struct Hook {
    On on;
    UINT message;
};

// A press on child_ has to activate frame_ and take the focus from other_, which makes all the
// hooked messages occur. The handler starts loop_ from inside one of them, and the counters record
// how often and how deep it ran.
class ModalInputTest : public UserTest {
protected:
    void SetUp() override
    {
        frame_ = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
        child_ = Child(frame_, 20, 20, 100, 80);
        // Created last, so it is active and focused when the test begins, as asserted below.
        other_ = Frame(WS_POPUP | WS_VISIBLE, 400, 300, 200, 100, "Other");
        press_ = ScreenPoint(child_, 10, 10);
        later_ = ScreenPoint(child_, 30, 30);
        // Both classes share this handler, since frame_ and other_ are of the same class and
        // child_ is not. It always leaves the message to the usual processing after the loop.
        const Handler handler = [this](HWND hwnd, UINT msg, WPARAM wParam,
                                       LPARAM lParam) -> std::optional<LRESULT> {
            if (IsHooked(hwnd, msg, wParam, lParam) && loops_left_ > 0)
                RunLoop();
            return std::nullopt;
        };
        frame_class_.SetHandler(handler);
        child_class_.SetHandler(handler);
        // The cursor is already in place, so a press there needs no move first. loops_left_ is
        // still 0, so nothing sent during setup starts a loop.
        desktop_.Move(press_);
        desktop_.Pump();
        ASSERT_EQ(GetActiveWindow(), other_);
        ASSERT_EQ(GetFocus(), other_);
    }

    bool IsHooked(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) const
    {
        const HWND on = hook_.on == On::Child ? child_ : hook_.on == On::Frame ? frame_ : other_;
        if (hwnd != on || msg != hook_.message)
            return false;
        // The high word of WM_SETCURSOR's lParam is the mouse message that caused it. Checking it
        // ignores cursor messages sent for moves and releases.
        if (msg == WM_SETCURSOR)
            return HIWORD(AsDword(lParam)) == WM_LBUTTONDOWN;
        if (msg == WM_ACTIVATE)
            return wParam != WA_INACTIVE;
        return true;
    }

    void RunLoop()
    {
        // Counted down before the loop runs, because the loop dispatches messages that can hit the
        // same hook. With loops_left_ at 1 the nested hit therefore starts nothing.
        --loops_left_;
        max_depth_ = std::max(max_depth_, ++depth_);
        loop_();
        --depth_;
        // Counted only after loop_ returned, so a loop that never ends cannot pass for a finished
        // one.
        ++loops_ended_;
    }

    // What an application waiting for the release does: reads and dispatches everything until
    // the release comes.
    static void WaitForRelease()
    {
        MSG msg;
        for (;;) {
            // An empty queue means that the release has not come yet, so the loop polls again
            // instead of giving up.
            if (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            // Checked after the dispatch, so the window has received the release before the loop
            // ends.
            if (msg.message == WM_LBUTTONUP)
                return;
        }
    }

    // The button messages the child and its frame received, with the client point.
    std::vector<std::string> Buttons(const harness::MessageSpy& spy) const
    {
        std::vector<std::string> out;
        for (const harness::SpiedMessage& m : spy.Messages()) {
            // Messages to other_ are left out; only the window under the press and its parent
            // matter.
            const bool ours = m.hwnd == child_ || m.hwnd == frame_;
            const bool button = (m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK) ||
                                (m.message >= WM_NCLBUTTONDOWN && m.message <= WM_NCMBUTTONDBLCLK);
            if (ours && button)
                out.push_back(harness::MessageName(m.message) + " " +
                              std::to_string(SignedWord(LOWORD(AsDword(m.lParam)))) + "," +
                              std::to_string(SignedWord(HIWORD(AsDword(m.lParam)))));
        }
        return out;
    }

    HWND frame_{}, child_{}, other_{};
    POINT press_{};
    POINT later_{};
    Hook hook_{On::Child, WM_MOUSEACTIVATE};
    // A test that needs a different loop replaces this one before it plays its script.
    std::function<void()> loop_ = &WaitForRelease;
    int loops_left_ = 0;
    int loops_ended_ = 0;
    int depth_ = 0;
    int max_depth_ = 0;
};

struct HookCase {
    const char* name;
    Hook hook;
    DWORD hold_ms; // between the press and the release; 0 posts both before the loop reads
};

class WaitForReleaseTest : public ModalInputTest, public testing::WithParamInterface<HookCase> {};

TEST_P(WaitForReleaseTest, TheLoopGetsThePressAndTheReleaseAndTheApplicationTheRest)
{
    const HookCase& c = GetParam();
    hook_ = c.hook;
    loops_left_ = 1;
    harness::MessageSpy spy;
    // The first press and release are for the modal loop and the second click is for the
    // application's loop. With hold_ms 0 both events of the first click are due before the loop
    // begins to read.
    desktop_.Play(Script().Press(press_).Wait(c.hold_ms).Release(press_).Wait(10).Click(later_));
    // Fails with 0 if the hooked message never came, so a case cannot pass without running its
    // loop.
    EXPECT_EQ(loops_ended_, 1) << "the loop saw the release";
    EXPECT_THAT(Buttons(spy), ElementsAre("WM_LBUTTONDOWN 10,10", "WM_LBUTTONUP 10,10",
                                          "WM_LBUTTONDOWN 30,30", "WM_LBUTTONUP 30,30"))
        << "each once, in order";
    EXPECT_EQ(GetActiveWindow(), frame_);
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000) << "the release took effect once";
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
}

// The hooks follow the way of a press: the question to the child, the change of activation, the
// change of focus, the cursor. Each interrupts the press at a different step.
INSTANTIATE_TEST_SUITE_P(
    Hooks, WaitForReleaseTest,
    testing::Values(HookCase{"MouseActivate", {On::Child, WM_MOUSEACTIVATE}, 10},
                    HookCase{"MouseActivateReleaseAlreadyQueued", {On::Child, WM_MOUSEACTIVATE}, 0},
                    HookCase{"FrameActivated", {On::Frame, WM_ACTIVATE}, 10},
                    HookCase{"FrameGetsTheFocus", {On::Frame, WM_SETFOCUS}, 10},
                    HookCase{"OtherLosesTheFocus", {On::Other, WM_KILLFOCUS}, 10},
                    HookCase{"CursorOfThePress", {On::Child, WM_SETCURSOR}, 10}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ModalInputTest, ALoopThatTakesNothingLeavesThePressToTheApplication)
{
    loops_left_ = 1;
    loop_ = [] {
        MSG msg;
        // Asks only for key messages, so the press may be looked at but not removed. Repeating it
        // shows that further reads neither lose nor double the press.
        for (int i = 0; i < 5; ++i)
            PeekMessage(&msg, HWND{}, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
    };
    harness::MessageSpy spy;
    desktop_.Play(Script().Press(press_).Wait(10).Release(press_));
    EXPECT_EQ(loops_ended_, 1);
    EXPECT_THAT(Buttons(spy), ElementsAre("WM_LBUTTONDOWN 10,10", "WM_LBUTTONUP 10,10"))
        << "the press the loop cooked and left waiting is delivered once, and the release after it";
}

struct BoxCase {
    const char* name;
    Hook hook;
};

class ModalBoxTest : public ModalInputTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(ModalBoxTest, APressThatOpensABoxNeverReachesTheOwnerItDisabled)
{
    hook_ = GetParam().hook;
    loops_left_ = 1;
    desktop_.DrawMessageBoxes(true);
    int16_t answer = 0;
    loop_ = [&] {
        // Scheduled before the box opens, because MessageBox returns only once it is answered.
        // Return then presses the default button.
        desktop_.Schedule(Script().Wait(10).Key(VK_RETURN));
        answer = MessageBox(frame_, "Stop here?", "Modal", MB_OK);
    };
    harness::MessageSpy spy;
    desktop_.Play(Script().Press(press_).Wait(10).Release(press_));
    EXPECT_EQ(loops_ended_, 1) << "the box was answered";
    EXPECT_EQ(answer, IDOK);
    // The press was under way before the box disabled frame_, so it has to be judged again by the
    // state the handler left, not by the window found first.
    EXPECT_THAT(Buttons(spy), ElementsAre())
        << "the press and the release came while the owner was disabled";
    EXPECT_TRUE(IsWindowEnabled(frame_));
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_RETURN) & 0x8000);

    // A fresh click now arrives normally, which shows that the owner is enabled again and no
    // half-finished press is left behind.
    spy.Clear();
    desktop_.Click(later_);
    EXPECT_THAT(Buttons(spy), ElementsAre("WM_LBUTTONDOWN 30,30", "WM_LBUTTONUP 30,30"));
}

INSTANTIATE_TEST_SUITE_P(Hooks, ModalBoxTest,
                         testing::Values(BoxCase{"MouseActivate", {On::Child, WM_MOUSEACTIVATE}},
                                         BoxCase{"OtherLosesTheFocus", {On::Other, WM_KILLFOCUS}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ModalInputTest, ALoopOnEveryActivationNestsOnlySoDeepAndThePressIsDropped)
{
    // In effect no limit, so each press read inside a loop can start another. Only the input code
    // itself can stop the nesting.
    loops_left_ = INT_MAX;
    loop_ = [] {
        MSG msg;
        // Runs while the button is physically down. Every nested level watches the same state, so
        // one release ends them all.
        while (GetAsyncKeyState(VK_LBUTTON) & 0x8000) {
            if (PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        }
    };
    harness::MessageSpy spy;
    // Has to start before the press is played, since the report about the dropped event is written
    // during Play.
    testing::internal::CaptureStderr();
    desktop_.Play(Script().Press(press_).Wait(10).Release(press_));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_GT(max_depth_, 1) << "each loop cooked the press again for itself";
    // Each start took one from loops_left_, so INT_MAX minus what is left is the number started.
    // It must equal the number that ended.
    EXPECT_EQ(loops_ended_, INT_MAX - loops_left_) << "every loop ended";
    EXPECT_EQ(depth_, 0);
    EXPECT_THAT(report, HasSubstr("input event dropped"));
    // The press is dropped once the nesting is too deep, but its release is still delivered, so
    // the key state does not stay down.
    EXPECT_THAT(Buttons(spy), ElementsAre("WM_LBUTTONUP 10,10"));
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000) << "the dropped press went down and up";

    // Switches the hook off, so the last click checks ordinary delivery after the dropped press.
    loops_left_ = 0;
    spy.Clear();
    desktop_.Click(later_);
    EXPECT_THAT(Buttons(spy), ElementsAre("WM_LBUTTONDOWN 30,30", "WM_LBUTTONUP 30,30"));
}

} // namespace
} // namespace user_test
