// The headless desktop: the virtual clock, scripts, modal loops, spies, teardown.
#include "win16/harness.h"
#include "win16/kernel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using testing::ElementsAre;

// Checks a headless desktop whose clock is virtual: empty polls, waits for a message and played
// scripts move time on, so exact times can be compared. Most cases share the fixture's desktop,
// instance and window class, and a test may set the class's handler before or after it creates a
// window. Window() pumps before it returns, so messages left by creation don't mix with those
// under test. Death cases and the teardown case build desktops of their own, the latter to watch
// one being destroyed.
class HarnessTest : public testing::Test {
protected:
    // Declaration order matters: the desktop must exist before it creates the instance, and the
    // class needs that instance. Destruction runs the other way, so the class goes before the
    // desktop.
    harness::Desktop desktop_{320, 240};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass class_{app_, "Window"};

    // The points the scripts use, such as (10, 10) and (50, 10), lie inside the default 100 by 100
    // window at the origin.
    HWND Window(int16_t x = 0, int16_t y = 0, int16_t cx = 100, int16_t cy = 100)
    {
        const HWND hwnd = CreateWindow("Window", "", WS_POPUP | WS_VISIBLE, x, y, cx, cy, HWND{},
                                       HMENU{}, app_, LPVOID(0));
        // A visible window has messages waiting, such as its first paint. Left in the queue, they
        // would end a test's first poll early.
        desktop_.Pump();
        return hwnd;
    }
};

TEST_F(HarnessTest, EmptyPollLetsOneMillisecondPassButNeverBeyondTheNextEvent)
{
    Window();
    const DWORD start = desktop_.Now();
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(desktop_.Now(), start + 1);
    // Neither leaving messages in the queue nor PM_NOYIELD keeps an empty poll from taking its
    // millisecond.
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_NOREMOVE | PM_NOYIELD));
    EXPECT_EQ(desktop_.Now(), start + 2);

    // Schedule lets no time pass itself. The wait counts from start + 2, so the move is due at
    // start + 5: three polls come back empty and the fourth finds it without moving the clock
    // further.
    desktop_.Schedule(harness::Script().Wait(3).Move({10, 10}));
    int polls = 0;
    while (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
        ++polls;
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(msg.message, WM_MOUSEMOVE);
    EXPECT_EQ(desktop_.Now(), start + 5) << "exactly at the event";
}

TEST_F(HarnessTest, GetMessageWaitsExactlyUntilTheTimerIsDue)
{
    const HWND hwnd = Window();
    const DWORD start = desktop_.Now();
    // Without a callback the timer arrives as WM_TIMER, and GetMessage takes the clock straight to
    // its due time.
    SetTimer(hwnd, 1, 40, nullptr);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(desktop_.Now(), start + 40);
}

TEST_F(HarnessTest, ScriptTimesArePlayedOnTheClock)
{
    std::vector<std::pair<UINT, LONG>> times;
    class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_LBUTTONDOWN || msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP)
            times.push_back({msg, GetMessageTime()});
        // No value means the message was only observed and gets its usual processing.
        return std::nullopt;
    });
    Window();
    const auto start = static_cast<LONG>(desktop_.Now());
    // Press first moves the mouse and then pushes the button, both at the same time, which gives
    // two entries at start. The waits add up to 30 + 70 = 100 ms, and the release adds no move
    // because the mouse is already there.
    desktop_.Play(
        harness::Script().Press({10, 10}).Wait(30).Move({20, 10}).Wait(70).Release({20, 10}));
    EXPECT_EQ(desktop_.Now(), static_cast<DWORD>(start + 100));
    EXPECT_THAT(times, ElementsAre(std::pair{WM_MOUSEMOVE, start}, std::pair{WM_LBUTTONDOWN, start},
                                   std::pair{WM_MOUSEMOVE, start + 30},
                                   std::pair{WM_LBUTTONUP, start + 100}));
}

// A drag loop as applications write it: it takes the capture and polls until the release.
std::vector<std::pair<UINT, DWORD>> g_loop_seen;

