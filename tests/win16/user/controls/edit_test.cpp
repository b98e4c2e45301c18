// The "Edit" class: notifications, typing and the editing keys, selection, the mouse, limits,
// the clipboard and drawing.
#include "win16/user/controls/controls_fixture.h"

#include "win16/kernel.h"
#include "win16/module.h"

#include <cstring>

namespace controls_test {
namespace {

// Fixture for the tests below, which drive an edit through simulated keys and mouse or through
// messages, then read back its text, its selection and the notifications its parent got. Focused()
// gives the usual starting point. XAfter() turns a character boundary into a client x, so that
// clicks, caret positions and pixel probes follow the font and not fixed numbers.
class EditTest : public ControlsTest {
protected:
    // An edit with text, focused, with the caret at the end.
    HWND Focused(const char* text, DWORD style = WS_BORDER | ES_AUTOHSCROLL)
    {
        // Id 7 is the one the tests expect in Note(7, edit, ...), so a change here must be made
        // there as well.
        const HWND edit = Edit(7, style, text);
        SetFocus(edit);
        // Both ends lie far past the text and are clamped to its length, so "abc" gets the empty
        // selection 3..3. The low word is the start, the high word the end. This must follow
        // SetFocus so that whatever taking the focus does to the selection is overridden.
        SendMessage(edit, EM_SETSEL, 0, MAKELONG(0x7FFF, 0x7FFF));
        desktop_.Pump();
        return edit;
    }

    static std::string Clipboard() { return harness::ClipboardText().value_or("<none>"); }
    static void SetClipboard(const char* text) { harness::SetClipboardText(text); }

    // The x of a text boundary in an edit of the fixture's style, from the system font.
    int16_t XAfter(HWND edit, const char* prefix)
    {
        // Nothing is selected into the DC, so the measure holds for an edit that has not been
        // given a font by WM_SETFONT. The result also assumes the text is not scrolled: a boundary
        // in a scrolled edit lies further left.
        const HDC hdc = GetDC(edit);
        const int16_t width = LOWORD(GetTextExtent(hdc, prefix, lstrlen(prefix)));
        ReleaseDC(edit, hdc);
        return static_cast<int16_t>(1 + width); // the one-pixel margin
    }
};

TEST_F(EditTest, ReportsFocusEachTypedCharacterAndTheLossOfFocusAndReturnsItsText)
{
    // Neither edit has the focus yet, so the first click must produce EN_SETFOCUS. The spy starts
    // after both are created, which keeps anything sent during creation out of the list.
    const HWND edit = Edit(7);
    const HWND other = Edit(8, WS_BORDER, "", 10, 50);
    harness::CommandSpy spy(parent_);
    desktop_.Click(Centre(edit));
    desktop_.Type("abc");
    desktop_.Click(Centre(other));
    const std::vector<Notification> notes = spy.Notifications();
    ASSERT_GE(notes.size(), 8u);
    // Each of the three characters gives an EN_UPDATE and then an EN_CHANGE, between the gain and
    // the loss of focus: 1 + 3 * 2 + 1 = 8. Later entries are left out of the comparison because
    // the second edit reports to the same parent.
    EXPECT_THAT(std::vector<Notification>(notes.begin(), notes.begin() + 8),
                ElementsAre(Note(7, edit, EN_SETFOCUS), Note(7, edit, EN_UPDATE),
                            Note(7, edit, EN_CHANGE), Note(7, edit, EN_UPDATE),
                            Note(7, edit, EN_CHANGE), Note(7, edit, EN_UPDATE),
                            Note(7, edit, EN_CHANGE), Note(7, edit, EN_KILLFOCUS)));
    EXPECT_EQ(Text(edit), "abc");
    EXPECT_EQ(GetWindowTextLength(edit), 3);
    // Three bytes hold two characters and the closing zero, so "abc" is cut to "ab" and the answer
    // counts the characters without the zero.
    char two[3];
    EXPECT_EQ(GetWindowText(edit, two, sizeof two), 2);
    EXPECT_STREQ(two, "ab");
}

TEST_F(EditTest, MovingTheCaretSendsNoChange)
{
    // Home puts the caret at 0, Right at 1, and Shift+End extends from there to 3, so the final
    // 1..3 proves that the keys did arrive and the empty list is not due to lost input.
    const HWND edit = Focused("abc");
    harness::CommandSpy spy(parent_);
    desktop_.Key(VK_HOME);
    desktop_.Key(VK_RIGHT);
    TypeWith(VK_SHIFT, VK_END);
    EXPECT_TRUE(spy.Notifications().empty());
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{1}, WORD{3}));
}

