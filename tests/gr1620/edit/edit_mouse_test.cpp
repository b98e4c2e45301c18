// The mouse over the edit window: the I-beam, the click that focuses, clicks and drags that place
// the caret and select, double clicks, the library-wide last mouse position, and the average
// character width of 0.
#include "edit_window_test.h"

namespace edit_tests {
namespace {

using grid_tests::CaseName;

using EditMouseTest = EditWindowTest;

// The tests move, click and drag over an edit window and then check the caret, the selection and
// the mouse capture. Positions come from BoundaryX, which measures a prefix of the text, and At
// turns such an x into a screen point, so no test depends on a particular font's widths. Most
// input goes through desktop_; some tests send the messages themselves, to give a press another x
// than the move before it. There the move must come first, because a press uses the x remembered
// from the last move, which the edit windows share.
TEST_F(EditMouseTest, TheCursorIsTheIBeam)
{
    const HWND edit = CreateEdit();
    desktop_.Move(At(edit, 5));
    EXPECT_EQ(desktop_.CurrentCursor().cursor, LoadCursor(HINSTANCE{}, IDC_IBEAM));
}

TEST_F(EditMouseTest, AClickWithoutMovementSelectsNothing)
{
    const HWND edit = FocusedEdit("abcd");
    desktop_.Click(At(edit, BoundaryX(edit, "ab")));
    // A reference to the live record, so the checks after the later move read the state as it is
    // then.
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(+rec.nCaret, 2);
    EXPECT_EQ(+rec.fSelection, 0);
    EXPECT_EQ(+rec.nSelStart, -1);
    EXPECT_EQ(GetCapture(), HWND{});
    // The press is over: moving the mouse selects nothing.
    desktop_.Move(At(edit, BoundaryX(edit, "abcd")));
    EXPECT_EQ(+rec.fSelection, 0);
    EXPECT_EQ(+rec.nCaret, 2);
}

// A click's x goes to the nearest boundary, nearness decided by half the average width.
struct PointCase {
    const char* name;
    const char* prefix; // the boundary the x is measured from
    int16_t dx;
    int16_t caret;
};

// In each row the expected caret is the length of the prefix: a pixel to either side of a boundary
// still belongs to it, and points outside the text go to its nearer end, 0 or 4.
const PointCase kPointCases[] = {
    {"OnABoundary", "WW", 0, 2},          {"JustRightOfABoundary", "WW", 1, 2},
    {"JustLeftOfABoundary", "WW", -1, 2}, {"InTheMargin", "", -1, 0},
    {"PastTheEnd", "WWWW", 40, 4},        {"JustLeftOfTheNextBoundary", "WWW", -1, 3},
};

class PointTest : public EditWindowTest, public testing::WithParamInterface<PointCase> {};

TEST_P(PointTest, PlacesTheCaretAtTheNearestBoundary)
{
    const HWND edit = FocusedEdit("WWWW");
    desktop_.Click(
        At(edit, static_cast<int16_t>(BoundaryX(edit, GetParam().prefix) + GetParam().dx)));
    EXPECT_EQ(+Rec(edit).nCaret, GetParam().caret);
    ExpectInvariants(Rec(edit));
}

INSTANTIATE_TEST_SUITE_P(Points, PointTest, testing::ValuesIn(kPointCases), CaseName());

// Nearness is judged with half the font's average character width, not with the width of the
// character pressed on: a press a little more than that right of a boundary goes to the next
// one, although the next one is farther away under a wide W.
TEST_F(EditMouseTest, NearnessIsJudgedWithHalfTheAverageWidth)
{
    const HWND edit = FocusedEdit("WWWW");
    // Integer division rounds down: for an average width of 7, half is 3, and the first press lies
    // 4 pixels right of the boundary after the first W.
    const int16_t half = static_cast<int16_t>(Rec(edit).nAveCharWidth / 2);
    const int16_t after_w = BoundaryX(edit, "W");
    const int16_t after_ww = BoundaryX(edit, "WW");
    const auto past_half = static_cast<int16_t>(after_w + half + 1);
    // Makes the case decisive: under a plain nearest-boundary rule this press would go to 1, so
    // the caret at 2 shows that the average width decides.
    ASSERT_GT(after_ww - past_half, past_half - after_w) << "the next boundary is farther away";
    ASSERT_GE(past_half, 2 * Rec(edit).nAveCharWidth) << "the first guess lies right of x";

    desktop_.Click(At(edit, past_half));
    EXPECT_EQ(+Rec(edit).nCaret, 2);
    desktop_.Advance(GetDoubleClickTime() + 1); // a click of its own, not a double click's second
    harness::MessageSpy spy(edit);
    desktop_.Click(At(edit, static_cast<int16_t>(after_w + half)));
    // Confirms that the click arrived as a plain press. As the second half of a double click it
    // would not place the caret, which would stay at 2.
    ASSERT_EQ(spy.Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(+Rec(edit).nCaret, 1) << "within half the average width of the boundary";
}

struct DragCase {
    const char* name;
    const char* from;
    const char* to;
    int16_t caret;
    int16_t sel_start;
    int16_t sel_end;
};

// The caret ends where the drag ends, while the selection is stored in ascending order: dragging
// from 3 back to 1 gives caret 1 and the range 1 to 3. In the last case the release point is
// measured with a longer string than the text, so it lies right of the end and the caret stops at
// 4.
const DragCase kDragCases[] = {
    {"LeftToRight", "a", "abc", 3, 1, 3},
    {"RightToLeft", "abc", "a", 1, 1, 3},
    {"PastTheEnd", "ab", "abcdefgh", 4, 2, 4},
};

class DragTest : public EditWindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, SelectsFromThePressToTheRelease)
{
    const DragCase& c = GetParam();
    const HWND edit = FocusedEdit("abcd");
    desktop_.Drag(At(edit, BoundaryX(edit, c.from)), At(edit, BoundaryX(edit, c.to)));
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(+rec.nCaret, c.caret);
    EXPECT_EQ(+rec.fSelection, 1);
    EXPECT_EQ(+rec.nSelStart, c.sel_start);
    EXPECT_EQ(+rec.nSelEnd, c.sel_end);
    EXPECT_EQ(GetCapture(), HWND{}) << "released with the button";
    ExpectInvariants(rec);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, testing::ValuesIn(kDragCases), CaseName());

TEST_F(EditMouseTest, TheSecondPressOfADoubleClickNeitherMovesTheCaretNorSelects)
{
    const HWND edit = FocusedEdit("abcd");
    const POINT p = At(edit, BoundaryX(edit, "a"));
    harness::MessageSpy spy(edit);
    desktop_.DoubleClick(p);
    EXPECT_EQ(spy.Count(WM_LBUTTONDBLCLK), 1u);
    EXPECT_EQ(+Rec(edit).nCaret, 1);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    EXPECT_EQ(GetCapture(), HWND{});
    // The message itself is DefWindowProc's: it leaves a caret moved since where it is.
    desktop_.Key(VK_END);
    // The message carries client coordinates, while p is a screen point. The caret was moved to 4
    // first, so placing it again at 1 would show.
    POINT client = p;
    ScreenToClient(edit, &client);
    SendMessage(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MakePointLParam(client.x, client.y));
    EXPECT_EQ(+Rec(edit).nCaret, 4);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(EditMouseTest, AClickOnAnUnfocusedWindowFocusesItAndPlacesTheCaret)
{
    const HWND edit = CreateEdit();
    SetText(edit, "abcd");
    desktop_.Pump();
    harness::MessageSpy spy(edit);
    desktop_.Click(At(edit, BoundaryX(edit, "ab")));
    EXPECT_EQ(GetFocus(), edit);
    // MA_ACTIVATEANDEAT makes the system discard the button message, so the caret reaches 2
    // without an ordinary press.
    EXPECT_EQ(+Rec(edit).nCaret, 2);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    EXPECT_EQ(GetCapture(), HWND{});
    const auto activations = spy.Of(WM_MOUSEACTIVATE);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].result, MA_ACTIVATEANDEAT) << "the focusing click is eaten";
    EXPECT_EQ(CodesFrom(edit), std::vector<WORD>{EN_SETFOCUS});

