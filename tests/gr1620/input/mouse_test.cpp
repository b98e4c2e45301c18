// The mouse of a table, through the desktop's input queue: where a point hits, the capture, the
// order of a double click, the right button, the drag selection with its automatic scrolling, and
// the tracking mode on the virtual clock.
#include "gr1620/input/mouse_fixture.h"

#include "win16/harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace grid_tests {
namespace {

using testing::ElementsAre;

// Columns of 50, 60 and 70 pixels from the first, rows of 18 from row 10.
struct HitCase {
    const char* name;
    POINT pt;
    // The expected hit. The point within the cell counts from the cell's left and top edges, so
    // (20, 40) is 40 - 36 = 4 pixels into the third visible row, which is row 10 + 2 = 12.
    int32_t row;
    int16_t col;
    int16_t x_in_cell;
    int16_t y_in_cell;
    RECT hit_cell;
};

// The two axes treat a shared edge differently. Across, a column owns its right edge: column 1
// runs from 50 to 110, so x = 110 is still in it at 110 - 50 = 60, its full width, and x = 111 is
// column 2 at 1. Down, y = 18 already belongs to the next row, at 0.
const HitCase kHits[] = {
    {"TheFirstCellsCorner", {0, 0}, 10, 0, 0, 0, {0, 0, 50, 18}},
    {"ARowFurtherDown", {20, 40}, 12, 0, 20, 4, {0, 36, 50, 54}},
    {"TheRightEdgeBelongsToTheColumn", {110, 5}, 10, 1, 60, 5, {50, 0, 110, 18}},
    {"OnePixelFurtherIsTheNextColumn", {111, 5}, 10, 2, 1, 5, {110, 0, 180, 18}},
    {"TheBottomEdgeBelongsToTheNextRow", {60, 18}, 11, 1, 10, 0, {50, 18, 110, 36}},
};

class HitTest : public MouseTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, APressMakesTheCellUnderTheMouseCurrent)
{
    const HitCase& c = GetParam();
    MakeGrid(100);
    // With row 10 at the top, the current cell at row 0 is out of view, so even the press at (0,
    // 0) hits another cell and is told as TBN_LBUTTON. On the current cell it would be
    // TBN_CLICKCURRENT.
    SendMessage(grid_, TBM_SETTOPROW, 0, 10);
    desktop_.Pump();
    // Drops what the scrolling and its paint sent, so that the list holds only what the press
    // brings.
    received_.clear();

    desktop_.Press(At(static_cast<int16_t>(c.pt.x), static_cast<int16_t>(c.pt.y)));

    // The unary plus, here and below, hands the macro a copy of the value, not a reference to the
    // record's own field.
    EXPECT_EQ(+rec_->lCurRow, c.row);
    EXPECT_EQ(+rec_->nCurCol, c.col);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITX, 0, 0), c.x_in_cell);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITY, 0, 0), c.y_in_cell);
    EXPECT_EQ(rec_->rcHitCell, c.hit_cell);
    const std::vector<Received> pressed = ReceivedOf(TBN_LBUTTON);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(+pressed[0].block.lRow, c.row);
    EXPECT_EQ(+pressed[0].block.nCol, c.col);
    // lData tells the two halves of a click apart: 1 for the press, 0 for the release.
    EXPECT_EQ(+pressed[0].block.lData, 1);
    EXPECT_EQ(+pressed[0].block.xHit, c.x_in_cell);
    EXPECT_EQ(+pressed[0].block.yHit, c.y_in_cell);
    EXPECT_EQ(pressed[0].block.rcCell, c.hit_cell);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTest, testing::ValuesIn(kHits), CaseName());

struct MissCase {
    const char* name;
    POINT pt;
};

// Three rows of columns 50, 60, 70 in a client area 198 x 90.
const MissCase kMisses[] = {
    {"BelowTheLastRow", {20, 70}},
    {"RightOfTheLastColumn", {190, 5}},
};

class MissTest : public MouseTest, public testing::WithParamInterface<MissCase> {};

