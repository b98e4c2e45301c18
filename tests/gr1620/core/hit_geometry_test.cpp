// The hit geometry on records an application may have written: a row height below 1, widths that
// add up past 16 bits, a first visible column below 0, the edges of the hit area.
#include "gr1620/support/grid_test.h"

#include "gr1620/core/geometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace grid_tests {
namespace {

// Each test builds a fresh grid through MakeRecord, changes fields of the live record directly,
// and passes that record to the geometry functions, so values are tried that did not come through
// a grid message.
class HitGeometryTest : public GridTest {
protected:
    // A grid of 100 rows and three columns of 30000 pixels, its record as the test writes it.
    TABLEREC& MakeRecord()
    {
        grid_ = CreateGrid(kChildGrid, 200, 100);
        SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, 100);
        TABLEREC& rec = Record(grid_);
        const win16::FarPtr<int16_t> widths = rec.lpColWidths;
        // Each width fits 16 bits, but the column edges do not: they lie at 30000, 60000 and
        // 90000.
        for (int16_t c = 0; c < 3; ++c)
            *(widths + c).Get(1, "test: width") = 30000;
        return rec;
    }
    HWND grid_{};
};

TEST_F(HitGeometryTest, TheHitAreaIncludesTheRightAndBottomEdges)
{
    const TABLEREC& rec = MakeRecord();
    const RECT c = rec.rcClient;
    EXPECT_TRUE(gr1620::core::IsInHitArea(rec, {0, 0}));
    // Unlike the usual RECT test, which leaves out right and bottom, a point on either edge still
    // hits; one pixel further misses.
    EXPECT_TRUE(gr1620::core::IsInHitArea(rec, {c.right, c.bottom}));
    EXPECT_FALSE(gr1620::core::IsInHitArea(rec, {-1, 0}));
    EXPECT_FALSE(gr1620::core::IsInHitArea(rec, {0, -1}));
    EXPECT_FALSE(gr1620::core::IsInHitArea(rec, {static_cast<int16_t>(c.right + 1), 0}));
    EXPECT_FALSE(gr1620::core::IsInHitArea(rec, {0, static_cast<int16_t>(c.bottom + 1)}));
}

TEST_F(HitGeometryTest, ARowHeightBelowOneCountsAsOne)
{
    TABLEREC& rec = MakeRecord();
    rec.nRowHeight = 0;
    // With a height of 1, y = 7 falls in row 7, which spans 7 to 8 with offset 0.
    const std::optional<gr1620::core::RowHit> hit = gr1620::core::RowAt(rec, 7);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->row, 7);
    EXPECT_EQ(hit->y_in_row, 0);
    EXPECT_EQ(hit->top, 7);
    EXPECT_EQ(hit->bottom, 8);
}

TEST_F(HitGeometryTest, NoRowAtOrBeyondTheRowCount)
{
    TABLEREC& rec = MakeRecord();
    rec.lTopRow = 95;
    // From top row 95, four heights down is row 99, the last of 100; five would be row 100.
    EXPECT_TRUE(gr1620::core::RowAt(rec, static_cast<int16_t>(4 * rec.nRowHeight)));
    EXPECT_FALSE(gr1620::core::RowAt(rec, static_cast<int16_t>(5 * rec.nRowHeight)));
}

TEST_F(HitGeometryTest, EdgesPastSixteenBitsStopAtTheEndOfTheRange)
{
    TABLEREC& rec = MakeRecord();
    // A column's right edge still belongs to it, so 30000 hits column 0 and 30001 is column 1 at
    // offset 1.
    const std::optional<gr1620::core::ColumnHit> first = gr1620::core::ColumnAt(rec, 30000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->col, 0);
    const std::optional<gr1620::core::ColumnHit> second = gr1620::core::ColumnAt(rec, 30001);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->col, 1);
    EXPECT_EQ(second->left, 30000);
    EXPECT_EQ(second->right, INT16_MAX) << "60000 does not fit a RECT";
    EXPECT_EQ(second->x_in_cell, 1);
}

TEST_F(HitGeometryTest, AFirstVisibleColumnBelowZeroWalksFromColumnZero)
{
    TABLEREC& rec = MakeRecord();
    // Taken as it stands, -4 would index before the start of the width array.
    rec.nLeftCol = -4;
    const std::optional<gr1620::core::ColumnHit> hit = gr1620::core::ColumnAt(rec, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->col, 0);
    EXPECT_EQ(hit->left, 0);
}

TEST_F(HitGeometryTest, NoColumnRightOfTheLast)
{
    TABLEREC& rec = MakeRecord();
    rec.nLeftCol = 2;
    // Column 2 now starts at x = 0, so its inclusive right edge is 30000 and nothing follows it.
    EXPECT_TRUE(gr1620::core::ColumnAt(rec, 30000));
    EXPECT_FALSE(gr1620::core::ColumnAt(rec, 30001));
}

} // namespace
} // namespace grid_tests
