/*
 * Plays a fixed list of scripted steps against the running application and takes a picture of the
 * screen after each. For every step PlayTour makes a new TourInput, has the step's script fill it
 * from the present window geometry, plays it and shoots; Tour carries the application, the
 * pictures so far and the error. The order of the steps matters, since a step starts from the
 * scroll position, open edit or pictures that earlier ones left. The first error ends the run.
 */
#include "gridview/tour.h"

#include "gridview/tour_input.h"

#include "win16/module.h"

#include "win16/host.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace gridview {
namespace {

// A window's vertical scroll bar on the screen, found as the application sees it: beside the
// client area, SM_CXVSCROLL wide, an arrow of SM_CYVSCROLL at each end and the thumb between.
class VerticalBar {
public:
    explicit VerticalBar(HWND hwnd) : hwnd_(hwnd)
    {
        RECT client;
        GetClientRect(hwnd, &client);
        POINT top_left{client.left, client.top};
        POINT bottom_right{client.right, client.bottom};
        ClientToScreen(hwnd, &top_left);
        ClientToScreen(hwnd, &bottom_right);
        x_ = static_cast<int16_t>(bottom_right.x + GetSystemMetrics(SM_CXVSCROLL) / 2);
        // The bar is taken to reach one pixel beyond the client area at each end: a client area
        // from y 100 to 500 gives a bar from 99 to 501.
        top_ = static_cast<int16_t>(top_left.y - 1);
        bottom_ = static_cast<int16_t>(bottom_right.y + 1);
        arrow_ = GetSystemMetrics(SM_CYVSCROLL);
    }

    POINT DownArrow() const { return {x_, static_cast<int16_t>(bottom_ - arrow_ / 2)}; }
    POINT Thumb() const { return {x_, static_cast<int16_t>(ThumbStart() + ThumbLength() / 2)}; }
    POINT Bottom() const { return {x_, static_cast<int16_t>(bottom_ - arrow_ - 1)}; }

private:
    static int16_t ThumbLength() { return GetSystemMetrics(SM_CYVTHUMB); }
    int16_t ThumbStart() const
    {
        int16_t min = 0, max = 0;
        GetScrollRange(hwnd_, SB_VERT, &min, &max);
        // Each arrow shares one pixel with the track, hence the + 2 here and the - 1 below. With a
        // bar from 99 to 501, arrows of 17 and a thumb of 17, the travel is 402 - 34 + 2 - 17 =
        // 353; position 50 in a range of 0 to 100 gives an offset of 176 and a thumb that starts
        // at 291. An empty range leaves the thumb at the top and avoids a division by zero.
        const int travel = bottom_ - top_ - 2 * arrow_ + 2 - ThumbLength();
        const int span = max - min;
        const int offset = span > 0 ? (GetScrollPos(hwnd_, SB_VERT) - min) * travel / span : 0;
        return static_cast<int16_t>(top_ + arrow_ - 1 + offset);
    }

