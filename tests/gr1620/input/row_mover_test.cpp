// The row mover: the current row with the view following it (the keys), the view alone (the
// vertical scroll bar), TBN_PASTTOP and TBN_PASTEND in the middle of a move, and the repaint each
// move asks for: quick for a move of the view by one row or of the current row alone, full for
// anything larger.
#include "gr1620/input/navigation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace grid_tests {
namespace {

// A key played through the keyboard, or a WM_VSCROLL sent to the grid.
struct RowInput {
    UINT msg = WM_KEYDOWN;
    WPARAM code = 0; // the virtual key, or the scroll code
    int16_t thumb = 0;
};

RowInput Key(BYTE vk)
{
    return {WM_KEYDOWN, vk, 0};
}
RowInput Scroll(WPARAM code, int16_t thumb = 0)
{
    return {WM_VSCROLL, code, thumb};
}

struct RowMoveCase {
    const char* name;
    int32_t rows;
    int32_t cur;
    int32_t top;
    RowInput input;
    std::vector<Sent> sent; // every notification, in order
    int32_t cur_after;
    int32_t top_after;
    std::vector<PaintForm> paints;
    int16_t fPropVScroll = 1;
    int16_t fThumbTrack = 0;
};

constexpr PaintForm kFull = PaintForm::Full;
constexpr PaintForm kQuick = PaintForm::Quick;

Sent PastTop(int16_t rows, int32_t count)
{
    return {TBN_PASTTOP, rows, count};
}
Sent PastEnd(int16_t rows, int32_t count)
{
    return {TBN_PASTEND, rows, count};
}

// Ten rows are visible throughout.
const RowMoveCase kKeyMoves[] = {
    {"UpOnRowZeroStaysAndRepaintsNothing", 100, 0, 0, Key(VK_UP), {PastTop(1, 100)}, 0, 0, {}},
    {"DownWithinTheViewRepaintsTheTwoRows", 100, 3, 0, Key(VK_DOWN), {}, 4, 0, {kQuick}},
    {"DownFromTheLastRowShownScrollsOneRow", 100, 9, 0, Key(VK_DOWN), {}, 10, 1, {kQuick}},
    {"UpFromTheFirstRowShownScrollsOneRow", 100, 5, 5, Key(VK_UP), {}, 4, 4, {kQuick}},
    {"DownOnTheLastRow", 100, 99, 90, Key(VK_DOWN), {PastEnd(1, 100)}, 99, 90, {}},
    {"PageDownFromRow95", 100, 95, 86, Key(VK_NEXT), {PastEnd(6, 100)}, 99, 90, {kFull}},
    {"PageDownOnTheLastRow", 100, 99, 90, Key(VK_NEXT), {PastEnd(10, 100)}, 99, 90, {}},
    {"PageDownInTheMiddle", 100, 20, 15, Key(VK_NEXT), {}, 30, 21, {kFull}},
    {"PageDownWithinTheView", 100, 0, 0, Key(VK_NEXT), {}, 10, 1, {kQuick}},
    {"PageUpFromRow3", 100, 3, 0, Key(VK_PRIOR), {PastTop(7, 100)}, 0, 0, {kQuick}},
    {"PageUpInTheMiddle", 100, 50, 45, Key(VK_PRIOR), {}, 40, 40, {kFull}},
    {"AllRowsFit", 5, 4, 0, Key(VK_NEXT), {PastEnd(10, 5)}, 4, 0, {}},
};

const RowMoveCase kScrollMoves[] = {
    {"LineDownScrollsOneRow", 100, 0, 0, Scroll(SB_LINEDOWN), {}, 0, 1, {kQuick}},
    {"LineUpScrollsOneRow", 100, 0, 5, Scroll(SB_LINEUP), {}, 0, 4, {kQuick}},
    {"LineDownWithTheLastRowAtTheBottom",
     100,
     0,
     90,
     Scroll(SB_LINEDOWN),
     {PastEnd(1, 100)},
     0,
     90,
     {}},
    {"LineDownWhenAllRowsFit", 5, 0, 0, Scroll(SB_LINEDOWN), {PastEnd(1, 5)}, 0, 0, {}},
    {"LineUpAtTheTop", 100, 0, 0, Scroll(SB_LINEUP), {PastTop(1, 100)}, 0, 0, {}},
    {"PageUpFromRow3", 100, 0, 3, Scroll(SB_PAGEUP), {PastTop(7, 100)}, 0, 0, {kFull}},
    {"PageDown", 100, 0, 0, Scroll(SB_PAGEDOWN), {}, 0, 10, {kFull}},
    {"PageDownPastTheEnd", 100, 0, 86, Scroll(SB_PAGEDOWN), {PastEnd(6, 100)}, 0, 90, {kFull}},
    {"TheCurrentRowStaysWhereItWas", 100, 40, 40, Scroll(SB_PAGEUP), {}, 40, 30, {kFull}},
    {"ThumbAt99OfAThousandRows", 1000, 0, 0, Scroll(SB_THUMBPOSITION, 99), {}, 0, 990, {kFull}},
    {"ThumbAt0OfAThousandRows", 1000, 0, 500, Scroll(SB_THUMBPOSITION, 0), {}, 0, 0, {kFull}},
    // 990 x (50 / 99) in double precision is 500.00000000000006.
    {"ThumbHalfwayIsAShareOf99", 1000, 0, 0, Scroll(SB_THUMBPOSITION, 50), {}, 0, 500, {kFull}},
    {"ThumbBeyondTheRangeStopsOnTheLastPage",
     1000,
     0,
     0,
     Scroll(SB_THUMBPOSITION, 150),
     {},
     0,
     990,
     {kFull}},
    {"ThumbOfFewRowsIsTheRow", 50, 0, 0, Scroll(SB_THUMBPOSITION, 25), {}, 0, 25, {kFull}},
    {"ThumbOfExactlyOneHundredIsTheRow",
     110,
     0,
     0,
     Scroll(SB_THUMBPOSITION, 100),
     {},
     0,
     100,
     {kFull}},
    {"ThumbWhenAllRowsFitMovesNothing", 5, 0, 0, Scroll(SB_THUMBPOSITION, 1), {}, 0, 0, {}},
    {"ThumbTrackWithoutThumbTracking", 1000, 0, 0, Scroll(SB_THUMBTRACK, 99), {}, 0, 0, {}},
    {"ThumbTrackWithThumbTracking",
     1000,
     0,
     0,
     Scroll(SB_THUMBTRACK, 99),
     {},
     0,
     990,
     {kFull},
     1,
     1},
    {"ThreePositionThumbAtTheBottomShowsTheLastPage",
     100,
     0,
     0,
     Scroll(SB_THUMBPOSITION, 2),
     {},
     0,
     90,
     {kFull},
     0},
    {"ThreePositionThumbBetweenShowsTheMiddle",
     100,
     0,
     0,
     Scroll(SB_THUMBPOSITION, 1),
     {},
     0,
     45,
     {kFull},
     0},
    {"ThreePositionThumbAtTheTop", 100, 0, 45, Scroll(SB_THUMBPOSITION, 0), {}, 0, 0, {kFull}, 0},
    {"ThreePositionTrackWithThumbTracking",
     100,
     0,
     0,
     Scroll(SB_THUMBTRACK, 2),
     {},
     0,
     90,
     {kFull},
     0,
     1},
    {"ThumbTrackWithAnotherThumbTrackValue",
     1000,
     0,
     0,
     Scroll(SB_THUMBTRACK, 99),
     {},
     0,
     0,
     {},
     1,
     2},
    {"NegativeThumbOfFewRowsStopsAtRowZero",
     50,
     0,
     20,
     Scroll(SB_THUMBPOSITION, -5),
     {},
     0,
     0,
     {kFull}},
    {"ThumbBeyondFewRowsStopsOnTheLastRow",
     50,
     0,
     0,
     Scroll(SB_THUMBPOSITION, 60),
     {},
     0,
     49,
     {kFull}},
    {"TopMovesNothing", 100, 0, 50, Scroll(SB_TOP), {}, 0, 50, {}},
    {"BottomMovesNothing", 100, 0, 50, Scroll(SB_BOTTOM), {}, 0, 50, {}},
    {"EndScrollMovesNothing", 100, 0, 50, Scroll(SB_ENDSCROLL), {}, 0, 50, {}},
};

class RowMoveTest : public NavigationTest, public testing::WithParamInterface<RowMoveCase> {
protected:
    void Play(const RowInput& input)
    {
        if (input.msg == WM_KEYDOWN)
            desktop_.Key(static_cast<BYTE>(input.code));
        else
            EXPECT_EQ(SendMessage(grid_, WM_VSCROLL, input.code, MAKELPARAM(input.thumb, 0)), 0);
    }
};

TEST_P(RowMoveTest, MovesNotifiesAndAsksForItsRepaint)
{
    const RowMoveCase& c = GetParam();
    MakeGrid(c.rows);
    rec_->fPropVScroll = c.fPropVScroll;
    rec_->fThumbTrack = c.fThumbTrack;
    ShowRows(c.cur, c.top);
    Play(c.input);
    EXPECT_EQ(SentSoFar(), c.sent);
    EXPECT_EQ(+rec_->lCurRow, c.cur_after);
    EXPECT_EQ(+rec_->lTopRow, c.top_after);
    EXPECT_EQ(probe_->Paints(), c.paints);
    EXPECT_FALSE(IsInvalid()) << "every paint asked for has come";
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Keys, RowMoveTest, testing::ValuesIn(kKeyMoves), CaseName());
INSTANTIATE_TEST_SUITE_P(ScrollBar, RowMoveTest, testing::ValuesIn(kScrollMoves), CaseName());

// A window lower than one row (no whole row visible) shows the current row at its top. Counting
// no visible rows made the row after the current one the first visible row: past the last row
// from the last row, and row 1 of a grid without rows.
struct LowWindowCase {
    const char* name;
    int32_t rows;
    int32_t cur;
    BYTE vk;
    int32_t cur_after;
};

const LowWindowCase kLowWindow[] = {
    {"UpWithoutRows", 0, 0, VK_UP, 0},      {"DownWithoutRows", 0, 0, VK_DOWN, 0},
    {"DownOnTheLastRow", 5, 4, VK_DOWN, 4}, {"DownInTheMiddle", 5, 2, VK_DOWN, 3},
    {"UpInTheMiddle", 5, 2, VK_UP, 1},      {"PageDown", 5, 2, VK_NEXT, 2},
};

class LowWindowTest : public NavigationTest, public testing::WithParamInterface<LowWindowCase> {};

TEST_P(LowWindowTest, TheFirstVisibleRowIsTheCurrentRow)
{
    const LowWindowCase& c = GetParam();
    MakeGrid(c.rows);
    RECT window{};
    GetWindowRect(grid_, &window);
    const int16_t frame_cy = static_cast<int16_t>(window.bottom - window.top - ClientHeight(grid_));
    SetWindowPos(grid_, HWND{}, 0, 0, static_cast<int16_t>(window.right - window.left),
                 static_cast<int16_t>(frame_cy + kRowHeight - 1), SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(+rec_->nVisibleRows, 0);
    ShowRows(c.cur, c.cur);
    desktop_.Key(c.vk);
    EXPECT_EQ(+rec_->lCurRow, c.cur_after);
    EXPECT_EQ(+rec_->lTopRow, c.cur_after);
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Keys, LowWindowTest, testing::ValuesIn(kLowWindow), CaseName());

using RowMoverTest = NavigationTest;

TEST_F(RowMoverTest, AParentThatAddsARowAtThePastEndReachesIt)
{
    MakeGrid(100);
    ShowRows(99, 90);
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTEND)
            SendMessage(grid_, TBM_ADDROWS, 0, 1);
    };
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(SentSoFar(), (std::vector<Sent>{{TBN_PASTEND, 1, 100}}));
    EXPECT_EQ(+rec_->lRowCount, 101);
    EXPECT_EQ(+rec_->lCurRow, 100) << "the new row is current";
    EXPECT_EQ(+rec_->lTopRow, 91);
    EXPECT_EQ(probe_->Paints(), (std::vector<PaintForm>{PaintForm::Quick}));
    ExpectRecordInvariants(*rec_);
}

