// The keyboard of the edit window, as the user types: exit keys, dialog codes, caret movement and
// Shift-selection, the clipboard keys, and which keys the parent hears of as a change.
#include "edit_window_test.h"

#include "win16/kernel.h"

namespace edit_tests {
namespace {

using grid_tests::CaseName;

// The tests here focus an edit window, play keys through desktop_ and then read the text, the
// caret, the selection, the clipboard and the notifications the parent received. The larger groups
// are tables: a case names the starting state, the keys and the outcome, and one TEST_P body plays
// it. Tests that compare notifications clear received_ once the window is set up and focused, so
// what remains comes from the keys. ExpectInvariants adds a check of the record as a whole to the
// values a case names. The modifier helpers release what they pressed, so one step leaves no Shift
// or Ctrl down for the next.
class EditKeysTest : public EditWindowTest {
protected:
    // Shift (or Ctrl) held around one key.
    void WithKey(BYTE modifier, BYTE vk)
    {
        // The order matters: the modifier has to be down when the key arrives, and up again before
        // the next step, or a later plain arrow would extend a selection instead of moving the
        // caret.
        desktop_.KeyDown(modifier);
        desktop_.Key(vk);
        desktop_.KeyUp(modifier);
    }
    // Lets a table choose with one flag: with shift set the key goes through WithKey and VK_SHIFT,
    // otherwise it is pressed alone.
    void Press(BYTE vk, bool shift)
    {
        if (shift)
            WithKey(VK_SHIFT, vk);
        else
            desktop_.Key(vk);
    }
};

// -------------------------------------------------------------------------------------------
// Exit keys: stored, reported once, and nothing else happens.

struct ExitCase {
    const char* name;
    BYTE vk;
    bool shift;
    int16_t code; // 0: not an exit key
};

// Shift turns Tab from TEK_TAB into TEK_BACKTAB, but leaves F2 at TEK_F2. F10 to F12 have code 0:
// they must pass without a notification and without a stored key.
const ExitCase kExitCases[] = {
    {"Return", VK_RETURN, false, TEK_ENTER},
    {"Tab", VK_TAB, false, TEK_TAB},
    {"ShiftTab", VK_TAB, true, TEK_BACKTAB},
    {"Up", VK_UP, false, TEK_UP},
    {"Down", VK_DOWN, false, TEK_DOWN},
    {"PageUp", VK_PRIOR, false, TEK_PGUP},
    {"PageDown", VK_NEXT, false, TEK_PGDN},
    {"Escape", VK_ESCAPE, false, TEK_ESCAPE},
    {"F1", VK_F1, false, TEK_F1},
    {"F5", VK_F5, false, TEK_F5},
    {"F9", VK_F9, false, TEK_F9},
    {"ShiftF2", VK_F2, true, TEK_F2},
    {"F10", VK_F10, false, 0},
    {"F11", VK_F11, false, 0},
    {"F12", VK_F12, false, 0},
};

class ExitKeyTest : public EditKeysTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitKeyTest, IsStoredAndReportedLeavingTextCaretAndSelection)
{
    const ExitCase& c = GetParam();
    // Focus with this style selects the text, so each key meets caret 4 and the selection 0 to 4.
    // A key that was also treated as a caret movement would change one of them.
    const HWND edit = FocusedEdit("abcd", TES_SELECTONFOCUS);
    // Taking the focus sends notifications of its own; they must go before the key is pressed,
    // because the whole list is compared below.
    received_.clear();
    Press(c.vk, c.shift);
    // Code 0 gives an empty list, so the same comparison proves either exactly one TEN_EXITKEY or
    // silence.
    const std::vector<WORD> expected =
        c.code ? std::vector<WORD>{TEN_EXITKEY} : std::vector<WORD>{};
    EXPECT_EQ(CodesFrom(edit), expected);
    EXPECT_EQ(SendMessage(edit, TEM_GETEXITKEY, 0, 0), c.code);
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(Text(edit), "abcd");
    // The unary plus passes a promoted copy of the field to the macro, which would otherwise bind
    // a reference to a member of the record.
    EXPECT_EQ(+rec.nCaret, 4);
    EXPECT_EQ(+rec.fSelection, 1);
    EXPECT_EQ(+rec.nSelStart, 0);
    EXPECT_EQ(+rec.nSelEnd, 4);
    ExpectInvariants(rec);
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitKeyTest, testing::ValuesIn(kExitCases), CaseName());

TEST_F(EditKeysTest, AnExitKeyReplacesThePreviousOne)
{
    // Up is stored first and nobody asks for it before F3 comes. The answer is TEK_F3, so the
    // window keeps one code, the latest, and not a queue.
    const HWND edit = FocusedEdit("ab");
    desktop_.Key(VK_UP);
    desktop_.Key(VK_F3);
    EXPECT_EQ(SendMessage(edit, TEM_GETEXITKEY, 0, 0), TEK_F3);
}

// -------------------------------------------------------------------------------------------
// WM_GETDLGCODE: Tab and Return stay the dialog's unless the style claims them.

struct DlgCodeCase {
    const char* name;
    DWORD style;
    WPARAM vk;
    LRESULT code;
};

// Each answer contains DLGC_WANTARROWS; what varies is whether DLGC_WANTALLKEYS joins it. The two
// styles are independent: TES_WANTRETURN claims Return but leaves Tab to the dialog.
const DlgCodeCase kDlgCodeCases[] = {
    {"ReturnToTheDialog", 0, VK_RETURN, DLGC_WANTARROWS},
    {"TabToTheDialog", 0, VK_TAB, DLGC_WANTARROWS},
    {"ReturnClaimed", TES_WANTRETURN, VK_RETURN, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"TabStillTheDialogs", TES_WANTRETURN, VK_TAB, DLGC_WANTARROWS},
    {"TabClaimed", TES_WANTTAB, VK_TAB, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"EscapeAlwaysClaimed", 0, VK_ESCAPE, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"ALetterClaimed", 0, 'A', DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"AQueryClaimsEverything", 0, 0, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
};

class DlgCodeTest : public EditKeysTest, public testing::WithParamInterface<DlgCodeCase> {};

TEST_P(DlgCodeTest, AnswersByKeyAndStyle)
{
    const HWND edit = CreateEdit(GetParam().style);
    // wParam carries the virtual key being asked about; 0 is a query that names no key.
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, GetParam().vk, 0), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Codes, DlgCodeTest, testing::ValuesIn(kDlgCodeCases), CaseName());

// Return in a window whose loop runs IsDialogMessage.
struct DialogReturnCase {
    const char* name;
    DWORD style;
    bool exit_key; // else the dialog's default command
};

const DialogReturnCase kDialogReturnCases[] = {
    {"WithoutTheStyleTheDialogTakesIt", 0, false},
    {"WithTheStyleItIsAnExitKey", TES_WANTRETURN, true},
};

class DialogReturnTest : public EditKeysTest,
                         public testing::WithParamInterface<DialogReturnCase> {};

TEST_P(DialogReturnTest, GoesWhereTheDialogCodeSays)
{
    // No mask or selection matters here: the text only has to exist, and the style under test is
    // combined with WS_TABSTOP as for a control in a dialog.
    const HWND edit = FocusedEdit("ab", GetParam().style | WS_TABSTOP);
    // Each message passes through IsDialogMessage first, as in a dialog's own loop. That call asks
    // the edit window for its dialog code and, if Return is not claimed, turns it into the default
    // command.
    desktop_.SetMessageFilter([this](MSG* msg) { return IsDialogMessage(parent_, msg) != 0; });
    received_.clear();
    desktop_.Key(VK_RETURN);
    // The filter captures this fixture, so it is removed as soon as the key has been processed.
    desktop_.SetMessageFilter(nullptr);
    // With no default button named, the dialog manager's command for Return has the id IDOK, so
    // the parent's record shows whether the dialog took the key.
    const bool ok_sent = std::any_of(received_.begin(), received_.end(),
                                     [](const grid_tests::Received& r) { return r.id == IDOK; });
    // The two outcomes exclude each other: either IDOK arrives and the edit window reports and
    // stores nothing, or one notification comes from the edit window and IDOK does not.
    EXPECT_EQ(ok_sent, !GetParam().exit_key);
    EXPECT_EQ(CodesFrom(edit).size(), GetParam().exit_key ? 1u : 0u);
    EXPECT_EQ(SendMessage(edit, TEM_GETEXITKEY, 0, 0), GetParam().exit_key ? TEK_ENTER : 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, DialogReturnTest, testing::ValuesIn(kDialogReturnCases),
                         CaseName());

// -------------------------------------------------------------------------------------------
// The caret keys, with and without Shift, from the end of "abcd".

struct MoveStep {
    BYTE vk;
    bool shift;
};

struct MoveCase {
    const char* name;
    bool selected; // the whole text selected at the start
    std::vector<MoveStep> steps;
    int16_t caret;
    int16_t sel_start; // -1: no selection
    // Compared only when a selection is expected; with sel_start -1 the value is ignored.
    int16_t sel_end;
};

// The anchor stays while the caret moves: Shift+Left twice takes the caret from 4 to 2 with the
// anchor at 4, giving 2 to 4; Shift+Right then gives 3 to 4. Shift+Home and Shift+End lead back to
// the anchor, where the selection is still flagged although its range, 4 to 4, is empty. With the
// whole text selected the anchor is 0, so Shift+Left leaves 0 to 3.
const MoveCase kMoveCases[] = {
    {"Left", false, {{VK_LEFT, false}}, 3, -1, 0},
    {"ShiftLeftTwice", false, {{VK_LEFT, true}, {VK_LEFT, true}}, 2, 2, 4},
    {"ShiftLeftThenShiftRight",
     false,
     {{VK_LEFT, true}, {VK_LEFT, true}, {VK_RIGHT, true}},
     3,
     3,
     4},
    {"ShiftHome", false, {{VK_HOME, true}}, 0, 0, 4},
    {"ShiftHomeThenShiftEnd", false, {{VK_HOME, true}, {VK_END, true}}, 4, 4, 4},
    {"HomeThenShiftRight", false, {{VK_HOME, false}, {VK_RIGHT, true}}, 1, 0, 1},
    {"ShiftRightAtTheEndKeepsTheSelection", true, {{VK_RIGHT, true}}, 4, 0, 4},
    {"EndAtTheEndKeepsTheSelection", true, {{VK_END, false}}, 4, 0, 4},
    {"LeftDropsTheSelection", true, {{VK_LEFT, false}}, 3, -1, 0},
    {"ShiftLeftShrinksTheSelection", true, {{VK_LEFT, true}}, 3, 0, 3},
    {"LeftAtZeroDoesNothing", false, {{VK_HOME, false}, {VK_LEFT, false}}, 0, -1, 0},
};

class MoveTest : public EditKeysTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesTheCaretAndTheSelection)
{
    const MoveCase& c = GetParam();
    // Both starts have the caret at 4; the style only decides whether 0 to 4 is selected as well.
    const HWND edit = FocusedEdit("abcd", c.selected ? TES_SELECTONFOCUS : 0);
    for (const MoveStep& step : c.steps) {
        Press(step.vk, step.shift);
        // Checked after each step, since a later key could restore a state that was broken in
        // between.
        ExpectInvariants(Rec(edit));
    }
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(+rec.nCaret, c.caret);
    // Without a selection the flag is 0 and the start is -1; the end has no promised value and is
    // not compared.
    if (c.sel_start < 0) {
        EXPECT_EQ(+rec.fSelection, 0);
        EXPECT_EQ(+rec.nSelStart, -1);
    } else {
        EXPECT_EQ(+rec.fSelection, 1);
        EXPECT_EQ(+rec.nSelStart, c.sel_start);
        EXPECT_EQ(+rec.nSelEnd, c.sel_end);
    }
    EXPECT_EQ(Text(edit), "abcd");
    POINT caret{};
    GetCaretPos(&caret);
    // The record and the system caret must agree. For caret 3 the prefix is "abc", and the system
    // caret's client x has to be the boundary after it.
    EXPECT_EQ(caret.x, BoundaryX(edit, std::string_view("abcd", c.caret))) << "painted there";
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveTest, testing::ValuesIn(kMoveCases), CaseName());

TEST_F(EditKeysTest, AShiftSelectionStaysWithinATextShortenedSinceThePaint)
{
    // The anchor of a new selection is the caret of the last paint, which may lie past a text
    // that became shorter without a paint in between.
    const HWND edit = FocusedEdit("abcdef");
    // Confirms the setup: the last paint left 6, which will lie four characters past the end of
    // "ab".
    ASSERT_EQ(+Rec(edit).nPaintedCaret, 6);
    SetText(edit, "ab");
    desktop_.KeyDown(VK_SHIFT);
    // Sent straight to the window, so Left is handled within this call instead of waiting in the
    // message queue.
    SendMessage(edit, WM_KEYDOWN, VK_LEFT, 0);
    desktop_.KeyUp(VK_SHIFT);
    ExpectInvariants(Rec(edit));
    // The anchor is held to the new end, 2, and Left takes the caret to 1, so the selection is 1
    // to 2 and not 1 to 6.
    EXPECT_EQ(+Rec(edit).nSelStart, 1);
    EXPECT_EQ(+Rec(edit).nSelEnd, 2);
}

// -------------------------------------------------------------------------------------------
// The clipboard keys.

TEST_F(EditKeysTest, CtrlInsertCopiesTheSelection)
{
    // A text that differs from the edit's own, so a copy that did not happen cannot pass for one
    // that did.
    SetClipboard("old");
    const HWND edit = FocusedEdit("abcd", TES_SELECTONFOCUS);
    WithKey(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(Clipboard(), "abcd");
    EXPECT_EQ(Text(edit), "abcd");
    EXPECT_EQ(+Rec(edit).fSelection, 1);
}

TEST_F(EditKeysTest, CtrlInsertWithoutASelectionCopiesNothing)
{
    SetClipboard("old");
    FocusedEdit("abcd");
    WithKey(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(Clipboard(), "old");
}

TEST_F(EditKeysTest, ACopyKeepsTheClipboardsOtherFormats)
{
    SetClipboard("old");
    // The block's contents do not matter; CF_DIB is just a second format. Once SetClipboardData
    // has taken the handle the clipboard owns it, so the test does not free it.
    const HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 16);
    OpenClipboard(HWND{});
    SetClipboardData(CF_DIB, other);
    CloseClipboard();
    FocusedEdit("abcd", TES_SELECTONFOCUS);
    WithKey(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(Clipboard(), "abcd");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB)) << "the clipboard was not emptied";
}

TEST_F(EditKeysTest, ShiftInsertPastesAtTheCaret)
{
    SetClipboard("xy");
    const HWND edit = FocusedEdit("ab");
    received_.clear();
    WithKey(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), "abxy");
    EXPECT_EQ(Clipboard(), "xy");
    EXPECT_EQ(CodesFrom(edit), std::vector<WORD>{EN_CHANGE}) << "one change for the paste";
}

