// What the two kinds of bar draw alike: the request presets, lines, frames, the text of an
// answer.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::headings {

// The presets of a heading request: raised frame with TBS_BUTTONFACE, centred, in the colours
// given, and the block's hdcCell and rcCell; the caller adds what its kind of bar sets.
void PresetHeadingRequest(const HEADREC& head, TBNOTIFY& nb, HDC hdc, const RECT& rc, COLORREF text,
                          COLORREF back);

// The bar's font in the DC, when it has one of its own.
void SelectBarFont(HDC hdc, const HEADREC& head);

// A line in the DC's pen from (x, top) to (x, bottom), or from (left, y) to (right, y).
void DrawVerticalLine(HDC hdc, int16_t x, int16_t top, int16_t bottom);
void DrawHorizontalLine(HDC hdc, int16_t y, int16_t left, int16_t right);

// The frame an answer's wCellFlags ask for around a heading: raised for 1, sunken for any other
// value but 0, the bar's depth, the table's pens.
void FrameHeading(HDC hdc, const RECT& rc, const HEADREC& head, const TABLEREC& table, UINT flags);

// ExtTextOut of one line of an answer's text, opaque and clipped to rc.
void DrawHeadingText(HDC hdc, int16_t x, int16_t y, const RECT& rc, std::string_view text);

} // namespace gr1620::headings
