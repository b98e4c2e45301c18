#include "gridview/tour.h"

#include "gridview/tour_input.h"

#include "win16/host.h"

#include <cstdio>
#include <functional>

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
    for (int16_t c = 0; c <= col; ++c)
        pt.x = static_cast<int16_t>(pt.x + SendMessage(app.table_grid, TBM_GETCOLWIDTH, c, 0));
    ClientToScreen(app.column_bar, &pt);
    return pt;
}

struct Step {
    const char* name;
    const char* what; // for the log and the console
    std::function<void(App&, TourInput&)> script;
};

std::vector<Step> Steps()
{
    return {
        {"start", "the table as it opens", [](App&, TourInput&) {}},
        {"scroll-arrow", "the down arrow held for 700 ms",
         [](App& app, TourInput& in) {
             const POINT arrow = VerticalBar(app.table_grid).DownArrow();
             in.Press(arrow).Wait(700).Release(arrow);
         }},
        {"scroll-thumb", "the thumb dragged down by 60 pixels",
         [](App& app, TourInput& in) {
             const POINT thumb = VerticalBar(app.table_grid).Thumb();
             in.Drag(thumb, {thumb.x, static_cast<int16_t>(thumb.y + 60)});
         }},
        {"page-down", "Page Down", [](App&, TourInput& in) { in.Key(VK_NEXT); }},
        {"near-last-row", "the thumb dragged to the end of the bar",
         [](App& app, TourInput& in) {
             const VerticalBar bar(app.table_grid);
             in.Drag(bar.Thumb(), bar.Bottom());
         }},
        {"resize-column", "the Name column widened by 40 pixels in the column-heading bar",
         [](App& app, TourInput& in) {
             const POINT boundary = ColumnBoundary(app, 1);
             in.Drag(boundary, {static_cast<int16_t>(boundary.x + 40), boundary.y});
         }},
    };
}

} // namespace

TourResult PlayTour(App& app, const std::string& out_dir)
{
    TourResult result;
    if (app.log)
        app.log->Note("tour on a desktop of " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) +
                      " x " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    int number = 0;
    for (const Step& step : Steps()) {
        ++number;
        if (app.log)
            app.log->Note(std::string("tour step ") + std::to_string(number) + ", " + step.name +
                          ": " + step.what);
        TourInput input;
        step.script(app, input);
        if (!input.Play()) {
            result.error = "the desktop has a display: it takes no scripted input";
            return result;
        }
        char file[64];
        std::snprintf(file, sizeof file, "%02d-%s.png", number, step.name);
        const std::string path = out_dir + "/" + file;
        if (!win16::gdi::WritePng(win16::gdi::CaptureScreen(), path.c_str())) {
            result.error = "cannot write " + path;
            return result;
        }
        result.screenshots.push_back(path);
    }
    return result;
}

} // namespace gridview
