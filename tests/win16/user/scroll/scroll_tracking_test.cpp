// Pressing a window's scroll bar: the WM_VSCROLL and WM_HSCROLL sequences of the arrows, the
// shaft and the thumb, their timing on the virtual clock, and how the tracking loop ends.
#include "win16/user/scroll/scroll_bar_fixture.h"

namespace user_test {
namespace {

using harness::Script;
using testing::Each;
using testing::Field;

// The times of a held button's repeats: the press, then 400 ms later and every 50 ms after.
std::vector<DWORD> RepeatTimes(int count)
{
    // The count includes the press itself. A count of 4 gives 0, 400, 450 and 500.
    std::vector<DWORD> times;
    for (int i = 0; i < count; ++i)
        times.push_back(i == 0 ? 0 : 400 + 50 * (i - 1));
    return times;
}

// Builds the whole log expected of a held arrow or shaft: the same code at each repeat time, then
// SB_ENDSCROLL when the button comes up. The position stays 0 throughout, since only the thumb
// codes carry one.
std::vector<ScrollMessage> Repeated(UINT message, WPARAM code, int count, DWORD released)
{
    std::vector<ScrollMessage> out;
    for (DWORD at : RepeatTimes(count))
        out.push_back({message, code, 0, 0, at});
    out.push_back({message, SB_ENDSCROLL, 0, 0, released});
    return out;
}

TEST_F(ScrollBarTest, HoldingTheDownArrowForOneSecondRepeatsAfter400MsThenEvery50Ms)
{
    Bars();
    Play(Script().Press(kDownArrow).Wait(1000).Release(kDownArrow));
    // 0, then 400, 450, ... 950: the release at 1000 comes before the repeat that falls due then.
    EXPECT_THAT(scrolls_, ElementsAreArray(Repeated(WM_VSCROLL, SB_LINEDOWN, 13, 1000)));
    // The press and the twelve repeats from 400 to 950 make 13 messages, and the window moves one
    // line for each.
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 13);
    EXPECT_EQ(GetCapture(), HWND{}) << "the loop lets the mouse go";
}

TEST_F(ScrollBarTest, ClickOnAnArrowSendsOneLineAndTheEnd)
{
    Bars(WS_VSCROLL | WS_HSCROLL);
    // The position starts in the middle of 0..100, so the vertical bar has room to move both up
    // and down.
    SetScrollPos(hwnd_, SB_VERT, 50, TRUE);
    struct Case {
        POINT pt;
        UINT message;
        WPARAM code;
    };
    // With both bars shown, each ends before the corner they would share. The down arrow is
    // therefore pressed at row 174 and the right arrow at column 274, short of the window's edges.
    const Case cases[] = {
        {kUpArrow, WM_VSCROLL, SB_LINEUP},
        {{kBarX, 174}, WM_VSCROLL, SB_LINEDOWN}, // above the size box
        {{8, kBarY}, WM_HSCROLL, SB_LINELEFT},
        {{274, kBarY}, WM_HSCROLL, SB_LINERIGHT},
    };
    for (const Case& c : cases) {
        // Press and release fall at the same instant, so no repeat can come due and both messages
        // carry time 0. The exact match in each round needs Play to begin with an empty log.
        Play(Script().Click(c.pt));
        EXPECT_THAT(scrolls_, ElementsAre(ScrollMessage{c.message, c.code, 0, 0, 0},
                                          ScrollMessage{c.message, SB_ENDSCROLL, 0, 0, 0}))
            << c.pt;
    }
}

TEST_F(ScrollBarTest, ArrowRepeatsOnlyWhileThePointerIsOnIt)
{
    Bars();
    const POINT away{150, 100};
    Play(Script()
             .Press(kDownArrow)
             .Wait(300)
             .Move(away) // before the first repeat is due
             .Wait(400)
             .Move(kDownArrow) // back at 700: the repeats resume at the timer's pace
             .Wait(120)
             .Release(away));
    // The ticks from 400 to 650 pass without a message because the pointer is away. 700 is itself
    // a tick (400 + 6 x 50), so the first message after the return falls there, followed by 750
    // and 800. The release at 820 is off the arrow and sends only the end.
    EXPECT_THAT(scrolls_, ElementsAre(ScrollMessage{WM_VSCROLL, SB_LINEDOWN, 0, 0, 0},
                                      ScrollMessage{WM_VSCROLL, SB_LINEDOWN, 0, 0, 700},
                                      ScrollMessage{WM_VSCROLL, SB_LINEDOWN, 0, 0, 750},
                                      ScrollMessage{WM_VSCROLL, SB_LINEDOWN, 0, 0, 800},
                                      ScrollMessage{WM_VSCROLL, SB_ENDSCROLL, 0, 0, 820}));
}

TEST_F(ScrollBarTest, ShaftClickSendsAPageTowardsThePointer)
{
    Bars();
    SetScrollPos(hwnd_, SB_VERT, 50, TRUE); // the thumb covers rows 92..108
    // Row 140 lies below the thumb's 92..108 and asks for a page down; row 50, used further on,
    // lies above it and asks for a page up.
    Play(Script().Click({kBarX, 140}));
    EXPECT_THAT(Codes(), ElementsAre(SB_PAGEDOWN, SB_ENDSCROLL));
    // The first click has moved the position on by a page, so it is put back to have the thumb at
    // the known rows again.
    SetScrollPos(hwnd_, SB_VERT, 50, TRUE);
    Play(Script().Click({kBarX, 50}));
    EXPECT_THAT(Codes(), ElementsAre(SB_PAGEUP, SB_ENDSCROLL));
}

TEST_F(ScrollBarTest, HeldShaftPagesUntilTheThumbReachesThePointer)
{
    Bars();
    // Pages of 10 from 0 move the thumb's top to rows 16, 31, 46, 61, 76, 92 and 107; at 60 it
    // covers row 120.
    Play(Script().Press({kBarX, 120}).Wait(1000).Release({kBarX, 120}));
    // The pages come at 0, 400, 450, 500, 550 and 600. The sixth brings the thumb to rows
    // 107..123, over the pointer at 120, and nothing more is sent until the release at 1000.
    EXPECT_THAT(scrolls_, ElementsAreArray(Repeated(WM_VSCROLL, SB_PAGEDOWN, 6, 1000)));
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 60);
}

