// Items dropped on a grid: strings dragged from a grid with TB_DRAGSTART, and files dropped from
// the shell. Both reach the parent of the grid dropped on as TBN_DROP, with the list of items in
// lData (far pointers to zero-terminated strings), their number in wData, the cell under the drop
// point in nCol and lRow (-1 and -1 for none) and the first item in the text buffer. The list is
// valid only while the parent handles the notification.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::edit {

// A cell of the table: its column and row, both -1 for none.
struct CellPos {
    int16_t col;
    int32_t row;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};
inline constexpr CellPos kNoCell{-1, -1};

// The cell of the grid under a point in screen coordinates: rows counted from lTopRow in steps of
// the row height, columns from nLeftCol in the stored widths (without grid-line gaps); a point on
// a cell's right or bottom edge belongs to that cell, and so does a point on rcClient's edge.
// kNoCell outside rcClient, below the last row or right of the last column.
CellPos HitTestScreenPoint(const TABLEREC& rec, POINT screen);

// TBN_DROP from rec's grid for the items at `list`, dropped at the position of the message last
// retrieved (GetMessagePos). The first item's text goes into the text buffer; `count` 0 sends
// the empty text.
void NotifyDrop(const TABLEREC& rec, TBNOTIFY& nb, win16::FarPtr<LPSTR> list, int16_t count,
                std::string_view first);

// The files of a shell drop as TBN_DROP; see dropped_files.cpp.
void ReadDroppedFiles(const TABLEREC& rec, TBNOTIFY& nb, HDROP drop);

// The table's WM_DROPFILES: the drop reported, then the handle given back with DragFinish; 0.
LRESULT OnDropFiles(const TABLEREC& rec, TBNOTIFY& nb, WPARAM drop);

} // namespace gr1620::edit