TEST_F(HarnessTest, ModalLoopOfTheApplicationConsumesScheduledInputAsItsPollsLetTimePass)
{
    g_loop_seen.clear();
    // Play delivers the button press to this handler, which doesn't return until the release. The
    // rest of the script must therefore reach the inner loop while Play is still busy with the
    // press.
    class_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_LBUTTONDOWN)
            return std::nullopt;
        SetCapture(hwnd);
        for (;;) {
            MSG m;
            // Each empty poll costs a millisecond, so spinning here is what brings the next
            // scripted event closer.
            if (!PeekMessage(&m, HWND{}, 0, 0, PM_REMOVE))
                continue;
            const UINT message = m.message;
            const DWORD time = m.time;
            // The loop records messages without dispatching them, so moves taken here never come
            // back through the handler.
            g_loop_seen.push_back({message, time});
            if (message == WM_LBUTTONUP)
                break;
        }
        ReleaseCapture();
        return 0;
    });
    Window();
    const DWORD start = desktop_.Now();
    desktop_.Play(harness::Script()
                      .Press({10, 10})
                      .Wait(25)
                      .Move({30, 10})
                      .Wait(25)
                      .Move({50, 10})
                      .Wait(25)
                      .Release({50, 10}));
    // The move that belongs to Press is absent: it was delivered before the button went down and
    // the loop began.
    EXPECT_THAT(g_loop_seen, ElementsAre(std::pair{WM_MOUSEMOVE, start + 25},
                                         std::pair{WM_MOUSEMOVE, start + 50},
                                         std::pair{WM_LBUTTONUP, start + 75}));
}

TEST(ModalLoopDeathTest, PollingWithNothingScheduledStopsWithADiagnostic)
{
    harness::Desktop desktop(100, 100);
    // The statement runs in a child process, so the endless loop ends there and the test itself
    // goes on.
    EXPECT_DEATH(
        {
            MSG msg;
            while (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) {
            }
        },
        "modal loop detected: a message loop polled an empty queue for 5001 ms of virtual time "
        "with no scripted input and no timer ahead");
}

TEST(ModalLoopDeathTest, GetMessageWithNothingToComeStopsToo)
{
    harness::Desktop desktop(100, 100);
    // The stop comes at the first millisecond past the limit, hence 201 in the message for a limit
    // of 200.
    desktop.SetModalLoopLimit(200);
    EXPECT_DEATH(
        {
            MSG msg;
            GetMessage(&msg, HWND{}, 0, 0);
        },
        "modal loop detected.*201 ms");
}

TEST_F(HarnessTest, ScheduledInputKeepsALoopAlive)
{
    Window();
    desktop_.SetModalLoopLimit(50);
    // The 400 ms wait is eight times the limit, yet nothing stops: the limit applies only while
    // neither input nor a timer lies ahead.
    desktop_.Schedule(harness::Script().Wait(400).Move({5, 5}));
    MSG msg;
    int polls = 0;
    while (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
        ++polls;
    EXPECT_EQ(polls, 400) << "input ahead: not a hung loop";
}

TEST(PumpDeathTest, QueueThatNeverEmptiesStopsWithADiagnostic)
{
    harness::Desktop desktop(100, 100);
    const HINSTANCE app = desktop.CreateInstance("APP");
    harness::WindowClass cls(app, "Unpainted");
    cls.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Answering WM_PAINT without validating leaves the update region in place, so Windows asks
        // for the paint again and again. The queue is never empty here, so Pump has to count
        // messages instead of idle time.
        if (msg == WM_PAINT)
            return 0; // never validates
        return std::nullopt;
    });
    CreateWindow("Unpainted", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, HWND{}, HMENU{}, app,
                 LPVOID(0));
    EXPECT_DEATH(desktop.Pump(), "not idle after 200000 messages \\(the last: WM_PAINT");
}

TEST(ScriptDeathTest, CharacterOffTheKeyboardStopsTheScript)
{
    // Type refuses the character while the script is being built; no desktop exists here to play
    // it.
    EXPECT_DEATH(harness::Script().Type("caf\xE9"), "character 0xE9 cannot be typed");
}

TEST_F(HarnessTest, SpyRecordsNestedMessagesInArrivalOrderWithResults)
{
    const HWND hwnd = Window();
    class_.SetHandler([](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER) {
            // The inner message is sent before the outer one returns. It is recorded second
            // although it finishes first, and each entry still gets its own result.
            SendMessage(h, WM_USER + 1, 0, 0);
            return 11;
        }
        if (msg == WM_USER + 1)
            return 22;
        return std::nullopt;
    });
    harness::MessageSpy spy(hwnd);
    SendMessage(hwnd, WM_USER, 3, 4);
    ASSERT_EQ(spy.Messages().size(), 2u);
    EXPECT_EQ(spy.Messages()[0].message, WM_USER);
    EXPECT_EQ(spy.Messages()[0].wParam, 3);
    EXPECT_EQ(spy.Messages()[0].lParam, 4);
    EXPECT_EQ(spy.Messages()[0].result, 11);
    EXPECT_EQ(spy.Messages()[1].result, 22);
    EXPECT_TRUE(spy.Messages()[1].returned);
    EXPECT_THAT(spy.Names(), ElementsAre("WM_USER+0", "WM_USER+1"));
}

