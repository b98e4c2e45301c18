// What the user does in gridview's main window, through the real input path of a headless
// desktop: keys the table passes on, rows chosen and dragged to the drop grid, files dropped
// there, best fit, and the edits of a file saved to a new file.
#include "session_fixture.h"

#include "gridview/best_fit.h"
#include "gridview/save_copy.h"

#include <gmock/gmock.h>

namespace gridview_test {
namespace {

class InteractionTest : public SessionTest {
protected:
    gridview::App& StartGenerated(int32_t rows = 1000)
    {
        gridview::Options options;
        options.rows = rows;
        return Start(options);
    }

    // The middle of a row's heading in the row bar, on the screen.
    POINT RowHeading(int32_t row) const
    {
        const gridview::App& app = session_->app();
        const int32_t height = SendMessage(app.table_grid, TBM_GETROWHEIGHT, 0, 0);
        const int32_t top = SendMessage(app.table_grid, TBM_GETTOPROW, 0, 0);
        POINT pt{10, static_cast<int16_t>((row - top) * height + height / 2)};
        ClientToScreen(app.row_bar, &pt);
        return pt;
    }
    POINT MiddleOf(HWND hwnd) const
    {
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT pt{static_cast<int16_t>(rc.right / 2), static_cast<int16_t>(rc.bottom / 2)};
        ClientToScreen(hwnd, &pt);
        return pt;
    }
    int32_t CurrentRow() const
    {
        return SendMessage(session_->app().table_grid, TBM_GETCURROW, 0, 0);
    }
    int16_t Width(int16_t col) const
    {
        return static_cast<int16_t>(
            SendMessage(session_->app().table_grid, TBM_GETCOLWIDTH, static_cast<WPARAM>(col), 0));
    }
};

TEST_F(InteractionTest, EndAndHomeGoToTheLastAndTheFirstRow)
{
    StartGenerated(5000);
    desktop_.Key(VK_END);
    EXPECT_EQ(CurrentRow(), 4999);
    desktop_.Key(VK_HOME);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(SendMessage(session_->app().table_grid, TBM_GETTOPROW, 0, 0), 0);
}

TEST_F(InteractionTest, EndIndexesAFileToItsLastRow)
{
    std::string bytes = "n\n";
    for (int i = 0; i < 3000; ++i)
        bytes += std::to_string(i) + "\n";
    gridview::Options options;
    options.csv_path = dir_.Write("n.csv", bytes);
    const gridview::App& app = Start(options);
    desktop_.Key(VK_END);
    EXPECT_TRUE(app.csv->AllKnown());
    EXPECT_EQ(GridRows(), 3000);
    EXPECT_EQ(CurrentRow(), 2999);
}

TEST_F(InteractionTest, SpaceTogglesACheckBoxAndTheCellShowsIt)
{
    gridview::App& app = StartGenerated();
    const int16_t paid = 4;
    ASSERT_EQ(app.table.ColumnAt(paid).kind, gridview::ColumnKind::CheckBox);
    SendMessage(app.table_grid, TBM_SETCURCOL, paid, 0);
    desktop_.Pump();
    const std::string before = app.table.Value(paid, 0);
    desktop_.Type(" ");
    EXPECT_NE(app.table.Value(paid, 0), before);
    EXPECT_TRUE(app.table.IsEdited(paid, 0));
    desktop_.Type(" ");
    EXPECT_EQ(app.table.Value(paid, 0), before);
}

TEST_F(InteractionTest, TwoRowsChosenInTheRowBarAreDraggedToTheDropGrid)
{
    gridview::App& app = StartGenerated();
    desktop_.Click(RowHeading(2));
    desktop_.KeyDown(VK_SHIFT);
    desktop_.Click(RowHeading(3));
    desktop_.KeyUp(VK_SHIFT);
    EXPECT_EQ(app.chosen_first, 2);
    EXPECT_EQ(app.chosen_last, 3);
    desktop_.Drag(RowHeading(2), MiddleOf(app.drop_grid));
    EXPECT_THAT(app.dropped,
                testing::ElementsAre(app.table.Value(0, 2) + "  " + app.table.Value(1, 2),
                                     app.table.Value(0, 3) + "  " + app.table.Value(1, 3)));
    EXPECT_EQ(SendMessage(app.drop_grid, TBM_GETROWCOUNT, 0, 0), 2);
}

TEST_F(InteractionTest, ARowDroppedBesideTheDropGridIsNotTaken)
{
    gridview::App& app = StartGenerated();
    desktop_.Click(RowHeading(1));
    desktop_.Drag(RowHeading(1), MiddleOf(app.table_grid));
    EXPECT_TRUE(app.dropped.empty()) << "the table takes no drops";
}

TEST_F(InteractionTest, FilesDroppedOnTheDropGridAreListed)
{
    gridview::App& app = StartGenerated();
    EXPECT_TRUE(desktop_.DropFiles(MiddleOf(app.drop_grid), {"/data/a.csv", "/data/b.csv"}));
    EXPECT_THAT(app.dropped, testing::ElementsAre("/data/a.csv", "/data/b.csv"));
    EXPECT_EQ(SendMessage(app.drop_grid, TBM_GETROWCOUNT, 0, 0), 2);
}

TEST_F(InteractionTest, BestFitSizesTheColumnsToTheirCellsAndTitles)
{
    gridview::App& app = StartGenerated();
    SendMessage(app.table_grid, TBM_SETCOLWIDTH, 1, 5);
    SendMessage(app.table_grid, TBM_SETCOLWIDTH, 4, 900);
    std::vector<int32_t> progress;
    app.best_fit_watcher = [&](int32_t done, int32_t end) {
        progress.push_back(done);
        EXPECT_EQ(end, VisibleRows());
    };
    gridview::BestFitVisibleRows(app);
    EXPECT_GT(Width(1), 60) << "names are wider than 5 pixels";
    EXPECT_LT(Width(4), 100) << "a check box is narrower than 900 pixels";
    const LPCSTR title = app.strings.Scratch("Paid");
    EXPECT_GE(Width(4), SendMessage(app.table_grid, TBM_GETTEXTWIDTH, 0, AsLong(title.Address())));
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(VisibleRows()));
    EXPECT_EQ(progress.back(), VisibleRows());
    EXPECT_THAT(app.status_note, testing::StartsWith("Best fit of "));
}

TEST_F(InteractionTest, F2SavesTheEditsOfAFileToANewFileAndSaysWhere)
{
    gridview::Options options;
    options.csv_path = dir_.Write("data.csv", "a,b\n1,2\n3,4\n");
    gridview::App& app = Start(options);
    app.table.Store(1, 1, "four");
    desktop_.Key(VK_F2);
    const std::string copy = dir_ / "data-edited.csv";
    EXPECT_EQ(dir_.Read(copy), "a,b\n1,2\n3,four\n");
    EXPECT_EQ(dir_.Read(dir_ / "data.csv"), "a,b\n1,2\n3,4\n");
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    EXPECT_THAT(desktop_.MessageBoxes()[0].text, testing::HasSubstr(copy));
    desktop_.Key(VK_F2);
    EXPECT_EQ(dir_.Read(dir_ / "data-edited-2.csv"), "a,b\n1,2\n3,four\n")
        << "a second save takes a new name";
}

TEST(NewCopyPath, NamesAFileThatDoesNotExistBesideTheInput)
{
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/data.csv"), "/nowhere/data-edited.csv");
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/table"), "/nowhere/table-edited.csv");
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/x.txt"), "/nowhere/x-edited.txt");
}

} // namespace
} // namespace gridview_test