TEST_P(MissTest, APressBesideTheCellsSelectsNothingButHoldsTheMouse)
{
    // Three rows end at 3 x 18 = 54 and the columns at 50 + 60 + 70 = 180, so both points lie
    // inside the client area yet beside the cells.
    MakeGrid(3);
    const POINT pt =
        At(static_cast<int16_t>(GetParam().pt.x), static_cast<int16_t>(GetParam().pt.y));

    desktop_.Press(pt);
    EXPECT_TRUE(received_.empty());
    // The press tells the parent nothing, but it still takes the capture. The release therefore
    // comes to the grid, which reports it with -1 for both row and column and lets the capture go.
    EXPECT_EQ(GetCapture(), grid_);
    EXPECT_EQ(+rec_->lCurRow, 0);
    EXPECT_EQ(+rec_->nCurCol, 0);

    desktop_.Release(pt);
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_LBUTTON, -1, -1, 0}));
    EXPECT_EQ(GetCapture(), HWND{});
}

INSTANTIATE_TEST_SUITE_P(Points, MissTest, testing::ValuesIn(kMisses), CaseName());

// A miss leaves the hit geometry as far as the test got. A press (hit and move) first forgets the
// point within the cell once the point lies in the client area; a double click (hit only) keeps
// it. Before each miss a press at (20, 40) hit row 2, column 0 at (20, 4) in 0, 36, 50, 54.
struct MissGeometryCase {
    const char* name;
    UINT msg;
    POINT pt; // client point, sent
    // -1 where the press has forgotten the earlier point; any other value is left from the earlier
    // hit or was found before the test failed.
    int16_t x_in_cell;
    int16_t y_in_cell;
    RECT hit_cell;
};

// Rows are tested before columns. At (20, 70) the row fails, so not even x is found although 20
// lies in column 0. At (190, 5) row 0 is found first, so y becomes 5 and the cell's top and bottom
// become 0 and 18, while left and right keep 0 and 50 from the earlier hit. At x = -3 the point is
// outside the client area and nothing changes.
const MissGeometryCase kMissGeometry[] = {
    {"PressBelowTheLastRow", WM_LBUTTONDOWN, {20, 70}, -1, -1, {0, 36, 50, 54}},
    {"PressRightOfTheLastColumn", WM_LBUTTONDOWN, {190, 5}, -1, 5, {0, 0, 50, 18}},
    {"PressLeftOfTheWindow", WM_LBUTTONDOWN, {-3, 5}, 20, 4, {0, 36, 50, 54}},
    {"RightPressBelowTheLastRow", WM_RBUTTONDOWN, {20, 70}, -1, -1, {0, 36, 50, 54}},
    {"DoubleClickBelowTheLastRow", WM_LBUTTONDBLCLK, {20, 70}, 20, 4, {0, 36, 50, 54}},
    {"DoubleClickRightOfTheLastColumn", WM_LBUTTONDBLCLK, {190, 5}, 20, 5, {0, 0, 50, 18}},
};

class MissGeometryTest : public MouseTest, public testing::WithParamInterface<MissGeometryCase> {};

TEST_P(MissGeometryTest, KeepsTheGeometryAsFarAsTheTestGot)
{
    const MissGeometryCase& c = GetParam();
    MakeGrid(3);
    // Sets the geometry and the current cell that every case starts from: 40 is 2 x 18 + 4, so row
    // 2 at y 4, column 0 at x 20.
    desktop_.Click(At(20, 40));
    ASSERT_EQ(SendMessage(grid_, TBM_GETHITX, 0, 0), 20);
    received_.clear();

    // Sent straight to the window, so that the message comes alone: a double click without the
    // press before it, and a point left of the client area that a press through the desktop would
    // not deliver here.
    SendMessage(grid_, c.msg, c.msg == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON,
                MakePointLParam(static_cast<int16_t>(c.pt.x), static_cast<int16_t>(c.pt.y)));
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITX, 0, 0), c.x_in_cell);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHITY, 0, 0), c.y_in_cell);
    EXPECT_EQ(rec_->rcHitCell, c.hit_cell);
    EXPECT_EQ(+rec_->lCurRow, 2) << "nothing became current";
    EXPECT_EQ(+rec_->nCurCol, 0);
    // A missed press stays silent, while a missed double click is still told to the parent, with
    // no cell but with whatever geometry the record holds.
    if (c.msg != WM_LBUTTONDBLCLK) {
        EXPECT_TRUE(received_.empty());
        return;
    }
    const std::vector<Received> clicks = ReceivedOf(TBN_LDBLCLK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(+clicks[0].block.lRow, -1);
    EXPECT_EQ(+clicks[0].block.nCol, -1);
    EXPECT_EQ(+clicks[0].block.xHit, c.x_in_cell);
    EXPECT_EQ(+clicks[0].block.yHit, c.y_in_cell);
    EXPECT_EQ(clicks[0].block.rcCell, c.hit_cell);
}