TEST_F(HarnessTest, CommandSpyDecodesTheWindows31Packing)
{
    const HWND parent = Window();
    harness::CommandSpy commands(parent);
    const HWND control = WordToHandle<HWND>(0x1234);
    // Windows 3.1 passes the control's id in wParam, its handle in the low word of lParam and the
    // notification code in the high word. The handle is a made-up word, as no real control is
    // needed.
    SendMessage(parent, WM_COMMAND, 17, MAKELPARAM(HandleToWord(control), 0x0300));
    // A message other than WM_COMMAND must not show up among the notifications.
    SendMessage(parent, WM_USER, 0, 0);
    EXPECT_THAT(commands.Notifications(), ElementsAre(harness::Notification{17, control, 0x0300}));
}

TEST_F(HarnessTest, MessageNamesCoverWindowsAndApplicationNumbers)
{
    EXPECT_EQ(harness::MessageName(WM_LBUTTONDOWN), "WM_LBUTTONDOWN");
    EXPECT_EQ(harness::MessageName(WM_USER + 12), "WM_USER+12");
    // A number below WM_USER without a name is written as four hex digits.
    EXPECT_EQ(harness::MessageName(0x0123), "0x0123");
}

TEST_F(HarnessTest, ClipboardTextIsSetAndReadAsAnApplicationWould)
{
    EXPECT_EQ(harness::ClipboardText(), std::nullopt) << "a fresh desktop's clipboard is empty";
    ASSERT_TRUE(harness::SetClipboardText("first"));
    EXPECT_EQ(harness::ClipboardText(), "first");
    // Empty text is still text: it reads back as an empty string, not as the missing value of an
    // empty clipboard.
    ASSERT_TRUE(harness::SetClipboardText(""));
    EXPECT_EQ(harness::ClipboardText(), "");

    // A block without a terminating zero is read to its end, and no further.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(block).Get(3), "xyz", 3);
    GlobalUnlock(block);
    OpenClipboard(HWND{});
    // The clipboard owns the block from here on, so the test must not free it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    EXPECT_EQ(harness::ClipboardText(), "xyz");

    // While a window has the clipboard open, neither gets in.
    const HWND owner = Window();
    ASSERT_TRUE(OpenClipboard(owner));
    EXPECT_EQ(harness::ClipboardText(), std::nullopt);
    EXPECT_FALSE(harness::SetClipboardText("refused"));
    CloseClipboard();
    EXPECT_EQ(harness::ClipboardText(), "xyz");
}

TEST_F(HarnessTest, QuitCodeIsReportedByThePump)
{
    Window();
    PostQuitMessage(4);
    desktop_.Pump();
    EXPECT_EQ(desktop_.QuitCode(), std::optional<int16_t>(4));
}

int g_destroyed = 0;

TEST(DesktopTeardownTest, RemainingWindowsAreDestroyedAndEverythingIsFreed)
{
    // Both counts are taken before the desktop exists, so whatever it allocates must be given back
    // by the end of the inner scope.
    const uint32_t blocks = win16::GlobalLiveBlocks();
    const uint64_t bytes = win16::GlobalLiveBytes();
    g_destroyed = 0;
    HWND survivor{};
    {
        harness::Desktop desktop(200, 200);
        const HINSTANCE app = desktop.CreateInstance("APP");
        WNDCLASS wc{};
        // A window procedure is a plain function pointer, so the lambda can't capture and counts
        // in a global.
        wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (msg == WM_DESTROY)
                ++g_destroyed;
            return DefWindowProc(hwnd, msg, wParam, lParam);
        };
        wc.hInstance = app;
        wc.lpszClassName = "Leftover";
        RegisterClass(&wc);
        survivor = CreateWindow("Leftover", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, HWND{},
                                HMENU{}, app, LPVOID(0));
        CreateWindow("Leftover", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, survivor, HMENU{1}, app,
                     LPVOID(0));
        // The timer and the posted message are left pending on purpose, since the test runs no
        // message loop before the desktop goes.
        SetTimer(survivor, 1, 10, nullptr);
        PostMessage(survivor, WM_USER, 0, 0);
        desktop.AdvanceClock(1000);
    }
    EXPECT_EQ(g_destroyed, 2) << "the application heard of both";
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
    EXPECT_EQ(win16::GlobalLiveBytes(), bytes);

    harness::Desktop fresh(200, 200);
    // The first desktop's clock had been moved on by 1000 ms; a new one starts again from 0.
    EXPECT_EQ(fresh.Now(), 0u);
    EXPECT_FALSE(IsWindow(survivor));
    EXPECT_EQ(GetFocus(), HWND{});
    EXPECT_EQ(GetActiveWindow(), HWND{});
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) << "nothing queued carries over";
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 200);
}

} // namespace
