// TB_STARTEDIT and TB_STARTEDITEX: what the edit window shows and where it lies, the starting
// character, the cases that start nothing, and a running edit moved on to another cell.
#include "cell_edit_test.h"

#include "win16/harness.h"

using testing::ElementsAre;

namespace edit_tests {
namespace {

// Opens edits on a small grid through the exported start functions and checks the result in three
// places: the grid's record, the edit window itself and the notifications the parent got. MakeGrid
// forgets earlier notifications, so whatever received_ holds afterwards comes from the start under
// test. start_ edits the current cell, which the tests choose by writing nCurCol and lCurRow into
// the record beforehand; start_ex_ takes the column and row as arguments and moves the grid first.
// The later tests call start_ a second time or end_, to see how a running edit is committed and
// where the focus goes.
struct CharCase {
    const char* name;
    UINT wChar;
    const char* shown;
};

// The accepted codes are tried at both ends, space (0x20) and tilde (0x7E), with 0x7F just past
// the upper one. `shown` is the whole text afterwards: "abc" plus the character, or "abc" alone.
const CharCase kCharCases[] = {
    {"letter_typed_at_the_end", 'x', "abcx"},
    {"space_is_printable", ' ', "abc "},
    {"tilde_is_the_last_printable", '~', "abc~"},
    {"return_posts_nothing", 13, "abc"},
    {"zero_posts_nothing", 0, "abc"},
    {"delete_code_posts_nothing", 0x7F, "abc"},
    {"high_code_posts_nothing", 0xE9, "abc"},
};

class StartingCharacterTest : public CellEditTest, public testing::WithParamInterface<CharCase> {};

TEST_P(StartingCharacterTest, IsTypedAtTheCaretOnlyWhenPrintable)
{
    const CharCase& c = GetParam();
    const HWND grid = MakeGrid();
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), c.wChar), 1);
    // Whatever the start posted has to reach the edit window before its text and caret are read.
    desktop_.Pump();
    EXPECT_EQ(EditText(grid), c.shown);
    EXPECT_TRUE(ReceivedOf(TBN_GETCELL).empty()) << "a text was given: the parent is not asked";
    POINT caret{};
    GetCaretPos(&caret);
    const HDC hdc = GetDC(EditOf(grid));
    // GetTextExtent packs the width into the low word and the height into the high word. A DC
    // fresh from GetDC has the system font, so this width fits an edit whose grid was given no
    // other font.
    const auto width = LOWORD(GetTextExtent(hdc, c.shown, static_cast<int16_t>(strlen(c.shown))));
    ReleaseDC(EditOf(grid), hdc);
    // The text begins one pixel inside the edit window, so the caret stands at 1 plus the width of
    // the shown characters.
    EXPECT_EQ(caret.x, 1 + width) << "the caret at the end of the text";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartingCharacterTest, testing::ValuesIn(kCharCases),
                         grid_tests::CaseName());

struct LinesCase {
    const char* name;
    bool horz_lines;
    int16_t bottom;
};

// A row is 18 pixels high. With horizontal lines on, the edit stops at 17 and leaves the last
// pixel of the row to the line.
const LinesCase kLinesCases[] = {
    {"without_lines_the_whole_cell", false, kCellRowHeight},
    {"horizontal_lines_one_pixel_shorter", true, kCellRowHeight - 1},
};