// Keys from a text with the caret at its end, and what they leave.
struct KeyCase {
    const char* name;
    const char* text;
    std::vector<std::pair<BYTE, BYTE>> keys; // (modifier or 0, key); a key of 0 types `typed`
    // A pair {0, 0} in keys types this whole string, so a case may type in the middle of its key
    // presses. It is empty where no such pair occurs.
    const char* typed;
    const char* result;
    // The selection in ascending order, whichever end the caret is on; equal values mean a bare
    // caret.
    WORD sel_start, sel_end;
};

// Every case starts with the caret behind the last character, hence the leading Home in those that
// work from the front. With "hello", two Shift+Left move the caret from 5 to 3 while the anchor
// stays at 5, giving 3..5. The word cases type "_" to mark where the caret landed: Ctrl+Left from
// 13 in "one two three" stops at 8, and the inserted mark moves the caret on to 9.
const KeyCase kKeyCases[] = {
    {"backspace_at_end", "hello", {{0, VK_BACK}}, "", "hell", 4, 4},
    {"delete_at_start", "hello", {{0, VK_HOME}, {0, VK_DELETE}}, "", "ello", 0, 0},
    {"insert_in_middle",
     "hello",
     {{0, VK_HOME}, {0, VK_RIGHT}, {0, VK_RIGHT}, {0, 0}},
     "X",
     "heXllo",
     3,
     3},
    {"delete_at_end_does_nothing", "ab", {{0, VK_DELETE}}, "", "ab", 2, 2},
    {"backspace_at_start_does_nothing", "ab", {{0, VK_HOME}, {0, VK_BACK}}, "", "ab", 0, 0},
    {"left_stops_at_start", "ab", {{0, VK_LEFT}, {0, VK_LEFT}, {0, VK_LEFT}}, "", "ab", 0, 0},
    {"right_stops_at_end", "ab", {{0, VK_RIGHT}}, "", "ab", 2, 2},
    {"shift_left_selects", "hello", {{VK_SHIFT, VK_LEFT}, {VK_SHIFT, VK_LEFT}}, "", "hello", 3, 5},
    {"typing_replaces_the_selection",
     "hello",
     {{VK_SHIFT, VK_LEFT}, {VK_SHIFT, VK_LEFT}, {0, 0}},
     "Y",
     "helY",
     4,
     4},
    {"shift_home_then_delete", "hello", {{VK_SHIFT, VK_HOME}, {0, VK_DELETE}}, "", "", 0, 0},
    {"backspace_removes_the_selection", "hello", {{VK_SHIFT, VK_HOME}, {0, VK_BACK}}, "", "", 0, 0},
    {"left_collapses_a_selection_to_its_start",
     "hello",
     {{VK_SHIFT, VK_HOME}, {0, VK_LEFT}},
     "",
     "hello",
     0,
     0},
    {"right_collapses_a_selection_to_its_end",
     "hello",
     {{0, VK_HOME}, {VK_SHIFT, VK_RIGHT}, {VK_SHIFT, VK_RIGHT}, {0, VK_RIGHT}},
     "",
     "hello",
     2,
     2},
    {"shift_right_shrinks_a_selection_made_leftwards",
     "hello",
     {{VK_SHIFT, VK_HOME}, {VK_SHIFT, VK_RIGHT}},
     "",
     "hello",
     1,
     5},
    {"ctrl_left_goes_to_the_word_start",
     "one two three",
     {{VK_CONTROL, VK_LEFT}, {0, 0}},
     "_",
     "one two _three",
     9,
     9},
    {"ctrl_right_goes_to_the_next_word",
     "one two three",
     {{0, VK_HOME}, {VK_CONTROL, VK_RIGHT}, {0, 0}},
     "_",
     "one _two three",
     5,
     5},
};

