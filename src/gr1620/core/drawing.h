// The drawing routines that the table, the heading bars and the frame messages share, and the
// reading of an answer's text.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::core {

enum class CheckMark : bool { Empty, Crossed };
enum class Relief : bool { Sunken, Raised };

// The text of the answer: the bytes at lpszText up to their zero. A null pointer, or one that
// designates no memory, reads as no text, and a string that reaches the end of its segment ends
// there: a wrong pointer in an answer leaves the cell without text instead of stopping the task.
std::string_view AnswerText(const TBNOTIFY& nb);

// Fills rc with `colour` through ExtTextOut (ETO_OPAQUE | ETO_CLIPPED, no text), leaving the DC's
// background colour as it was.
void FillWithColour(HDC hdc, const RECT& rc, COLORREF colour);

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

} // namespace gr1620::core