class EditRectangleTest : public CellEditTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(EditRectangleTest, CoversTheCurrentCell)
{
    const HWND grid = MakeGrid(20, 3, GetParam().horz_lines);
    Record(grid).nCurCol = 1;
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    // Column 1 spans 80 to 160, and the edit begins one pixel in: 81 to 160, which makes it 79
    // wide. The top is 0 because row 0 is the current row.
    EXPECT_EQ(EditRect(grid), (RECT{kColWidth + 1, 0, 2 * kColWidth, GetParam().bottom}));
    // The unary plus passes the macro a plain copied value instead of a reference to the record's
    // field.
    EXPECT_EQ(+Record(grid).nEditCol, 1);
    EXPECT_EQ(+Record(grid).lEditRow, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditRectangleTest, testing::ValuesIn(kLinesCases),
                         grid_tests::CaseName());

// left_col and cur_col go into the record before the start; left and right are the edges expected
// of the edit window, in the grid's client coordinates.
struct ColumnCase {
    const char* name;
    int16_t left_col;
    int16_t cur_col;
    int16_t left;
    int16_t right;
};

// Five columns of 80 pixels in a client area 300 wide.
const ColumnCase kColumnCases[] = {
    {"the_first_visible_column", 0, 0, 1, kColWidth},
    {"a_column_running_past_the_right_edge", 0, 3, 3 * kColWidth + 1, 4 * kColWidth},
    {"scrolled_one_column", 1, 2, kColWidth + 1, 2 * kColWidth},
    {"left_of_the_first_visible_column_is_at_its_place", 2, 0, 1, kColWidth},
};

class EditColumnTest : public CellEditTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(EditColumnTest, LiesWhereTheColumnIsOnTheScreen)
{
    const ColumnCase& c = GetParam();
    const HWND grid = MakeGrid(20, 5);
    Record(grid).nLeftCol = c.left_col;
    Record(grid).nCurCol = c.cur_col;
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    // The place follows from the columns between the first visible one and the current one: with
    // nLeftCol 1 and nCurCol 2 there is one, so the edit runs from 81 to 160. Column 3 of an
    // unscrolled grid gives 241 to 320 and is not cut at the client edge of 300. A column left of
    // the first visible one adds nothing, and gives 1 to 80 rather than a negative place.
    EXPECT_EQ(EditRect(grid), (RECT{c.left, 0, c.right, kCellRowHeight}));
    EXPECT_EQ(+Record(grid).nEditCol, c.cur_col);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditColumnTest, testing::ValuesIn(kColumnCases),
                         grid_tests::CaseName());

TEST_F(CellEditTest, ANullMaskLetsNothingBeTyped)
{
    const HWND grid = MakeGrid();
    // The given text is held to the mask as typed characters are, so with a null mask "abc", the
    // starting 'x' and the later "yz" all leave the edit empty.
    EXPECT_EQ(start_(grid, Text("abc"), LPCSTR(0), LPCSTR(0), 'x'), 1);
    desktop_.Type("yz");
    EXPECT_EQ(EditText(grid), "");
    EXPECT_TRUE(ReceivedOf(TBN_EDITCHANGE).empty());
}

TEST_F(CellEditTest, ANullTextAsksTheParentAndShowsItsAnswer)
{
    const HWND grid = MakeGrid();
    Record(grid).lCurRow = 2;
    EXPECT_EQ(start_(grid, LPCSTR(0), Mask("aaaaaaaaaa"), LPCSTR(0), 0), 1);
    // The two focus notifications match the two WM_SETFOCUS messages of a first start: SetFocus's
    // own and the explicit one. Codes() lists everything received, so pumping before this line
    // could mix in cell requests from painting.
    EXPECT_THAT(Codes(), ElementsAre(TBN_GETCELL, TBN_EDITSETFOCUS, TBN_EDITSETFOCUS));
    EXPECT_EQ(+ReceivedOf(TBN_GETCELL)[0].block.lRow, 2);
    EXPECT_EQ(EditText(grid), "R2C0");
}

// The parent is asked for the cell's text while the edit window is still hidden, and after it
// has the new mask, so that the answer is typed through that mask.
TEST_F(CellEditTest, TheCellIsAskedForBeforeTheEditWindowShows)
{
    const HWND grid = MakeGrid();
    // Begins as true so that a start which never asks the parent fails the check below.
    bool shown_when_asked = true;
    std::string mask_when_asked;
    // This runs after the fixture has already answered the request, still inside the start call.
    // The locals captured by reference are therefore alive.
    react_ = [&](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code != TBN_GETCELL)
            return;
        shown_when_asked = Shown(EditOf(grid));
        const LPSTR out = win16::InstanceBuffer<char>(app_, "test out", kFarSize);
        SendMessage(EditOf(grid), TEM_GETMASK, kFarSize, AsLong(out.Address()));
        mask_when_asked = out.Get(kFarSize, "test out");
    };
    // An empty text asks the parent just as a null one does. The answer then passes the mask one
    // character at a time: R takes the first L, 0 is refused there, C takes the second L and the
    // last 0 takes an a.
    EXPECT_EQ(start_(grid, Text(""), Mask("LLaa"), Prompt(""), 0), 1);
    EXPECT_FALSE(shown_when_asked);
    EXPECT_EQ(mask_when_asked, "LLaa");
    EXPECT_EQ(EditText(grid), "RC0") << "the answer R0C0 retyped: the first 0 is no letter";
    react_ = nullptr; // the edit's end would notify after this frame
}