// Runs the single test body below once for each row of kKeyCases, with a fresh fixture each time.
class EditKeys : public EditTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(EditKeys, LeaveTheTextAndSelectionExpected)
{
    const KeyCase& c = GetParam();
    const HWND edit = Focused(c.text);
    for (const auto& [modifier, vk] : c.keys) {
        // The zero key must be tested first: it means typing, and its modifier is zero too, so it
        // would otherwise be sent as a key press with code 0.
        if (vk == 0)
            desktop_.Type(c.typed);
        else if (modifier)
            TypeWith(modifier, vk);
        else
            desktop_.Key(vk);
    }
    EXPECT_EQ(Text(edit), c.result);
    EXPECT_EQ(Selection(edit), std::make_pair(c.sel_start, c.sel_end));
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Cases, EditKeys, testing::ValuesIn(kKeyCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditTest, SetSelAndGetSelClampToTheText)
{
    const HWND edit = Focused("abcdef");
    struct {
        WORD start, end;
        WORD got_start, got_end;
    } cases[] = {{1, 3, 1, 3}, {4, 2, 2, 4}, {0, 0x7FFF, 0, 6}, {0, 0xFFFF, 0, 6}, {9, 9, 6, 6}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SendMessage(edit, EM_SETSEL, 0, MAKELONG(c.start, c.end)));
        EXPECT_EQ(Selection(edit), std::make_pair(c.got_start, c.got_end))
            << c.start << ".." << c.end;
    }
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(1, 4));
    // A start of 0xFFFF is -1 as a signed word: the range is not set, and the selection 1..4
    // collapses to its caret end at 4. The preceding message is needed so that there is a
    // selection to drop.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0xFFFF, 0));
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{4}, WORD{4})) << "-1 drops the selection";
}

TEST_F(EditTest, TheCaretIsTheMovingEndOfASelection)
{
    const HWND edit = Focused("abcdef");
    // The start given is the anchor and the end is the caret, even when they run backwards. The
    // caret is at 2 and Shift+Right takes it to 3, leaving 3..5. Had the edit sorted the two and
    // put the caret at 5, the result would be 2..6.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(5, 2));
    TypeWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{3}, WORD{5}));
}

TEST_F(EditTest, SetTextReportsAChangeAndStartsAfresh)
{
    const HWND edit = Focused("old text");
    harness::CommandSpy spy(parent_);
    SetWindowText(edit, "new");
    EXPECT_THAT(spy.Notifications(),
                ElementsAre(Note(7, edit, EN_UPDATE), Note(7, edit, EN_CHANGE)));
    EXPECT_EQ(Text(edit), "new");
    // The caret was at 8 in the old text; it goes to 0 and is not merely clamped to the new length
    // 3. The typed x confirms this by landing in front, as "xnew".
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{0}, WORD{0}));
    // Text set by the program does not count as modified by the user, although the parent is told
    // of the change. Typing one character raises the flag.
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    desktop_.Type("x");
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(Text(edit), "xnew");
}

TEST_F(EditTest, TheLimitStopsTypingWithMaxText)
{
    const HWND edit = Focused("");
    // The limit travels in wParam. Of the four characters typed, three fit and one is refused,
    // which accounts for the three EN_CHANGE and the single EN_MAXTEXT below.
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    harness::CommandSpy spy(parent_);
    desktop_.Type("abcd");
    EXPECT_EQ(Text(edit), "abc");
    const std::vector<Notification> notes = spy.Notifications();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), Note(7, edit, EN_MAXTEXT)), 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), Note(7, edit, EN_CHANGE)), 3);
    // Shift+Left selects the "c" of the full text. Replacing it keeps the length at 3, so the
    // limit must be compared with the length after the selection is taken out.
    TypeWith(VK_SHIFT, VK_LEFT);
    desktop_.Type("Z");
    EXPECT_EQ(Text(edit), "abZ") << "a selection makes room";
}

