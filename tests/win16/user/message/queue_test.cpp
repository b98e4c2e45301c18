// The application queue: SendMessage, PostMessage, PeekMessage and GetMessage, the order of
// retrieval, filters, synthesised messages.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using QueueTest = UserTest;

// Sends, posts and retrieves messages on a virtual clock and checks what the queue hands out, in
// which order and with which stamps. Most tests pump the desktop first, so that messages left from
// creating a window do not mix with their own. Sent messages go straight to the procedure, posted
// ones wait in a queue of limited size, and paint, timer and quit messages appear when nothing
// ahead of them is waiting. The parameterised test replaces the queue and measures its size by
// posting until it is refused.
TEST_F(QueueTest, SendMessageCallsTheProcedureDirectlyAndReturnsItsAnswer)
{
    const HWND hwnd = Frame();
    frame_class_.SetHandler(
        [](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg == WM_USER)
                return static_cast<LRESULT>(wParam) + lParam;
            return std::nullopt;
        });
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 40, 2), 42);
    // Neither a null handle nor one without a window reaches the handler, which would have
    // answered 42.
    EXPECT_EQ(SendMessage(HWND{}, WM_USER, 40, 2), 0);
    EXPECT_EQ(SendMessage(WordToHandle<HWND>(0x7777), WM_USER, 40, 2), 0);
}

TEST_F(QueueTest, PeekWithNoRemoveLeavesTheMessageForTheNextLook)
{
    const HWND hwnd = Frame();
    desktop_.Pump();
    ASSERT_TRUE(PostMessage(hwnd, WM_USER, 1, 2));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_NOREMOVE));
    const MessageFields peeked = Fields(msg);
    EXPECT_EQ(peeked.hwnd, hwnd);
    EXPECT_EQ(peeked.message, WM_USER);
    EXPECT_EQ(peeked.wParam, 1);
    EXPECT_EQ(peeked.lParam, 2);
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) << "still there";
    EXPECT_EQ(msg.message, WM_USER);
    // The queue was pumped empty before the post, so a second copy left by PM_NOREMOVE would be
    // found here.
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) << "removed";
}

TEST_F(QueueTest, FiltersSelectByWindowAndByRange)
{
    const HWND a = Frame();
    const HWND b = Frame();
    desktop_.Pump();
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(a, WM_USER + 3, 0, 0);
    // Posted to no window: it belongs to the task, and a look without a window filter is needed to
    // find it.
    PostMessage(HWND{}, WM_USER + 4, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // Both +3 and +4 are in the range; +3 was posted earlier and wins. +1 is older still but lies
    // outside the range and stays in the queue.
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, WM_USER + 3, WM_USER + 4, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3) << "the first in the range, in posting order";
    // +4 is waiting and in the range, but it has no window, so the filter for a passes it by.
    EXPECT_FALSE(PeekMessage(&msg, a, WM_USER + 4, WM_USER + 9, PM_REMOVE))
        << "a window filter does not see the task's messages";
    ASSERT_TRUE(PeekMessage(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 4);
    EXPECT_EQ(msg.hwnd, HWND{});
}

TEST_F(QueueTest, PostedComeBeforeInputBeforeQuitBeforePaintBeforeTimers)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    desktop_.Pump();
    // The sources are set up roughly in reverse of the expected order, so the result cannot come
    // from the order in which they were made.
    SetTimer(hwnd, 1, 10, nullptr);
    // Ten milliseconds is the timer's full interval, which makes it due before the loop starts.
    desktop_.AdvanceClock(10);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostQuitMessage(3);
    desktop_.Schedule(harness::Script().Key('A'));
    PostMessage(hwnd, WM_USER, 0, 0);
    std::vector<UINT> order;
    MSG msg;
    while (PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        // Without this the window would stay invalid, WM_PAINT would come back at each look, and
        // the loop would never get to the timer.
        if (msg.message == WM_PAINT)
            ValidateRect(hwnd, nullptr);
    }
    // There is no WM_CHAR between the key messages because this loop does not call
    // TranslateMessage.
    EXPECT_THAT(order, ElementsAre(WM_USER, WM_KEYDOWN, WM_KEYUP, WM_QUIT, WM_PAINT, WM_TIMER));
}

TEST_F(QueueTest, PaintIsSynthesisedUntilValidatedAndNeverRemoved)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    desktop_.Pump();
    InvalidateRect(hwnd, nullptr, TRUE);
    MSG msg;
    // Three looks with PM_REMOVE give three paint messages, since it is the invalid area and not a
    // queue entry that produces them.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) << i;
        EXPECT_EQ(msg.message, WM_PAINT);
        EXPECT_EQ(msg.hwnd, hwnd);
    }
    ValidateRect(hwnd, nullptr);
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, GetMessageAnswersFalseOnlyForQuit)
{
    const HWND hwnd = Frame();
    desktop_.Pump();
    PostMessage(hwnd, WM_USER, 0, 0);
    // The quit is requested while WM_USER still waits, so the first GetMessage returns the posted
    // message and the second one the quit with its exit code 7.
    PostQuitMessage(7);
    MSG msg;
    EXPECT_TRUE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7);
}

TEST_F(QueueTest, GetMessageWaitsInVirtualTimeForAScriptedEvent)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    // Key messages go to the window with the focus.
    SetFocus(hwnd);
    desktop_.Pump();
    desktop_.Schedule(harness::Script().Wait(250).KeyDown('Q'));
    const DWORD start = GetTickCount();
    MSG msg;
    // Nothing is waiting at this point, so the call has to move the clock on by itself to reach
    // the key press 250 later.
    ASSERT_TRUE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(Fields(msg).time, start + 250);
    EXPECT_EQ(GetTickCount(), start + 250) << "time stopped at the event";
}