INSTANTIATE_TEST_SUITE_P(Points, MissGeometryTest, testing::ValuesIn(kMissGeometry), CaseName());

// Every mouse notification carries the key-state word (1 Ctrl, 2 Shift), not the button message's
// MK_ flags.
struct HeldKeysCase {
    const char* name;
    std::vector<BYTE> held;
    // The expected wData; the bits add up, so Ctrl and Shift together give 1 + 2 = 3.
    int16_t keys;
};

const HeldKeysCase kHeldKeys[] = {
    {"None", {}, 0},
    {"Ctrl", {VK_CONTROL}, 1},
    {"Shift", {VK_SHIFT}, 2},
    {"CtrlAndShift", {VK_CONTROL, VK_SHIFT}, 3},
};

class HeldKeysTest : public MouseTest, public testing::WithParamInterface<HeldKeysCase> {};

// One run has to bring all five mouse codes. The double click gives TBN_LBUTTON and TBN_LDBLCLK.
// The right click gives TBN_RBUTTON and makes row 1, column 2 current. 100 ms of tracking give
// TBN_TRACK, and the last click, on that same cell, gives TBN_CLICKCURRENT. Changing the points or
// their order can lose a code.
TEST_P(HeldKeysTest, EveryMouseNotificationCarriesTheKeyStateWord)
{
    MakeGrid(10);
    // The keys stay down until after the last click, so that every notification is made under the
    // same key state.
    for (const BYTE vk : GetParam().held)
        desktop_.KeyDown(vk);
    desktop_.DoubleClick(At(60, 40));
    desktop_.Click(At(120, 20), harness::Button::Right);
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    desktop_.Advance(100);
    desktop_.Click(At(120, 20));
    for (const BYTE vk : GetParam().held)
        desktop_.KeyUp(vk);

    std::vector<WORD> codes;
    for (const Received& r : received_) {
        if (!IsMouseCode(r.code))
            continue;
        codes.push_back(r.code);
        EXPECT_EQ(+r.block.wData, GetParam().keys) << "code " << r.code;
    }
    // Keeps the loop from passing on too few notifications: each of the five codes must have come
    // at least once, and repeats are allowed.
    EXPECT_THAT(codes, testing::IsSupersetOf(
                           {TBN_LBUTTON, TBN_LDBLCLK, TBN_RBUTTON, TBN_TRACK, TBN_CLICKCURRENT}));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeysTest, testing::ValuesIn(kHeldKeys), CaseName());

TEST_F(MouseTest, APressOnTheCurrentCellClicksItAndPaintsNothing)
{
    MakeGrid(10);
    // A new grid has its current cell at row 0, column 0, which is where (10, 5) lies.
    desktop_.Press(At(10, 5));
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_CLICKCURRENT, 0, 0, 1}));
    // A paint asks the parent for its cells with TBN_GETCELL, so none of these means that no cell
    // was drawn.
    EXPECT_TRUE(ReceivedOf(TBN_GETCELL).empty());
    desktop_.Release(At(10, 5));
    // Only the press has a code of its own on the current cell; the release is an ordinary
    // TBN_LBUTTON with lData 0.
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_CLICKCURRENT, 0, 0, 1}, MouseSent{TBN_LBUTTON, 0, 0, 0}));
}

