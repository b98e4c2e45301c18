// The column-heading bar's handlers, for its window procedure (column_proc.cpp).
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::headings {

// Whether the table has headings to show: columns, and a first visible column.
bool HasColumns(const TABLEREC& table);

LRESULT OnColumnPaint(HEADREC& head);
LRESULT OnColumnMouseMove(HEADREC& head, WPARAM keys, LPARAM point);
// WM_LBUTTONDOWN, WM_LBUTTONUP (which drive a resize when one is armed or dragged),
// WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP.
LRESULT OnColumnButton(HEADREC& head, UINT msg, WPARAM keys, LPARAM point);

} // namespace gr1620::headings