    HWND hwnd_;
    int16_t x_, top_, bottom_, arrow_;
};

// The right boundary of a column in the column-heading bar, on the screen: the bar's headings
// start at its client area's left edge with the table's first visible column (column 0 on the
// tour's first page), each as wide as its column.
POINT ColumnBoundary(const App& app, int16_t col)
{
    RECT client;
    GetClientRect(app.column_bar, &client);
    POINT pt{0, static_cast<int16_t>(client.bottom / 2)};
    // The loop takes in the column itself, so the point lies on its right edge: widths of 80 and
    // 120 put the boundary of column 1 at 200.
    for (int16_t c = 0; c <= col; ++c)
        pt.x = static_cast<int16_t>(pt.x + SendMessage(app.table_grid, TBM_GETCOLWIDTH, c, 0));
    ClientToScreen(app.column_bar, &pt);
    return pt;
}

// The middle of a row's heading in the row-heading bar, on the screen.
POINT RowHeading(const App& app, int32_t row)
{
    // Rows are counted from the top visible one, so the row has to be on the screen. With top row
    // 10 and a height of 18, row 12 has its middle at 2 * 18 + 9 = 45.
    const int32_t top = SendMessage(app.table_grid, TBM_GETTOPROW, 0, 0);
    const int32_t height = SendMessage(app.table_grid, TBM_GETROWHEIGHT, 0, 0);
    RECT client;
    GetClientRect(app.row_bar, &client);
    POINT pt{static_cast<int16_t>(client.right / 2),
             static_cast<int16_t>((row - top) * height + height / 2)};
    ClientToScreen(app.row_bar, &pt);
    return pt;
}

// The middle of a cell of the table, on the screen, as TBM_GETCELLRECT tells where it is.
POINT CellMiddle(const App& app, int16_t col, int32_t row)
{
    // The message takes the address of the structure as a long, so it lives in a far buffer of the
    // instance. The cell is named in it before the call, and the rectangle is read from it
    // afterwards.
    const win16::FarPtr<TBCELLRECT> cell =
        win16::InstanceBuffer<TBCELLRECT>(app.instance, "tour cell");
    cell->wCol = static_cast<UINT>(col);
    cell->lRow = row;
    SendMessage(app.table_grid, TBM_GETCELLRECT, 0, AsLong(cell.Address()));
    const TBCELLRECT where = *cell;
    POINT pt{static_cast<int16_t>((where.left + where.right) / 2),
             static_cast<int16_t>((where.top + where.bottom) / 2)};
    ClientToScreen(app.table_grid, &pt);
    return pt;
}

// The first column of a kind, for the steps that edit one.
int16_t ColumnOf(const App& app, ColumnKind kind)
{
    // Column 0 is also the answer when no column is of the kind.
    for (int16_t col = 0; col < app.table.ColumnCount(); ++col) {
        if (app.table.ColumnAt(col).kind == kind)
            return col;
    }
    return 0;
}

POINT MiddleOf(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    POINT pt{static_cast<int16_t>(client.right / 2), static_cast<int16_t>(client.bottom / 2)};
    ClientToScreen(hwnd, &pt);
    return pt;
}

// One run of the tour: the screenshots it has taken, numbered in order.
class Tour {
public:
    Tour(App& app, std::string out_dir) : app_(app), out_dir_(std::move(out_dir)) {}

    App& app() { return app_; }
    TourResult& result() { return result_; }