// A paste takes what fits in the room the limit leaves (the selection counts as room) and
// tells the parent with EN_MAXTEXT when it had to leave some out.
struct PasteCase {
    const char* name;
    const char* text;
    WORD sel_start, sel_end;
    // The greatest text length in characters, sent as the wParam of EM_LIMITTEXT.
    WPARAM limit;
    const char* pasted;
    const char* result;
    bool max_text;
};

const PasteCase kPasteCases[] = {
    {"FillsTheRoomExactly", "abc", 3, 3, 6, "def", "abcdef", false},
    {"OneCharacterTooMany", "abc", 3, 3, 6, "defg", "abcdef", true},
    {"CutInTheMiddle", "abcd", 2, 2, 6, "XYZ", "abXYcd", true},
    {"NoRoomLeft", "abcdef", 6, 6, 6, "x", "abcdef", true},
    {"TheSelectionMakesRoom", "abcdef", 1, 5, 6, "WXYZ", "aWXYZf", false},
    {"TheSelectionMakesTooLittle", "abcdef", 1, 3, 6, "WXYZ", "aWXdef", true},
};

class EditPasteTest : public EditTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(EditPasteTest, TakesWhatFitsAndSaysWhenSomeIsLeftOut)
{
    const PasteCase& c = GetParam();
    const HWND edit = Focused(c.text);
    SendMessage(edit, EM_LIMITTEXT, c.limit, 0);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(c.sel_start, c.sel_end));
    SetClipboard(c.pasted);
    // The spy is made last, just before the paste, so that the setup messages cannot add to the
    // counts.
    harness::CommandSpy spy(parent_);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), c.result);
    const std::vector<Notification> notes = spy.Notifications();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), Note(7, edit, EN_MAXTEXT)),
              c.max_text ? 1 : 0);
    // A paste that alters the text reports one EN_CHANGE however many characters it brings. In
    // NoRoomLeft nothing is inserted, so only EN_MAXTEXT is expected.
    const bool changed = std::string(c.result) != c.text;
    EXPECT_EQ(std::count(notes.begin(), notes.end(), Note(7, edit, EN_CHANGE)), changed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditPasteTest, testing::ValuesIn(kPasteCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditTest, WithoutAutoScrollTypingStopsAtTheRightEdge)
{
    // The style is given explicitly because Focused() would otherwise add ES_AUTOHSCROLL, and with
    // it the text could grow past the edge.
    const HWND edit = Focused("", WS_BORDER);
    MoveWindow(edit, 10, 10, 40, 24, TRUE);
    harness::CommandSpy spy(parent_);
    desktop_.Type("wwwwwwwwwwww");
    const std::string text = Text(edit);
    // The exact count depends on the font, so the test asks for some characters but not all
    // twelve. The bound of 40 below is the outer width of the window, border included.
    EXPECT_LT(text.size(), 12u);
    EXPECT_GT(text.size(), 0u);
    EXPECT_LE(XAfter(edit, text.c_str()), 40);
    const std::vector<Notification> notes = spy.Notifications();
    EXPECT_GT(std::count(notes.begin(), notes.end(), Note(7, edit, EN_MAXTEXT)), 0);
}

TEST_F(EditTest, WithAutoScrollTheTextScrollsToKeepTheCaretInSight)
{
    const HWND edit = Focused("");
    // At 40 pixels the window is too narrow for the sixteen characters typed next, which forces
    // the edit to scroll.
    MoveWindow(edit, 10, 10, 40, 24, TRUE);
    desktop_.Type("abcdefghijklmnop");
    EXPECT_EQ(Text(edit), "abcdefghijklmnop");
    POINT caret{};
    GetCaretPos(&caret);
    RECT client;
    GetClientRect(edit, &client);
    EXPECT_LT(caret.x, client.right);
    EXPECT_GT(caret.x, 0);
    desktop_.Key(VK_HOME);
    GetCaretPos(&caret);
    // An x of 1 is the left margin, the same value XAfter() gives for an empty prefix. It shows
    // that the text scrolled back and not just that the caret moved.
    EXPECT_EQ(caret.x, 1) << "back at the start, the start is shown";
}

TEST_F(EditTest, AClickPutsTheCaretAtTheNearestBoundary)
{
    const HWND edit = Edit(7, WS_BORDER, "hello");
    RECT client;
    GetClientRect(edit, &client);
    const auto y = static_cast<int16_t>(client.bottom / 2);
    // One pixel right of the boundary is still closer to 2 than to 3, so the caret must go to 2.
    // The edit is not focused beforehand: the same click has to bring the focus too.
    desktop_.Click(At(edit, static_cast<int16_t>(XAfter(edit, "he") + 1), y));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{2}, WORD{2}));
    desktop_.Type("-");
    EXPECT_EQ(Text(edit), "he-llo");
    desktop_.Click(At(edit, 140, y));
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{6}, WORD{6})) << "right of the text: its end";
}