TEST_F(MouseTest, APressOnAnotherCellReportsItThenRepaintsTheTwoRows)
{
    MakeGrid(10);
    // y = 40 is in row 2 (36 to 54) and x = 60 in column 1 (50 to 110).
    desktop_.Press(At(60, 40));
    ASSERT_FALSE(received_.empty());
    EXPECT_EQ(received_.front().code, TBN_LBUTTON) << "the press is told before the paint";
    EXPECT_EQ(ReceivedOf(TBN_ROWCHANGED).size(), 1u);
    EXPECT_EQ(ReceivedOf(TBN_CELLCHANGED).size(), 1u);
    // Only the row the current cell left and the row it entered may be drawn again.
    for (const Received& r : ReceivedOf(TBN_GETCELL))
        EXPECT_TRUE(r.block.lRow == 0 || r.block.lRow == 2) << "row " << +r.block.lRow;
    EXPECT_EQ(+rec_->lPaintedCurRow, 2);
    EXPECT_EQ(+rec_->nPaintedCurCol, 1);
}

// A press that makes another cell current places both thumbs for the view it finds (an
// application may have moved the view by writing the record); one on the current cell does not.
TEST_F(MouseTest, APressOnAnotherCellPlacesBothThumbs)
{
    MakeGrid(1000, {50, 60, 70}, 200, 100, kChildGrid | WS_VSCROLL | WS_HSCROLL);
    // Makes sure the thumb shows a share of the way and not the row number itself, which it does
    // for up to 100 first rows.
    ASSERT_GT(+rec_->lMaxTopRow, 900);
    rec_->lTopRow = 500; // 500 / lMaxTopRow x 100 - 1 is position 49
    // The painted copies get the same values as the fields they mirror, so the grid sees no move
    // that still has to be painted.
    rec_->lPaintedTopRow = 500;
    rec_->lCurRow = 500;
    rec_->lPaintedCurRow = 500;
    rec_->nLeftCol = 1;
    rec_->nPaintedLeftCol = 1;
    rec_->nCurCol = 1;
    rec_->nPaintedCurCol = 1;
    // Puts both thumbs out of step with the view (row 500, column 1), so that a press that places
    // them can be told from one that does not.
    SetScrollPos(grid_, SB_VERT, 0, FALSE);
    SetScrollPos(grid_, SB_HORZ, 0, FALSE);

    // The view starts at row 500 and column 1, so this point is the current cell.
    desktop_.Press(At(10, 5));
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 0) << "the current cell: nothing placed";
    EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), 0);
    desktop_.Release(At(10, 5));

    // Two rows further down, 500 + 2 = 502. The thumbs then show the view, not the current cell:
    // 49 for top row 500, and 1 for the left column.
    desktop_.Press(At(10, 40));
    EXPECT_EQ(+rec_->lCurRow, 502);
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), 49);
    EXPECT_EQ(GetScrollPos(grid_, SB_HORZ), 1);
    desktop_.Release(At(10, 40));
}

TEST_F(MouseTest, TheReleaseReportsTheCellUnderTheMouseNotTheCurrentOne)
{
    MakeGrid(10);
    SendMessage(grid_, TBM_SETDRAGSELECT, 0, 0); // the move to the release point moves nothing
    desktop_.Press(At(10, 5));
    desktop_.Release(At(120, 40));
    // (120, 40) is row 2, column 2, although the press was on row 0 and the current row stays
    // there.
    EXPECT_EQ(MouseSoFar().back(), (MouseSent{TBN_LBUTTON, 2, 2, 0}));
    EXPECT_EQ(+rec_->lCurRow, 0);
}

TEST_F(MouseTest, ADoubleClickSendsPressReleaseDoubleClickRelease)
{
    MakeGrid(10);
    desktop_.DoubleClick(At(60, 40));
    // The second press arrives as a double click message, so it is told as TBN_LDBLCLK in place of
    // a second press, and each of the two releases is told on its own.
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_LBUTTON, 2, 1, 1}, MouseSent{TBN_LBUTTON, 2, 1, 0},
                            MouseSent{TBN_LDBLCLK, 2, 1, 1}, MouseSent{TBN_LBUTTON, 2, 1, 0}));
}

TEST_F(MouseTest, ADoubleClickOnTheCurrentCellStartsWithAClickOnIt)
{
    MakeGrid(10);
    desktop_.DoubleClick(At(10, 5));
    // The first press already finds the cell current. The second is TBN_LDBLCLK and not another
    // TBN_CLICKCURRENT.
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_CLICKCURRENT, 0, 0, 1}, MouseSent{TBN_LBUTTON, 0, 0, 0},
                            MouseSent{TBN_LDBLCLK, 0, 0, 1}, MouseSent{TBN_LBUTTON, 0, 0, 0}));
}

