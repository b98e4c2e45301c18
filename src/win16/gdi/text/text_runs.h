// Drawing runs of text: the glyphs, the cells behind them and the font's lines, for ExtTextOut,
// TextOut and DrawText.
#pragma once

#include "win16/gdi/dc/dc.h"

#include <string_view>

namespace win16::gdi {

// Every device coordinate: no limit beyond the DC's clip.
constexpr Box kNoLimit{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};

struct TextPaint {
    uint32_t text_pixel = 0;
    uint32_t bk_pixel = 0;
    bool opaque_cells = false; // fill the text's cells with the background first
    Box limit = kNoLimit;      // device coordinates: nothing is drawn outside
};

// The colours and mode of the DC as a text run paints them.
TextPaint TextPaintOf(DC& dc);
// The width of a run: the glyphs' advances, or the sum of `dx` where it is given.
int32_t RunWidth(FontInstance& font, std::string_view text, const int16_t* dx);
// Paints a run whose cell starts at (left, top), device coordinates: the cells of the run when
// asked, the glyphs, and the font's underline and strikeout.
void PaintRun(DC& dc, FontObject& font, std::string_view text, const int16_t* dx, int32_t left,
              int32_t top, const TextPaint& paint);
// A line of the text colour under the pixels [x0, x1) of a run whose cell starts at `top`.
void PaintUnderline(DC& dc, FontInstance& font, int32_t x0, int32_t x1, int32_t top,
                    const TextPaint& paint);

} // namespace win16::gdi