TEST_F(ScrollBarTest, PageRepeatsWaitForAWindowThatDoesNotMoveTheThumb)
{
    // The fixture's window now leaves its position alone when a scroll message arrives, so the
    // thumb stays at the top for the whole press.
    follow_ = false;
    Bars();
    // The press counts at 0, the repeats at 400 and 450. The one due at 500 loses to the release
    // at the same time, which makes 3.
    Play(Script().Press({kBarX, 120}).Wait(500).Release({kBarX, 120}));
    EXPECT_THAT(scrolls_, ElementsAreArray(Repeated(WM_VSCROLL, SB_PAGEDOWN, 3, 500)))
        << "the thumb never reaches the pointer";
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 0) << "Windows does not move the thumb itself";
}

TEST_F(ScrollBarTest, ThumbDragTracksThePositionUnderThePointerAndEndsWithIt)
{
    Bars();
    // The thumb is gripped 8 rows below its top. Positions follow from how far the pointer has
    // moved since the press, so the later rows are written as distances from this grip.
    const int16_t grip = ThumbTop(0) + 8;
    // 30 rows of 151 stand for 19.87 of 100: 20; 75 rows for 49.67: 50; past the end, 100.
    Play(Script()
             .Press({kBarX, grip})
             .Wait(20)
             .Move({kBarX, static_cast<int16_t>(grip + 30)})
             .Wait(20)
             .Move({kBarX + 40, static_cast<int16_t>(grip + 75)}) // beside the bar: still dragging
             .Wait(20)
             .Move({kBarX, 199})
             .Wait(20)
             .Release({kBarX, static_cast<int16_t>(grip + 75)}));
    // The release is at another row than the last move, so it first reports position 50 as a track
    // message of its own. SB_THUMBPOSITION then gives the final value, and SB_ENDSCROLL carries no
    // position.
    EXPECT_THAT(scrolls_, ElementsAre(ScrollMessage{WM_VSCROLL, SB_THUMBTRACK, 20, 0, 20},
                                      ScrollMessage{WM_VSCROLL, SB_THUMBTRACK, 50, 0, 40},
                                      ScrollMessage{WM_VSCROLL, SB_THUMBTRACK, 100, 0, 60},
                                      ScrollMessage{WM_VSCROLL, SB_THUMBTRACK, 50, 0, 80},
                                      ScrollMessage{WM_VSCROLL, SB_THUMBPOSITION, 50, 0, 80},
                                      ScrollMessage{WM_VSCROLL, SB_ENDSCROLL, 0, 0, 80}));
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 50);
}

