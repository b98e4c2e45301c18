// What the user does in gridview's main window, through the real input path of a headless
// desktop: keys the table passes on, rows chosen and dragged to the drop grid, files dropped
// there, best fit, and the edits of a file saved to a new file.
#include "session_fixture.h"

#include "gridview/best_fit.h"
#include "gridview/save_copy.h"

#include "win16/module.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace gridview_test {
namespace {

// Plays keys, clicks, drags and file drops into a running gridview and reads the outcome from the
// grid's messages, the App's state and the files on disk; best fit is called directly.
// InteractionTest turns rows and windows into screen points for the mouse, and EditTest does the
// same for single cells. The helpers read the session's App, so a session has to be started before
// they are used. Generated values are compared with what the table itself gives, not spelled out.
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
        // Counted from the top row, as the bar shows the rows in view: with a height of 20 and top
        // row 0, row 2 lies at 2 * 20 + 10 = 50. The row must be in view, or the point falls
        // outside the bar.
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
    // The current row alone would not show that the view scrolled back as well.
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
    // A file's rows are known only as far as they were reached, so End has to read on to the end
    // of the file before there is a last row to go to. The header record is not counted among the
    // 3000.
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
    // Space acts on the current cell, which is row 0 of the column set here.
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
    // Shift held over the second click extends the choice from row 2 to row 3. It is released
    // before the drag, which starts with a plain press.
    desktop_.KeyDown(VK_SHIFT);
    desktop_.Click(RowHeading(3));
    desktop_.KeyUp(VK_SHIFT);
    EXPECT_EQ(app.chosen_first, 2);
    EXPECT_EQ(app.chosen_last, 3);
    // Starts on a row that is already chosen, and the press must not reduce the choice to that
    // row: both are expected to arrive.
    desktop_.Drag(RowHeading(2), MiddleOf(app.drop_grid));
    // A dropped row is listed as its first two cells with two blanks between them.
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
    // One column starts far too narrow and another far too wide, so the fit has to work in both
    // directions.
    SendMessage(app.table_grid, TBM_SETCOLWIDTH, 1, 5);
    SendMessage(app.table_grid, TBM_SETCOLWIDTH, 4, 900);
    std::vector<int32_t> progress;
    // Keeps a reference to the local progress, so a best fit may run with this watcher only while
    // the test body does.
    app.best_fit_watcher = [&](int32_t done, int32_t end) {
        progress.push_back(done);
        EXPECT_EQ(end, VisibleRows());
    };
    gridview::BestFitVisibleRows(app);
    EXPECT_GT(Width(1), 60) << "names are wider than 5 pixels";
    EXPECT_LT(Width(4), 100) << "a check box is narrower than 900 pixels";
    // The message takes the address of far text, so the title is put there first. Its width is a
    // lower bound for the column, whose cells hold just a box.
    const LPCSTR title = app.strings.Scratch("Paid");
    EXPECT_GE(Width(4), SendMessage(app.table_grid, TBM_GETTEXTWIDTH, 0, AsLong(title.Address())));
    // One report for each visible row, the last with done equal to end.
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(VisibleRows()));
    EXPECT_EQ(progress.back(), VisibleRows());
    EXPECT_THAT(app.status_note, testing::StartsWith("Best fit of "));
}

TEST_F(InteractionTest, F2SavesTheEditsOfAFileToANewFileAndSaysWhere)
{
    gridview::Options options;
    options.csv_path = dir_.Write("data.csv", "a,b\n1,2\n3,4\n");
    gridview::App& app = Start(options);
    // Stored directly, without typing, since the test is about saving. Row 1 is the file's last
    // record, whose 4 becomes four.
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
    // With no such folder the first candidate name is free and gets no number. A name without an
    // extension is given .csv; another keeps its own.
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/data.csv"), "/nowhere/data-edited.csv");
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/table"), "/nowhere/table-edited.csv");
    EXPECT_EQ(gridview::NewCopyPath("/nowhere/x.txt"), "/nowhere/x-edited.txt");
}

// Edits through the real input path: the table's edit window over a clicked cell.
class EditTest : public InteractionTest {
protected:
    // Each edit test begins with a new session of 1000 generated rows.
    void SetUp() override { app_ = &StartGenerated(); }

    POINT CellMiddle(int16_t col, int32_t row) const
    {
        // The block carries the question in and the answer out: column and row name the cell, and
        // the grid fills in its rectangle in client coordinates. For a click, the cell has to be
        // in view.
        const auto cell = win16::InstanceBuffer<TBCELLRECT>(app_instance_, "test cell");
        cell->wCol = static_cast<UINT>(col);
        cell->lRow = row;
        SendMessage(app_->table_grid, TBM_GETCELLRECT, 0, AsLong(cell.Address()));
        const TBCELLRECT where = *cell;
        POINT pt{static_cast<int16_t>((where.left + where.right) / 2),
                 static_cast<int16_t>((where.top + where.bottom) / 2)};
        ClientToScreen(app_->table_grid, &pt);
        return pt;
    }
    HWND EditWindow() const
    {
        // The grid gives the window as a 16-bit word, which must be turned back into a handle
        // before it can be compared or used.
        return WordToHandle<HWND>(
            static_cast<WORD>(SendMessage(app_->table_grid, TBM_GETEDITWND, 0, 0)));
    }
    // Judged by the focus, so an edit window that does not receive the keys does not count.
    bool Editing() const { return GetFocus() == EditWindow(); }

