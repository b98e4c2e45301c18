// TB_BESTFIT: each column as wide as its widest answer over the rows measured, plus the caller's
// extra and two pixels; the progress callback can stop or cancel.
#include "layout_test.h"

#include <gmock/gmock.h>

namespace grid_tests {
namespace {

using testing::ElementsAre;

// Runs TB_BESTFIT on a grid of two columns and three rows and checks the return value, the cells
// asked for and the widths left behind. A test puts texts into cells_, keyed by column and then
// row, or installs its own on_notification_, and calls BestFit; the parent answers the cell
// requests while that call runs, and Widths shows the outcome. Progress records what the export
// reports and hands back the verdict the test chose. Both columns start 30 pixels wide, so a
// result of 30 means the column was left alone.
class BestFitTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        SetColumns({30, 30});
        SendMessage(grid_, TBM_SETROWCOUNT, 0, 3);
        // Pending messages are handled before the list is cleared, so that cell requests they
        // cause are not counted as requests of the measuring.
        desktop_.Pump();
        requests_.clear();
    }

    // Progress callbacks are plain functions: they reach the test through this.
    static inline BestFitTest* current_ = nullptr;
    std::vector<std::pair<int32_t, int32_t>> progress_;
    // Returned by the first progress call only; later calls return 0, which lets the measuring go
    // on.
    int16_t verdict_after_first_row_ = 0;
    bool destroy_in_progress_ = false;

    static int16_t Progress(int32_t done, int32_t end)
    {
        BestFitTest& t = *current_;
        // The call is recorded before the grid is destroyed or a verdict chosen, so a size of 1
        // below means this is the first call.
        t.progress_.emplace_back(done, end);
        if (t.destroy_in_progress_)
            DestroyWindow(t.grid_);
        return t.progress_.size() == 1 ? t.verdict_after_first_row_ : int16_t{0};
    }
    int16_t BestFit(int16_t extra, int32_t rows, bool with_progress)
    {
        // Progress gets no context argument, so the test must be in current_ before the export can
        // call back.
        current_ = this;
        return best_fit_(grid_, extra, rows, with_progress ? &Progress : nullptr);
    }
};

TEST_F(BestFitTest, WidestTextPlusExtraPlusTwo)
{
    cells_ = {{{0, 0}, "ab"}, {{0, 1}, "wide text"}, {{0, 2}, "mid"},
              {{1, 0}, "x"},  {{1, 1}, "x"},         {{1, 2}, "x"}};
    EXPECT_EQ(BestFit(4, 0, false), 1);
    // The 6 is the extra of 4 plus the fixed two pixels; each column takes its own widest text,
    // here from row 1 in column 0.
    EXPECT_THAT(Widths(), ElementsAre(TextWidth("wide text") + 6, TextWidth("x") + 6));
}

TEST_F(BestFitTest, TheCellCacheFillsTheRequestsItHolds)
{
    const auto start_cache = Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
    ASSERT_NE(start_cache, nullptr);
    ASSERT_EQ(start_cache(grid_, 1), 1);
    cells_ = {{{0, 0}, "ab"}, {{0, 1}, "wide text"},       {{0, 2}, "mid"},
              {{1, 0}, "x"},  {{1, 1}, "much wider text"}, {{1, 2}, "x"}};
    // This first run has the parent supply all six texts, which fills the cache for the second
    // run.
    ASSERT_EQ(BestFit(0, 0, false), 1);
    // Now the parent writes nothing: every cell's text comes from the cache, not from the
    // previous answer left in the block.
    cells_.clear();
    std::vector<int32_t> served;
    on_notification_ = [this, &served](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_GETCELL) {
            // lData is read before Answer can write to the block, so it is the value the grid
            // sent: 1 for a text already filled in from the cache.
            served.push_back(nb.lData);
            Answer(nb);
        }
    };
    EXPECT_EQ(BestFit(0, 0, false), 1);
    // Two columns times three rows: the parent is still asked for a cell the cache holds.
    EXPECT_EQ(served.size(), 6u);
    EXPECT_THAT(served, testing::Each(1));
    EXPECT_THAT(Widths(),
                ElementsAre(TextWidth("wide text") + 2, TextWidth("much wider text") + 2));
}

TEST_F(BestFitTest, AsksForEveryCellRowByRow)
{
    EXPECT_EQ(BestFit(0, 0, false), 1);
    // The pairs are column, then row: both columns of row 0 come before row 1 begins.
    EXPECT_THAT(requests_,
                ElementsAre(std::pair<int16_t, int32_t>{0, 0}, std::pair{1, 0}, std::pair{0, 1},
                            std::pair{1, 1}, std::pair{0, 2}, std::pair{1, 2}));
}

