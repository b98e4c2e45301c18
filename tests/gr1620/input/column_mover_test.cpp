// The column mover: the current column with the view following it (Left and Right), the first
// visible column alone (the horizontal scroll bar, and the keys in whole-row selection), the fit
// limit, and the repaint each move asks for. Columns stop at their ends without a notification.
#include "gr1620/input/navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid_tests {
namespace {

constexpr PaintForm kFull = PaintForm::Full;
constexpr PaintForm kQuick = PaintForm::Quick;

// Rows are filled by position. The last two members default to 0, so only cases that turn on row
// selection or the fit limit spell them out, and a new member with no default would have to go
// before them.
struct ColumnMoveCase {
    const char* name;
    std::vector<int16_t> widths; // also the column count
    // Decides how many columns are wholly visible, and so when the view must follow the current
    // column and where the fit limit lies.
    int16_t client_width;
    int16_t cur;
    int16_t left;
    UINT msg; // WM_KEYDOWN (played) or WM_HSCROLL (sent)
    WPARAM code;
    // Low word of lParam for WM_HSCROLL. Key cases leave it unused, and of the scroll codes only
    // SB_THUMBPOSITION moves the view to it. It is unsigned here, so 0xFFFF stands for a position
    // of -1, which ends on column 0.
    WORD thumb;
    int16_t cur_after;
    int16_t left_after;
    // Paints that have already run when the test looks. A sent WM_HSCROLL leaves this empty even
    // when the view moves, because nothing pumps the queue afterwards; invalid_after covers that
    // move instead.
    std::vector<PaintForm> paints;
    bool invalid_after; // the view moved alone: the table waits for its paint
    int16_t fRowSelect = 0;
    int16_t fFitLastCol = 0;
};

// Three of these fill a 300 pixel client exactly. Moving from column 2 to 3 with column 0 leftmost
// would need 400 pixels, so the view steps to column 1, where columns 1 to 3 take 300.
const std::vector<int16_t> kFiveOf100{100, 100, 100, 100, 100};
// In 350 pixels the last three columns take 300 and a fourth would need 400, so the fit limit is
// column 7. With fFitLastCol on, a line scroll stops there, while a thumb position of 9 is still
// taken and 12 is cut to 9.
const std::vector<int16_t> kTenOf100{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// A column wider than the client cannot be shown whole, so it becomes the leftmost one: the 500
// pixel column 2 in a 300 pixel client gives a left column of 2.
const ColumnMoveCase kColumnMoves[] = {
    {"LeftOnColumnZero", kFiveOf100, 300, 0, 0, WM_KEYDOWN, VK_LEFT, 0, 0, 0, {}, false},
    {"RightOnTheLastColumn", kFiveOf100, 300, 4, 2, WM_KEYDOWN, VK_RIGHT, 0, 4, 2, {}, false},
    {"RightWithinTheView", kFiveOf100, 300, 0, 0, WM_KEYDOWN, VK_RIGHT, 0, 1, 0, {kQuick}, false},
    {"RightBringsTheColumnIntoView",
     kFiveOf100,
     300,
     2,
     0,
     WM_KEYDOWN,
     VK_RIGHT,
     0,
     3,
     1,
     {kFull},
     false},
    {"RightOntoAColumnWiderThanTheWindow",
     {100, 100, 500, 100},
     300,
     1,
     0,
     WM_KEYDOWN,
     VK_RIGHT,
     0,
     2,
     2,
     {kFull},
     false},
    {"LeftBringsTheColumnIntoView",
     kFiveOf100,
     300,
     2,
     2,
     WM_KEYDOWN,
     VK_LEFT,
     0,
     1,
     1,
     {kFull},
     false},
    // A key is played and the desktop pumped after it: the paint that the view's update region
    // brings has come by then.
    {"RightInRowSelectionScrolls",
     kFiveOf100,
     300,
     1,
     0,
     WM_KEYDOWN,
     VK_RIGHT,
     0,
     1,
     1,
     {kFull},
     false,
     1},
    {"LeftInRowSelectionScrolls",
     kFiveOf100,
     300,
     1,
     2,
     WM_KEYDOWN,
     VK_LEFT,
     0,
     1,
     1,
     {kFull},
     false,
     1},
    {"LineRight", kFiveOf100, 300, 0, 0, WM_HSCROLL, SB_LINERIGHT, 0, 0, 1, {}, true},
    {"PageRightIsOneColumn", kFiveOf100, 300, 0, 0, WM_HSCROLL, SB_PAGERIGHT, 0, 0, 1, {}, true},
    {"PageLeftIsOneColumn", kFiveOf100, 300, 0, 3, WM_HSCROLL, SB_PAGELEFT, 0, 0, 2, {}, true},
    {"LineLeftAtColumnZero", kFiveOf100, 300, 0, 0, WM_HSCROLL, SB_LINELEFT, 0, 0, 0, {}, false},
    {"LineRightToTheLastColumn",
     kFiveOf100,
     300,
     0,
     3,
     WM_HSCROLL,
     SB_LINERIGHT,
     0,
     0,
     4,
     {},
     true},
    {"LineRightOnTheLastColumn",
     kFiveOf100,
     300,
     0,
     4,
     WM_HSCROLL,
     SB_LINERIGHT,
     0,
     0,
     4,
     {},
     false},
    {"ThumbTrackMovesNothing",
     kFiveOf100,
     300,
     0,
     0,
     WM_HSCROLL,
     SB_THUMBTRACK,
     3,
     0,
     0,
     {},
     false},
    {"ThumbPosition", kFiveOf100, 300, 0, 0, WM_HSCROLL, SB_THUMBPOSITION, 3, 0, 3, {}, true},
    {"ThumbPositionMinusOneStaysOnColumnZero",
     kFiveOf100,
     300,
     0,
     2,
     WM_HSCROLL,
     SB_THUMBPOSITION,
     0xFFFF,
     0,
     0,
     {},
     true},
    {"ThumbPositionBeyondTheColumns",
     kFiveOf100,
     300,
     0,
     0,
     WM_HSCROLL,
     SB_THUMBPOSITION,
     500,
     0,
     4,
     {},
     true},
    {"LineRightStopsAtTheFitLimit",
     kTenOf100,
     350,
     0,
     7,
     WM_HSCROLL,
     SB_LINERIGHT,
     0,
     0,
     7,
     {},
     false,
     0,
     1},
    {"LineRightReachesTheLastColumnWithoutFit",
     kTenOf100,
     350,
     0,
     8,
     WM_HSCROLL,
     SB_LINERIGHT,
     0,
     0,
     9,
     {},
     true},
    {"ThumbPositionBeyondTheFitLimitIsTaken",
     kTenOf100,
     350,
     0,
     0,
     WM_HSCROLL,
     SB_THUMBPOSITION,
     9,
     0,
     9,
     {},
     true,
     0,
     1},
    {"ThumbPositionBeyondTheColumnsWithFitStopsOnTheLast",
     kTenOf100,
     350,
     0,
     0,
     WM_HSCROLL,
     SB_THUMBPOSITION,
     12,
     0,
     9,
     {},
     true,
     0,
     1},
    {"TopMovesNothing", kFiveOf100, 300, 0, 2, WM_HSCROLL, SB_TOP, 0, 0, 2, {}, false},
    {"EndScrollMovesNothing", kFiveOf100, 300, 0, 2, WM_HSCROLL, SB_ENDSCROLL, 0, 0, 2, {}, false},
};

class ColumnMoveTest : public NavigationTest, public testing::WithParamInterface<ColumnMoveCase> {};

TEST_P(ColumnMoveTest, MovesAndAsksForItsRepaint)
{
    const ColumnMoveCase& c = GetParam();
    // The column count comes from the width list, so each column gets a width in the loop below
    // and none keeps its default.
    MakeGrid(100, static_cast<int16_t>(c.widths.size()), kWithBars, c.client_width);
    WPARAM col = 0;
    for (const int16_t w : c.widths)
        SendMessage(grid_, TBM_SETCOLWIDTH, col++, w);
    rec_->fRowSelect = c.fRowSelect;
    rec_->fFitLastCol = c.fFitLastCol;
    ShowColumns(c.cur, c.left);
    // Drops whatever update region the setup left behind. Without this, IsInvalid below could
    // report the setup's repaint rather than the move's.
    ValidateRect(grid_, nullptr);
    if (c.msg == WM_KEYDOWN)
        desktop_.KeyDown(static_cast<BYTE>(c.code));
    else
        EXPECT_EQ(SendMessage(grid_, WM_HSCROLL, c.code, MAKELPARAM(c.thumb, 0)), 0);
    EXPECT_TRUE(received_.empty()) << "columns stop at their ends without a word";
    EXPECT_EQ(+rec_->nCurCol, c.cur_after);
    EXPECT_EQ(+rec_->nLeftCol, c.left_after);
    EXPECT_EQ(probe_->Paints(), c.paints);
    EXPECT_EQ(IsInvalid(), c.invalid_after);
    // The thumb is compared only when the view moved; a case that stays put says nothing about the
    // bar's position.
    if (c.left_after != c.left) {
        EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), c.left_after) << "the thumb is nLeftCol";
    }
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Moves, ColumnMoveTest, testing::ValuesIn(kColumnMoves), CaseName());

