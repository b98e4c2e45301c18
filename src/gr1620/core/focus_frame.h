// The focus frame: the dotted rectangle around the current cell, or the current row in row-select
// mode, of the grid that has the keyboard focus.
//
// DrawFocusRect inverts pixels, so a frame is taken off the screen by drawing it once more over
// the same pixels in the same DC colours. There are no frames to look at afterwards: the library
// remembers the one frame on the screen (only the grid with the keyboard focus draws one) in its
// data segment, with the grid it belongs to and the colours it was drawn in (FocusFrame in
// frame/library_data.h). Its rectangle is rcLastFocus.
//
// The record must stay true to the screen, or erasing inverts a frame where none is and leaves a
// stray one behind. So whoever changes the grid's pixels tells this file:
//   - a paint that covers the whole frame destroys it: it is forgotten;
//   - a paint that covers part of it (one cell of a row-select row) draws that part again, so
//     the frame stays whole on the screen and remembered;
//   - a scroll that moves the frame's pixels moves the rectangle with them, and a frame scrolled
//     out of the scrolled area is forgotten.
// Only the grid's own frame is affected by its paints: another grid's pixels are not its own.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <optional>
#include <span>

namespace gr1620::core {

// Draws a frame on `rc` in the DC's present colours and remembers it as owner's frame, in place
// of any frame remembered before. A frame of owner's still on the screen is erased first.
void DrawFocus(HDC hdc, HWND owner, const RECT& rc);

// The erasing form of DrawFocus: inverts owner's remembered frame away again, in the colours it
// was drawn in (whatever the DC holds; they are put back afterwards), and forgets it. Nothing
// happens when no frame of owner's is on the screen.
void EraseFocus(HDC hdc, HWND owner);

// Owner's frame on the screen, if it has one.
std::optional<RECT> FocusOf(HWND owner);

// Owner's frame is not on the screen any more (its window is gone).
void ForgetFocus(HWND owner);

// Owner painted the rectangles `painted` (client coordinates, through hdc). A frame of owner's
// that lies wholly inside one of them is gone and forgotten; the parts of it inside the others
// are drawn again, in its colours.
void FocusPaintedOver(HDC hdc, HWND owner, std::span<const RECT> painted);

// Owner's pixels inside `scrolled` moved by dy (ScrollDC, with `scrolled` as both the scroll and
// the clip rectangle). A frame wholly inside moves with them, or is forgotten when the move takes
// it out; a frame that `scrolled` cuts through is forgotten, as only part of it moved.
void FocusScrolled(HWND owner, const RECT& scrolled, int16_t dy);

} // namespace gr1620::core
