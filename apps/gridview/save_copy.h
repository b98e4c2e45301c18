// Saving the edits of a CSV file: always to a new file beside it, never over the input or any
// file that exists, with a message box that says where they went or why they did not.
#pragma once

#include "gridview/app.h"

#include <string>

namespace gridview {

// "data-edited.csv" for "data.csv", or "data-edited-2.csv" and on when that exists.
std::string NewCopyPath(const std::string& input);
void SaveEditsToNewFile(App& app);

} // namespace gridview
