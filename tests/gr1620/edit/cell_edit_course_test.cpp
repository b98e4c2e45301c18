// The course of an edit as the parent sees it: an edit started by a character typed in the grid,
// moved on to the cell below by the Down key while it is open, and ended with Return; each step
// checked by the notifications it gives and where the edit window lies.
#include "cell_edit_test.h"

using testing::ElementsAre;

namespace edit_tests {
namespace {

constexpr char kMask[] = "aaaaaaaaaa";

class CellEditCourseTest : public CellEditTest {
protected:
    // The parent of a typical application: a typed character opens an edit on the current cell
    // with the cell's own text; Down edits the cell below; Return ends.
    void ReactLikeAnApplication(HWND grid)
    {
        react_ = [this, grid](const grid_tests::Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_KEY && nb.wData > 0) {
                started_ =
                    start_(grid, Text(""), Mask(kMask), Prompt(""), TruncateToWord(nb.wData));
            } else if (r.code == TBN_EDITEXIT && nb.wData == TEK_DOWN) {
                started_ =
                    start_ex_(grid, Text(""), Mask(kMask), Prompt(""), 0, nb.nCol, nb.lRow + 1);
            } else if (r.code == TBN_EDITEXIT && nb.wData == TEK_ENTER) {
                end_(grid);
            } else if (r.code == TBN_EDITDONE) {
                done_texts_.push_back(nb.lpszText.Get(1, "test: done text"));
            }
        };
    }

    int16_t started_ = -1;
    // The texts of TBN_EDITDONE, read while the parent handles it.
    std::vector<std::string> done_texts_;
};

TEST_F(CellEditCourseTest, ATypedCharacterOpensTheCellMovesDownAndReturnEnds)
{
    const HWND grid = MakeGrid(20, 3, true);
    ReactLikeAnApplication(grid);

    SCOPED_TRACE("x typed in the grid");
    desktop_.Type("x");
    EXPECT_EQ(started_, 1);
    EXPECT_THAT(Codes(), ElementsAre(TBN_KEY, TBN_GETCELL, TBN_EDITSETFOCUS, TBN_EDITSETFOCUS,
                                     TBN_EDITCHANGE));
    const TBNOTIFY request = ReceivedOf(TBN_GETCELL)[0].block;
    EXPECT_EQ(+request.wData, 1);
    EXPECT_TRUE(IsNullHandle(request.hdcCell));
    EXPECT_EQ(+request.lData, 0);
    EXPECT_EQ(+request.nCol, 0);
    EXPECT_EQ(+request.lRow, 0);
    EXPECT_EQ(+request.wAlign, 0u);
    EXPECT_EQ(+request.wCellFlags, 0u);
    EXPECT_TRUE(IsNullHandle(request.hBitmap));
    EXPECT_EQ(+request.fOwnerDrawn, 0);
    EXPECT_EQ(EditText(grid), "R0C0x") << "the cell's text, and the typed character at its end";
    EXPECT_EQ(GetFocus(), EditOf(grid));
    EXPECT_TRUE(Shown(EditOf(grid)));
    EXPECT_EQ(EditRect(grid), (RECT{1, 0, kColWidth, kCellRowHeight - 1}))
        << "one pixel shorter than the cell: the line below it stays";
    EXPECT_EQ(+Record(grid).fHighlightCurrent, 1);

    SCOPED_TRACE("Down while the edit is open");
    received_.clear();
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(started_, 1);
    EXPECT_THAT(Codes(true),
                ElementsAre(TBN_EDITEXIT, TBN_EDITDONE, TBN_GETCELL, TBN_EDITSETFOCUS));
    const TBNOTIFY exit = ReceivedOf(TBN_EDITEXIT)[0].block;
    EXPECT_EQ(+exit.wData, TEK_DOWN);
    EXPECT_EQ(+exit.lRow, 0);
    const grid_tests::Received done = ReceivedOf(TBN_EDITDONE)[0];
    EXPECT_EQ(+done.block.lRow, 0);
    EXPECT_EQ(+done.block.nCol, 0);
    EXPECT_EQ(done.id, grid_tests::kGridId);
    EXPECT_EQ(done.control, grid);
    EXPECT_THAT(done_texts_, ElementsAre("R0C0x"));
    EXPECT_EQ(EditText(grid), "R1C0");
    EXPECT_EQ(+Record(grid).lEditRow, 1);
    EXPECT_EQ(EditRect(grid), (RECT{1, kCellRowHeight, kColWidth, 2 * kCellRowHeight - 1}));
    EXPECT_EQ(GetFocus(), EditOf(grid)) << "the focus never left the edit window";

    SCOPED_TRACE("Return");
    received_.clear();
    desktop_.Type("7");
    desktop_.Key(VK_RETURN);
    EXPECT_THAT(Codes(true), ElementsAre(TBN_EDITCHANGE, TBN_EDITEXIT, TBN_EDITDONE));
    EXPECT_EQ(ReceivedOf(TBN_EDITEXIT)[0].block.wData, TEK_ENTER);
    const TBNOTIFY last = ReceivedOf(TBN_EDITDONE)[0].block;
    EXPECT_EQ(+last.lRow, 1);
    EXPECT_EQ(last.lpszText.Address(), Block().lpszText.Address());
    EXPECT_THAT(done_texts_, ElementsAre("R0C0x", "R1C07"));
    EXPECT_FALSE(Shown(EditOf(grid)));
    EXPECT_EQ(GetFocus(), grid);
    grid_tests::ExpectRecordInvariants(Record(grid));
}

// The edit window is the grid's child: the focus going to it and coming back tells the parent
// nothing of the grid's focus, which the edit notifications report instead.
TEST_F(CellEditCourseTest, TheFocusMovingToTheEditWindowAndBackTellsNothingOfTheGrid)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(start_(grid, Text("12"), Mask(kMask), Prompt(""), 0), 1);
    ASSERT_EQ(GetFocus(), EditOf(grid));
    EXPECT_EQ(+Record(grid).fHasFocus, 0);
    end_(grid);
    ASSERT_EQ(GetFocus(), grid);
    EXPECT_EQ(+Record(grid).fHasFocus, 1);
    desktop_.Pump();
    EXPECT_THAT(Codes(), testing::Not(testing::Contains(TBN_SETFOCUS)));
    EXPECT_THAT(Codes(), testing::Not(testing::Contains(TBN_KILLFOCUS)));
    EXPECT_THAT(Codes(true), testing::IsSupersetOf({TBN_EDITSETFOCUS, TBN_EDITDONE}));
}

} // namespace
} // namespace edit_tests

