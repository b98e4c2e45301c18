// Drawing one cell from the parent's answer to TBN_GETCELL, and the drawing routines that the
// table, the heading bars and the frame messages share.
//
// The answer is what the parent left in the notification block: the text at lpszText, its
// colours and alignment, a bitmap, decoration flags (frames and check boxes), or fOwnerDrawn when
// it drew the cell itself. DrawCell lays those out from the cell's left edge: the bitmap, then a
// marked check box, then an empty one, then the text, which also paints the cell's background
// over what is left; the frame goes round the whole cell last.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::paint {

// The margin round a bitmap in a table cell.
constexpr int16_t kTableBitmapMargin = 2;

enum class Painted : bool { WindowGone, Done };
enum class CheckMark : bool { Empty, Crossed };
enum class Relief : bool { Sunken, Raised };

// The text of the answer: the bytes at lpszText up to their zero. A null pointer, or one that
// designates no memory, reads as no text, and a string that reaches the end of its segment ends
// there: a wrong pointer in an answer leaves the cell without text instead of stopping the task.
std::string_view AnswerText(const TBNOTIFY& nb);

// Fills rc with `colour` through ExtTextOut (ETO_OPAQUE | ETO_CLIPPED, no text), leaving the DC's
// background colour as it was.
void FillWithColour(HDC hdc, const RECT& rc, COLORREF colour);

// The table cell request, with the colours and wData already preset: fills the rest of the
// block for the cell (row, col) at rc, sends TBN_GETCELL, takes the rectangle the answer left back
// into rc and draws the answer there. WindowGone when the parent destroyed the table meanwhile
// (nothing is drawn then, and the record is freed memory).
Painted RequestCell(HDC hdc, const TABLEREC& rec, TBNOTIFY& nb, int32_t row, int16_t col, RECT& rc,
                    int16_t y_text);

// Draws a table cell from the answer in the block into rc (the cell rectangle as the answer left
// it), with its text at y_text. Nothing when the parent drew the cell itself.
void DrawCell(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, RECT rc, int16_t y_text);

// Draws a bitmap at rc's left edge, `margin` pixels in, on a strip of `back`: at its own size and
// centred vertically when it fits the height (within margin - 2 pixels above and below), else
// scaled down to the height less both margins, keeping its proportions. Answers the width used,
// margins included; 0 and nothing drawn for a handle that is no bitmap, or a cell too low to
// hold one.
int16_t DrawCellBitmap(HDC hdc, HBITMAP bitmap, const RECT& rc, int16_t margin, COLORREF back);

// Draws a check box, two thirds of the text height square, in the DC's pen on rc's left, on the
// DC's background colour with the table's rgbBack inside; centred in the cell when the answer's
// text is empty and centred. Answers the width used.
int16_t DrawCheckBox(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, const RECT& rc,
                     CheckMark mark);

// Draws `depth` nested one-pixel outlines inside rc: light top and left with dark bottom and
// right when raised, the other way round when sunken. The DC's pen is put back afterwards.
void Draw3DFrame(HDC hdc, const RECT& rc, int16_t depth, Relief relief, HPEN shadow, HPEN light);

} // namespace gr1620::paint