TEST_F(MouseTest, TheRightButtonSelectsLikeTheLeftWithoutCapture)
{
    MakeGrid(10);
    desktop_.Press(At(120, 40), harness::Button::Right);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(+rec_->lCurRow, 2);
    EXPECT_EQ(+rec_->nCurCol, 2);
    EXPECT_EQ(+rec_->lPaintedCurRow, 2) << "repainted";
    desktop_.Release(At(120, 40), harness::Button::Right);
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_RBUTTON, 2, 2, 1}, MouseSent{TBN_RBUTTON, 2, 2, 0}));
}

TEST_F(MouseTest, TheRightButtonOnTheCurrentCellReportsItAndPaintsNothing)
{
    MakeGrid(10);
    desktop_.Press(At(10, 5), harness::Button::Right);
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_RBUTTON, 0, 0, 1}))
        << "the right button has no click on the current cell of its own";
    EXPECT_TRUE(ReceivedOf(TBN_GETCELL).empty());
    desktop_.Release(At(10, 5), harness::Button::Right);
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_RBUTTON, 0, 0, 1}, MouseSent{TBN_RBUTTON, 0, 0, 0}));
}

TEST_F(MouseTest, TheRightButtonBesideTheCellsSendsNothingUntilTheRelease)
{
    MakeGrid(3);
    desktop_.Press(At(20, 70), harness::Button::Right);
    EXPECT_TRUE(received_.empty());
    desktop_.Release(At(20, 70), harness::Button::Right);
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_RBUTTON, -1, -1, 0}));
}

TEST_F(MouseTest, ADestroyingParentEndsThePress)
{
    MakeGrid(10);
    // The handler runs while the grid is still in the middle of its press, so the grid has to
    // notice on return that its window is gone. The pressed cell must not be the current one, or
    // the code would be TBN_CLICKCURRENT and the handler would do nothing.
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_LBUTTON)
            DestroyWindow(grid_);
    };
    desktop_.Press(At(60, 40));
    EXPECT_FALSE(IsWindow(grid_));
    EXPECT_TRUE(ReceivedOf(TBN_ROWCHANGED).empty()) << "no paint after the window went";
}

// Dragging inside the window moves the current cell with the mouse and tells nothing but the
// paints' changes.
TEST_F(MouseTest, DraggingInsideTheWindowMovesTheCurrentCell)
{
    MakeGrid(10);
    // The waits let each move be painted before the next one comes. The current cell goes from (0,
    // 0) to row 2, column 1 and then to row 3, column 2, which makes the two TBN_CELLCHANGED
    // expected below.
    desktop_.Play(
        harness::Script().Press(At(10, 5)).Wait(20).Move(At(60, 40)).Wait(20).Move(At(120, 60)));
    EXPECT_EQ(+rec_->lCurRow, 3);
    EXPECT_EQ(+rec_->nCurCol, 2);
    EXPECT_EQ(+rec_->lPaintedCurRow, 3);
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_CLICKCURRENT, 0, 0, 1}));
    EXPECT_EQ(ReceivedOf(TBN_CELLCHANGED).size(), 2u);
    desktop_.Release(At(120, 60));
}

struct HeldCase {
    const char* name;
    // Optional setup run on the finished grid; nullptr leaves it empty. It gets the record because
    // a function outside the fixture cannot reach the protected grid_, but can find the window
    // through hwndTable.
    std::function<void(MouseTest&, TABLEREC&)> before;
    BYTE key; // held during the drag; 0 = none
};

class HeldDragTest : public MouseTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldDragTest, LeavesTheCurrentCellAlone)
{
    MakeGrid(10);
    // Calling an empty std::function throws, so the cases without setup must be skipped here.
    if (GetParam().before)
        GetParam().before(*this, *rec_);
    harness::Script script;
    if (GetParam().key)
        script.KeyDown(GetParam().key).Wait(5);
    // The press falls on the cell that is already current, so any change of the current cell could
    // only come from the drag.
    script.Press(At(10, 5)).Wait(20).Move(At(120, 60)).Wait(20);
    desktop_.Play(script);
    EXPECT_EQ(+rec_->lCurRow, 0);
    EXPECT_EQ(+rec_->nCurCol, 0);
    desktop_.Release(At(120, 60));
    if (GetParam().key)
        desktop_.KeyUp(GetParam().key);
}