TEST_F(ScrollBarTest, DragOfMovesAtOneInstantTracksOnceWhereItEnds)
{
    Bars();
    const int16_t grip = ThumbTop(0) + 8;
    // The drag below goes straight to the desktop and not through Play, so the log is emptied by
    // hand.
    scrolls_.clear();
    // The moves wait in the queue together and merge into the last, as mouse moves do.
    desktop_.Drag({kBarX, grip}, {kBarX, static_cast<int16_t>(grip + 151)});
    // The drag covers all 151 rows of the thumb's travel, so the single track message already has
    // the maximum of 100, and the final position repeats it.
    EXPECT_THAT(Codes(), ElementsAre(SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL));
    EXPECT_EQ(scrolls_.front().pos, 100);
    EXPECT_EQ(scrolls_[1].pos, 100);
}

TEST_F(ScrollBarTest, ThumbMovesThatKeepThePositionSendNothing)
{
    Bars();
    SetScrollRange(hwnd_, SB_VERT, 0, 10, TRUE); // one position per 15.1 rows
    // The grip is worked out for the new range, because the thumb's place depends on the position,
    // the minimum and the maximum together.
    const int16_t grip = ThumbTop(0, 0, 10) + 8;
    Script script;
    script.Press({kBarX, grip});
    // The pointer goes down one row every 10 ms, so the move by dy rows happens at 10 x dy ms.
    for (int16_t dy = 1; dy <= 10; ++dy)
        script.Wait(10).Move({kBarX, static_cast<int16_t>(grip + dy)});
    script.Wait(10).Release({kBarX, static_cast<int16_t>(grip + 10)});
    Play(script);
    // At 70 ms, 7 / 15.1 is 0.46 and still rounds to 0; at 80 ms, 8 / 15.1 is 0.53 and gives 1.
    // Rows 9 and 10 stay at 1 and are silent. The release comes at 110, after ten moves and one
    // more wait.
    EXPECT_THAT(scrolls_, ElementsAre(ScrollMessage{WM_VSCROLL, SB_THUMBTRACK, 1, 0, 80},
                                      ScrollMessage{WM_VSCROLL, SB_THUMBPOSITION, 1, 0, 110},
                                      ScrollMessage{WM_VSCROLL, SB_ENDSCROLL, 0, 0, 110}))
        << "8 rows of 15.1 round to position 1";
}

TEST_F(ScrollBarTest, ThumbClickedWithoutMovingReportsItsOwnPosition)
{
    Bars();
    SetScrollRange(hwnd_, SB_VERT, -20, 20, TRUE);
    SetScrollPos(hwnd_, SB_VERT, -5, TRUE);
    const int16_t grip = static_cast<int16_t>(ThumbTop(-5, -20, 20) + 8);
    Play(Script().Click({kBarX, grip}));
    // There is no SB_THUMBTRACK, as the position never changed. The message holds the position as
    // a word, so -5 travels as 65531 and the receiver has to read it as signed.
    EXPECT_THAT(scrolls_,
                ElementsAre(ScrollMessage{WM_VSCROLL, SB_THUMBPOSITION, TruncateToWord(-5), 0, 0},
                            ScrollMessage{WM_VSCROLL, SB_ENDSCROLL, 0, 0, 0}));
}

TEST_F(ScrollBarTest, TrackingLoopTakesTheMouseAndKeepsTheRestOfTheQueueMoving)
{
    Bars();
    int ticks = 0;
    harness::WindowClass ticking(app_, "Ticking");
    ticking.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_TIMER)
            ++ticks;
        return std::nullopt;
    });
    const HWND other =
        CreateWindow("Ticking", "", WS_POPUP, 400, 0, 50, 50, HWND{}, HMENU{}, app_, LPVOID(0));
    // Without a callback the timer reaches the window as WM_TIMER, which its handler counts. It
    // can only get there if the tracking loop dispatches messages meant for other windows.
    SetTimer(other, 1, 100, nullptr);
    // The pointer is brought to the arrow before the spy exists, so the mouse moves on the way are
    // not counted against the loop.
    desktop_.Move(kDownArrow);
    harness::MessageSpy spy(hwnd_);
    Play(Script().Press(kDownArrow).Wait(20).Move({kBarX, 100}).Wait(330).Release({kBarX, 100}));
    ASSERT_EQ(spy.Count(WM_NCLBUTTONDOWN), 1u);
    EXPECT_EQ(spy.Of(WM_NCLBUTTONDOWN).front().wParam, WPARAM{HTVSCROLL});
    EXPECT_EQ(spy.Of(WM_NCLBUTTONDOWN).front().lParam, MakePointLParam(kBarX, kHeight - 9))
        << "the press in screen coordinates";
    // The script lasts 20 + 330 = 350 ms, which holds the ticks at 100, 200 and 300.
    EXPECT_EQ(ticks, 3) << "another window's timer fires while the arrow is held";
    // The loop takes these messages from the queue for itself. If it dispatched them, the window
    // procedure would see the release or the moves a second time.
    for (const UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_NCLBUTTONUP, WM_NCMOUSEMOVE})
        EXPECT_EQ(spy.Count(mouse), 0u) << harness::MessageName(mouse) << " is the loop's";
    EXPECT_EQ(spy.Count(WM_TIMER), 0u) << "the repeat timer is the loop's";
}