TEST_F(RowMoverTest, APageDownEndsOnTheRowsTheParentAdds)
{
    MakeGrid(100);
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTEND)
            SendMessage(grid_, TBM_SETROWCOUNT, 0, 200);
    };
    ShowRows(95, 86);
    desktop_.Key(VK_NEXT);
    EXPECT_EQ(+rec_->lCurRow, 199) << "the last row of the 200";
    EXPECT_EQ(+rec_->lTopRow, 190);

    SendMessage(grid_, TBM_SETROWCOUNT, 0, 100);
    ShowRows(0, 86);
    SendMessage(grid_, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(+rec_->lTopRow, 190) << "the last page of the 200";
    ExpectRecordInvariants(*rec_);
}

TEST_F(RowMoverTest, TheParentSeesTheRowTheMoveReached)
{
    MakeGrid(100);
    ShowRows(95, 86);
    int32_t seen = 0;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTEND)
            seen = rec_->lCurRow;
    };
    desktop_.Key(VK_NEXT);
    EXPECT_EQ(seen, 105);
    EXPECT_EQ(+rec_->lCurRow, 99);
}

// What the record holds while the parent hears of a move past an end: a line up of the view stops
// at row 0 before the parent hears of it; every other move tells the parent the row it reached.
struct SeenCase {
    const char* name;
    int32_t cur;
    int32_t top;
    RowInput input;
    WORD code;
    int32_t seen_cur;
    int32_t seen_top;
};