namespace edit_tests {
namespace {

struct CommandCase {
    const char* name;
    WORD code;     // what the edit window reports
    WORD notified; // what the parent then hears
};

const CommandCase kCommandCases[] = {
    {"set_focus", EN_SETFOCUS, TBN_EDITSETFOCUS},
    {"change", EN_CHANGE, TBN_EDITCHANGE},
    {"exit_key", TEN_EXITKEY, TBN_EDITEXIT},
    {"kill_focus", EN_KILLFOCUS, TBN_EDITDONE},
};

class EditCommandTest : public CellEditTest, public testing::WithParamInterface<CommandCase> {};

// The application may move the current cell while an edit is open: the edit's notifications go
// on naming the cell being edited.
TEST_P(EditCommandTest, NamesTheEditedCellNotTheCurrentOne)
{
    const CommandCase& c = GetParam();
    const HWND grid = MakeGrid(20, 3);
    ASSERT_EQ(start_ex_(grid, Text("abc"), Mask(kMask), Prompt(""), 0, 2, 3), 1);
    const HWND edit = EditOf(grid);
    SendMessage(edit, WM_KEYDOWN, VK_NEXT, 0); // the exit key the edit window then answers
    SendMessage(grid, TBM_SETCURROW, 0, 1);
    SendMessage(grid, TBM_SETCURCOL, 0, 0);
    desktop_.Pump();
    ASSERT_EQ(+Record(grid).lCurRow, 1);
    ASSERT_EQ(+Record(grid).nCurCol, 0);
    received_.clear();

    EXPECT_EQ(SendMessage(grid, WM_COMMAND, gr1620::kEditWindowId,
                          MAKELPARAM(HandleToWord(edit), c.code)),
              1);
    ASSERT_THAT(Codes(true), ElementsAre(c.notified));
    const TBNOTIFY nb = ReceivedOf(c.notified)[0].block;
    EXPECT_EQ(+nb.nCol, 2);
    EXPECT_EQ(+nb.lRow, 3);
    if (c.code == TEN_EXITKEY) {
        EXPECT_EQ(+nb.wData, TEK_PGDN);
    }
    if (c.code == EN_KILLFOCUS) {
        EXPECT_STREQ(nb.lpszText.Get(4, "test: done text"), "abc");
        EXPECT_FALSE(Shown(edit));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EditCommandTest, testing::ValuesIn(kCommandCases),
                         grid_tests::CaseName());

// Whatever a paint's request or the parent left in the block, the cell request of an edit asks
// for the text alone: no DC, no preset alignment, flags, bitmap or drawing, not a cached answer.
TEST_F(CellEditTest, TheCellRequestOfAnEditClearsWhatThePreviousOneLeft)
{
    const HWND grid = MakeGrid(20, 3);
    Record(grid).lCurRow = 4;
    Record(grid).nCurCol = 2;
    TBNOTIFY& nb = Block();
    nb.wData = 5;
    nb.lData = 77;
    nb.wAlign = TA_RIGHT;
    nb.wCellFlags = 0x000C;
    nb.hBitmap = WordToHandle<HBITMAP>(0x1234);
    nb.fOwnerDrawn = 1;
    nb.hdcCell = WordToHandle<HDC>(0x2222);
    nb.rgbCellText = RGB(1, 2, 3);
    ASSERT_EQ(start_(grid, Text(""), Mask(kMask), Prompt(""), 0), 1);
    ASSERT_EQ(ReceivedOf(TBN_GETCELL).size(), 1u);
    const TBNOTIFY request = ReceivedOf(TBN_GETCELL)[0].block;
    EXPECT_EQ(+request.nCol, 2);
    EXPECT_EQ(+request.lRow, 4);
    EXPECT_EQ(+request.wData, 1);
    EXPECT_EQ(+request.lData, 0);
    EXPECT_EQ(+request.wAlign, 0u);
    EXPECT_EQ(+request.wCellFlags, 0u);
    EXPECT_TRUE(IsNullHandle(request.hBitmap));
    EXPECT_EQ(+request.fOwnerDrawn, 0);
    EXPECT_TRUE(IsNullHandle(request.hdcCell));
    EXPECT_EQ(+request.rgbCellText, RGB(1, 2, 3)) << "a field the request does not set is kept";
    EXPECT_EQ(EditText(grid), "R4C2");
}

// The grid drops its pending repaint when an edit starts and when it ends, so the cell keeps the
// edit window's last image until the parent repaints it; when the parent hears TBN_EDITDONE the
// edit window is hidden already.
TEST_F(CellEditTest, TheGridDropsItsUpdateRegionWhenAnEditStartsAndEnds)
{
    const HWND grid = MakeGrid();
    bool pending_at_done = true;
    bool shown_at_done = true;
    react_ = [&](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code != TBN_EDITDONE)
            return;
        pending_at_done = GetUpdateRect(grid, nullptr, FALSE) != 0;
        shown_at_done = Shown(EditOf(grid));
    };
    InvalidateRect(grid, nullptr, TRUE);
    ASSERT_EQ(start_(grid, Text("abc"), Mask(kMask), Prompt(""), 0), 1);
    EXPECT_EQ(GetUpdateRect(grid, nullptr, FALSE), 0) << "after the start";
    InvalidateRect(grid, nullptr, TRUE);
    EXPECT_EQ(end_(grid), 1);
    ASSERT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    EXPECT_FALSE(pending_at_done);
    EXPECT_FALSE(shown_at_done);
}

// Two grids share the one notification block: an edit opened in the second ends the first one's
// (its edit window loses the focus), and each notification names its own grid, cell and text.
TEST_F(CellEditTest, EditsInTwoGridsEachReportTheirOwnCellAndText)
{
    const HWND first = MakeGrid();
    const HWND second = CreateGrid(grid_tests::kChildGrid, 302, 100, grid_tests::kGridId + 1);
    MoveWindow(second, 10, 150, 302, 100, TRUE);
    SendMessage(second, TBM_SETROWCOUNT, 0, 20);
    SendMessage(second, TBM_SETCOLCOUNT, 3, 0);
    desktop_.Pump();
    ASSERT_EQ(start_ex_(first, Text("aaa"), Mask(kMask), Prompt(""), 0, 0, 1), 1);
    std::vector<std::string> done_texts; // read while the parent handles TBN_EDITDONE
    react_ = [&done_texts](const grid_tests::Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_EDITDONE)
            done_texts.emplace_back(nb.lpszText.Get(1, "test: done text"));
    };
    received_.clear();
    ASSERT_EQ(start_ex_(second, Text("bbb"), Mask(kMask), Prompt(""), 0, 2, 3), 1);
    std::vector<grid_tests::Received> edits;
    for (const grid_tests::Received& r : received_) {
        if (r.code >= TBN_EDITEXIT && r.code <= TBN_EDITSETFOCUS)
            edits.push_back(r);
    }
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].code, TBN_EDITDONE);
    EXPECT_EQ(edits[0].control, first);
    EXPECT_EQ(edits[0].id, grid_tests::kGridId);
    EXPECT_EQ(+edits[0].block.lRow, 1);
    EXPECT_EQ(+edits[0].block.nCol, 0);
    for (std::size_t i = 1; i < edits.size(); ++i) {
        EXPECT_EQ(edits[i].code, TBN_EDITSETFOCUS);
        EXPECT_EQ(edits[i].control, second);
        EXPECT_EQ(edits[i].id, grid_tests::kGridId + 1);
        EXPECT_EQ(+edits[i].block.lRow, 3);
        EXPECT_EQ(+edits[i].block.nCol, 2);
    }
    EXPECT_FALSE(Shown(EditOf(first)));
    received_.clear();
    EXPECT_EQ(end_(second), 1);
    ASSERT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    EXPECT_EQ(ReceivedOf(TBN_EDITDONE)[0].control, second);
    EXPECT_THAT(done_texts, ElementsAre("aaa", "bbb"));
    react_ = nullptr;
}

