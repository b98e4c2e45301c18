// The tour: gridview showing what it and the grid can do, driven by scripted input on its own
// headless desktop. After each step the screen is written as a PNG, and the steps are noted in
// the notification log between the notifications they caused.
#pragma once

#include "gridview/app.h"

#include <string>
#include <vector>

namespace gridview {

struct TourResult {
    std::vector<std::string> screenshots; // in the order of the steps
    std::string error;                    // why the tour stopped early, if it did
};

// Plays every step; the screenshots go to `out_dir`, which must exist.
TourResult PlayTour(App& app, const std::string& out_dir);

} // namespace gridview
