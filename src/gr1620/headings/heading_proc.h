// The window procedures of the two kinds of heading bar, which MAINTABLEPROC calls by the
// window's style (frame/main_table_proc.cpp).
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::headings {

// TBS_HEADING without TBS_ROWHEADING.
LRESULT ColumnHeadingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// TBS_HEADING with TBS_ROWHEADING.
LRESULT RowHeadingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_NCDESTROY of a window that holds a heading record, whatever its style says by then.
LRESULT EndHeading(HWND hwnd);

} // namespace gr1620::headings