const HeldCase kHeld[] = {
    {"WithShiftHeld", nullptr, VK_SHIFT},
    {"WithCtrlHeld", nullptr, VK_CONTROL},
    {"WithDragSelectOff",
     [](MouseTest&, TABLEREC& rec) { SendMessage(rec.hwndTable, TBM_SETDRAGSELECT, 0, 0); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Drags, HeldDragTest, testing::ValuesIn(kHeld), CaseName());

// Outside the window the grid scrolls one step for every look at an empty queue (1 ms of the
// virtual clock each), until the next input for the grid arrives.
struct ScrollCase {
    const char* name;
    POINT press;   // client point
    POINT outside; // client point outside the client area
    // The start leaves room to move at least ten steps: row 500 for going up, column 30 for going
    // left.
    int32_t start_row;
    int16_t start_col;
    int direction_row; // -1, 0, 1: which way the current row must have moved, 10 rows at least
    int direction_col; // the same for the current column
};

const ScrollCase kScrolls[] = {
    {"BelowTheWindow", {10, 5}, {10, 130}, 0, 0, 1, 0},
    {"AboveTheWindow", {10, 5}, {10, -30}, 500, 0, -1, 0},
    {"RightOfTheWindow", {10, 5}, {260, 20}, 0, 0, 0, 1},
    {"LeftOfTheWindow", {10, 5}, {-5, 20}, 0, 30, 0, -1},
};

class AutoScrollTest : public MouseTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(AutoScrollTest, TheDragScrollsWhileTheMouseStaysOutside)
{
    const ScrollCase& c = GetParam();
    MakeGrid(1000,
             {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
              50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
    SendMessage(grid_, TBM_SETCURROW, 0, c.start_row);
    SendMessage(grid_, TBM_SETCURCOL, static_cast<WPARAM>(c.start_col), 0);
    // Lets the view follow the new current cell before its top row and left column are read below.
    desktop_.Pump();
    // The press makes the cell at the view's top left current; the drag goes on from there.
    const int32_t pressed_row = rec_->lTopRow;
    const int16_t pressed_col = rec_->nLeftCol;
    const POINT press = At(static_cast<int16_t>(c.press.x), static_cast<int16_t>(c.press.y));
    const POINT outside = At(static_cast<int16_t>(c.outside.x), static_cast<int16_t>(c.outside.y));

    // At one step a millisecond, 20 ms outside allow about 20 steps, so the limit of 10 has room
    // to spare. The release belongs in the script, since the scrolling goes on until further input
    // arrives.
    desktop_.Play(harness::Script().Press(press).Wait(10).Move(outside).Wait(20).Release(outside));

    const int32_t rows_moved = rec_->lCurRow - pressed_row;
    const int cols_moved = rec_->nCurCol - pressed_col;
    // The axis on which the mouse is not outside must stay still. (260, 20) is level with the
    // second visible row, yet the current row may not move. On the other axis the direction turns
    // the sign: -20 rows x -1 is 20, which passes.
    if (c.direction_row == 0)
        EXPECT_EQ(rows_moved, 0);
    else
        EXPECT_GE(rows_moved * c.direction_row, 10) << "rows moved: " << rows_moved;
    if (c.direction_col == 0)
        EXPECT_EQ(cols_moved, 0);
    else
        EXPECT_GE(cols_moved * c.direction_col, 10) << "columns moved: " << cols_moved;
    EXPECT_EQ(GetCapture(), HWND{});
    ExpectRecordInvariants(*rec_);

    // The release stopped it: time passing moves nothing more.
    const int32_t after_row = rec_->lCurRow;
    const int16_t after_col = rec_->nCurCol;
    desktop_.Advance(100);
    EXPECT_EQ(+rec_->lCurRow, after_row);
    EXPECT_EQ(+rec_->nCurCol, after_col);
}

INSTANTIATE_TEST_SUITE_P(Sides, AutoScrollTest, testing::ValuesIn(kScrolls), CaseName());

// Coordinates come as signed words, and one above 32000 counts as -1: above the window, not far
// below it. The move that ends the scrolling is scheduled before the message is sent.
struct FarCoordinateCase {
    const char* name;
    int16_t y;
    int direction;
};

const FarCoordinateCase kFarCoordinates[] = {
    {"AboveTheLargestCountsAsMinusOne", 32001, -1},
    {"TheLargestIsBelowTheWindow", 32000, 1},
};

class FarCoordinateTest : public MouseTest,
                          public testing::WithParamInterface<FarCoordinateCase> {};

TEST_P(FarCoordinateTest, ScrollsTheWayTheCoordinateSays)
{
    MakeGrid(1000);
    SendMessage(grid_, TBM_SETCURROW, 0, 500);
    desktop_.Pump();
    const int32_t before = rec_->lCurRow;
    // SendMessage does not return while the grid scrolls, so the input that ends the scrolling has
    // to be waiting beforehand. 20 ms give about 20 steps, twice what is asked for.
    desktop_.Schedule(harness::Script().Wait(20).Move(At(10, 5)));
    // Sent by hand, since a real mouse does not reach such a coordinate. MK_LBUTTON alone makes
    // the move a drag, without a press before it. Row 500 leaves room both ways.
    SendMessage(grid_, WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(10, GetParam().y));
    EXPECT_GE((rec_->lCurRow - before) * GetParam().direction, 10);
    desktop_.Pump();
}

INSTANTIATE_TEST_SUITE_P(Coordinates, FarCoordinateTest, testing::ValuesIn(kFarCoordinates),
                         CaseName());

TEST_F(MouseTest, TheDragBelowTheWindowKeepsTheCurrentRowTheLastWholeRow)
{
    MakeGrid(1000);
    desktop_.Play(harness::Script()
                      .Press(At(10, 5))
                      .Wait(10)
                      .Move(At(10, 130))
                      .Wait(30)
                      .Release(At(10, 130)));
    EXPECT_GT(+rec_->lTopRow, 0);
    // The view and the current row move together: with 5 whole rows visible and row 20 at the top,
    // the current row is 24.
    EXPECT_EQ(+rec_->lCurRow, rec_->lTopRow + rec_->nVisibleRows - 1);
    EXPECT_EQ(+rec_->lPaintedTopRow, +rec_->lTopRow) << "each step was painted";
    // 30 steps come nowhere near row 999, so the parent hears of no end.
    EXPECT_TRUE(ReceivedOf(TBN_PASTEND).empty());
}

TEST_F(MouseTest, TheDragPastTheLastRowTellsTheParentAtEveryStep)
{
    // With only 8 rows the drag reaches row 7 after a few steps. The rest of the 30 ms is spent
    // past the end, with one TBN_PASTEND for each step.
    MakeGrid(8);
    desktop_.Play(harness::Script()
                      .Press(At(10, 5))
                      .Wait(10)
                      .Move(At(10, 130))
                      .Wait(30)
                      .Release(At(10, 130)));
    EXPECT_EQ(+rec_->lCurRow, 7);
    EXPECT_GE(ReceivedOf(TBN_PASTEND).size(), 10u);
}

TEST_F(MouseTest, AParentThatDestroysTheGridStopsTheScrolling)
{
    MakeGrid(8);
    // The first TBN_PASTEND comes in the middle of the scrolling. Exactly one is expected, because
    // a grid that went on after its window was gone would send more.
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_PASTEND)
            DestroyWindow(grid_);
    };
    desktop_.Play(harness::Script()
                      .Press(At(10, 5))
                      .Wait(10)
                      .Move(At(10, 130))
                      .Wait(30)
                      .Release(At(10, 130)));
    EXPECT_FALSE(IsWindow(grid_));
    EXPECT_EQ(ReceivedOf(TBN_PASTEND).size(), 1u);
}

// Tracking: the capture held and timer 143 reporting every 100 ms.
TEST_F(MouseTest, TrackingReportsTheCellUnderTheCursorEveryTenthOfASecond)
{
    MakeGrid(10);
    desktop_.Move(At(60, 40));
    EXPECT_EQ(SendMessage(grid_, TBM_SETTRACKING, 1, 0), 1);
    EXPECT_EQ(GetCapture(), grid_);

    // Reports fall at 100, 200 and 300 ms, so 350 ms hold three of them and leave the timer 50 ms
    // short of the next.
    desktop_.Advance(350);
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_TRACK, 2, 1, 1}, MouseSent{TBN_TRACK, 2, 1, 1},
                            MouseSent{TBN_TRACK, 2, 1, 1}));
    received_.clear();

    desktop_.Move(At(190, 40)); // right of the last column: no cell
    EXPECT_TRUE(MouseSoFar().empty()) << "moving reports nothing";
    // Takes the clock from 350 to 450 ms, past the one report due at 400.
    desktop_.Advance(100);
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_TRACK, -1, -1, 1}));
    EXPECT_EQ(+rec_->lCurRow, 0) << "tracking moves nothing";
}