TEST_F(CellEditTest, TheHighlightIsOnAfterAStart)
{
    const HWND grid = MakeGrid();
    // Cleared beforehand, so that the 1 found afterwards can only have been set by the start.
    Record(grid).fHighlightCurrent = 0;
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_EQ(+Record(grid).fHighlightCurrent, 1);
}

// The move to the edited cell is painted without the highlight of the current cell; the start
// turns it on afterwards.
TEST_F(CellEditTest, TheCellMovesWithTheHighlightOff)
{
    const HWND grid = MakeGrid();
    std::vector<int16_t> highlight_while_moving;
    react_ = [&](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code == TBN_ROWCHANGED || r.code == TBN_COLCHANGED)
            highlight_while_moving.push_back(Record(grid).fHighlightCurrent);
    };
    EXPECT_EQ(start_ex_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0, 1, 2), 1);
    // Each() also holds for an empty list, so this proves something only together with the next
    // check.
    EXPECT_THAT(highlight_while_moving, testing::Each(0));
    EXPECT_FALSE(highlight_while_moving.empty()) << "the moves were painted during the start";
    EXPECT_EQ(+Record(grid).fHighlightCurrent, 1);
    react_ = nullptr; // the edit's end would notify after this frame
}

// nCol and lRow are the arguments of the start; edit_col and edit_row are the cell that must end
// up both current and edited.
struct MoveCase {
    const char* name;
    int16_t nCol;
    int32_t lRow;
    int16_t edit_col;
    int32_t edit_row;
    int32_t top_row; // the first visible row afterwards
};

// Twenty rows, five of them whole in the window, and three columns.
const MoveCase kMoveCases[] = {
    {"both_given", 2, 3, 2, 3, 0},
    {"a_row_below_the_window_scrolls_it_into_view", 0, 7, 0, 7, 3},
    {"a_row_beyond_the_last_is_ignored", 1, 20, 1, 0, 0},
    {"a_column_beyond_the_last_is_ignored", 3, 2, 0, 2, 0},
    {"minus_one_for_both_is_the_current_cell", -1, -1, 0, 0, 0},
};

class EditMoveTest : public CellEditTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(EditMoveTest, OpensOnTheCellTheGridMadeCurrent)
{
    const MoveCase& c = GetParam();
    const HWND grid = MakeGrid(20, 3);
    // A column or row out of range is dropped by itself and the other one still counts: column 1
    // with row 20 opens on column 1 of row 0, where the grid already was.
    EXPECT_EQ(start_ex_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0, c.nCol, c.lRow), 1);
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.nEditCol, c.edit_col);
    EXPECT_EQ(+rec.lEditRow, c.edit_row);
    EXPECT_EQ(+rec.nCurCol, c.edit_col);
    EXPECT_EQ(+rec.lCurRow, c.edit_row);
    EXPECT_EQ(+rec.lTopRow, c.top_row);
    // The top counts from the first visible row. Row 7 with top row 3 lies at (7 - 3) * 18 = 72
    // and ends at 90, still inside the window.
    const auto top = static_cast<int16_t>((c.edit_row - c.top_row) * kCellRowHeight);
    EXPECT_EQ(EditRect(grid), (RECT{static_cast<int16_t>(c.edit_col * kColWidth + 1), top,
                                    static_cast<int16_t>((c.edit_col + 1) * kColWidth),
                                    static_cast<int16_t>(top + kCellRowHeight)}));
    EXPECT_EQ(+rec.fHighlightCurrent, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditMoveTest, testing::ValuesIn(kMoveCases),
                         grid_tests::CaseName());

