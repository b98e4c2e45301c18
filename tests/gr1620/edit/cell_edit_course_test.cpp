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