using ColumnMoverTest = NavigationTest;

TEST_F(ColumnMoverTest, TheColumnHeadingBarIsPaintedAtOnceWhenTheViewMoves)
{
    MakeGrid(100, 5);
    rec_->hwndColHeading = StandInBar(0, 300, 300, 20);

    SendMessage(grid_, WM_HSCROLL, SB_LINERIGHT, 0);
    // No message is pumped between the scroll and this check, so the bar must have painted inside
    // the WM_HSCROLL call.
    EXPECT_EQ(bar_probe_->Paints(), (std::vector<PaintForm>{kFull}));
    // The scroll left nLeftCol at 1 and nCurCol at 0, so this key makes column 1 current, which is
    // already the first visible one. The probe's list grows with each paint, so an unchanged list
    // means no second paint.
    desktop_.KeyDown(VK_RIGHT); // within the view: the bar stays
    EXPECT_EQ(bar_probe_->Paints(), (std::vector<PaintForm>{kFull}));
}

// The horizontal bar itself, clicked and dragged: its arrows and its shaft move the view a column,
// its thumb moves nothing until it is released, and with fFitLastCol the end of the shaft is the
// fit limit.
TEST_F(ColumnMoverTest, TheHorizontalBarMovesTheViewWhenClickedAndDragged)
{
    MakeGrid(100, 10, kWithBars, 350);
    SetWidths({100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    SendMessage(grid_, TBM_SETFITLASTCOL, 1, 0);
    RECT client{};
    // The client area excludes the scroll bars, so a point a few pixels below its bottom edge lies
    // on the horizontal bar.
    GetClientRect(grid_, &client);
    // Takes x in client coordinates and returns a screen point, which is what the desktop's mouse
    // calls take.
    const auto bar = [&](int16_t x) {
        POINT pt{x, static_cast<int16_t>(client.bottom + 8)};
        ClientToScreen(grid_, &pt);
        return pt;
    };

    desktop_.Click(bar(static_cast<int16_t>(client.right - 8)));
    EXPECT_EQ(+rec_->nLeftCol, 1);
    EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), 1);
    desktop_.Click(bar(8));
    EXPECT_EQ(+rec_->nLeftCol, 0);
    // Just short of the right arrow. With nLeftCol at 0 the thumb is at the other end, so this
    // point is shaft and not thumb.
    desktop_.Click(bar(static_cast<int16_t>(client.right - 30)));
    EXPECT_EQ(+rec_->nLeftCol, 1) << "a click in the shaft moves one column";

    // Puts the thumb back beside the left arrow, where the drag has to pick it up. The position is
    // asserted because a press on bare shaft would page instead of drag.
    SendMessage(grid_, WM_HSCROLL, SB_THUMBPOSITION, 0);
    ASSERT_EQ(GetScrollPos(grid_, SB_HORZ), 0);
    desktop_.Drag(bar(25), bar(static_cast<int16_t>(client.right - 18)));
    EXPECT_EQ(+rec_->nLeftCol, 7) << "the end of the shaft is the fit limit";
    EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), 7);
    EXPECT_EQ(+rec_->nCurCol, 0) << "the view moves alone";
    EXPECT_TRUE(received_.empty()) << "columns move without a word";
}