TEST_F(EditTest, ShiftClickAndDraggingSelect)
{
    const HWND edit = Edit(7, WS_BORDER, "hello world");
    RECT client;
    GetClientRect(edit, &client);
    const auto y = static_cast<int16_t>(client.bottom / 2);
    // Pressing at boundary 1 sets the anchor and the caret follows the mouse to boundary 4, which
    // selects "ell".
    desktop_.Drag(At(edit, XAfter(edit, "h"), y), At(edit, XAfter(edit, "hell"), y));
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{1}, WORD{4}));
    EXPECT_EQ(GetCapture(), HWND{}) << "the release ends the capture";

    // The plain click drops the dragged selection and sets the anchor at 5. With Shift held the
    // next click moves just the caret, to 2, so the range is 2..5. Shift has to be down before
    // that click and is released afterwards so that it does not stay pressed.
    desktop_.Click(At(edit, XAfter(edit, "hello"), y));
    desktop_.KeyDown(VK_SHIFT);
    desktop_.Click(At(edit, XAfter(edit, "he"), y));
    desktop_.KeyUp(VK_SHIFT);
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{2}, WORD{5}));
}

TEST_F(EditTest, ADoubleClickSelectsTheWord)
{
    const HWND edit = Edit(7, WS_BORDER, "one two three");
    RECT client;
    GetClientRect(edit, &client);
    // The point lies between "w" and "o", inside the word that spans 4..7. The space at 7 is not
    // part of the selection.
    desktop_.DoubleClick(At(edit, XAfter(edit, "one tw"), static_cast<int16_t>(client.bottom / 2)));
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{4}, WORD{7}));
}

TEST_F(EditTest, CutCopyAndPasteGoThroughTheClipboard)
{
    const HWND edit = Focused("hello world");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 5));
    TypeWith(VK_CONTROL, 'C');
    EXPECT_EQ(Clipboard(), "hello");
    EXPECT_EQ(Text(edit), "hello world");

    // The range 5..11 takes the space along with the word. That leading space makes the joins
    // visible in the pastes that follow.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(5, 11));
    TypeWith(VK_CONTROL, 'X');
    EXPECT_EQ(Clipboard(), " world");
    EXPECT_EQ(Text(edit), "hello");

    desktop_.Key(VK_HOME);
    TypeWith(VK_CONTROL, 'V');
    EXPECT_EQ(Text(edit), " worldhello");
    // The caret stands at 6, behind the text just pasted, so the second paste goes between "
    // world" and "hello". It also shows that pasting leaves the clipboard as it was.
    TypeWith(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), " world worldhello");

    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 1));
    TypeWith(VK_CONTROL, VK_INSERT);
    EXPECT_EQ(Clipboard(), " ");
    TypeWith(VK_SHIFT, VK_DELETE);
    EXPECT_EQ(Text(edit), "world worldhello");
    EXPECT_EQ(Clipboard(), " ");
}

TEST_F(EditTest, PastingTakesTheFirstLineOnly)
{
    const HWND edit = Focused("");
    // A single-line edit has no place for a line break, so the paste ends before the "\r" and
    // "second" is dropped.
    SetClipboard("first\r\nsecond");
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), "first");
}