TEST_F(QueueTest, MessageTimeAndPositionFollowRemovedMessagesOnly)
{
    const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    desktop_.Pump();
    desktop_.Schedule(harness::Script().Move({30, 40}).Wait(5).Move({60, 70}));
    MSG msg;
    desktop_.AdvanceClock(1);
    // The filter lets through mouse moves alone, so other messages for the window cannot change
    // the remembered position and time.
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(GetMessagePos(), MAKELONG(30, 40));
    const LONG first_time = GetMessageTime();
    // Takes the clock past the second move, which is due 5 after the first.
    desktop_.AdvanceClock(10);
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE));
    EXPECT_EQ(GetMessagePos(), MAKELONG(30, 40)) << "PM_NOREMOVE leaves the position";
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(GetMessagePos(), MAKELONG(60, 70));
    // The time is that of the event, 5 after the first move, and not the later moment at which it
    // was retrieved.
    EXPECT_EQ(GetMessageTime(), first_time + 5);
}

TEST_F(QueueTest, PostedMessageIsStampedWhenPosted)
{
    const HWND hwnd = Frame();
    desktop_.Pump();
    // Position and clock are set before posting. The clock then goes on to 177, but the message
    // has to keep 77 and (12, 34).
    SetCursorPos(12, 34);
    desktop_.AdvanceClock(77);
    PostMessage(hwnd, WM_USER, 0, 0);
    desktop_.AdvanceClock(100);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(Fields(msg).time, 77u);
    EXPECT_EQ(Fields(msg).pt, (POINT{12, 34}));
}

TEST_F(QueueTest, FullQueueRefusesPosting)
{
    const HWND hwnd = Frame();
    int posted = 0;
    // The bound of 1000 ends the loop if posting is never refused; the check below would then fail
    // instead of the test hanging.
    while (PostMessage(hwnd, WM_USER, 0, 0) && posted < 1000)
        ++posted;
    EXPECT_EQ(posted, 120) << "the largest queue SetMessageQueue could ask for";
    MSG msg;
    // Taking out a single message is enough for one more post to succeed.
    PeekMessage(&msg, hwnd, WM_USER, WM_USER, PM_REMOVE);
    EXPECT_TRUE(PostMessage(hwnd, WM_USER, 0, 0)) << "room again";
}

// One size to ask for and what should come of it. For a refused size the capacity is 120, that of
// the queue which stays in place.
struct QueueSizeCase {
    const char* name;
    int16_t size;
    bool accepted;
    int capacity; // posts that succeed afterwards
};

class SetMessageQueueTest : public UserTest, public testing::WithParamInterface<QueueSizeCase> {};

TEST_P(SetMessageQueueTest, NewQueueIsEmptyAndHoldsItsSize)
{
    const QueueSizeCase& c = GetParam();
    const HWND hwnd = Frame();
    desktop_.Pump();
    // A marker in the old queue: whether it can still be found tells if the queue was replaced.
    ASSERT_TRUE(PostMessage(hwnd, WM_USER, 1, 0));
    EXPECT_EQ(SetMessageQueue(c.size), c.accepted ? TRUE : FALSE);
    MSG msg;
    // With a refused size this look also removes the marker, so the old queue is empty again and
    // the count below reaches its full 120.
    EXPECT_EQ(PeekMessage(&msg, hwnd, WM_USER, WM_USER, PM_REMOVE), c.accepted ? FALSE : TRUE)
        << "a new queue loses what was posted; a refused size keeps the old queue";
    // Counts the posts until one is refused, using messages to no window, which take up room in
    // the queue just the same.
    int posted = 0;
    while (PostMessage(HWND{}, WM_USER, 0, 0) && posted < 1000)
        ++posted;
    EXPECT_EQ(posted, c.capacity);
}

// The cases sit on both sides of each limit: 1 and 120 are accepted, 0 and 121 are refused.
INSTANTIATE_TEST_SUITE_P(Sizes, SetMessageQueueTest,
                         testing::Values(QueueSizeCase{"WindowsDefault", 8, true, 8},
                                         QueueSizeCase{"One", 1, true, 1},
                                         QueueSizeCase{"Largest", 120, true, 120},
                                         QueueSizeCase{"Zero", 0, false, 120},
                                         QueueSizeCase{"TooLarge", 121, false, 120},
                                         QueueSizeCase{"Negative", -5, false, 120}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(QueueTest, SetMessageQueueFinishesADropThatWasWaiting)
{
    const HWND hwnd = Frame();
    desktop_.Pump();
    const HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    // The waiting message carries the handle of the memory block. Once the queue is replaced, no
    // window will receive it and release the block.
    ASSERT_TRUE(PostMessage(hwnd, WM_DROPFILES, HandleToWord(drop), 0));
    ASSERT_TRUE(SetMessageQueue(8));
    // A size of 0 shows that the block was freed along with the lost message.
    EXPECT_EQ(GlobalSize(drop), 0u) << "nobody is left to call DragFinish";
}

TEST_F(QueueTest, DispatchMessageCallsTheWindowOrTheTimerProcedure)
{
    const HWND hwnd = Frame();
    frame_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER)
            return 99;
        return std::nullopt;
    });
    // Filled in by hand and never queued: dispatching needs just the window and message fields to
    // reach the procedure and return its 99.
    MSG msg{hwnd, WM_USER, 0, 0, 0, {}};
    EXPECT_EQ(DispatchMessage(&msg), 99);
    // The same message with a handle that names no window answers 0, as does a null pointer below.
    msg.hwnd = WordToHandle<HWND>(0x4444);
    EXPECT_EQ(DispatchMessage(&msg), 0);
    EXPECT_EQ(DispatchMessage(nullptr), 0);
}

} // namespace
} // namespace user_test
