// gridview's main window with its grids: the generated table, a CSV file whose rows arrive as the
// grid reaches them, and the message box a malformed file gets.
#include "session_fixture.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace gridview_test {
namespace {

TEST_F(SessionTest, GeneratedTableHasItsRowsAndTypedColumns)
{
    gridview::Options options;
    // This is the largest int32_t, so a row count that is rounded, negative or off by one on its
    // way through TBM_GETROWCOUNT shows up here.
    options.rows = 2147483647;
    const gridview::App& app = Start(options);
    EXPECT_EQ(GridRows(), 2147483647);
    EXPECT_EQ(SendMessage(app.table_grid, TBM_GETCOLCOUNT, 0, 0), app.table.ColumnCount());
    EXPECT_EQ(app.table.ColumnCount(), 8);
    EXPECT_EQ(GetFocus(), app.table_grid) << "the main window hands the focus to the table";
}

TEST_F(SessionTest, CsvRowsArriveAsTheGridPaintsAndMoves)
{
    // The lambda is called on the spot to build 10,000 rows under a header line. The largest
    // square, 9999 * 9999 = 99,980,001, still fits an int.
    const std::string path = dir_.Write("rows.csv", [] {
        std::string bytes = "n,square\n";
        for (int i = 0; i < 10000; ++i)
            bytes += std::to_string(i) + "," + std::to_string(i * i) + "\n";
        return bytes;
    }());
    gridview::Options options;
    options.csv_path = path;
    const gridview::App& app = Start(options);
    const int32_t visible = VisibleRows();
    ASSERT_GT(visible, 5);
    EXPECT_GE(GridRows(), visible) << "the first screen is filled";
    // One row beyond the visible ones may be known, but the other thousands must not be indexed
    // yet.
    EXPECT_LE(GridRows(), visible + 1);
    EXPECT_EQ(app.csv->KnownRows(), GridRows());

    desktop_.Key(VK_NEXT);
    desktop_.Key(VK_NEXT);
    const int32_t current = SendMessage(app.table_grid, TBM_GETCURROW, 0, 0);
    // The cursor starts at row 0 and each Page Down moves it by one screen. With 20 visible rows
    // it stands at 40, and at most 42 rows may be known.
    EXPECT_EQ(current, 2 * visible) << "each Page Down found the rows it moved onto";
    EXPECT_GT(GridRows(), current);
    EXPECT_LE(app.csv->KnownRows(), current + 2);
    EXPECT_EQ(app.csv->KnownRows(), GridRows());
}

TEST_F(SessionTest, MalformedFileGetsOneMessageBoxNamingTheLine)
{
    gridview::Options options;
    options.csv_path = dir_.Write("bad.csv", "a,b\n1,2\n\"x\"y,3\n4,5\n");
    Start(options);
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop_.MessageBoxes()[0].caption, "GridView");
    EXPECT_THAT(desktop_.MessageBoxes()[0].text,
                testing::HasSubstr("line 3: text follows the closing quote of a field."));
    // Four lines minus the header give three rows, so the malformed record still counts as one.
    EXPECT_EQ(GridRows(), 3) << "the file is shown all the same";
}

} // namespace
} // namespace gridview_test
