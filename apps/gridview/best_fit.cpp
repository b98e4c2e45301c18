#include "gridview/best_fit.h"

#include "gridview/status_line.h"

namespace gridview {
namespace {

constexpr int16_t kExtraPixels = 6;

// The progress callback has no room for the program's data: it finds the run in progress here.
struct BestFitRun {
    App* app;
    int32_t first_row;
};
BestFitRun* g_run = nullptr;

int16_t OnRowMeasured(int32_t done, int32_t end)
{
    App& app = *g_run->app;
    const int32_t measured = done - g_run->first_row;
    const int32_t total = end - g_run->first_row;
    app.status_note =
        "Best fit: " + std::to_string(measured) + " of " + std::to_string(total) + " rows measured";
    InvalidateStatusLine(app);
    UpdateWindow(app.main);
    if (app.best_fit_watcher)
        app.best_fit_watcher(measured, total);
    return 0; // go on
}

// The grid measures the cells only: a column narrower than its title is widened to it.
void KeepTitlesReadable(const App& app)
{
    for (int16_t col = 0; col < app.table.ColumnCount(); ++col) {
        const LPCSTR title = app.strings.Scratch(app.table.ColumnAt(col).title);
        const LRESULT wanted =
            SendMessage(app.table_grid, TBM_GETTEXTWIDTH, 0, AsLong(title.Address())) +
            2 * kExtraPixels;
        if (SendMessage(app.table_grid, TBM_GETCOLWIDTH, static_cast<WPARAM>(col), 0) < wanted)
            SendMessage(app.table_grid, TBM_SETCOLWIDTH, static_cast<WPARAM>(col), wanted);
    }
}

} // namespace

void BestFitVisibleRows(App& app)
{
    const int32_t rows = SendMessage(app.table_grid, TBM_GETVISIBLEROWS, 0, 0);
    const int32_t top = SendMessage(app.table_grid, TBM_GETTOPROW, 0, 0);
    BestFitRun run{&app, top};
    g_run = &run;
    const int16_t changed = app.grid.best_fit(app.table_grid, kExtraPixels, rows, OnRowMeasured);
    g_run = nullptr;
    KeepTitlesReadable(app);
    app.status_note = changed ? "Best fit of " + std::to_string(rows) + " rows" : "";
    InvalidateStatusLine(app);
}

} // namespace gridview
