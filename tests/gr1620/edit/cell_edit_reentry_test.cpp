// The parent's freedom while it handles an edit's notifications: it may point lpszText at a
// string of its own, destroy the grid, or replace its edit window, and the library neither writes
// into the parent's memory nor touches what is gone.
#include "cell_edit_test.h"

using testing::ElementsAre;

namespace edit_tests {
namespace {

TEST_F(CellEditTest, TheEditedTextIsWrittenOnlyIntoTheLibrarysBuffer)
{
    const HWND grid = MakeGrid();
    const LPCSTR own = Far("parent's text", "MINE");
    react_ = [own](const grid_tests::Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_GETCELL)
            nb.lpszText = LPSTR(own.Address());
    };
    ASSERT_EQ(start_(grid, Text(""), Mask("aaaaaaaaaa"), Prompt(""), 'x'), 1);
    desktop_.Pump();
    EXPECT_EQ(EditText(grid), "MINEx") << "the answer in the parent's own string is edited";
    end_(grid);
    ASSERT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    const TBNOTIFY done = ReceivedOf(TBN_EDITDONE)[0].block;
    EXPECT_NE(done.lpszText.Address(), own.Address());
    EXPECT_STREQ(done.lpszText.Get(6, "test: done text"), "MINEx");
    EXPECT_STREQ(own.Get(5, "test: parent's text"), "MINE") << "the parent's string is untouched";
}

TEST_F(CellEditTest, AnAnswerThatDesignatesNoStringGivesAnEmptyText)
{
    const HWND grid = MakeGrid();
    react_ = [](const grid_tests::Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_GETCELL)
            nb.lpszText = LPSTR(0);
    };
    EXPECT_EQ(start_(grid, Text(""), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_EQ(EditText(grid), "");
}

struct DestroyCase {
    const char* name;
    WORD code;               // the notification during which the parent destroys the grid
    bool editing_before;     // an edit is in progress when TB_STARTEDIT is called
    int16_t started;         // what TB_STARTEDIT answers
    std::vector<WORD> codes; // the edit notifications and requests the parent receives
};

// A grid destroyed while its edit window has the focus takes the focus from it, and that ends the
// edit as any loss of focus does: TBN_EDITDONE, from inside the destruction.

const DestroyCase kDestroyCases[] = {
    {"during_the_commit_of_the_running_edit", TBN_EDITDONE, true, 0, {TBN_EDITDONE, TBN_EDITDONE}},
    {"during_the_cell_request", TBN_GETCELL, false, 0, {TBN_GETCELL}},
    {"during_the_focus_notification",
     TBN_EDITSETFOCUS,
     false,
     1,
     {TBN_GETCELL, TBN_EDITSETFOCUS, TBN_EDITDONE}},
};

class DestroyedWhileStartingTest : public CellEditTest,
                                   public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyedWhileStartingTest, TheStartStopsAtOnce)
{
    const DestroyCase& c = GetParam();
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = MakeGrid();
    if (c.editing_before) {
        ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    }
    received_.clear();
    react_ = [&c, grid](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code == c.code && IsWindow(grid))
            DestroyWindow(grid);
    };
    EXPECT_EQ(start_(grid, Text(""), Mask("aaaaaaaaaa"), Prompt(""), 'x'), c.started);
    desktop_.Pump();
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(Codes(true), c.codes);
    react_ = nullptr;
    EXPECT_EQ(harness::Resources::Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyedWhileStartingTest, testing::ValuesIn(kDestroyCases),
                         grid_tests::CaseName());

TEST_F(CellEditTest, AGridDestroyedAtTheEndOfAnEditIsLeftAlone)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    react_ = [grid](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code == TBN_EDITDONE)
            DestroyWindow(grid);
    };
    EXPECT_EQ(end_(grid), 1);
    EXPECT_FALSE(IsWindow(grid));
}

TEST_F(CellEditTest, AnEditWindowReplacedDuringTheStartIsNotUsed)
{
    const HWND grid = MakeGrid();
    react_ = [this, grid](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code == TBN_GETCELL && IsNullHandle(r.block.hdcCell))
            set_class_(grid, Far("test class", "TAV_Edit"));
    };
    EXPECT_EQ(start_(grid, Text(""), Mask("aaaaaaaaaa"), Prompt(""), 0), 0);
    react_ = nullptr;
    EXPECT_FALSE(Shown(EditOf(grid))) << "the new window was given nothing to show";
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_EQ(EditText(grid), "abc");
}

TEST_F(CellEditTest, TheParentMayEndTheEditWhileItIsFocused)
{
    const HWND grid = MakeGrid();
    react_ = [this, grid](const grid_tests::Received& r, TBNOTIFY&) {
        if (r.code == TBN_EDITSETFOCUS && ReceivedOf(TBN_EDITDONE).empty())
            end_(grid);
    };
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_THAT(Codes(), ElementsAre(TBN_EDITSETFOCUS, TBN_EDITDONE, TBN_EDITSETFOCUS));
    grid_tests::ExpectRecordInvariants(Record(grid));
}

} // namespace
} // namespace edit_tests