TEST_F(EditKeysTest, APasteTakesAtMost99Characters)
{
    // The clipboard offers 150 characters and the mask has room for 120, so neither explains a
    // result of 99: that limit is the paste's own.
    SetClipboard(std::string(150, 'x'));
    const HWND edit = CreateEdit();
    SetMask(edit, std::string(120, 'a'));
    SetFocus(edit);
    WithKey(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), std::string(99, 'x'));
    ExpectInvariants(Rec(edit));
}

TEST_F(EditKeysTest, APasteStaysInsideAClipboardBlockWithoutAZero)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
    // The three bytes fill the requested size and no terminator is written, so the end of the text
    // has to come from the block's size.
    std::memcpy(GlobalLock(block).Get(3), "pqr", 3);
    GlobalUnlock(block);
    OpenClipboard(HWND{});
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    const HWND edit = FocusedEdit();
    WithKey(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), "pqr");
}

TEST_F(EditKeysTest, APasteFindsNothingWhileAnotherWindowHasTheClipboardOpen)
{
    SetClipboard("xy");
    const HWND edit = FocusedEdit("ab");
    // One window at a time can have the clipboard open. While the parent holds it the edit window
    // cannot open it, and the paste must leave the text as it was.
    ASSERT_TRUE(OpenClipboard(parent_));
    WithKey(VK_SHIFT, VK_INSERT);
    CloseClipboard();
    EXPECT_EQ(Text(edit), "ab");
}