    // Writes the screen as NN-name.png; false when it cannot.
    bool Shoot(const std::string& name)
    {
        char file[96];
        // The number comes from the pictures already kept, not from the step. A picture taken
        // within a step therefore gets a number of its own: the one half way through the best fit
        // is 09, and the step's closing one is 10.
        std::snprintf(file, sizeof file, "%02zu-%s.png", result_.screenshots.size() + 1,
                      name.c_str());
        const std::string path = out_dir_ + "/" + file;
        if (!win16::gdi::WritePng(win16::gdi::CaptureScreen(), path.c_str())) {
            result_.error = "cannot write " + path;
            return false;
        }
        if (app_.log)
            app_.log->Note(std::string("screenshot ") + file);
        result_.screenshots.push_back(path);
        return true;
    }

private:
    App& app_;
    std::string out_dir_;
    TourResult result_;
};

// The script runs before its input is played. Points it works out come from the windows as the
// step finds them, and whatever it does directly happens ahead of the events it queues.
struct Step {
    const char* name;
    const char* what; // for the log
    std::function<void(Tour&, TourInput&)> script;
};

std::vector<Step> Steps()
{
    return {
        {"start", "the table as it opens, its columns fitted to the first rows",
         [](Tour&, TourInput&) {}},
        {"scroll-arrow", "the down arrow held for 700 ms",
         [](Tour& t, TourInput& in) {
             const POINT arrow = VerticalBar(t.app().table_grid).DownArrow();
             in.Press(arrow).Wait(700).Release(arrow);
         }},
        {"scroll-thumb", "the thumb dragged down by 60 pixels",
         [](Tour& t, TourInput& in) {
             const POINT thumb = VerticalBar(t.app().table_grid).Thumb();
             in.Drag(thumb, {thumb.x, static_cast<int16_t>(thumb.y + 60)});
         }},
        {"page-down", "Page Down", [](Tour&, TourInput& in) { in.Key(VK_NEXT); }},
        {"last-row", "End: the last row", [](Tour&, TourInput& in) { in.Key(VK_END); }},
        {"type-date", "a date cell clicked and 1225 typed: the edit with its grey prompt",
         [](Tour& t, TourInput& in) {
             App& app = t.app();
             // The step before went to the last row, so the row to click is counted from the top
             // one now shown rather than fixed.
             const int32_t top = SendMessage(app.table_grid, TBM_GETTOPROW, 0, 0);
             in.Click(CellMiddle(app, ColumnOf(app, ColumnKind::Date), top + 5)).Type("1225");
         }},
        {"date-entered", "1999 and Return typed: the edited date kept and shown",
         [](Tour&, TourInput& in) { in.Type("1999").Key(VK_RETURN); }},
        {"resize-column", "the Name column widened by 40 pixels in the column-heading bar",
         [](Tour& t, TourInput& in) {
             const POINT boundary = ColumnBoundary(t.app(), 1);
             in.Drag(boundary, {static_cast<int16_t>(boundary.x + 40), boundary.y});
         }},
        {"best-fit", "F3: best fit of the visible rows, with a picture half way",
         [](Tour& t, TourInput& in) {
             // The flag lives in the closure, which is why the lambda is mutable, and it limits
             // the step to one half-way picture: with an end of 40, the first call with 20 or more
             // done takes it. A failed shot leaves the flag false, but its error stops the tour
             // once the step has played.
             t.app().best_fit_watcher = [&t, taken = false](int32_t done, int32_t end) mutable {
                 if (!taken && 2 * done >= end)
                     taken = t.Shoot("best-fit-half-way");
             };
             in.Key(VK_F3);
         }},
        {"drag-rows", "two rows chosen in the row-heading bar and dragged to the drop grid",
         [](Tour& t, TourInput& in) {
             App& app = t.app();
             const int32_t top = SendMessage(app.table_grid, TBM_GETTOPROW, 0, 0);
             const POINT first = RowHeading(app, top + 2);
             // Shift is held only around the second click, so that it extends the choice begun by
             // the first, and is up again before the drag starts on a row already chosen.
             in.Click(first).KeyDown(VK_SHIFT).Click(RowHeading(app, top + 3)).KeyUp(VK_SHIFT);
             in.Drag(first, MiddleOf(app.drop_grid));
         }},
        {"drop-files", "the tour's first two screenshots dropped on the drop grid",
         [](Tour& t, TourInput&) {
             // Two pictures are sure to exist here, because the tour ends at the first one that
             // cannot be written.
             const std::vector<std::string> files(t.result().screenshots.begin(),
                                                  t.result().screenshots.begin() + 2);
             // No input is queued, yet Play still runs the message loop, so messages waiting after
             // the drop are handled before the picture is taken.
             win16::shell::DropFiles(MiddleOf(t.app().drop_grid), files);
         }},
    };
}

} // namespace

TourResult PlayTour(App& app, const std::string& out_dir)
{
    Tour tour(app, out_dir);
    if (app.log)
        app.log->Note("tour on a desktop of " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) +
                      " x " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    int number = 0;
    for (const Step& step : Steps()) {
        if (app.log)
            app.log->Note("tour step " + std::to_string(++number) + ", " + step.name + ": " +
                          step.what);
        // A new script for each step starts at time zero and from where the cursor now is.
        TourInput input;
        step.script(tour, input);
        const bool played = input.Play();
        // The watcher refers to this function's tour, so it must not stay in the application after
        // the step, whether or not the input was played.
        app.best_fit_watcher = nullptr;
        if (!played) {
            tour.result().error = "the desktop has a display: it takes no scripted input";
            break;
        }
        // A script can fail too, through a picture of its own; its error is kept and no further
        // one is taken.
        if (!tour.result().error.empty() || !tour.Shoot(step.name))
            break;
    }
    return tour.result();
}

} // namespace gridview