    // Positions in the generated table. If its columns move, these must follow, and so must the
    // plain numbers in kEndCases and in the check box test.
    static constexpr int16_t kName = 1;
    static constexpr int16_t kDue = 2;
    static constexpr int16_t kAmount = 3;
    gridview::App* app_ = nullptr;
};

// How an edit ends, and what the cell keeps.
struct EndCase {
    const char* name;
    int16_t col;
    int32_t row;
    const char* typed;
    BYTE end_key;                    // 0: a click on another cell
    std::optional<std::string> kept; // nothing: the cell keeps its value
    const char* note;                // what the status line says, if anything
};

// A date is typed without its slashes, which the mask supplies: 12251999 becomes 12/25/1999.
// 02301999 fits the mask as well, but 30 February is no day, so the value is refused when the edit
// ends.
const EndCase kEndCases[] = {
    {"date_kept_on_return", 2, 4, "12251999", VK_RETURN, "12/25/1999", ""},
    {"amount_kept_on_return", 3, 4, "1234.5", VK_RETURN, "1234.50", ""},
    {"name_kept_on_a_click_elsewhere", 1, 6, "Ida", 0, "Ida", ""},
    {"name_thrown_away_on_escape", 1, 2, "Nobody", VK_ESCAPE, std::nullopt, ""},
    {"no_day_not_kept", 2, 1, "02301999", VK_RETURN, std::nullopt,
     "\"02/30/1999\" is no value of Due"},
    {"no_amount_not_kept", 3, 1, "12x", VK_RETURN, std::nullopt, "\"12x\" is no value of Amount"},
};

class EndedEditTest : public EditTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndedEditTest, KeepsAValueOfItsColumnOnlyAsItsEndSays)
{
    const EndCase& c = GetParam();
    const std::string before = app_->table.Value(c.col, c.row);
    desktop_.Click(CellMiddle(c.col, c.row));
    desktop_.Type(c.typed);
    // Checked before the edit is ended, so that the check after it shows an edit that closed and
    // not one that never opened.
    EXPECT_TRUE(Editing());
    // 0 stands for the click, which goes three rows down in the same column: from row 6 to row 9,
    // which must be in view too.
    if (c.end_key)
        desktop_.Key(c.end_key);
    else
        desktop_.Click(CellMiddle(c.col, c.row + 3));
    EXPECT_FALSE(Editing());
    // A refused or abandoned edit must leave both the old value and the cell's unedited state.
    EXPECT_EQ(app_->table.Value(c.col, c.row), c.kept.value_or(before));
    EXPECT_EQ(app_->table.IsEdited(c.col, c.row), c.kept.has_value());
    EXPECT_THAT(app_->status_note, testing::HasSubstr(c.note));
}

INSTANTIATE_TEST_SUITE_P(Cases, EndedEditTest, testing::ValuesIn(kEndCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(EditTest, DownKeepsTheTextAndEditsTheCellBelow)
{
    desktop_.Click(CellMiddle(kName, 3));
    desktop_.Type("Ada");
    desktop_.Key(VK_DOWN);
    EXPECT_EQ(app_->table.Value(kName, 3), "Ada");
    EXPECT_TRUE(Editing()) << "the edit went on below";
    EXPECT_EQ(SendMessage(app_->table_grid, TBM_GETCURROW, 0, 0), 4);
    // Typed without another click, so it reaches row 4 only if the edit window moved there and
    // kept the focus.
    desktop_.Type("Bo");
    desktop_.Key(VK_UP);
    EXPECT_EQ(app_->table.Value(kName, 4), "Bo");
    EXPECT_EQ(SendMessage(app_->table_grid, TBM_GETCURROW, 0, 0), 3);
    desktop_.Key(VK_RETURN);
    EXPECT_FALSE(Editing());
}

TEST_F(EditTest, TabGoesOnInTheNextEditableCellAndEndsPastTheLast)
{
    desktop_.Click(CellMiddle(kDue, 2));
    desktop_.Type("01021990");
    // Tab stores the text as its column's kind requires and then looks to the right for a typed
    // column: Due leads to Amount.
    desktop_.Key(VK_TAB);
    EXPECT_EQ(app_->table.Value(kDue, 2), "01/02/1990");
    EXPECT_EQ(SendMessage(app_->table_grid, TBM_GETCURCOL, 0, 0), kAmount);
    desktop_.Type("-5.5");
    desktop_.Key(VK_TAB);
    EXPECT_EQ(app_->table.Value(kAmount, 2), "-5.50");
    EXPECT_FALSE(Editing()) << "no typed column lies right of Amount";
}

TEST_F(EditTest, ADoubleClickEditsTheValueAndTypingReplacesIt)
{
    desktop_.DoubleClick(CellMiddle(kName, 5));
    EXPECT_TRUE(Editing());
    char text[64] = {};
    GetWindowText(EditWindow(), text, sizeof text);
    EXPECT_EQ(text, app_->table.Value(kName, 5));
    // Nothing is deleted first: the opened value is replaced by the first typing, so Zoe is kept
    // and not the old name with Zoe added.
    desktop_.Type("Zoe");
    desktop_.Key(VK_RETURN);
    EXPECT_EQ(app_->table.Value(kName, 5), "Zoe");
}

TEST_F(EditTest, ACheckBoxAndAFramedCellAreNotEditedByTyping)
{
    desktop_.Click(CellMiddle(6, 2));
    desktop_.Type("x");
    EXPECT_FALSE(Editing());
    // Also rules out that the typed x changed the cell without opening an edit.
    EXPECT_FALSE(app_->table.IsEdited(6, 2));
}

} // namespace
} // namespace gridview_test