// The grid is asked for its record and its block through the messages the hook shows the
// parent: the record query, then TBM_GETNOTIFYBLOCK.
TEST_F(BestFitTest, AsksForRecordAndBlockWithTheGridsQueries)
{
    // The flag is set straight in the record, so no message of the test's own is needed to turn
    // the hook on.
    Record(grid_).fHookMessages = 1;
    EXPECT_EQ(BestFit(0, 0, false), 1);
    std::vector<std::pair<UINT, int16_t>> hooked;
    for (const Received& r : ReceivedOf(TBN_HOOK))
        hooked.emplace_back(r.block.wCode, +r.block.wData);
    // Other hooked messages may follow; only the first two and their order are fixed here.
    ASSERT_GE(hooked.size(), 2u);
    EXPECT_EQ(hooked[0], (std::pair<UINT, int16_t>{WM_USER, static_cast<int16_t>(TBQ_RECORD)}));
    EXPECT_EQ(hooked[1], (std::pair<UINT, int16_t>{TBM_GETNOTIFYBLOCK, 0}));
}

TEST_F(BestFitTest, CheckBoxAndBitmapEachAddARowHeight)
{
    const int16_t row_height = Record(grid_).nRowHeight;
    cells_ = {{{0, 0}, "ab"}, {{1, 0}, "ab"}};
    flags_[{0, 0}] = gr1620::kCellBoxChecked;
    on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
        if (r.code != TBN_GETCELL)
            return;
        Answer(nb);
        if (nb.nCol == 1 && nb.lRow == 0)
            nb.hBitmap = WordToHandle<HBITMAP>(1);
    };
    EXPECT_EQ(BestFit(0, 1, false), 1);
    EXPECT_THAT(Widths(),
                ElementsAre(TextWidth("ab") + row_height + 2, TextWidth("ab") + row_height + 2));
}

TEST_F(BestFitTest, ACellWithoutTextIsMeasuredWithThePreviousText)
{
    // Row 0 answers column 0 only: column 1 finds the text column 0 left.
    cells_ = {{{0, 0}, "longer text"}};
    // A row count of 1 measures row 0 alone, so column 1 has no later row that could supply a text
    // of its own.
    EXPECT_EQ(BestFit(0, 1, false), 1);
    EXPECT_THAT(Widths(), ElementsAre(TextWidth("longer text") + 2, TextWidth("longer text") + 2));
}

TEST_F(BestFitTest, CountedRowsStartAtTheFirstVisibleRow)
{
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 100);
    // The top row is written into the record directly. Ten rows from 95 would reach row 104, but
    // the table ends at row 99, so five are measured.
    Record(grid_).lTopRow = 95;
    requests_.clear();
    EXPECT_EQ(BestFit(0, 10, false), 1);
    std::vector<int32_t> rows;
    // Each row is asked once per column; keeping column 0 lists every row once.
    for (const auto& [col, row] : requests_)
        if (col == 0)
            rows.push_back(row);
    EXPECT_THAT(rows, ElementsAre(95, 96, 97, 98, 99));
}

TEST_F(BestFitTest, ProgressIsToldEachRowAndTheEnd)
{
    EXPECT_EQ(BestFit(0, 0, true), 1);
    EXPECT_THAT(progress_,
                ElementsAre(std::pair<int32_t, int32_t>{1, 3}, std::pair{2, 3}, std::pair{3, 3}));
}

TEST_F(BestFitTest, StopSizesFromTheRowsMeasured)
{
    // The widest text is in row 1, which a stop after row 0 never reaches; both columns are
    // therefore sized from "ab".
    cells_ = {{{0, 0}, "ab"}, {{1, 0}, "ab"}, {{0, 1}, "a much wider text"}};
    verdict_after_first_row_ = gr1620::kBestFitStop;
    EXPECT_EQ(BestFit(0, 0, true), 1);
    EXPECT_EQ(progress_.size(), 1u);
    EXPECT_THAT(Widths(), ElementsAre(TextWidth("ab") + 2, TextWidth("ab") + 2));
}

TEST_F(BestFitTest, CancelChangesNothing)
{
    cells_ = {{{0, 0}, "a much wider text"}};
    verdict_after_first_row_ = gr1620::kBestFitCancel;
    // Unlike a stop, a cancel returns 0 and drops what row 0 has already measured.
    EXPECT_EQ(BestFit(0, 0, true), 0);
    EXPECT_THAT(Widths(), ElementsAre(30, 30));
}

