// The row-heading bar's handlers, for its window procedure (row_proc.cpp).
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::headings {

LRESULT OnRowPaint(HEADREC& head);

} // namespace gr1620::headings
