// Rows chosen in the row-heading bar, and dragged from there to the drop grid.
//
//   a press on a row's heading chooses that row; with Shift it extends the choice from the row
//   chosen first;
//   a press on a row already chosen drags the choice: TB_DRAGSTART carries one item per row
//   (its first two cells) until the button is released, and a drop grid that takes them gets
//   TBN_DROP (drop_list.h).
// Chosen rows are shown on a colour of their own.
#pragma once

#include "gridview/app.h"

namespace gridview {

// A press in the row-heading bar on `row`, with the key-state word of the notification.
void OnRowHeadingPress(App& app, int32_t row, int16_t keys);
bool IsChosen(const App& app, int32_t row);

} // namespace gridview
