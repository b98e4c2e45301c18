// Scroll ranges and positions of a window's standard bars, and how an empty range hides a bar.
#include "win16/user/scroll/scroll_bar_fixture.h"

namespace user_test {
namespace {

// The two ends of a bar's range as one value. The defaulted equality compares both ends, so a
// single EXPECT_EQ checks the minimum and the maximum together.
struct Range {
    int16_t min, max;
    friend bool operator==(const Range&, const Range&) = default;
};

// GoogleTest finds this operator through the namespace of Range, so it has to stay beside the
// type. A failed comparison then prints 0..100 instead of the raw bytes.
std::ostream& operator<<(std::ostream& os, const Range& r)
{
    return os << r.min << ".." << r.max;
}

Range RangeOf(HWND hwnd, int16_t bar)
{
    // The ends start at -1 so that a GetScrollRange that writes nothing shows up as -1..-1. The
    // tests that expect 0..0 for a bad bar or window therefore prove that zeros were written.
    Range r{-1, -1};
    GetScrollRange(hwnd, bar, &r.min, &r.max);
    return r;
}

DWORD StyleOf(HWND hwnd)
{
    // GetWindowLong answers a signed LONG. The unsigned form lets the bits be masked and compared
    // with the WS_ constants.
    return AsDword(GetWindowLong(hwnd, GWL_STYLE));
}

TEST_F(ScrollBarTest, BarsStartAtZeroOfZeroToHundred)
{
    // The style names the vertical bar only, yet the loop expects 0..100 and position 0 of both
    // bars: a bar's values do not depend on its being shown.
    Bars(WS_VSCROLL);
    for (const int16_t bar : {SB_VERT, SB_HORZ}) {
        EXPECT_EQ(RangeOf(hwnd_, bar), (Range{0, 100})) << "bar " << bar;
        EXPECT_EQ(GetScrollPos(hwnd_, bar), 0) << "bar " << bar;
    }
}

TEST_F(ScrollBarTest, WindowThatKeepsWmNcCreateFromDefWindowProcHasEmptyRanges)
{
    // The handler has to be in place before Bars, because WM_NCCREATE is sent during creation.
    // TRUE lets the creation go on but keeps the message from the default procedure, which is what
    // would have set 0..100.
    frame_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCCREATE)
            return TRUE;
        return std::nullopt;
    });
    Bars(WS_VSCROLL);
    EXPECT_EQ(RangeOf(hwnd_, SB_VERT), (Range{0, 0}));
    // A range that is empty from the start does not hide the bar. Hiding is the work of a
    // SetScrollRange call, and none has been made here.
    EXPECT_EQ(StyleOf(hwnd_) & WS_VSCROLL, WS_VSCROLL) << "the style still shows the bar";
}

TEST_F(ScrollBarTest, SetScrollPosAnswersThePreviousPositionAndStaysInTheRange)
{
    Bars();
    SetScrollRange(hwnd_, SB_VERT, -10, 40, FALSE);
    struct Step {
        int16_t asked, previous, now;
    };
    // The steps run on one window, so each previous value is the now of the step before and their
    // order matters. 41 is one past the maximum and becomes 40, -11 is one below the minimum and
    // becomes -10, and -32768 also stops at -10.
    const Step steps[] = {
        {25, 0, 25}, {41, 25, 40}, {-11, 40, -10}, {-32768, -10, -10}, {0, -10, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(SetScrollPos(hwnd_, SB_VERT, s.asked, TRUE), s.previous) << "asked " << s.asked;
        EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), s.now) << "asked " << s.asked;
    }
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 0) << "the other bar is its own";
}

// The first three numbers are the input: the new range and the position held before it is set. The
// last two members are what must be read back afterwards.
struct RangeCase {
    const char* name;
    int16_t min, max, pos_before;
    Range range;
    int16_t pos;
};

class ScrollRangeTest : public ScrollBarTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollRangeTest, RangeIsKeptAndThePositionFollowsIt)
{
    const RangeCase& c = GetParam();
    Bars();
    // This range spans exactly 32,767 (12767 + 20000), the widest allowed, and holds every
    // pos_before of the cases. The starting position is thus stored as given, and any change to it
    // comes from the range set next.
    SetScrollRange(hwnd_, SB_VERT, -20000, 12767, FALSE);
    SetScrollPos(hwnd_, SB_VERT, c.pos_before, FALSE);
    // Setting the range has to pull the position inside it. With 0..50 a position of 80 becomes
    // 50; with 10..50 a position of 3 becomes 10.
    SetScrollRange(hwnd_, SB_VERT, c.min, c.max, TRUE);
    EXPECT_EQ(RangeOf(hwnd_, SB_VERT), c.range);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), c.pos);
}

