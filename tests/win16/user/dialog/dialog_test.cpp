// IsDialogMessage: Tab and Shift+Tab, WM_GETDLGCODE, the arrows in a group, Return and
// Escape, mnemonics, and what it does with other messages.
#include "win16/user/controls/controls_fixture.h"

namespace controls_test {
namespace {

// Runs the keyboard through IsDialogMessage as an application's dialog loop would. The filter set
// in SetUp offers each retrieved message to IsDialogMessage for parent_, and a true answer means
// the message is dealt with. Tests then type on the desktop and look at the focus, the text and
// the notifications. Custom controls answer WM_GETDLGCODE with custom_code_, which is read at the
// time of asking, so a test can set it before or after it creates them.
class DialogTest : public ControlsTest {
protected:
    // A control whose WM_GETDLGCODE answer the test sets, recording what it was asked.
    harness::WindowClass custom_class_{app_, "Custom", 0, 0, {}, SysColorBrushValue(COLOR_WINDOW)};
    // Zero claims no keys, so by default a custom control leaves them all to the dialog.
    LRESULT custom_code_ = 0;
    std::vector<MSG> asked_; // the MSG each WM_GETDLGCODE pointed at
    // One entry for each WM_GETDLGCODE, also for those without a message. It can therefore be
    // longer than asked_, and equal indexes needn't belong together.
    std::vector<WPARAM> asked_keys_;

    void SetUp() override
    {
        custom_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg != WM_GETDLGCODE)
                    return std::nullopt;
                asked_keys_.push_back(wParam);
                // WM_GETDLGCODE may come with a zero lParam when no key is in question. When there
                // is a MSG it is copied, because the pointer is good only during the call.
                if (lParam != 0)
                    asked_.push_back(*win16::FarPtr<MSG>(AsDword(lParam)).Get());
                return custom_code_;
            });
        desktop_.SetMessageFilter([this](MSG* msg) { return IsDialogMessage(parent_, msg) != 0; });
    }

    HWND Custom(WORD id, DWORD style, int16_t y, const char* text = "")
    {
        return Control("Custom", text, style, 200, y, 60, 20, id);
    }

    // Shift is held while Tab is pressed, which turns the direction round.
    void ShiftTab() { TypeWith(VK_SHIFT, VK_TAB); }

    // The WM_COMMAND notifications with the code BN_CLICKED, leaving out the edits' reports.
    static std::vector<Notification> Clicks(const harness::CommandSpy& spy)
    {
        std::vector<Notification> out;
        for (const Notification& n : spy.Notifications()) {
            if (n.code == BN_CLICKED)
                out.push_back(n);
        }
        return out;
    }
};

TEST_F(DialogTest, TabMovesTheFocusOverThreeControlsAndAround)
{
    // The controls are visited in the order they were created, which is their order among the
    // parent's children, not by their place on the screen.
    const HWND first = Edit(1, WS_BORDER | WS_TABSTOP | WS_GROUP);
    const HWND second = Button(2, "Two", WS_TABSTOP);
    const HWND third = Edit(3, WS_BORDER | WS_TABSTOP, "", 10, 100);
    SetFocus(first);
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), second);
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), third);
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), first) << "around to the first";
    // Backwards from the first control goes around to the last.
    ShiftTab();
    EXPECT_EQ(GetFocus(), third);
    ShiftTab();
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(Text(first), "") << "no tab character reached an edit";
    EXPECT_EQ(Text(third), "");
}

TEST_F(DialogTest, TabPassesOverControlsWithoutTabStopHiddenOrDisabled)
{
    const HWND first = Edit(1, WS_BORDER | WS_TABSTOP);
    // Each of the three controls between first and last fails for one reason: this one has no
    // WS_TABSTOP, the next is hidden and the third is disabled.
    Edit(2, WS_BORDER, "", 10, 40);
    const HWND hidden = Edit(3, WS_BORDER | WS_TABSTOP, "", 10, 70);
    const HWND disabled = Edit(4, WS_BORDER | WS_TABSTOP, "", 10, 100);
    const HWND last = Edit(5, WS_BORDER | WS_TABSTOP, "", 10, 130);
    ShowWindow(hidden, SW_HIDE);
    EnableWindow(disabled, FALSE);
    SetFocus(first);
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), last);
    EXPECT_EQ(GetNextDlgTabItem(parent_, last, FALSE), first);
    // With no control to start from, the search gives the first tab stop going forwards and the
    // last one going backwards.
    EXPECT_EQ(GetNextDlgTabItem(parent_, HWND{}, FALSE), first);
    EXPECT_EQ(GetNextDlgTabItem(parent_, HWND{}, TRUE), last);
}