    // Starts the record afresh for the second click. The window now has the focus, so it answers
    // MA_ACTIVATE and the press goes through and puts the caret at 1.
    spy.Clear();
    desktop_.Click(At(edit, BoundaryX(edit, "a")));
    ASSERT_EQ(spy.Of(WM_MOUSEACTIVATE).size(), 1u);
    EXPECT_EQ(spy.Of(WM_MOUSEACTIVATE)[0].result, MA_ACTIVATE);
    EXPECT_EQ(+Rec(edit).nCaret, 1);
}

TEST_F(EditMouseTest, AClickIntoASelectOnFocusWindowSelectsItAll)
{
    const HWND edit = CreateEdit(TES_SELECTONFOCUS);
    SetText(edit, "abcd");
    desktop_.Pump();
    // The point lies after "ab", but the selection made on focus wins: 0 to 4 is selected, and the
    // click does not collapse it.
    desktop_.Click(At(edit, BoundaryX(edit, "ab")));
    EXPECT_EQ(+Rec(edit).fSelection, 1);
    EXPECT_EQ(+Rec(edit).nSelStart, 0);
    EXPECT_EQ(+Rec(edit).nSelEnd, 4);
}

TEST_F(EditMouseTest, APressTakesTheLastMovesXOverAnyEditWindow)
{
    const HWND first = CreateEdit();
    const HWND second = CreateEdit(0, 160, 24, kEditId + 1);
    SetText(first, "abcd");
    SetText(second, "abcd");
    // Both windows hold "abcd", so the x of boundary 3 in the first means the same boundary in the
    // second. The press carries x 0, which would give caret 0 if it were used.
    SendMessage(first, WM_MOUSEMOVE, 0, MakePointLParam(BoundaryX(first, "abc"), 5));
    SendMessage(second, WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(0, 5));
    EXPECT_EQ(+Rec(second).nCaret, 3) << "the x of the move, not of the press";
    EXPECT_EQ(GetCapture(), second);
    // The press took the capture, so a release has to follow to give it back; with no move in
    // between nothing is selected.
    SendMessage(second, WM_LBUTTONUP, 0, MakePointLParam(0, 5));
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(+Rec(second).fSelection, 0);
}

// Moves left of the window or beyond 32000 count as x 0.
struct MoveXCase {
    const char* name;
    int16_t x;
    int16_t caret;
};

// 32000 is the last x taken as it is: it lies far right of the text, so the caret goes to the end,
// 4. One more, 32001, counts as 0 and gives caret 0.
const MoveXCase kMoveXCases[] = {
    {"Negative", -5, 0},
    {"Above32000", 32001, 0},
    {"At32000", 32000, 4},
};

class MoveXTest : public EditWindowTest, public testing::WithParamInterface<MoveXCase> {};

TEST_P(MoveXTest, ClampsTheLastX)
{
    const HWND edit = CreateEdit();
    SetText(edit, "abcd");
    SendMessage(edit, WM_MOUSEMOVE, 0, MakePointLParam(GetParam().x, 5));
    // lParam 0 puts the press itself at x 0, so a caret at 4 can only come from the remembered
    // move.
    SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessage(edit, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(+Rec(edit).nCaret, GetParam().caret);
}

INSTANTIATE_TEST_SUITE_P(Xs, MoveXTest, testing::ValuesIn(kMoveXCases), CaseName());

TEST_F(EditMouseTest, AZeroAverageWidthShowsTheBoxAndTakesTheNextBoundary)
{
    const HWND edit = CreateEdit();
    SetText(edit, "abcd");
    // Half of 0 leaves no tolerance around a boundary. One pixel right of the boundary after "ab"
    // therefore goes on to 3, where a click with the font's real width goes back to 2.
    Rec(edit).nAveCharWidth = 0;
    SendMessage(edit, WM_MOUSEMOVE, 0, MakePointLParam(BoundaryX(edit, "ab") + 1, 5));
    SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessage(edit, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    const harness::MessageBoxRecord& box = desktop_.MessageBoxes()[0];
    EXPECT_EQ(box.text, "equal 0000");
    EXPECT_EQ(box.caption, "Msg");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_EQ(box.owner, HWND{});
    EXPECT_EQ(+Rec(edit).nCaret, 3) << "the first boundary at or right of x";
    ExpectInvariants(Rec(edit));
}

TEST_F(EditMouseTest, MovingWithoutAPressChangesNothing)
{
    const HWND edit = FocusedEdit("abcd");
    desktop_.Move(At(edit, BoundaryX(edit, "a")));
    desktop_.Move(At(edit, BoundaryX(edit, "abc")));
    // Focus left the caret at 4 and the moves passed over boundaries 1 and 3, so a move mistaken
    // for a drag would show as another caret or a selection.
    EXPECT_EQ(+Rec(edit).nCaret, 4);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
}

} // namespace
} // namespace edit_tests