TEST_F(MouseTest, TheFirstReleaseEndsTrackingWithOneLastReport)
{
    MakeGrid(10);
    desktop_.Move(At(120, 20));
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    desktop_.Click(At(120, 20));
    // The press is told as usual, but the release that ends tracking comes as TBN_TRACK with lData
    // 0 in place of the TBN_LBUTTON a release otherwise sends.
    EXPECT_THAT(MouseSoFar(),
                ElementsAre(MouseSent{TBN_LBUTTON, 1, 2, 1}, MouseSent{TBN_TRACK, 1, 2, 0}));
    EXPECT_EQ(+rec_->fTracking, 0);
    EXPECT_EQ(GetCapture(), HWND{});
    received_.clear();
    desktop_.Advance(300);
    EXPECT_TRUE(MouseSoFar().empty()) << "the timer is stopped";
}

TEST_F(MouseTest, TrackingWithAnotherValueStoresItAndStops)
{
    MakeGrid(10);
    desktop_.Move(At(120, 20));
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    // The message answers with the value it stored. Any value but 1 also ends the timer and the
    // capture.
    EXPECT_EQ(SendMessage(grid_, TBM_SETTRACKING, 2, 0), 2);
    EXPECT_EQ(+rec_->fTracking, 2);
    EXPECT_EQ(GetCapture(), HWND{});
    desktop_.Advance(300);
    EXPECT_TRUE(MouseSoFar().empty());
}