TEST_F(BestFitTest, OtherVerdictsGoOn)
{
    for (const int16_t verdict : {int16_t{-1}, int16_t{3}, int16_t{0}}) {
        // Progress gives the verdict only while the list holds one entry, so a list left from the
        // previous round would hide the verdict under test.
        progress_.clear();
        verdict_after_first_row_ = verdict;
        EXPECT_EQ(BestFit(0, 0, true), 1) << verdict;
        EXPECT_EQ(progress_.size(), 3u) << verdict;
    }
}

TEST_F(BestFitTest, WithoutRowsOrColumnsNothingIsAsked)
{
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 0);
    EXPECT_EQ(BestFit(0, 0, false), 0);
    // The rows come back first, so that the second refusal can only be due to the missing columns.
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 3);
    SendMessage(grid_, TBM_SETCOLCOUNT, 0, 0);
    EXPECT_EQ(BestFit(0, 0, false), 0);
    EXPECT_TRUE(requests_.empty());
}

// An edit in progress is committed before anything is measured, also where nothing is measured.
TEST_F(BestFitTest, AnOpenEditEndsBeforeTheFirstCellIsAsked)
{
    const auto start_edit = Export<decltype(TB_STARTEDIT)>("TB_STARTEDIT");
    ASSERT_NE(start_edit, nullptr);
    // With 3 rows the edit ends ahead of the first cell request; with 0 rows it must end although
    // the call has nothing to measure.
    for (const int32_t rows : {3, 0}) {
        SCOPED_TRACE(rows);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, 3);
        ASSERT_EQ(start_edit(grid_, LPCSTR(0), LPCSTR(0), LPCSTR(0), 0), 1);
        const HWND edit = GetFocus();
        // The count changes after the edit has opened, and received_ is cleared after that, so the
        // first notification left comes from BestFit.
        SendMessage(grid_, TBM_SETROWCOUNT, 0, rows);
        received_.clear();
        BestFit(0, 0, false);
        ASSERT_FALSE(received_.empty());
        EXPECT_EQ(received_.front().code, TBN_EDITDONE);
        EXPECT_NE(GetFocus(), edit) << "the edit window gave the focus back";
    }
}

TEST_F(BestFitTest, HdcCellIsALiveDCWhileAskingAndNoDCAfterwards)
{
    std::vector<DWORD> extents;
    on_notification_ = [&](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_GETCELL)
            extents.push_back(GetTextExtent(nb.hdcCell, "ab", 2));
    };
    // A stale value makes the last check meaningful: the field must have been cleared, not merely
    // never set.
    Block().hdcCell = WordToHandle<HDC>(0x1234); // what an earlier paint might have left
    const harness::Resources before = harness::Resources::Now();
    EXPECT_EQ(BestFit(0, 1, false), 1);
    EXPECT_EQ(harness::Resources::Now(), before) << "the DC and the working block are given back";
    EXPECT_THAT(extents, testing::Each(testing::Ne(0u))) << "hdcCell measures while asked";
    EXPECT_TRUE(IsNullHandle(HDC{Block().hdcCell})) << "no released DC is left in the block";
}

TEST_F(BestFitTest, WithoutWorkingStorageNothingChanges)
{
    cells_ = {{{0, 0}, "a much wider text"}};
    {
        // With every selector taken, the export cannot allocate its working block. The inner scope
        // gives the selectors back before the checks that follow.
        SelectorFiller filler;
        ASSERT_GT(filler.Count(), 0u);
        EXPECT_EQ(BestFit(0, 0, false), 0);
    }
    EXPECT_TRUE(requests_.empty());
    EXPECT_THAT(Widths(), ElementsAre(30, 30));
}

TEST_F(BestFitTest, AGridDestroyedByTheCallbackEndsTheMeasuring)
{
    const harness::Resources before = harness::Resources::Now();
    destroy_in_progress_ = true;
    EXPECT_EQ(BestFit(0, 0, true), 0);
    EXPECT_FALSE(IsWindow(grid_));
    EXPECT_EQ(progress_.size(), 1u);
    // Destroying the grid may free blocks of its own, so the count may fall below the earlier one;
    // it must not rise, which would mean a working block was left behind.
    EXPECT_LE(harness::Resources::Now().global_blocks, before.global_blocks);
}

TEST_F(BestFitTest, AGridDestroyedByItsParentEndsTheMeasuring)
{
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_GETCELL)
            DestroyWindow(grid_);
    };
    EXPECT_EQ(BestFit(0, 0, false), 0);
    EXPECT_FALSE(IsWindow(grid_));
}

} // namespace
} // namespace grid_tests