TEST_F(DialogTest, TabbingIntoAnEditSelectsItsText)
{
    const HWND button = Button(1, "One", WS_TABSTOP);
    const HWND edit = Edit(2, WS_BORDER | WS_TABSTOP, "selected");
    SetFocus(button);
    desktop_.Key(VK_TAB);
    ASSERT_EQ(GetFocus(), edit);
    // The text "selected" has 8 characters, so the selection runs from 0 to 8.
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{0}, WORD{8}));
    desktop_.Type("x");
    EXPECT_EQ(Text(edit), "x") << "typing replaces the selected text";
}

// One WM_GETDLGCODE answer that claims Tab, with the name that its test instance gets.
struct KeepCase {
    const char* name;
    LRESULT code;
};

const KeepCase kKeepCases[] = {{"wants_all_keys", DLGC_WANTALLKEYS}, {"wants_tab", DLGC_WANTTAB}};

class DialogKeepsTab : public DialogTest, public testing::WithParamInterface<KeepCase> {};

TEST_P(DialogKeepsTab, AControlThatClaimsTabKeepsTheFocusAndGetsTheKey)
{
    custom_code_ = GetParam().code;
    const HWND greedy = Custom(1, WS_TABSTOP, 10);
    // A second tab stop gives Tab somewhere to go. Without it the focus would stay where it is
    // even if the claim were ignored.
    Edit(2, WS_BORDER | WS_TABSTOP, "", 10, 40);
    SetFocus(greedy);
    harness::MessageSpy spy(greedy);
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), greedy);
    // The key takes the usual way: WM_KEYDOWN is dispatched once, and its translation brings one
    // WM_CHAR with the tab character.
    ASSERT_EQ(spy.Count(WM_KEYDOWN), 1u);
    EXPECT_EQ(spy.Of(WM_KEYDOWN)[0].wParam, VK_TAB);
    ASSERT_EQ(spy.Count(WM_CHAR), 1u);
    EXPECT_EQ(spy.Of(WM_CHAR)[0].wParam, '\t');
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores, so they have no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Codes, DialogKeepsTab, testing::ValuesIn(kKeepCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DialogTest, GetDlgCodeCarriesTheKeyAndAFarPointerToTheMessage)
{
    const HWND control = Custom(1, WS_TABSTOP, 10);
    SetFocus(control);
    desktop_.Key(VK_TAB);
    // The control may be asked more than once for a key. The checks take the first of each record,
    // and the ASSERT keeps front() off an empty vector.
    ASSERT_FALSE(asked_.empty());
    EXPECT_EQ(asked_keys_.front(), VK_TAB);
    const MSG& m = asked_.front();
    EXPECT_EQ(m.hwnd, control);
    EXPECT_EQ(m.message, WM_KEYDOWN);
    EXPECT_EQ(m.wParam, VK_TAB);
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupAndAround)
{
    // WS_GROUP starts a group that runs up to the next control with WS_GROUP, here the edit. B and
    // C have no WS_TABSTOP: the arrows reach them all the same.
    const HWND a = Button(1, "A", WS_TABSTOP | WS_GROUP, 10, 10);
    const HWND b = Button(2, "B", 0, 10, 50);
    const HWND c = Button(3, "C", 0, 10, 90);
    const HWND edit = Edit(4, WS_BORDER | WS_TABSTOP | WS_GROUP, "ab", 100, 10);
    SetFocus(a);
    desktop_.Key(VK_RIGHT);
    EXPECT_EQ(GetFocus(), b);
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), c);
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), a) << "around within the group, not into the next one";
    desktop_.Key(VK_UP);
    EXPECT_EQ(GetFocus(), c);
    desktop_.Key(VK_LEFT);
    EXPECT_EQ(GetFocus(), b);

    SetFocus(edit);
    // The caret is put behind "ab", at 2. Left then moves it to 1, which shows that the edit got
    // the key and the dialog did not use it.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 2));
    desktop_.Key(VK_LEFT);
    EXPECT_EQ(GetFocus(), edit) << "an edit wants the arrows";
    EXPECT_EQ(Selection(edit), std::make_pair(WORD{1}, WORD{1}));
}