const SeenCase kSeen[] = {
    {"UpOnRowZero", 0, 0, Key(VK_UP), TBN_PASTTOP, -1, 0},
    {"PageUpFromRow3", 3, 0, Key(VK_PRIOR), TBN_PASTTOP, -7, 0},
    {"DownOnTheLastRow", 99, 90, Key(VK_DOWN), TBN_PASTEND, 100, 90},
    {"LineUpAtTheTop", 0, 0, Scroll(SB_LINEUP), TBN_PASTTOP, 0, 0},
    {"PageUpOfTheViewFromRow3", 0, 3, Scroll(SB_PAGEUP), TBN_PASTTOP, 0, -7},
    {"LineDownOnTheLastPage", 0, 90, Scroll(SB_LINEDOWN), TBN_PASTEND, 0, 91},
    {"PageDownOfTheViewFromRow86", 0, 86, Scroll(SB_PAGEDOWN), TBN_PASTEND, 0, 96},
};

class SeenTest : public NavigationTest, public testing::WithParamInterface<SeenCase> {};

TEST_P(SeenTest, TheParentSeesTheRowsTheMoveReached)
{
    const SeenCase& c = GetParam();
    MakeGrid(100);
    ShowRows(c.cur, c.top);
    std::vector<std::pair<int32_t, int32_t>> seen;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        if (r.code == c.code)
            seen.emplace_back(+rec_->lCurRow, +rec_->lTopRow);
    };
    if (c.input.msg == WM_KEYDOWN)
        desktop_.Key(static_cast<BYTE>(c.input.code));
    else
        SendMessage(grid_, WM_VSCROLL, c.input.code, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{c.seen_cur, c.seen_top}}));
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Moves, SeenTest, testing::ValuesIn(kSeen), CaseName());