// Any nonzero fTracking counts as tracking for the releases, the drag and the loss of the focus;
// only 1 makes the timer report.
TEST_F(MouseTest, AnotherNonzeroTrackingValueIsEndedByTheRelease)
{
    MakeGrid(10);
    desktop_.Move(At(120, 20));
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    // Written into the record directly, so that the timer and the capture stay as tracking set
    // them; sending TBM_SETTRACKING with 2 would have ended both.
    rec_->fTracking = 2;
    SendMessage(grid_, WM_TIMER, gr1620::kTrackingTimerId, 0);
    EXPECT_TRUE(MouseSoFar().empty()) << "the timer reports only while fTracking is 1";
    SendMessage(grid_, WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(120, 40));
    EXPECT_EQ(+rec_->lCurRow, 0) << "no drag selection while tracking";

    // The right button's release ends tracking just as the left one's does, with a last report of
    // the cell at the release point.
    SendMessage(grid_, WM_RBUTTONUP, 0, MakePointLParam(120, 40));
    EXPECT_THAT(MouseSoFar(), ElementsAre(MouseSent{TBN_TRACK, 2, 2, 0}));
    EXPECT_EQ(+rec_->fTracking, 0);
    EXPECT_EQ(GetCapture(), HWND{});
    received_.clear();
    desktop_.Advance(300);
    EXPECT_TRUE(MouseSoFar().empty()) << "the timer is stopped";
}

TEST_F(MouseTest, TrackingAgainRestartsTheTimer)
{
    MakeGrid(10);
    desktop_.Move(At(120, 20));
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    desktop_.Advance(60);
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    // 120 ms have now passed since the first start, enough for a report had the old period run on.
    // The new one began at 60 ms, so its report is due at 160, which the next 40 ms reach exactly.
    desktop_.Advance(60);
    EXPECT_TRUE(MouseSoFar().empty()) << "the period starts again";
    desktop_.Advance(40);
    EXPECT_EQ(MouseSoFar().size(), 1u);
    // Ends tracking, so that neither timer nor capture is left when the test finishes.
    SendMessage(grid_, TBM_SETTRACKING, 0, 0);
}

} // namespace
} // namespace grid_tests
