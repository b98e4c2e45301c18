// Invalidating a table for a full repaint, with the heading bar its change concerns.
#pragma once

#include "gr1620.h"

namespace gr1620::messages {

enum class WithHeading { Columns, Rows };

// InvalidateRect(hwndTable, NULL, FALSE), and the same for hwndColHeading or hwndRowHeading when
// that bar is linked. Nothing is sent: the paints come through the update regions.
void InvalidateTable(const TABLEREC& rec, WithHeading heading);

} // namespace gr1620::messages
