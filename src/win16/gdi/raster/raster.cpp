// The pixel loops behind fills, inversions and blits.
#include "win16/gdi/raster/raster.h"

#include <algorithm>
#include <cstring>

namespace win16::gdi {
namespace {

// Combines a pattern, and for blits a row of source pixels, with the pixels of a surface.
// PatternArea splits an area by the DC's clip and passes each part to PatternBox, while CombineRow
// handles one row that its caller has already clipped. Common raster operations get their own
// loops, and the rest go through ApplyRop pixel by pixel.
template <class Op> void EachPixel(Surface& s, const Box& box, Op op)
{
    for (int32_t y = box.top; y < box.bottom; ++y) {
        uint32_t* row = s.Row(y);
        for (int32_t x = box.left; x < box.right; ++x)
            row[x] = op(row[x]);
    }
}

// Runs left to right, so a destination starting just right of its source in the same row would
// overwrite pixels before they are read. CopySameSize avoids that by reading from a copy when both
// share a surface.
template <class Op> void EachPair(uint32_t* dst, const uint32_t* src, int32_t count, Op op)
{
    for (int32_t i = 0; i < count; ++i)
        dst[i] = op(src[i], dst[i]);
}

} // namespace

void PatternBox(Surface& s, const Box& box, uint8_t rop, uint32_t pattern)
{
    switch (rop) {
    case kRopPatCopy:
    case kRopBlackness:
    case kRopWhiteness: {
        const uint32_t pixel =
            rop == kRopPatCopy ? pattern : (rop == kRopWhiteness ? kWhitePixel : kBlackPixel);
        // On a surface 640 wide, rows 10 to 20 become a single span of 6400 pixels starting at row
        // 10.
        if (box.left == 0 && box.right == s.width) // whole rows are one run of memory
            return FillSpan(s.Row(box.top), 0, s.width * (box.bottom - box.top), pixel);
        // The stride is read once: the stores could otherwise be the surface's width.
        const ptrdiff_t stride = s.width;
        uint32_t* row = s.Row(box.top);
        for (int32_t y = box.top; y < box.bottom; ++y, row += stride)
            FillSpan(row, box.left, box.right, pixel);
        return;
    }
    case kRopDstInvert: return EachPixel(s, box, [](uint32_t d) { return d ^ kPixelMask; });
    case kRopPatInvert: return EachPixel(s, box, [pattern](uint32_t d) { return d ^ pattern; });
    case kRopNop: return;
    // The source operand is passed as 0, so this suits only operations that do not use a source.
    default:
        return EachPixel(s, box,
                         [rop, pattern](uint32_t d) { return ApplyRop(rop, pattern, 0, d); });
    }
}

void CombineRow(uint32_t* dst, const uint32_t* src, int32_t count, uint8_t rop, uint32_t pattern)
{
    switch (rop) {
    case kRopSrcCopy: std::memmove(dst, src, static_cast<size_t>(count) * sizeof(uint32_t)); return;
    case kRopSrcInvert:
        return EachPair(dst, src, count, [](uint32_t s, uint32_t d) { return s ^ d; });
    case kRopSrcAnd: return EachPair(dst, src, count, [](uint32_t s, uint32_t d) { return s & d; });
    case kRopSrcPaint:
        return EachPair(dst, src, count, [](uint32_t s, uint32_t d) { return s | d; });
    default:
        return EachPair(dst, src, count, [rop, pattern](uint32_t s, uint32_t d) {
            return ApplyRop(rop, pattern, s, d);
        });
    }
}

void PatternArea(DC& dc, const Box& area, uint8_t rop, uint32_t pattern)
{
    ForEachClipped(dc, area, [&](const Box& part) { PatternBox(*dc.target, part, rop, pattern); });
}

} // namespace win16::gdi