TEST_F(EditKeysTest, ShiftDeleteCutsTheSelection)
{
    SetClipboard("old");
    const HWND edit = FocusedEdit("abcd", TES_SELECTONFOCUS);
    WithKey(VK_SHIFT, VK_DELETE);
    EXPECT_EQ(Clipboard(), "abcd");
    EXPECT_EQ(Text(edit), "");
}

TEST_F(EditKeysTest, DeleteAfterTypingACapitalDoesNotCut)
{
    // Shift was pressed for the capital and released: GetAsyncKeyState still reports it as
    // pressed since the last query, but it is not down, so Delete only deletes.
    SetClipboard("old");
    const HWND edit = FocusedEdit();
    desktop_.Type("aB");
    // A selection made with the mouse, which asks nothing of the Shift key.
    desktop_.Drag(At(edit, BoundaryX(edit, "")), At(edit, BoundaryX(edit, "aB")));
    // Without a selection, Delete at the end of the text would change nothing and the test would
    // say nothing about cutting.
    ASSERT_EQ(+Rec(edit).fSelection, 1);
    desktop_.Key(VK_DELETE);
    EXPECT_EQ(Text(edit), "");
    EXPECT_EQ(Clipboard(), "old");
}

TEST_F(EditKeysTest, TypingOrPastingOverASelectionReplacesItAndKeepsTheClipboard)
{
    SetClipboard("xy");
    const HWND edit = FocusedEdit("abcd", TES_SELECTONFOCUS);
    desktop_.Type("z");
    EXPECT_EQ(Text(edit), "z");
    EXPECT_EQ(Clipboard(), "xy");
    // The second half selects "z" with the keys, from 0 to 1, and pastes over it. If replacing a
    // selection cut it, the clipboard would hold "z" instead of "xy".
    desktop_.Key(VK_HOME);
    WithKey(VK_SHIFT, VK_END);
    WithKey(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), "xy");
    EXPECT_EQ(Clipboard(), "xy");
}