TEST_F(DialogTest, ReturnSendsIdOkAndEscapeIdCancel)
{
    const HWND edit = Edit(5, WS_BORDER | WS_TABSTOP);
    const HWND cancel = Button(IDCANCEL, "Cancel", WS_TABSTOP, 100, 50);
    SetFocus(edit);
    harness::CommandSpy spy(parent_);
    desktop_.Key(VK_RETURN);
    desktop_.Key(VK_ESCAPE);
    // With no default button, Return sends IDOK with a null window handle. Escape finds the button
    // with the id IDCANCEL, so its handle comes along.
    EXPECT_THAT(Clicks(spy),
                ElementsAre(Note(IDOK, HWND{}, BN_CLICKED), Note(IDCANCEL, cancel, BN_CLICKED)));
    EXPECT_EQ(Text(edit), "");
}

TEST_F(DialogTest, ReturnPressesTheDefaultButtonOrTheFocusedOne)
{
    const HWND edit = Edit(5, WS_BORDER | WS_TABSTOP);
    const HWND def = Button(42, "Default", WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 50);
    const HWND other = Button(43, "Other", WS_TABSTOP, 100, 50);
    SetFocus(edit);
    harness::CommandSpy spy(parent_);
    // An edit has the focus, so Return goes to the default button. After SetFocus below it presses
    // the focused push button instead, although Default still has the BS_DEFPUSHBUTTON style.
    desktop_.Key(VK_RETURN);
    SetFocus(other);
    desktop_.Key(VK_RETURN);
    EXPECT_THAT(Clicks(spy), ElementsAre(Note(42, def, BN_CLICKED), Note(43, other, BN_CLICKED)));
}

TEST_F(DialogTest, AControlThatWantsAllKeysGetsReturnAndEscape)
{
    // DLGC_WANTALLKEYS holds back Return and Escape as well as Tab: both arrive as WM_KEYDOWN, and
    // the parent gets no command for either.
    custom_code_ = DLGC_WANTALLKEYS;
    const HWND control = Custom(1, WS_TABSTOP, 10);
    SetFocus(control);
    harness::CommandSpy commands(parent_);
    harness::MessageSpy spy(control);
    desktop_.Key(VK_RETURN);
    desktop_.Key(VK_ESCAPE);
    EXPECT_TRUE(commands.Notifications().empty());
    EXPECT_EQ(spy.Count(WM_KEYDOWN), 2u);
}

TEST_F(DialogTest, MnemonicsFocusAndClick)
{
    const HWND save = Button(10, "&Save", WS_TABSTOP, 10, 10);
    const HWND other = Button(11, "Other", WS_TABSTOP, 100, 10);
    SetFocus(other);
    harness::CommandSpy spy(parent_);
    // A push button doesn't want characters, so a plain letter is tried as a mnemonic without Alt.
    // The case doesn't matter: "s" finds "&Save".
    desktop_.Type("s");
    EXPECT_THAT(spy.Notifications(), ElementsAre(Note(10, save, BN_CLICKED)));
    EXPECT_EQ(GetFocus(), save);
    // Clearing the spy makes the next check see what "q" causes, not the click on Save.
    spy.Clear();
    desktop_.Type("q");
    EXPECT_TRUE(spy.Notifications().empty()) << "no control has q";
}

