// The keyboard: what a table tells the dialog manager it wants, the keys it passes to the parent
// as TBN_KEY (negated virtual keys, typed letters, digits and spaces), Return as TBN_ENTER, and
// the keys that do nothing. The moves of the arrow and page keys are in row_mover_test.cpp and
// column_mover_test.cpp.
#include "gr1620/input/navigation.h"

#include "win16/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid_tests {
namespace {

// Plays keys on a grid, or sends it the messages directly, and compares what the parent received
// with the current cell and scroll position in the grid's record. The set-up puts the current cell
// at (7, 2), away from the origin, so a key that moves it by mistake shows up, and so does a
// notification carrying the wrong cell. Most cases also count everything in received_, which
// catches a second notification under another code. Tables of cases feed the parameterized tests,
// and a few longer sequences follow as single tests.
class KeyboardTest : public NavigationTest {
protected:
    // A grid of 100 rows and five columns with row 7 and column 2 current.
    void SetUp() override
    {
        NavigationTest::SetUp();
        MakeGrid(100, 5);
        ShowRows(7, 3);
        ShowColumns(2, 0);
    }

    // Filters by code only, so tests that must rule out other notifications check received_ as
    // well.
    std::vector<Received> Keys() const { return ReceivedOf(TBN_KEY); }
};

// The key is the wParam of WM_GETDLGCODE, and the code is the whole answer, not a set of bits that
// must be present.
struct DlgCodeCase {
    const char* name;
    WPARAM key;
    LRESULT code;
};

// Tab alone goes without DLGC_WANTALLKEYS: with that bit the dialog manager would hand Tab to the
// grid and the focus could not move on. A key of 0 asks without naming a key.
const DlgCodeCase kDlgCodes[] = {
    {"TabIsLeftToTheDialog", VK_TAB, DLGC_WANTARROWS},
    {"Return", VK_RETURN, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"Escape", VK_ESCAPE, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"ALetter", 'A', DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    {"APlainQuery", 0, DLGC_WANTARROWS | DLGC_WANTALLKEYS},
};

class DlgCodeTest : public KeyboardTest, public testing::WithParamInterface<DlgCodeCase> {};

TEST_P(DlgCodeTest, TheTableWantsEveryKeyButTab)
{
    // The comparison is exact, so an extra DLGC bit fails too.
    EXPECT_EQ(SendMessage(grid_, WM_GETDLGCODE, GetParam().key, 0), GetParam().code);
    EXPECT_TRUE(received_.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, DlgCodeTest, testing::ValuesIn(kDlgCodes), CaseName());

TEST_F(KeyboardTest, InADialogTabMovesOnAndReturnReachesTheGrid)
{
    SetWindowLong(grid_, GWL_STYLE, AsLong(AsDword(GetWindowLong(grid_, GWL_STYLE)) | WS_TABSTOP));
    const HWND button = CreateWindow("Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 400, 10,
                                     60, 20, parent_, WordToHandle<HMENU>(5), app_, LPVOID(0));
    // Runs IsDialogMessage on the messages as a dialog's loop does. Only then does the answer to
    // WM_GETDLGCODE decide who gets Return, the arrows and Tab.
    desktop_.SetMessageFilter([this](MSG* msg) { return IsDialogMessage(parent_, msg) != 0; });
    SetFocus(grid_);
    desktop_.Key(VK_RETURN);
    EXPECT_EQ(ReceivedOf(TBN_ENTER).size(), 1u) << "the grid claims Return from the dialog";
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(+rec_->lCurRow, 8) << "and the arrows";
    desktop_.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), button) << "Tab stays with the dialog manager";
    // Without a dialog Tab arrives as a TBN_KEY of -9, as PassedKeyTest expects; here the dialog
    // manager has to consume it first.
    EXPECT_TRUE(Keys().empty());
    // The filter captures this test object, so it is taken off before the test ends.
    desktop_.SetMessageFilter({});
}

// Keys passed to the parent with wData = minus the virtual key.
struct PassedKeyCase {
    const char* name;
    BYTE vk;
    int16_t wData;
};

// The sign keeps keys apart from characters: F1 is virtual key 112 and is sent as -112, while a
// typed 'p' is character 112 and is sent as 112.
const PassedKeyCase kPassedKeys[] = {
    {"Backspace", VK_BACK, -8}, {"Tab", VK_TAB, -9},    {"Escape", VK_ESCAPE, -27},
    {"End", VK_END, -35},       {"Home", VK_HOME, -36}, {"Insert", VK_INSERT, -45},
    {"Delete", VK_DELETE, -46}, {"F1", VK_F1, -112},    {"F5", VK_F5, -116},
    {"F9", VK_F9, -120},        {"F10", VK_F10, -121},
};

class PassedKeyTest : public KeyboardTest, public testing::WithParamInterface<PassedKeyCase> {};

TEST_P(PassedKeyTest, TheParentHearsTheNegatedVirtualKey)
{
    harness::MessageSpy spy(grid_);
    desktop_.Key(GetParam().vk);
    const std::vector<Received> keys = Keys();
    // Backspace, Tab and Escape also translate to the characters 8, 9 and 27, which must not
    // produce a second TBN_KEY.
    ASSERT_EQ(keys.size(), 1u) << "one TBN_KEY, and nothing for the key's character";
    EXPECT_EQ(received_.size(), 1u);
    const TBNOTIFY& nb = keys[0].block;
    EXPECT_EQ(+nb.wData, GetParam().wData);
    EXPECT_EQ(+nb.lRow, 7);
    EXPECT_EQ(+nb.nCol, 2);
    // F10 comes as a system key; its lParam is passed on as any other key's.
    std::vector<harness::SpiedMessage> downs =
        spy.Of(GetParam().vk == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN);
    // A single key-down makes downs[0] the message behind the notification, so its lParam can be
    // compared with lData.
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(+nb.lData, downs[0].lParam);
    EXPECT_EQ(+rec_->lCurRow, 7) << "the key moves nothing";
    EXPECT_EQ(+rec_->nCurCol, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, PassedKeyTest, testing::ValuesIn(kPassedKeys), CaseName());

class SilentKeyTest : public KeyboardTest, public testing::WithParamInterface<BYTE> {};

// Silence means neither a notification nor a paint, on the press or on the release.
TEST_P(SilentKeyTest, KeysNotListedDoNothing)
{
    desktop_.KeyDown(GetParam());
    desktop_.KeyUp(GetParam());
    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(probe_->Paints().empty());
}

// The parameter is a bare BYTE without a name field, so the test name is built from its number:
// VK_F11 gives Key122.
INSTANTIATE_TEST_SUITE_P(Keys, SilentKeyTest,
                         testing::Values(VK_F11, VK_F12, VK_SHIFT, VK_CONTROL, VK_CAPITAL,
                                         VK_NUMLOCK, VK_PAUSE, VK_ADD, VK_CLEAR),
                         [](const auto& p) { return "Key" + std::to_string(p.param); });

TEST_F(KeyboardTest, AnAltKeyIsLeftToDefWindowProc)
{
    desktop_.KeyDown(VK_MENU);
    desktop_.Key('X');
    desktop_.Key(VK_F5);
    desktop_.KeyUp(VK_MENU);
    EXPECT_TRUE(Keys().empty()) << "Alt+X and Alt+F5 are system keys, not the table's";
    // received_ is not cleared in between, so the single TBN_KEY expected below also relies on the
    // first half having sent none. F10 comes as WM_SYSKEYDOWN with or without Alt, so the message
    // alone cannot tell the two apart.
    desktop_.KeyDown(VK_MENU);
    desktop_.Key(VK_F10);
    desktop_.KeyUp(VK_MENU);
    ASSERT_EQ(Keys().size(), 1u) << "F10 is F10, modifiers or not";
    EXPECT_EQ(+Keys()[0].block.wData, -121);
}

struct TypedCase {
    const char* name;
    const char* text;
    std::vector<int16_t> wData; // one TBN_KEY each
};

// The values are character codes, not virtual keys: 'a' gives 97, though its key is 65. An empty
// list means that the parent hears nothing.
const TypedCase kTyped[] = {
    {"ALetter", "a", {97}},
    {"ACapital", "Z", {90}},
    {"ADigit", "5", {53}},
    {"ASpace", " ", {32}},
    {"Plus", "+", {}},
    {"Comma", ",", {}},
    {"Punctuation", ".;/-=[]'", {}},
    {"AWord", "ab 1", {97, 98, 32, 49}},
};

class TypedTest : public KeyboardTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTest, LettersDigitsAndSpacesReachTheParent)
{
    harness::MessageSpy spy(grid_);
    desktop_.Type(GetParam().text);
    const std::vector<Received> keys = Keys();
    std::vector<int16_t> data;
    for (const Received& r : keys)
        data.push_back(r.block.wData);
    EXPECT_EQ(data, GetParam().wData);
    EXPECT_EQ(received_.size(), keys.size());
    const std::vector<harness::SpiedMessage> chars = spy.Of(WM_CHAR);
    // Pairs the notifications with the characters by position. That holds because no case mixes
    // accepted and rejected characters; in a text such as "a+b" the second notification would be
    // compared with the plus sign.
    for (size_t i = 0; i < keys.size() && i < chars.size(); ++i) {
        EXPECT_EQ(+keys[i].block.lData, chars[i].lParam) << "the character's lParam";
        EXPECT_EQ(+keys[i].block.lRow, 7);
        EXPECT_EQ(+keys[i].block.nCol, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, TypedTest, testing::ValuesIn(kTyped), CaseName());

TEST_F(KeyboardTest, AnAccentedLetterIsALetter)
{
    // Sent directly so that the lParam is known. The code must stay positive: 0xE9 is 233, but
    // read as a signed char it would be -23 and look like a negated virtual key.
    SendMessage(grid_, WM_CHAR, 0xE9, 0x00010001);
    ASSERT_EQ(Keys().size(), 1u);
    EXPECT_EQ(+Keys()[0].block.wData, 0xE9);
    EXPECT_EQ(+Keys()[0].block.lData, 0x00010001);
    SendMessage(grid_, WM_CHAR, 0xD7, 0); // the multiplication sign
    EXPECT_EQ(Keys().size(), 1u);
}

TEST_F(KeyboardTest, HomeAndEndDoNotMoveTheCurrentCell)
{
    desktop_.Key(VK_HOME);
    desktop_.Key(VK_END);
    ASSERT_EQ(Keys().size(), 2u);
    EXPECT_EQ(+Keys()[0].block.wData, -36);
    EXPECT_EQ(+Keys()[1].block.wData, -35);
    EXPECT_EQ(+rec_->lCurRow, 7);
    EXPECT_EQ(+rec_->nCurCol, 2);
    // The top row is still the 3 that the set-up chose, so the grid has not scrolled either.
    EXPECT_EQ(+rec_->lTopRow, 3);
    EXPECT_TRUE(probe_->Paints().empty());
}

struct EnterCase {
    const char* name;
    int32_t rows;
    int16_t cols;
    std::vector<BYTE> held;
    bool sent;
    int16_t keys; // the key-state word in wData
};

// Ctrl counts 1 and Shift 2, so both together give 3. The last two grids have no cell to report,
// and Return sends nothing there.
const EnterCase kEnters[] = {
    {"Plain", 100, 5, {}, true, 0},
    {"WithCtrl", 100, 5, {VK_CONTROL}, true, 1},
    {"WithShift", 100, 5, {VK_SHIFT}, true, 2},
    {"WithCtrlAndShift", 100, 5, {VK_CONTROL, VK_SHIFT}, true, 3},
    {"WithoutRows", 0, 5, {}, false, 0},
    {"WithoutColumns", 100, 0, {}, false, 0},
};

// Derives from NavigationTest because each case needs a grid of its own size, not the 100 by 5 one
// that KeyboardTest sets up.
class EnterTest : public NavigationTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, ReturnIsReportedInAGridWithRowsAndColumns)
{
    const EnterCase& c = GetParam();
    MakeGrid(c.rows, c.cols);
    if (c.rows > 0 && c.cols > 0) {
        ShowRows(7, 3);
        ShowColumns(2, 0);
    }
    // The modifiers go down before Return and come up after it, so that they are held while the
    // key state is read. They send nothing themselves, or the count of received_ below would not
    // match.
    for (const BYTE vk : c.held)
        desktop_.KeyDown(vk);
    desktop_.Key(VK_RETURN);
    for (const BYTE vk : c.held)
        desktop_.KeyUp(vk);
    const std::vector<Received> enters = ReceivedOf(TBN_ENTER);
    EXPECT_EQ(received_.size(), enters.size()) << "Return's character sends nothing";
    ASSERT_EQ(enters.size(), c.sent ? 1u : 0u);
    // Without a notification there is no enters[0] to look at.
    if (!c.sent)
        return;
    EXPECT_EQ(enters[0].id, kGridId);
    EXPECT_EQ(enters[0].control, grid_);
    EXPECT_EQ(+enters[0].block.wData, c.keys);
    EXPECT_EQ(+enters[0].block.lRow, 7);
    EXPECT_EQ(+enters[0].block.nCol, 2);
}

INSTANTIATE_TEST_SUITE_P(Return, EnterTest, testing::ValuesIn(kEnters), CaseName());

// Three presses without a release between them, as a held key produces, take row 7 to row 10.
TEST_F(KeyboardTest, AutoRepeatMovesOncePerKeyDown)
{
    desktop_.KeyDown(VK_DOWN);
    desktop_.KeyDown(VK_DOWN);
    desktop_.KeyDown(VK_DOWN);
    desktop_.KeyUp(VK_DOWN);
    EXPECT_EQ(+rec_->lCurRow, 10);
}

// The answer is 0 whether the key moves the current cell, goes to the parent or is ignored.
TEST_F(KeyboardTest, KeysAndCharactersAnswerZero)
{
    EXPECT_EQ(SendMessage(grid_, WM_KEYDOWN, VK_DOWN, 1), 0);
    EXPECT_EQ(SendMessage(grid_, WM_KEYDOWN, VK_F1, 1), 0);
    EXPECT_EQ(SendMessage(grid_, WM_KEYDOWN, 'A', 1), 0);
    EXPECT_EQ(SendMessage(grid_, WM_CHAR, 'a', 1), 0);
    EXPECT_EQ(SendMessage(grid_, WM_CHAR, '+', 1), 0);
    EXPECT_EQ(SendMessage(grid_, WM_SYSKEYDOWN, VK_F10, 1), 0);
}

} // namespace
} // namespace grid_tests
