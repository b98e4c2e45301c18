// Stroking with the DC's pen: one-pixel lines, solid or styled, through the DC's ROP2.
#pragma once

#include "win16/gdi/dc/dc.h"

#include <array>
#include <span>

namespace win16::gdi {

struct PenInk {
    bool visible = false;            // false for PS_NULL
    uint32_t pixel = 0;              // the pen's colour on the surface
    uint32_t gap_pixel = 0;          // the background colour, for the gaps of styled pens
    bool opaque_gaps = false;        // gaps are drawn (OPAQUE mode)
    std::span<const uint8_t> dashes; // on, off, on, off... run lengths; empty = solid
    uint8_t rop = 0;
};

PenInk InkOf(DC& dc);
// Draws from (x0, y0) to (x1, y1) in device coordinates, leaving out the end point.
void StrokeLine(DC& dc, const PenInk& ink, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The one-pixel frame just inside a box as up to four boxes that do not overlap: the top row,
// the bottom row, and the left and right columns between them.
std::array<Box, 4> FrameBoxes(const Box& box);
// Strokes a frame box (one pixel thick) as a line from its first pixel to its last.
void StrokeFrameBox(DC& dc, const PenInk& ink, const Box& box);

} // namespace win16::gdi