// -------------------------------------------------------------------------------------------
// EN_CHANGE: after every WM_CHAR that changed the text, and after no other.

struct ChangeCase {
    const char* name;
    const char* mask;
    const char* text;
    std::vector<BYTE> keys; // pressed first
    const char* typed;      // then typed
    const char* expected;
    std::size_t changes;
};

// Text can change though the typed character is refused: x after "12" under nn/nn still adds the
// slash, so "12/" counts one change. Home, Right and Delete on "12/34" blank the 2 and keep the
// slash in place, giving "1 /34"; a second Delete finds the blank already there and adds no
// change.
const ChangeCase kChangeCases[] = {
    {"EachTypedCharacter", "aaaaaaaaaa", "", {}, "abc", "abc", 3},
    {"ARefusedCharacter", "nnnn", "12", {}, "x", "12", 0},
    {"AFullText", "nn", "12", {}, "3", "12", 0},
    {"ReturnTabAndEscape", "aaaaaaaaaa", "ab", {}, "\r\t\x1b", "ab", 0},
    {"DeleteAtTheEnd", "aaaaaaaaaa", "ab", {VK_DELETE}, "", "ab", 0},
    {"DeleteAtTheStart", "aaaaaaaaaa", "ab", {VK_HOME, VK_DELETE}, "", "b", 1},
    {"BackspaceAtTheEnd", "aaaaaaaaaa", "ab", {}, "\b", "a", 1},
    {"BackspaceAtTheStart", "aaaaaaaaaa", "ab", {VK_HOME}, "\b", "ab", 0},
    {"ASlashFilledInBeforeARefusal", "nn/nn", "12", {}, "x", "12/", 1},
    {"DeleteAtTheEndBeforeASlash", "nn/nn/nnnn", "31/12", {VK_DELETE}, "", "31/12", 0},
    {"BlankingTheFieldsLastPosition",
     "nn/nn",
     "12/34",
     {VK_HOME, VK_RIGHT, VK_DELETE},
     "",
     "1 /34",
     1},
    {"DeletingABlankAgain",
     "nn/nn",
     "12/34",
     {VK_HOME, VK_RIGHT, VK_DELETE, VK_DELETE},
     "",
     "1 /34",
     1},
};

class ChangeTest : public EditKeysTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTest, IsReportedForChangedTextOnly)
{
    const ChangeCase& c = GetParam();
    const HWND edit = CreateEdit();
    SetMask(edit, c.mask);
    SetText(edit, c.text);
    SetFocus(edit);
    // Drops what setting the text and the focus reported, so the count below covers the case's
    // keys and characters alone.
    received_.clear();
    for (const BYTE vk : c.keys)
        desktop_.Key(vk);
    desktop_.Type(c.typed);
    EXPECT_EQ(Text(edit), c.expected);
    const std::vector<WORD> codes = CodesFrom(edit);
    // Counts EN_CHANGE among the codes, so a notification of another kind does not disturb the
    // result.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), c.changes);
    ExpectInvariants(Rec(edit));
}

INSTANTIATE_TEST_SUITE_P(Keys, ChangeTest, testing::ValuesIn(kChangeCases), CaseName());

} // namespace
} // namespace edit_tests
