// The dimension and metric messages: how many rows and columns a grid has, how wide each column
// is and how tall a row is, and the measures of the cells' font an application lays out its
// data with. None of them sends a notification.
//
//   rows          TBM_SETROWCOUNT, TBM_ADDROWS, TBM_GETROWCOUNT, TBM_GETVISIBLEROWS  row_count.cpp
//   columns       TBM_SETCOLCOUNT, TBM_GETCOLCOUNT, TBM_SETCOLCAPACITY               columns.cpp
//   widths        TBM_SETCOLWIDTH, TBM_GETCOLWIDTH, TBM_SETCOLWIDTHCHARS column_widths.cpp row
//   height    TBM_SETROWPADDING, TBM_SETROWHEIGHT, TBM_GETROWHEIGHT              metrics.cpp the
//   font      TBM_GETAVECHARWIDTH, TBM_GETTEXTWIDTH, TBM_GETDC                   metrics.cpp
//
// A setter given a value outside its range answers the current value and changes nothing. The
// row-count messages end with the vertical range update (core/scroll_bars.h); the column-count
// and width messages set the horizontal range where their rules say so. Results are 32 bits:
// rows as they are, 16-bit values sign-extended, a device context zero-extended.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::messages {

LRESULT OnSetRowCount(TABLEREC& rec, LPARAM rows);
LRESULT OnAddRows(TABLEREC& rec, LPARAM rows);
LRESULT OnGetRowCount(const TABLEREC& rec);
LRESULT OnGetVisibleRows(const TABLEREC& rec);

LRESULT OnSetColCount(TABLEREC& rec, WPARAM cols);
LRESULT OnGetColCount(const TABLEREC& rec);
// hwnd: the window whose long 8 holds the width array's block.
LRESULT OnSetColCapacity(TABLEREC& rec, HWND hwnd, WPARAM capacity);

LRESULT OnSetColWidth(TABLEREC& rec, WPARAM col, LPARAM width);
LRESULT OnGetColWidth(const TABLEREC& rec, WPARAM col);
LRESULT OnSetColWidthChars(TABLEREC& rec, WPARAM col, LPARAM chars);

LRESULT OnSetRowPadding(TABLEREC& rec, WPARAM padding);
LRESULT OnSetRowHeight(TABLEREC& rec, WPARAM height);
LRESULT OnGetRowHeight(const TABLEREC& rec);

LRESULT OnGetAveCharWidth(const TABLEREC& rec);
LRESULT OnGetTextWidth(const TABLEREC& rec, LPARAM text);
LRESULT OnGetDC(const TABLEREC& rec);

} // namespace gr1620::messages
