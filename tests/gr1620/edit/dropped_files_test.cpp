// Files dropped from the shell on a grid: WM_DROPFILES read into TBN_DROP.
#include "drag_test.h"

#include <gmock/gmock.h>

namespace grid_tests {
namespace {

using testing::ElementsAre;

class DroppedFilesTest : public DropTest {
protected:
    void SetUp() override
    {
        DropTest::SetUp();
        DragAcceptFiles(target_, TRUE);
        Record(target_).fAcceptDrops = 1;
    }
};

TEST_F(DroppedFilesTest, ThreeFilesInShellOrder)
{
    DWORD list = 0;
    on_notification_ = [&](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_DROP) {
            drops_.push_back(Read(r, nb));
            list = AsDword(nb.lData);
        }
    };
    const harness::Resources before = harness::Resources::Now();
    ASSERT_TRUE(desktop_.DropFiles(CellPoint(target_, 1, 1),
                                   {"C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT", "D:\\C.DOC"}));
    ASSERT_EQ(drops_.size(), 1u);
    const SeenDrop& d = drops_[0];
    EXPECT_EQ(d.control, target_);
    EXPECT_EQ(d.count, 3);
    EXPECT_THAT(d.items, ElementsAre("C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT", "D:\\C.DOC"));
    EXPECT_EQ(d.text, "C:\\DOCS\\A.TXT");
    EXPECT_EQ(d.col, 1);
    EXPECT_EQ(d.row, 1);
    EXPECT_FALSE(win16::IsValidFar(list, 4)) << "the list is gone after the notification";
    EXPECT_EQ(harness::Resources::Now(), before) << "the blocks and the drop handle are freed";
}

TEST_F(DroppedFilesTest, ADropOnNoCell)
{
    const POINT right_of_columns = OnScreen(target_, POINT{2 * kColWidth + 20, 2});
    ASSERT_TRUE(desktop_.DropFiles(right_of_columns, {"C:\\A"}));
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].col, -1);
    EXPECT_EQ(drops_[0].row, -1);
}

// A point of the target's client area, in pixels or in rows of the row height, and the cell a
// drop there names, on a grid scrolled to row 2 and column 1 with columns 1 to 3 of 50 pixels.
struct DropPointCase {
    const char* name;
    int16_t x;
    int16_t rows_down; // y = rows_down × the row height + dy
    int16_t dy;
    int16_t col;
    int32_t row;
};

class DropPointTest : public DroppedFilesTest, public testing::WithParamInterface<DropPointCase> {};

TEST_P(DropPointTest, NamesTheCellUnderThePoint)
{
    const DropPointCase& c = GetParam();
    SendMessage(target_, TBM_SETCOLCOUNT, 4, 0);
    for (WPARAM col = 0; col < 4; ++col)
        SendMessage(target_, TBM_SETCOLWIDTH, col, kColWidth);
    SendMessage(target_, TBM_SETROWCOUNT, 0, 5);
    TABLEREC& rec = Record(target_);
    rec.lTopRow = 2;
    rec.nLeftCol = 1;
    const int16_t y = static_cast<int16_t>(c.rows_down * rec.nRowHeight + c.dy);
    ASSERT_LE(y, rec.rcClient.bottom);
    ASSERT_TRUE(desktop_.DropFiles(OnScreen(target_, POINT{c.x, y}), {"C:\\A"}));
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].col, c.col);
    EXPECT_EQ(drops_[0].row, c.row);
}

// Rows count from the first visible row and columns from the first visible column, in the stored
// widths; a point on a column's right edge is that column's.
INSTANTIATE_TEST_SUITE_P(Points, DropPointTest,
                         testing::Values(DropPointCase{"top_left", 0, 0, 0, 1, 2},
                                         DropPointCase{"first_right_edge", 50, 0, 0, 1, 2},
                                         DropPointCase{"past_first_right_edge", 51, 0, 0, 2, 2},
                                         DropPointCase{"last_row_pixel_of_a_row", 5, 1, -1, 1, 2},
                                         DropPointCase{"next_row", 5, 1, 0, 1, 3},
                                         DropPointCase{"last_column_right_edge", 150, 2, 1, 3, 4},
                                         DropPointCase{"right_of_last_column", 151, 0, 0, -1, -1},
                                         DropPointCase{"below_last_row", 5, 3, 0, -1, -1}),
                         CaseName());

TEST_F(DroppedFilesTest, ADropThatReportsNoFilesIsReportedWithoutNames)
{
    // The shell never drops nothing; a null handle is a drop in which DragQueryFile counts none.
    PostMessage(target_, WM_DROPFILES, 0, 0);
    desktop_.Pump();
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].count, 0);
    EXPECT_EQ(drops_[0].list, 0u);
    EXPECT_EQ(drops_[0].text, "");
}

// Selectors left free when the drop is read: none, so neither block is had, or one, so the
// names' block is had and the list's is not.
struct ShortCase {
    const char* name;
    int free_selectors;
};

class DroppedFilesShortOfMemoryTest : public DroppedFilesTest,
                                      public testing::WithParamInterface<ShortCase> {};

TEST_P(DroppedFilesShortOfMemoryTest, ReportsTheDropWithoutNames)
{
    ASSERT_TRUE(win16::shell::DropFiles(CellPoint(target_, 0, 0), {"C:\\A.TXT", "C:\\B.TXT"}));
    {
        SelectorFiller filler;
        ASSERT_GT(filler.Count(), 0u);
        for (int i = 0; i < GetParam().free_selectors; ++i)
            filler.GiveBackOne();
        desktop_.Pump();
    }
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].count, 0);
    EXPECT_EQ(drops_[0].list, 0u);
    EXPECT_EQ(drops_[0].text, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DroppedFilesShortOfMemoryTest,
                         testing::Values(ShortCase{"no_block", 0}, ShortCase{"no_list", 1}),
                         CaseName());

TEST_F(DroppedFilesTest, AListBeyondOneSegmentKeepsTheNamesThatFit)
{
    // 16,384 one-letter names fit the drop, but their far pointers would need 65,536 bytes: the
    // first 16,383 are reported, whole and in order.
    std::vector<std::string> names;
    for (int i = 0; i < 16384; ++i)
        names.emplace_back(1, static_cast<char>('A' + i % 26));
    ASSERT_TRUE(desktop_.DropFiles(CellPoint(target_, 0, 0), names));
    ASSERT_EQ(drops_.size(), 1u);
    ASSERT_EQ(drops_[0].count, 16383);
    EXPECT_EQ(drops_[0].items.back(), names[16382]);
    EXPECT_EQ(drops_[0].text, "A");
}

} // namespace
} // namespace grid_tests
