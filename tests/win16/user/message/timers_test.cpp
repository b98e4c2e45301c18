// Timers on the virtual clock.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Runs window and task timers against the desktop's virtual clock, so that the tests can expect
// firings at exact milliseconds. Time is moved in two ways: after Advance a spy finds WM_TIMER
// already delivered, while after AdvanceClock the test fetches the messages itself with
// PeekMessage. Each test starts with one frame window whose creation messages have been pumped.
// The timer procedure reports through two globals, and the last test fills the table that windows
// and the task share.
class TimerTest : public UserTest {
protected:
    void SetUp() override
    {
        hwnd_ = Frame();
        desktop_.Pump();
    }
    HWND hwnd_{};
};

TEST_F(TimerTest, HundredMillisecondTimerFiresThreeTimesIn350Milliseconds)
{
    harness::MessageSpy spy(hwnd_);
    EXPECT_EQ(SetTimer(hwnd_, 7, 100, nullptr), 7);
    desktop_.Advance(350);
    const auto timers = spy.Of(WM_TIMER);
    // Due at 100, 200 and 300; the fourth would come at 400, past the 350 reached here.
    ASSERT_EQ(timers.size(), 3u);
    for (const harness::SpiedMessage& m : timers) {
        EXPECT_EQ(m.wParam, 7);
        EXPECT_EQ(m.lParam, 0);
    }
}

TEST_F(TimerTest, DueTimerNeverQueuesTwice)
{
    SetTimer(hwnd_, 1, 100, nullptr);
    desktop_.AdvanceClock(350);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1);
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE))
        << "three intervals passed, one message";
    EXPECT_EQ(desktop_.Now(), 351u) << "the empty poll let a millisecond pass";
    // 351 + 48 = 399, one short of the due time. The empty poll below adds the last millisecond,
    // so the peek after it finds the timer. Due times thus stay on multiples of 100 and do not
    // count from the fetch at 350.
    desktop_.AdvanceClock(48);
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE)) << "next due at 400";
    EXPECT_EQ(desktop_.Now(), 400u);
    EXPECT_TRUE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(TimerTest, KillTimerStopsItAndDropsAWaitingMessage)
{
    SetTimer(hwnd_, 1, 10, nullptr);
    // The timer is due but its message has not been fetched, so KillTimer has to take that away as
    // well.
    desktop_.AdvanceClock(10);
    EXPECT_TRUE(KillTimer(hwnd_, 1));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_FALSE(KillTimer(hwnd_, 1));
    EXPECT_FALSE(KillTimer(hwnd_, 2));
}

TEST_F(TimerTest, SettingTheSameTimerAgainRestartsIt)
{
    harness::MessageSpy spy(hwnd_);
    SetTimer(hwnd_, 1, 100, nullptr);
    desktop_.Advance(90);
    // Setting it again at 90 moves the due time from 100 to 190: nothing at 180, one message at
    // 190.
    SetTimer(hwnd_, 1, 100, nullptr);
    desktop_.Advance(90);
    EXPECT_EQ(spy.Count(WM_TIMER), 0u);
    desktop_.Advance(10);
    EXPECT_EQ(spy.Count(WM_TIMER), 1u);
}

TEST_F(TimerTest, TimerMessagesWaitForEverythingElse)
{
    SetTimer(hwnd_, 1, 10, nullptr);
    desktop_.AdvanceClock(10);
    // Posted after the timer fell due, and still fetched before it.
    PostMessage(hwnd_, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
}

// A timer procedure gets no context argument of the test's own, so it reports here. The count must
// be reset before a timer is set.
int g_timer_calls = 0;
UINT g_timer_id = 0;
void RecordTimer(HWND, UINT msg, UINT id, DWORD)
{
    EXPECT_EQ(msg, WM_TIMER);
    g_timer_id = id;
    ++g_timer_calls;
}

TEST_F(TimerTest, TimerProcedureIsCalledByDispatchMessage)
{
    g_timer_calls = 0;
    // Without a window the id passed in is not kept: the returned one is what the procedure
    // receives and what KillTimer needs.
    const UINT id = SetTimer(HWND{}, 0, 50, RecordTimer);
    ASSERT_NE(id, 0);
    harness::MessageSpy spy;
    desktop_.Advance(100);
    EXPECT_EQ(g_timer_calls, 2);
    EXPECT_EQ(g_timer_id, id);
    EXPECT_EQ(spy.Count(WM_TIMER), 0u) << "no window procedure sees it";
    SetTimer(hwnd_, 3, 50, RecordTimer);
    desktop_.AdvanceClock(50);
    MSG msg;
    // At 150 the task's timer is due too; filtering by hwnd_ picks the window's. The message is
    // only fetched, not dispatched, and carries the procedure in lParam.
    ASSERT_TRUE(PeekMessage(&msg, hwnd_, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(win16::LongToTimerProc(Fields(msg).lParam), RecordTimer);
    EXPECT_TRUE(KillTimer(HWND{}, id));
}

TEST_F(TimerTest, ThirtyTwoTimersExistSystemWideAndTheThirtyThirdIsRefused)
{
    EXPECT_EQ(SetTimer(WordToHandle<HWND>(0x6666), 1, 10, nullptr), 0) << "no such window";
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 300, 0, 50, 50);
    // Timers of two windows and of the task share one table.
    for (UINT i = 0; i < 15; ++i) {
        // Both windows use the ids 100 to 114, so a timer is identified by window and id together.
        ASSERT_NE(SetTimer(hwnd_, 100 + i, 10, nullptr), 0) << "timer " << i + 1;
        ASSERT_NE(SetTimer(other, 100 + i, 10, nullptr), 0) << "timer " << i + 16;
    }
    const UINT task_timer = SetTimer(HWND{}, 0, 10, nullptr);
    ASSERT_NE(task_timer, 0) << "timer 31";
    ASSERT_NE(SetTimer(hwnd_, 200, 10, nullptr), 0) << "timer 32";
    EXPECT_EQ(SetTimer(other, 200, 10, nullptr), 0) << "a 33rd timer of a window";
    EXPECT_EQ(SetTimer(HWND{}, 0, 10, nullptr), 0) << "a 33rd timer of the task";
    EXPECT_EQ(SetTimer(hwnd_, 100, 20, nullptr), 100) << "replacing a timer needs no new one";

    ASSERT_TRUE(KillTimer(HWND{}, task_timer));
    EXPECT_EQ(SetTimer(other, 200, 10, nullptr), 200) << "a killed timer makes room";
    // The killed task timer left one place, which id 200 has just taken, so the table is full
    // again.
    EXPECT_EQ(SetTimer(other, 201, 10, nullptr), 0);
    DestroyWindow(other);
    EXPECT_EQ(SetTimer(hwnd_, 300, 10, nullptr), 300) << "a destroyed window's timers go with it";
}

} // namespace
} // namespace user_test