// The cut keeps the minimum and moves the maximum: -100 + 32767 gives 32667, and -32768 + 32767
// gives -1, which then pulls the position 5 down to -1. The names become parts of test names, so
// they must be unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRangeTest,
    testing::Values(RangeCase{"Inside", 0, 50, 20, {0, 50}, 20},
                    RangeCase{"AboveTheNewMaximum", 0, 50, 80, {0, 50}, 50},
                    RangeCase{"BelowTheNewMinimum", 10, 50, 3, {10, 50}, 10},
                    RangeCase{"Negative", -300, -100, 0, {-300, -100}, -100},
                    // Windows allows 32,767 at most; a wider range is cut at its minimum's end.
                    RangeCase{"WiderThan32767", -100, 32767, 12000, {-100, 32667}, 12000},
                    RangeCase{"Widest", -32768, 32767, 5, {-32768, -1}, -1},
                    // A maximum below the minimum, the "count - 1" of nothing to scroll, is empty.
                    RangeCase{"MaximumBelowMinimum", 0, -1, 5, {0, 0}, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ScrollBarTest, EmptyRangeHidesTheBarAndGivesItsRoomToTheClientArea)
{
    Bars(WS_VSCROLL | WS_HSCROLL);
    harness::MessageSpy spy(hwnd_);
    // The ends are equal but not zero, which shows that a range counts as empty when its ends
    // meet, not when both are 0.
    SetScrollRange(hwnd_, SB_VERT, 5, 5, TRUE);
    EXPECT_EQ(StyleOf(hwnd_) & (WS_VSCROLL | WS_HSCROLL), WS_HSCROLL);
    // The width is back to the full window less its border, while the height still leaves out the
    // horizontal bar, which stays.
    EXPECT_EQ(ClientRect(hwnd_), (RECT{0, 0, kWidth - 2, kHeight - 1 - kArrow}));
    EXPECT_THAT(
        NamesWithout(spy, hwnd_, {WM_GETMINMAXINFO}),
        ElementsAre("WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_SIZE"));
    // WM_SIZE carries the client width in the low word and the height in the high word, so it must
    // agree with the client rectangle checked above.
    EXPECT_EQ(spy.Of(WM_SIZE).front().lParam, MAKELPARAM(kWidth - 2, kHeight - 1 - kArrow));
    EXPECT_EQ(RangeOf(hwnd_, SB_VERT), (Range{5, 5}));
    // The position was 0 and is clamped to 5, the one value that the range holds.
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 5);

    spy.Clear();
    SetScrollRange(hwnd_, SB_VERT, 5, 5, TRUE);
    EXPECT_THAT(spy.Names(), ElementsAre()) << "an empty range of a hidden bar changes nothing";
}

TEST_F(ScrollBarTest, NonEmptyRangeShowsAHiddenBar)
{
    Bars(0);
    harness::MessageSpy spy(hwnd_);
    SetScrollRange(hwnd_, SB_HORZ, 0, 3, TRUE);
    EXPECT_EQ(StyleOf(hwnd_) & (WS_VSCROLL | WS_HSCROLL), WS_HSCROLL);
    EXPECT_EQ(ClientRect(hwnd_), (RECT{0, 0, kWidth - 2, kHeight - 1 - kArrow}));
    // This is an assertion that stops the test, because front() on an empty list in the next line
    // would be undefined.
    ASSERT_EQ(spy.Count(WM_SIZE), 1u);
    EXPECT_EQ(spy.Of(WM_SIZE).front().lParam, MAKELPARAM(kWidth - 2, kHeight - 1 - kArrow));
    EXPECT_EQ(spy.Count(WM_NCCALCSIZE), 1u);

    spy.Clear();
    // Going from 0..3 to 0..9 changes the values but not whether the range is empty, so the frame
    // needs no new calculation.
    SetScrollRange(hwnd_, SB_HORZ, 0, 9, TRUE);
    EXPECT_EQ(spy.Count(WM_SIZE), 0u) << "a shown bar's new range leaves the frame alone";
}