TEST_F(RowMoverTest, AParentThatDestroysTheGridEndsTheMove)
{
    MakeGrid(100);
    ShowRows(99, 90);
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTEND)
            DestroyWindow(grid_);
    };
    desktop_.Key(VK_DOWN);
    EXPECT_FALSE(IsWindow(grid_));
    MakeGrid(100);
    ShowRows(0, 0);
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTTOP)
            DestroyWindow(grid_);
    };
    EXPECT_EQ(SendMessage(grid_, WM_VSCROLL, SB_PAGEUP, 0), 0);
    EXPECT_FALSE(IsWindow(grid_));
}

// The vertical bar itself, clicked and dragged: its arrows move the view a row, its shaft a page,
// its thumb the view once released (a hundredth of the way for a thousand rows), and the thumb
// then shows where the view is.
TEST_F(RowMoverTest, TheVerticalBarMovesTheViewWhenClickedAndDragged)
{
    MakeGrid(1000);
    ShowRows(0, 0);
    RECT client{};
    GetClientRect(grid_, &client);
    const auto bar = [&](int16_t y) {
        POINT pt{static_cast<int16_t>(client.right + 8), y};
        ClientToScreen(grid_, &pt);
        return pt;
    };
    const POINT down_arrow = bar(static_cast<int16_t>(client.bottom - 8));
    const POINT up_arrow = bar(8);

    desktop_.Click(down_arrow);
    EXPECT_EQ(+rec_->lTopRow, 1);
    EXPECT_EQ(+rec_->lCurRow, 0) << "the view moves alone";
    desktop_.Click(up_arrow);
    EXPECT_EQ(+rec_->lTopRow, 0);
    EXPECT_TRUE(SentSoFar().empty());

    desktop_.Click(bar(static_cast<int16_t>(client.bottom - 30)));
    EXPECT_EQ(+rec_->lTopRow, kVisibleRows) << "a click in the shaft is a page";

    SendMessage(grid_, WM_VSCROLL, SB_THUMBPOSITION, 0);
    ASSERT_EQ(+rec_->lTopRow, 0);
    ASSERT_EQ(GetScrollPos(grid_, SB_VERT), 0);
    desktop_.Drag(bar(25), bar(static_cast<int16_t>(client.bottom - 18)));
    EXPECT_EQ(+rec_->lTopRow, 990) << "released at the end of the shaft: the last page";
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 99);
    EXPECT_TRUE(SentSoFar().empty());
    EXPECT_EQ(+rec_->lCurRow, 0);
}

