// The drop grid's rows: the items of rows dragged from the table and the names of files dropped
// from the shell, in the order they came, each drop's items as the grid reported them with
// TBN_DROP.
#pragma once

#include "gridview/app.h"

namespace gridview {

// Takes the items of a TBN_DROP to the drop grid (they are valid only while it is handled).
void OnDrop(App& app, const TBNOTIFY& nb);

} // namespace gridview