TEST_F(EditTest, ClipboardMessagesWorkAsTheKeysDo)
{
    const HWND edit = Focused("abc");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 2));
    SendMessage(edit, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard(), "ab");
    // WM_CLEAR deletes the selection without touching the clipboard: the paste that follows still
    // brings back the "ab" copied before, at the caret left at 0.
    SendMessage(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(Text(edit), "c");
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), "abc");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 3));
    SendMessage(edit, WM_CUT, 0, 0);
    EXPECT_EQ(Text(edit), "ab");
    EXPECT_EQ(Clipboard(), "c");
}

TEST_F(EditTest, APasswordShowsStarsAndIsNeverCopied)
{
    const HWND edit = Focused("", WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD);
    // A known text is put on the clipboard first, so that a refused copy can be recognised by
    // finding it unchanged.
    SetClipboard("before");
    desktop_.Type("secret");
    EXPECT_EQ(Text(edit), "secret");
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), '*');
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 6));
    SendMessage(edit, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard(), "before");
    POINT caret{};
    GetCaretPos(&caret);
    // The x is measured from six stars and not from "secret", whose characters have other widths.
    // The text itself stays readable through Text().
    EXPECT_EQ(caret.x, XAfter(edit, "******")) << "the caret follows the stars";
}

TEST_F(EditTest, ReadOnlyRefusesEditingButNotCopying)
{
    const HWND edit = Focused("fixed", WS_BORDER | ES_READONLY);
    desktop_.Type("x");
    desktop_.Key(VK_BACK);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), "fixed");
    // Selecting and copying still work while the edit is read-only. The selection 0..3 is kept
    // when the style is lifted, so the typed y replaces "fix" and leaves "yed".
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 3));
    SendMessage(edit, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard(), "fix");
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    desktop_.Type("y");
    EXPECT_EQ(Text(edit), "yed");
}

TEST_F(EditTest, CaseStylesConvertWhatIsTyped)
{
    const HWND upper = Focused("", WS_BORDER | ES_UPPERCASE);
    // The space and the digit have no case and must come through as typed.
    desktop_.Type("Mixed 1");
    EXPECT_EQ(Text(upper), "MIXED 1");
    const HWND lower = Edit(9, WS_BORDER | ES_LOWERCASE);
    SetFocus(lower);
    desktop_.Type("Mixed");
    EXPECT_EQ(Text(lower), "mixed");
}

TEST_F(EditTest, ReplaceSelInsertsAtTheCaret)
{
    const HWND edit = Focused("ad");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(1, 1));
    // The message carries a 16-bit far address in lParam, so the string is placed in a buffer
    // belonging to app_; three bytes hold "bc" and its zero.
    const LPSTR bc = win16::InstanceBuffer<char>(app_, "bc", 3);
    lstrcpy(bc, "bc");
    SendMessage(edit, EM_REPLACESEL, 0, AsLong(bc.Address()));
    EXPECT_EQ(Text(edit), "abcd");
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{3}, WORD{3}));
}

TEST_F(EditTest, LineMessagesDescribeTheOneLine)
{
    const HWND edit = Edit(7, WS_BORDER, "12345");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 5);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 0, 0), 0);
    const LPSTR buffer = win16::InstanceBuffer<char>(app_, "line", 8);
    // The first word of the buffer tells EM_GETLINE how many characters it may write. The answer
    // then overwrites that word, and the filling shows which bytes were left alone: three
    // characters and five "#".
    std::memset(buffer.Get(8), '#', 8);
    *win16::FarPtr<WORD>(buffer.Address()) = 3;
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 0, AsLong(buffer.Address())), 3);
    EXPECT_EQ(std::string(buffer.Get(8), 8), "123#####") << "no zero is added";
}

TEST_F(EditTest, AnswersTheDialogManagerAndLeavesOtherUserMessagesAlone)
{
    const HWND edit = Edit(7, WS_BORDER, "text");
    // The answer asks the dialog manager to leave characters and arrow keys to the edit and to
    // select its text when the focus moves there by Tab.
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0),
              DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    EXPECT_EQ(SendMessage(edit, WM_USER + 100, 1, 1), 0);
    EXPECT_EQ(SendMessage(edit, WM_USER + 103, 1, 0x12345678), 0);
    EXPECT_EQ(Text(edit), "text");
}