TEST_F(RowMoverTest, AGridWithoutRowsIgnoresItsScrollBar)
{
    MakeGrid(0);
    for (const WPARAM code : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION}) {
        SendMessage(grid_, WM_VSCROLL, code, 5);
        EXPECT_TRUE(received_.empty()) << "code " << code;
        EXPECT_EQ(+rec_->lTopRow, -1);
    }
    EXPECT_TRUE(probe_->Paints().empty());
}

TEST_F(RowMoverTest, CtrlDownMovesOneRowAsDownDoes)
{
    MakeGrid(100);
    ShowRows(3, 0);
    desktop_.KeyDown(VK_CONTROL);
    desktop_.Key(VK_DOWN);
    desktop_.KeyUp(VK_CONTROL);
    EXPECT_EQ(+rec_->lCurRow, 4);
    desktop_.KeyDown(VK_SHIFT);
    desktop_.Key(VK_NEXT);
    desktop_.KeyUp(VK_SHIFT);
    EXPECT_EQ(+rec_->lCurRow, 14);
    EXPECT_TRUE(received_.empty());
}

// The row-heading bar follows the view: it is painted quickly when the view moved by one row,
// fully when it moved further, and not at all when only the current row moved.
struct HeadingCase {
    const char* name;
    int32_t cur;
    int32_t top;
    UINT msg;
    WPARAM code;
    std::vector<PaintForm> table;
    std::vector<PaintForm> heading;
};