// set_up changes the record directly after the grid has been built and painted, so the grid gets
// no message about it and sends no notification.
struct RefusedCase {
    const char* name;
    std::function<void(TABLEREC&)> set_up;
};

const RefusedCase kRefusedCases[] = {
    {"no_rows", [](TABLEREC& rec) { rec.lRowCount = 0; }},
    {"no_columns", [](TABLEREC& rec) { rec.nColCount = 0; }},
    {"row_above_the_window", [](TABLEREC& rec) { rec.lTopRow = 3; }},
    {"row_below_the_window",
     [](TABLEREC& rec) { rec.lCurRow = rec.lTopRow + rec.nVisibleRows + 1; }},
    {"column_beyond_the_right_edge",
     [](TABLEREC& rec) {
         // The grid has three columns, so the count is raised first. Otherwise column 5 would be
         // refused for not existing instead of for lying out of sight.
         rec.nColCount = 10;
         rec.nCurCol = 5;
     }},
};

class RefusedStartTest : public CellEditTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStartTest, StartsNothingAndMovesNothing)
{
    const HWND grid = MakeGrid();
    GetParam().set_up(Record(grid));
    const RECT before = EditRect(grid);
    // Both arguments would leave a trace if the start went ahead: the empty text a cell request,
    // the 'x' a typed character.
    EXPECT_EQ(start_(grid, Text(""), Mask("aaaaaaaaaa"), Prompt(""), 'x'), 0);
    desktop_.Pump();
    EXPECT_TRUE(received_.empty()) << "no notification, not even a cell request";
    EXPECT_FALSE(Shown(EditOf(grid)));
    EXPECT_EQ(EditRect(grid), before);
    EXPECT_EQ(GetFocus(), grid);
    // Ending reports 1 even though no edit was started, and it must stay just as silent.
    EXPECT_EQ(end_(grid), 1);
    EXPECT_TRUE(received_.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStartTest, testing::ValuesIn(kRefusedCases),
                         grid_tests::CaseName());

TEST_F(CellEditTest, AStartWhileEditingCommitsWithoutLosingTheFocus)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    desktop_.Type("d");
    received_.clear();
    harness::MessageSpy spy(EditOf(grid));
    // The current row changes before the second start, so the row in TBN_EDITDONE shows whether
    // the commit went to the cell that was edited (0) or to the new one (1).
    Record(grid).lCurRow = 1;
    EXPECT_EQ(start_(grid, Text("xyz"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_THAT(Codes(), ElementsAre(TBN_EDITDONE, TBN_EDITSETFOCUS));
    const TBNOTIFY done = ReceivedOf(TBN_EDITDONE)[0].block;
    EXPECT_EQ(+done.lRow, 0);
    // Five bytes are "abcd" and its closing zero.
    EXPECT_STREQ(done.lpszText.Get(5, "test: done text"), "abcd");
    // The focus never leaves the edit window, which is why one TBN_EDITSETFOCUS follows here and
    // not the two of a first start.
    EXPECT_EQ(spy.Count(WM_KILLFOCUS), 0u);
    EXPECT_EQ(EditText(grid), "xyz");
    EXPECT_EQ(EditRect(grid), (RECT{1, kCellRowHeight, kColWidth, 2 * kCellRowHeight}));
}

// What the edit window hears of a start, and of a second start while the first edit runs: the
// running text fetched with room for 249 characters, the grid's font, the mask and the prompt
// before the text, and the explicit focus gain after SetFocus's own.
TEST_F(CellEditTest, TheEditWindowHearsTheProtocolInOrder)
{
    const HWND grid = MakeGrid();
    const HFONT font =
        CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    Record(grid).hFont = font;
    const HWND edit = EditOf(grid);
    const std::vector<UINT> protocol = {WM_GETTEXT, WM_SETFONT,  TEM_SETMASK, TEM_SETPROMPT,
                                        WM_SETTEXT, WM_SETFOCUS, WM_KILLFOCUS};
    // Keeps the messages listed in `protocol`, in the order they came. The edit window hears
    // others as well, such as those of moving and showing, which would break the exact comparison.
    const auto heard = [&](const harness::MessageSpy& spy) {
        std::vector<harness::SpiedMessage> of;
        for (const harness::SpiedMessage& m : spy.Messages(edit)) {
            if (std::find(protocol.begin(), protocol.end(), m.message) != protocol.end())
                of.push_back(m);
        }
        return of;
    };
    const auto messages = [](const std::vector<harness::SpiedMessage>& of) {
        std::vector<UINT> numbers;
        for (const harness::SpiedMessage& m : of)
            numbers.push_back(m.message);
        return numbers;
    };

    {
        harness::MessageSpy spy(edit);
        ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaa"), Prompt("__"), 0), 1);
        const std::vector<harness::SpiedMessage> first = heard(spy);
        // No WM_GETTEXT comes first, since no running edit has a text to fetch yet.
        EXPECT_THAT(messages(first), ElementsAre(WM_SETFONT, TEM_SETMASK, TEM_SETPROMPT, WM_SETTEXT,
                                                 WM_SETFOCUS, WM_SETFOCUS));
        ASSERT_EQ(first.size(), 6u);
        EXPECT_EQ(first[0].wParam, HandleToWord(font));
        EXPECT_EQ(first[0].lParam, 0);
        EXPECT_EQ(first[1].wParam, 0u);
        EXPECT_EQ(first[2].wParam, 0u);
        EXPECT_EQ(first[4].wParam, HandleToWord(grid)) << "SetFocus names the window losing it";
        EXPECT_EQ(first[5].wParam, HandleToWord(edit)) << "the explicit one names the edit";
        EXPECT_EQ(first[5].lParam, 0);
    }
    {
        harness::MessageSpy spy(edit);
        Record(grid).lCurRow = 1;
        ASSERT_EQ(start_(grid, Text("xyz"), Mask("aaaaa"), Prompt(""), 0), 1);
        const std::vector<harness::SpiedMessage> second = heard(spy);
        EXPECT_THAT(messages(second), ElementsAre(WM_GETTEXT, WM_SETFONT, TEM_SETMASK,
                                                  TEM_SETPROMPT, WM_SETTEXT, WM_SETFOCUS));
        ASSERT_FALSE(second.empty());
        // The size counts the closing zero: 249 characters and one more.
        EXPECT_EQ(second[0].wParam, 250u);
    }
    {
        harness::MessageSpy spy(edit);
        EXPECT_EQ(end_(grid), 1);
        const std::vector<harness::SpiedMessage> last = heard(spy);
        // The focus loss comes before the text is fetched.
        EXPECT_THAT(messages(last), ElementsAre(WM_KILLFOCUS, WM_GETTEXT));
        ASSERT_EQ(last.size(), 2u);
        EXPECT_EQ(last[1].wParam, 250u);
    }
    // The grid goes first because its record still holds the font's handle.
    DestroyWindow(grid);
    DeleteObject(font);
}

TEST_F(CellEditTest, AFailedStartWhileEditingKeepsTheFocusAtZeroSizeUntilTheEnd)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    received_.clear();
    Record(grid).lTopRow = 5; // the current row 0 is no longer on the screen
    // The running edit is committed before the new cell is found to be off the screen, so the call
    // returns 0 and yet TBN_EDITDONE has been sent.
    EXPECT_EQ(start_(grid, Text("xyz"), Mask("aaaaaaaaaa"), Prompt(""), 0), 0);
    EXPECT_THAT(Codes(), ElementsAre(TBN_EDITDONE));
    EXPECT_EQ(GetFocus(), EditOf(grid));
    // The edit window shrinks to nothing but keeps the focus. The later end_ therefore commits
    // once more and hands the focus back to the grid.
    EXPECT_EQ(EditRect(grid), (RECT{0, 0, 0, 0}));
    received_.clear();
    EXPECT_EQ(end_(grid), 1);
    EXPECT_THAT(Codes(), ElementsAre(TBN_EDITDONE)) << "the edit was still in progress";
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(CellEditTest, EndWithoutAnEditSendsNothing)
{
    const HWND grid = MakeGrid();
    EXPECT_EQ(end_(grid), 1);
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(GetFocus(), grid);
}

} // namespace
} // namespace edit_tests