TEST_F(EditTest, TheCaretLivesWhileTheEditHasTheFocus)
{
    const HWND edit = Edit(7, WS_BORDER, "ab");
    const HWND other = Button(9);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 2));
    desktop_.Pump();
    const int16_t x = XAfter(edit, "ab");
    const COLORREF text_colour = GetSysColor(COLOR_WINDOWTEXT);
    // The probe is at the caret's boundary, to the right of "ab", where no letter is drawn. The
    // comparison holds because the text colour is the inverse of the white background.
    EXPECT_EQ(Pixel(edit, x, 12), text_colour) << "the caret inverts the white background";
    SetFocus(other);
    desktop_.Pump();
    EXPECT_EQ(Pixel(edit, x, 12), GetSysColor(COLOR_WINDOW)) << "no caret without the focus";
}

// The caret goes before EN_KILLFOCUS: the parent's handler sees the screen without it, and a
// caret the handler makes for another window is not destroyed by the edit afterwards.
TEST_F(EditTest, TheCaretIsAlreadyGoneInEnKillFocus)
{
    const HWND edit = Edit(7, WS_BORDER, "ab");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 2));
    desktop_.Pump();
    const int16_t x = XAfter(edit, "ab");
    ASSERT_EQ(Pixel(edit, x, 12), GetSysColor(COLOR_WINDOWTEXT)) << "the caret shows";
    std::optional<COLORREF> under_caret;
    parent_class_.SetHandler(
        [&](HWND hwnd, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg == WM_COMMAND && HIWORD(AsDword(lParam)) == EN_KILLFOCUS) {
                // The colour is taken inside the notification, while the change of focus is still
                // under way; a later look could not tell whether the caret went before or after
                // it.
                under_caret = Pixel(edit, x, 12);
                CreateCaret(hwnd, HBITMAP{}, 3, 7);
                SetCaretPos(200, 100);
                ShowCaret(hwnd);
            }
            return std::nullopt;
        });
    SetFocus(parent_);
    ASSERT_TRUE(under_caret.has_value());
    EXPECT_EQ(*under_caret, GetSysColor(COLOR_WINDOW));
    // The caret made in the handler is 3 by 7 at (200, 100), so (201, 103) is its centre. Had the
    // edit destroyed the caret after notifying, this one would be gone.
    EXPECT_EQ(Pixel(parent_, 201, 103), RGB(0, 0, 0)) << "the parent's own caret shows";
    DestroyCaret();
}

TEST_F(EditTest, DrawsTheTextAndTheSelectionInTheSystemColours)
{
    const HWND edit = Focused("MMMM");
    const HWND other = Button(9);
    EXPECT_GT(CountColour(edit, GetSysColor(COLOR_WINDOWTEXT)), 20);
    EXPECT_EQ(CountColour(edit, GetSysColor(COLOR_HIGHLIGHT)), 0);
    // The text is focused with a bare caret until here, hence the count of zero above. Selecting
    // all four letters turns their background into the highlight colour.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 4));
    const int highlighted = CountColour(edit, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(highlighted, 100);
    SetFocus(other);
    desktop_.Pump();
    EXPECT_EQ(CountColour(edit, GetSysColor(COLOR_HIGHLIGHT)), 0) << "hidden without the focus";

    // The second edit is not given the focus, yet ES_NOHIDESEL keeps its selection drawn. Text and
    // font are the same, so the number of highlighted pixels must match the first.
    const HWND keeps = Edit(8, WS_BORDER | ES_NOHIDESEL, "MMMM", 10, 100);
    SendMessage(keeps, EM_SETSEL, 0, MAKELONG(0, 4));
    EXPECT_EQ(CountColour(keeps, GetSysColor(COLOR_HIGHLIGHT)), highlighted);
}

TEST_F(EditTest, TheParentChoosesTheColoursThroughCtlColor)
{
    const COLORREF yellow = RGB(255, 255, 0);
    const HBRUSH brush = CreateSolidBrush(yellow);
    // The handler is in place before the edit is created, so its first painting already asks for
    // the colours. WM_CTLCOLOR brings the DC in wParam and the kind of control in the high word of
    // lParam. The brush returned fills the background, while SetBkColor colours the cells behind
    // the letters.
    parent_class_.SetHandler(
        [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg != WM_CTLCOLOR || HIWORD(AsDword(lParam)) != CTLCOLOR_EDIT)
                return std::nullopt;
            SetBkColor(WordToHandle<HDC>(wParam), yellow);
            return HandleToWord(brush);
        });
    const HWND edit = Edit(7, WS_BORDER, "text");
    // This point is right of the text, so it shows the brush and not the text's background colour.
    EXPECT_EQ(Pixel(edit, 140, 2), yellow);
    // The edit paints with the brush and the handler hands it out, so both go before the brush is
    // deleted.
    DestroyWindow(edit);
    parent_class_.SetHandler(nullptr);
    DeleteObject(brush);
}