TEST_F(DialogTest, ALabelsMnemonicFocusesTheControlAfterIt)
{
    // DLGC_STATIC makes the custom control a label. It can't take the focus itself, so its
    // mnemonic passes on to the next control.
    custom_code_ = DLGC_STATIC;
    const HWND button = Button(1, "One", WS_TABSTOP, 10, 10);
    Custom(2, 0, 50, "&Name:");
    const HWND edit = Edit(3, WS_BORDER | WS_TABSTOP, "typed", 10, 80);
    SetFocus(button);
    desktop_.Type("n");
    EXPECT_EQ(GetFocus(), edit);
    // The letter is used up by the mnemonic. Were it also sent to the edit, the text would change.
    EXPECT_EQ(Text(edit), "typed");
}

TEST_F(DialogTest, CharactersGoToAControlThatWantsThemAndAltReachesMnemonics)
{
    const HWND save = Button(10, "&Save", WS_TABSTOP, 10, 10);
    const HWND edit = Edit(1, WS_BORDER | WS_TABSTOP, "", 10, 80);
    SetFocus(edit);
    harness::CommandSpy spy(parent_);
    // The edit asks for characters, so "s" is typed into it and not tried against "&Save". With
    // Alt held the same key is a system character, which goes to the mnemonics even from an edit.
    desktop_.Type("s");
    EXPECT_EQ(Text(edit), "s");
    TypeWith(VK_MENU, 'S');
    EXPECT_EQ(GetFocus(), save);
    EXPECT_EQ(Text(edit), "s");
}

TEST_F(DialogTest, OtherWindowsMessagesAreNotTaken)
{
    const HWND control = Custom(1, WS_TABSTOP, 10);
    harness::WindowClass loose_class(app_, "Loose");
    // A popup without an owner, and so neither parent_ nor a child of it. Its Tab has to be left
    // for the caller to dispatch.
    const HWND loose =
        CreateWindow("Loose", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    MSG for_loose{loose, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(IsDialogMessage(parent_, &for_loose));
    EXPECT_FALSE(IsDialogMessage(HWND{0x7777}, &for_loose));
    EXPECT_FALSE(IsDialogMessage(parent_, nullptr));

    harness::MessageSpy spy(control);
    MSG other{control, WM_USER + 1, 2, 3, 0, {}};
    // A message for a child is dispatched inside IsDialogMessage even when it is no dialog key. A
    // loop that dispatched it again after a TRUE would deliver it twice.
    EXPECT_TRUE(IsDialogMessage(parent_, &other)) << "taken, and dispatched, once";
    EXPECT_EQ(spy.Count(WM_USER + 1), 1u);
    // The window goes while its class, a local of this test, is still there.
    DestroyWindow(loose);
}

TEST_F(DialogTest, WorksOnAMessageAnApplicationBuiltItself)
{
    // Without the filter the explicit call below is the one thing that can move the focus. The MSG
    // it gets was never in the queue.
    desktop_.SetMessageFilter(nullptr);
    const HWND first = Edit(1, WS_BORDER | WS_TABSTOP);
    const HWND second = Edit(2, WS_BORDER | WS_TABSTOP, "", 10, 40);
    SetFocus(first);
    MSG tab{first, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {}};
    EXPECT_TRUE(IsDialogMessage(parent_, &tab));
    EXPECT_EQ(GetFocus(), second);
}

TEST_F(DialogTest, GroupItemsAndDlgItems)
{
    const HWND a = Button(1, "A", WS_GROUP, 10, 10);
    const HWND b = Button(2, "B", 0, 10, 50);
    const HWND lone = Button(3, "C", WS_GROUP, 10, 90);
    EXPECT_EQ(GetNextDlgGroupItem(parent_, a, FALSE), b);
    // In a group of two the next and the previous item are the same, since the search goes around
    // at both ends.
    EXPECT_EQ(GetNextDlgGroupItem(parent_, a, TRUE), b);
    EXPECT_EQ(GetNextDlgGroupItem(parent_, lone, FALSE), lone) << "alone in its group";
    EXPECT_EQ(GetDlgItem(parent_, 2), b);
    EXPECT_EQ(GetDlgItem(parent_, 99), HWND{});
    // A dialog handle that names no window gives a null result, even though the control itself
    // exists.
    EXPECT_EQ(GetNextDlgGroupItem(HWND{0x7777}, a, FALSE), HWND{});
}

} // namespace
} // namespace controls_test
