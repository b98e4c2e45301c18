// Timers on the virtual clock.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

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
    desktop_.AdvanceClock(48);
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE)) << "next due at 400";
    EXPECT_EQ(desktop_.Now(), 400u);
    EXPECT_TRUE(PeekMessage(&msg, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(TimerTest, KillTimerStopsItAndDropsAWaitingMessage)
{
    SetTimer(hwnd_, 1, 10, nullptr);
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
    PostMessage(hwnd_, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
}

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
    ASSERT_TRUE(PeekMessage(&msg, hwnd_, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(win16::LongToTimerProc(Fields(msg).lParam), RecordTimer);
    EXPECT_TRUE(KillTimer(HWND{}, id));
}

TEST_F(TimerTest, TimersRunOutAndInvalidWindowsGetNone)
{
    EXPECT_EQ(SetTimer(WordToHandle<HWND>(0x6666), 1, 10, nullptr), 0);
    int made = 0;
    while (SetTimer(hwnd_, static_cast<UINT>(100 + made), 10, nullptr) && made < 1000)
        ++made;
    EXPECT_GE(made, 16);
    EXPECT_LT(made, 1000);
    EXPECT_NE(SetTimer(hwnd_, 100, 20, nullptr), 0) << "replacing a timer needs no new one";
}

} // namespace
} // namespace user_test