TEST_F(EditTest, AParentThatDestroysTheEditOnAChangeIsSurvived)
{
    // Captured by reference, because the handler is installed before the window exists and needs
    // the handle assigned later.
    HWND edit{};
    parent_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_COMMAND && HIWORD(AsDword(lParam)) == EN_UPDATE)
            DestroyWindow(edit);
        return std::nullopt;
    });
    edit = Focused("");
    // The window dies inside the EN_UPDATE of the "a", with the edit's own code still on the
    // stack. It must not use its state after the notification returns, and the "b" finds no edit
    // to go to.
    desktop_.Type("ab");
    EXPECT_FALSE(IsWindow(edit));
}

TEST_F(EditTest, FontsComeAndGoWithSetFont)
{
    const HWND edit = Edit(7, WS_BORDER, "abc");
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), 0) << "the system font";
    const HFONT font =
        CreateFont(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    SendMessage(edit, WM_SETFONT, HandleToWord(font), TRUE);
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), HandleToWord(font));
    DestroyWindow(edit);
    // The edit uses the font without owning it, so the caller deletes it, and only after the
    // window is gone.
    DeleteObject(font);
}

TEST_F(EditTest, ScribbledExtraBytesAreBroughtBackWithinTheText)
{
    const HWND edit = Focused("abc");
    // The edit keeps these values in its window words, where a program can overwrite them.
    // Painting and key handling must therefore bring them within the text before using them as
    // indexes, here within 0..3.
    SetWindowWord(edit, 0, 30000);  // the anchor
    SetWindowWord(edit, 2, 0x8000); // the caret
    SetWindowWord(edit, 4, 12345);  // the first character shown
    SetWindowWord(edit, 6, 0xFFFF); // the limit
    InvalidateRect(edit, nullptr, TRUE);
    desktop_.Pump();
    desktop_.Key(VK_END);
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{3}, WORD{3}));
    // A usable limit is put back so that typing can be tested: with 10, a fourth character fits.
    SetWindowWord(edit, 6, 10);
    desktop_.Type("d");
    EXPECT_EQ(Text(edit), "abcd");
}

TEST_F(EditTest, AVeryLongTextIsCutToTheLargestLimit)
{
    const HWND edit = Focused("");
    SetWindowText(edit, std::string(40000, 'x').c_str());
    // 0x7FFE is 32766, so 7234 of the 40000 characters are dropped.
    EXPECT_EQ(GetWindowTextLength(edit), 0x7FFE);
    // Setting the text leaves the caret at 0, where Backspace would delete nothing; End takes it
    // behind the last character.
    desktop_.Key(VK_END);
    desktop_.Key(VK_BACK);
    EXPECT_EQ(GetWindowTextLength(edit), 0x7FFD);
}

TEST_F(EditTest, MakesNoLeaks)
{
    // Counted before the edit exists and again once it is destroyed and the queue is drained. The
    // edit goes while it has the focus, a caret and a selection, so all that belongs to those must
    // be released with it.
    const harness::Resources before = harness::Resources::Now();
    const HWND edit = Focused("some text");
    desktop_.Type("more");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 3));
    DestroyWindow(edit);
    desktop_.Pump();
    EXPECT_EQ(harness::Resources::Now(), before);
}

} // namespace
} // namespace controls_test
