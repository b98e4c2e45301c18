// Drawing one cell of the table from the parent's answer to TBN_GETCELL.
//
// The answer is what the parent left in the notification block: the text at lpszText, its
// colours and alignment, a bitmap, decoration flags (frames and check boxes), or fOwnerDrawn when
// it drew the cell itself. DrawCell lays those out from the cell's left edge: the bitmap, then a
// marked check box, then an empty one, then the text, which also paints the cell's background
// over what is left; the frame goes round the whole cell last.
#pragma once

#include "gr1620.h"
#include "gr1620/core/drawing.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::paint {

// The margin round a bitmap in a table cell.
constexpr int16_t kTableBitmapMargin = 2;

enum class Painted : bool { WindowGone, Done };

using core::AnswerText;
using core::CheckMark;
using core::Draw3DFrame;
using core::DrawCellBitmap;
using core::DrawCheckBox;
using core::FillWithColour;
using core::Relief;

// The table cell request, with the colours and wData already preset: fills the rest of the
// block for the cell (row, col) at rc, sends TBN_GETCELL, takes the rectangle the answer left back
// into rc and draws the answer there. WindowGone when the parent destroyed the table meanwhile
// (nothing is drawn then, and the record is freed memory).
Painted RequestCell(HDC hdc, const TABLEREC& rec, TBNOTIFY& nb, int32_t row, int16_t col, RECT& rc,
                    int16_t y_text);

// Draws a table cell from the answer in the block into rc (the cell rectangle as the answer left
// it), with its text at y_text. Nothing when the parent drew the cell itself.
void DrawCell(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, RECT rc, int16_t y_text);

} // namespace gr1620::paint