TEST_F(ScrollBarTest, HiddenBarKeepsItsPositionAndStaysHidden)
{
    Bars(0);
    SetScrollRange(hwnd_, SB_VERT, 0, 0, FALSE);
    // The 7 is cut to 0 by the range 0..0. The answer is the previous position, also 0.
    EXPECT_EQ(SetScrollPos(hwnd_, SB_VERT, 7, TRUE), 0);
    EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), 0) << "clamped to the empty range";
    SetScrollRange(hwnd_, SB_HORZ, 0, 0, FALSE);
    EXPECT_EQ(StyleOf(hwnd_) & (WS_VSCROLL | WS_HSCROLL), 0u) << "positions never show a bar";
    EXPECT_EQ(ClientRect(hwnd_), (RECT{0, 0, kWidth - 2, kHeight - 2}));
}

TEST_F(ScrollBarTest, RangesSetFromWmSizeSettleWhenBarsComeAndGo)
{
    // A grid shows its horizontal bar only while its client area is narrower than its columns,
    // and sets the range from WM_SIZE, which showing or hiding the bar sends again.
    int sizes = 0;
    // SetScrollRange may show or hide a bar and so send WM_SIZE again before it returns. The
    // handler is therefore entered while an outer call of it is still running.
    frame_class_.SetHandler(
        [&](HWND hwnd, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg == WM_SIZE) {
                ++sizes;
                const int16_t width = SignedWord(LOWORD(AsDword(lParam)));
                // Below 250 the range 0..4 is not empty and shows the bar; from 250 on, 0..0 hides
                // it. A width of 249 shows it and 250 does not.
                SetScrollRange(hwnd, SB_HORZ, 0, width < 250 ? 4 : 0, TRUE);
                SetScrollRange(hwnd, SB_VERT, 0, width < 250 ? 9 : 0, TRUE);
            }
            return std::nullopt;
        });
    Bars(WS_VSCROLL | WS_HSCROLL);
    // A window 240 wide has a client area below 250 with or without a vertical bar, so both bars
    // must come and stay.
    SetWindowPos(hwnd_, HWND{}, 0, 0, 240, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(StyleOf(hwnd_) & (WS_VSCROLL | WS_HSCROLL), WS_VSCROLL | WS_HSCROLL);
    // Counting starts again here, so the limit below covers the second resize alone. Bars that
    // kept switching each other on and off would run past it.
    sizes = 0;
    SetWindowPos(hwnd_, HWND{}, 0, 0, 280, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(StyleOf(hwnd_) & (WS_VSCROLL | WS_HSCROLL), 0u);
    EXPECT_EQ(ClientRect(hwnd_), (RECT{0, 0, 278, 148}));
    EXPECT_LE(sizes, 4) << "each bar's change brings one more WM_SIZE, no more";
}

TEST_F(ScrollBarTest, CallsForNoBarOrNoWindowAnswerZero)
{
    Bars();
    // None of these values names a standard bar of the window. Setting must be ignored and reading
    // must answer zeros, without touching the vertical bar's 0..100 checked after the loop.
    for (const int16_t bar : {SB_CTL, SB_BOTH, int16_t{-1}, int16_t{9}}) {
        SetScrollRange(hwnd_, bar, 0, 10, TRUE);
        EXPECT_EQ(SetScrollPos(hwnd_, bar, 5, TRUE), 0) << "bar " << bar;
        EXPECT_EQ(GetScrollPos(hwnd_, bar), 0) << "bar " << bar;
        EXPECT_EQ(RangeOf(hwnd_, bar), (Range{0, 0})) << "bar " << bar;
    }
    EXPECT_EQ(RangeOf(hwnd_, SB_VERT), (Range{0, 100})) << "the window's bars are untouched";
    const HWND gone = WordToHandle<HWND>(0x7777);
    SetScrollRange(gone, SB_VERT, 0, 10, TRUE);
    EXPECT_EQ(SetScrollPos(gone, SB_VERT, 5, TRUE), 0);
    EXPECT_EQ(GetScrollPos(gone, SB_VERT), 0);
    EXPECT_EQ(RangeOf(gone, SB_VERT), (Range{0, 0}));
    // Both out pointers are null. There is nothing to compare: the call just has to return.
    GetScrollRange(hwnd_, SB_VERT, nullptr, nullptr);
    SetScrollRange(GetDesktopWindow(), SB_VERT, 0, 10, TRUE);
    EXPECT_EQ(GetScrollPos(GetDesktopWindow(), SB_VERT), 0);
}

} // namespace
} // namespace user_test