TEST_F(ColumnMoverTest, AGridWithoutAHorizontalBarIgnoresWmHScroll)
{
    // WS_HSCROLL is left out of the style, and that alone sets this grid apart from one that
    // scrolls.
    MakeGrid(100, 5, kChildGrid | WS_VSCROLL);
    for (const WPARAM code : {SB_LINERIGHT, SB_PAGERIGHT, SB_THUMBPOSITION}) {
        // The 3 matters only to SB_THUMBPOSITION, which would take a grid with a horizontal bar to
        // column 3.
        SendMessage(grid_, WM_HSCROLL, code, 3);
        EXPECT_EQ(+rec_->nLeftCol, 0);
    }
    // Checked before the key is played, since moving the current column asks for a repaint of its
    // own.
    EXPECT_FALSE(IsInvalid());
    desktop_.KeyDown(VK_RIGHT);
    EXPECT_EQ(+rec_->nCurCol, 1) << "the keys still move the current column";
}

TEST_F(ColumnMoverTest, AGridWithoutColumnsMovesNothing)
{
    MakeGrid(100, 0);
    for (const BYTE vk : {VK_LEFT, VK_RIGHT})
        desktop_.KeyDown(vk);
    // Position 2 lies past the end of an empty grid, so a thumb position has no column to be cut
    // back to.
    for (const WPARAM code : {SB_LINELEFT, SB_LINERIGHT, SB_THUMBPOSITION})
        SendMessage(grid_, WM_HSCROLL, code, 2);
    // Both indexes are -1 when there are no columns, and neither the keys nor the scroll codes may
    // turn that into 0.
    EXPECT_EQ(+rec_->nCurCol, -1);
    EXPECT_EQ(+rec_->nLeftCol, -1);
    EXPECT_TRUE(probe_->Paints().empty());
}

} // namespace
} // namespace grid_tests
