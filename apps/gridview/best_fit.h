// Best fit: every column of the table as wide as its widest answer among the rows on the screen,
// measured by the grid's TB_BESTFIT, with its progress on the status line row by row.
#pragma once

#include "gridview/app.h"

namespace gridview {

// Sizes the columns to the visible rows; app.best_fit_watcher, when set, is told of each row
// measured, while the status line shows the progress.
void BestFitVisibleRows(App& app);

} // namespace gridview