TEST_F(ScrollBarTest, DoubleClickOnAnArrowScrollsTwice)
{
    Bars();
    // The second press of a double click reaches the non-client area as WM_NCLBUTTONDBLCLK, not as
    // WM_NCLBUTTONDOWN. It has to start tracking just as the first one does.
    Play(Script().DoubleClick(kDownArrow));
    EXPECT_THAT(Codes(), ElementsAre(SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL));
}

TEST_F(ScrollBarTest, WindowThatTakesTheMouseAwayEndsTheLoop)
{
    Bars();
    // The capture is given up from inside the first SB_LINEDOWN. The loop has to notice this when
    // the message returns and end at time 0; otherwise repeats would follow from 400 until the
    // release at 600.
    on_scroll_ = [](HWND, WPARAM code) {
        if (code == SB_LINEDOWN)
            ReleaseCapture();
    };
    Play(Script().Press(kDownArrow).Wait(600).Release(kDownArrow));
    EXPECT_THAT(scrolls_, ElementsAre(ScrollMessage{WM_VSCROLL, SB_LINEDOWN, 0, 0, 0},
                                      ScrollMessage{WM_VSCROLL, SB_ENDSCROLL, 0, 0, 0}));
}

TEST_F(ScrollBarTest, WindowDestroyedWhileScrollingEndsTheLoopQuietly)
{
    Bars();
    // The window that takes the capture once the tracked one is gone keeps it: the loop lets go
    // of its own window's capture only. (A check that no window has it could not fail: GetCapture
    // never names a destroyed window.)
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 400, 300, 20, 20);
    // The handle is captured by value, because the callback is kept in the fixture beyond this
    // statement. It sees the position after the window has moved it, so 3 is reached in the third
    // message.
    on_scroll_ = [other](HWND hwnd, WPARAM code) {
        if (code == SB_LINEDOWN && GetScrollPos(hwnd, SB_VERT) == 3) {
            DestroyWindow(hwnd);
            SetCapture(other);
        }
    };
    Play(Script().Press(kDownArrow).Wait(1000).Release(kDownArrow));
    EXPECT_FALSE(IsWindow(hwnd_));
    // No SB_ENDSCROLL follows the third line, as the window that would receive it is gone. The
    // loop must check that the window still exists after each message it sends.
    EXPECT_THAT(Codes(), ElementsAre(SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN));
    EXPECT_EQ(GetCapture(), other);
    ReleaseCapture();
}

TEST_F(ScrollBarTest, QuitWhileTrackingIsPostedAgainForTheApplication)
{
    Bars();
    // The quit message lands in the queue that the tracking loop itself is reading. The loop must
    // stop on it and post it again with the same code, or the application's own loop would never
    // end.
    on_scroll_ = [](HWND, WPARAM code) {
        if (code == SB_LINEDOWN)
            PostQuitMessage(7);
    };
    Play(Script().Press(kDownArrow).Wait(600).Release(kDownArrow));
    EXPECT_THAT(Codes(), ElementsAre(SB_LINEDOWN, SB_ENDSCROLL));
    EXPECT_EQ(desktop_.QuitCode(), std::optional<int16_t>(7));
}

TEST_F(ScrollBarTest, ChildWindowBarTracksLikeATopLevelOne)
{
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    // The parent is at (100, 100) and the child at (10, 10) inside it, so the child begins at
    // (110, 110) of the screen. The click at (301, 240) is column 191 and row 130 of the child.
    const HWND grid = CreateWindow("Frame", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 10,
                                   10, 200, 150, parent, WordToHandle<HMENU>(1), app_, LPVOID(0));
    desktop_.Pump();
    SetScrollRange(grid, SB_VERT, 0, 99, TRUE);
    // The child's vertical bar: x = 110 + 183 .. 110 + 199 of the screen; its down arrow ends at
    // the top of the horizontal bar.
    Play(Script().Click({301, 240}));
    EXPECT_THAT(Codes(), ElementsAre(SB_LINEDOWN, SB_ENDSCROLL));
    EXPECT_EQ(GetScrollPos(grid, SB_VERT), 1);
    // The click is close to the corner of both bars, so this also checks that the horizontal one
    // did not answer.
    EXPECT_THAT(scrolls_, Each(Field(&ScrollMessage::message, WM_VSCROLL)));
}

} // namespace
} // namespace user_test