const HeadingCase kHeadingCases[] = {
    {"OneRowOfTheView", 0, 0, WM_VSCROLL, SB_LINEDOWN, {kQuick}, {kQuick}},
    {"APageOfTheView", 0, 0, WM_VSCROLL, SB_PAGEDOWN, {kFull}, {kFull}},
    {"DownFromTheLastRowShown", 9, 0, WM_KEYDOWN, VK_DOWN, {kQuick}, {kQuick}},
    {"PageDownOfTheCurrentRow", 5, 0, WM_KEYDOWN, VK_NEXT, {kFull}, {kFull}},
    {"DownWithinTheView", 3, 0, WM_KEYDOWN, VK_DOWN, {kQuick}, {}},
};

class RowHeadingRepaintTest : public NavigationTest,
                              public testing::WithParamInterface<HeadingCase> {};

TEST_P(RowHeadingRepaintTest, TheBarIsPaintedAsTheViewMoved)
{
    const HeadingCase& c = GetParam();
    MakeGrid(100);
    rec_->hwndRowHeading = StandInBar(0, 300, 40, 180);
    ShowRows(c.cur, c.top);
    if (c.msg == WM_KEYDOWN)
        desktop_.Key(static_cast<BYTE>(c.code));
    else
        SendMessage(grid_, c.msg, c.code, 0);
    EXPECT_EQ(probe_->Paints(), c.table);
    EXPECT_EQ(bar_probe_->Paints(), c.heading);
}

INSTANTIATE_TEST_SUITE_P(Moves, RowHeadingRepaintTest, testing::ValuesIn(kHeadingCases),
                         CaseName());

// After a move of the view the thumb shows the first visible row: the row itself up to 100
// first rows, a hundredth of the way beyond (in single precision), three positions without
// fPropVScroll.
struct ThumbCase {
    const char* name;
    int32_t rows;
    int16_t fPropVScroll;
    int32_t top;
    WPARAM code;
    int16_t thumb;
    int16_t range_max;
    int16_t position; // the thumb afterwards
};

const ThumbCase kThumbCases[] = {
    {"AThousandRowsAtTheEnd", 1000, 1, 5, SB_THUMBPOSITION, 99, 99, 99},
    {"AThousandRowsAtTheTop", 1000, 1, 5, SB_THUMBPOSITION, 0, 99, 0},
    {"ExactlyOneHundred", 110, 1, 5, SB_THUMBPOSITION, 37, 100, 37},
    {"OneHundredAndOne", 111, 1, 5, SB_THUMBPOSITION, 99, 99, 99},
    // 290 / 1000 x 100 is 28.999999165 in single precision, which rounds to 29; in double
    // precision it stays below 29 and the position would be 27.
    {"RoundedInSinglePrecision", 1010, 1, 289, SB_LINEDOWN, 0, 99, 28},
    {"ThreePositionsLastPage", 1000, 0, 5, SB_THUMBPOSITION, 2, 2, 2},
    {"ThreePositionsMiddle", 1000, 0, 5, SB_THUMBPOSITION, 1, 2, 1},
    {"ThreePositionsTop", 1000, 0, 5, SB_THUMBPOSITION, 0, 2, 0},
};

class ThumbTest : public NavigationTest, public testing::WithParamInterface<ThumbCase> {};

TEST_P(ThumbTest, TheThumbIsPlacedForTheFirstVisibleRow)
{
    const ThumbCase& c = GetParam();
    MakeGrid(c.rows);
    rec_->fPropVScroll = c.fPropVScroll;
    SendMessage(grid_, TBM_SETROWCOUNT, 0, c.rows); // the range for the thumb's kind
    ShowRows(0, c.top);
    SendMessage(grid_, WM_VSCROLL, c.code, c.thumb);
    EXPECT_EQ(RangeOf(grid_, SB_VERT), (BarRange{0, c.range_max}));
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumbTest, testing::ValuesIn(kThumbCases), CaseName());

} // namespace
} // namespace grid_tests