struct FetchCase {
    const char* name;
    std::size_t length; // of the edited text
    bool delivered;
};

// The text is fetched with room for 249 characters; the edit class copies nothing of a longer
// one, and the text buffer then keeps what it held.
const FetchCase kFetchCases[] = {
    {"249_characters_are_delivered", 249, true},
    {"250_do_not_fit_and_the_buffer_keeps_its_text", 250, false},
};

class EditTextFetchTest : public CellEditTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(EditTextFetchTest, TakesAtMost249Characters)
{
    const FetchCase& c = GetParam();
    const HWND grid = MakeGrid();
    const std::string text(c.length, 'x');
    ASSERT_EQ(start_(grid, Text(text), Mask(std::string(256, 'a')), Prompt(""), 0), 1);
    ASSERT_EQ(EditText(grid), text);
    Answer(Block(), "kept");
    EXPECT_EQ(end_(grid), 1);
    ASSERT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    const char* done =
        ReceivedOf(TBN_EDITDONE)[0].block.lpszText.Get(gr1620::kNotifyTextSize, "test: done text");
    EXPECT_EQ(std::string(done), c.delivered ? text : "kept");
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextFetchTest, testing::ValuesIn(kFetchCases),
                         grid_tests::CaseName());

// A replacement class whose exit key answer has a high word: the parent gets its low word.
LRESULT ExitKeyEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == TEM_GETEXITKEY)
        return static_cast<LRESULT>(0x00120000 | static_cast<WORD>(TEK_F4));
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(CellEditTest, TheExitKeyIsTheLowWordOfTheEditWindowsAnswer)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = ExitKeyEditProc;
    wc.hInstance = app_;
    wc.lpszClassName = "ExitKeyEdit";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND grid = MakeGrid();
    ASSERT_EQ(set_class_(grid, Far("test class", "ExitKeyEdit")), 1);
    ASSERT_EQ(start_(grid, Text("abc"), Mask(kMask), Prompt(""), 0), 1);
    received_.clear();
    EXPECT_EQ(SendMessage(grid, WM_COMMAND, gr1620::kEditWindowId,
                          MAKELPARAM(HandleToWord(EditOf(grid)), TEN_EXITKEY)),
              1);
    ASSERT_EQ(ReceivedOf(TBN_EDITEXIT).size(), 1u);
    EXPECT_EQ(+ReceivedOf(TBN_EDITEXIT)[0].block.wData, TEK_F4);
    DestroyWindow(grid);
    UnregisterClass("ExitKeyEdit", app_);
}

} // namespace
} // namespace edit_tests
