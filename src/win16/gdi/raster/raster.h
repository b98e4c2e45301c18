// Raster operations on surfaces, and the walk over the parts of an area that a DC's clip leaves.
//
// A ternary raster operation (ROP3) is a truth table over three bits: pattern (the brush),
// source and destination. Its index, bits 16 to 23 of the Windows code, has bit (P*4 + S*2 + D)
// set where the result is 1. Applied to whole pixels bitwise, the same table covers colour and
// monochrome surfaces alike. The binary operations of pens (ROP2) are the same tables without
// the source. Common operations have straight-line loops; the rest evaluate the table.
#pragma once

#include "win16/gdi/dc/dc.h"
#include "win16/gdi/raster/surface.h"

#include <pixman.h>

#include <cwchar>

namespace win16::gdi {

constexpr uint8_t Rop3Index(DWORD rop)
{
    return static_cast<uint8_t>((rop >> 16) & 0xFF);
}
constexpr uint8_t kRopPatCopy = 0xF0;
constexpr uint8_t kRopSrcCopy = 0xCC;
constexpr uint8_t kRopDstInvert = 0x55;
constexpr uint8_t kRopPatInvert = 0x5A;
constexpr uint8_t kRopSrcInvert = 0x66;
constexpr uint8_t kRopSrcAnd = 0x88;
constexpr uint8_t kRopSrcPaint = 0xEE;
constexpr uint8_t kRopBlackness = 0x00;
constexpr uint8_t kRopWhiteness = 0xFF;
constexpr uint8_t kRopNop = 0xAA;

// The ROP3 of a ROP2 (R2_BLACK = 1 ... R2_WHITE = 16): bit (P*2 + D) of rop2 - 1 is the result.
constexpr uint8_t Rop3FromRop2(int16_t rop2)
{
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0x0F;
    unsigned rop3 = 0;
    for (unsigned i = 0; i < 8; ++i) {
        const unsigned p = (i >> 2) & 1, d = i & 1;
        if ((table >> (p * 2 + d)) & 1)
            rop3 |= 1u << i;
    }
    return static_cast<uint8_t>(rop3);
}
static_assert(Rop3FromRop2(R2_COPYPEN) == kRopPatCopy && Rop3FromRop2(R2_NOT) == kRopDstInvert &&
              Rop3FromRop2(R2_XORPEN) == kRopPatInvert && Rop3FromRop2(R2_NOP) == kRopNop);

constexpr bool RopUsesSource(uint8_t rop)
{
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}
constexpr bool RopUsesPattern(uint8_t rop)
{
    return ((rop >> 4) & 0x0F) != (rop & 0x0F);
}

inline uint32_t ApplyRop(uint8_t rop, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if ((rop >> i) & 1)
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & kPixelMask;
}

// Fills pixels [x0, x1) of a row.
//
// glibc's wmemset fills 32-bit units with the widest stores the machine has, as memset does for
// bytes, where a plain loop is compiled for the baseline instruction set only. The short spans
// of glyphs are cheaper without the call.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));
inline void FillSpan(uint32_t* row, int32_t x0, int32_t x1, uint32_t pixel)
{
    constexpr int32_t kShortSpan = 16;
    if (x1 - x0 < kShortSpan) {
        for (int32_t x = x0; x < x1; ++x)
            row[x] = pixel;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(row + x0), static_cast<wchar_t>(pixel),
                 static_cast<size_t>(x1 - x0));
}
// Applies an operation without a source to a box of a surface.
void PatternBox(Surface& s, const Box& box, uint8_t rop, uint32_t pattern);
// Applies an operation to `count` destination pixels with their source pixels.
void CombineRow(uint32_t* dst, const uint32_t* src, int32_t count, uint8_t rop, uint32_t pattern);

// Calls f(part) for every part of `area` (device coordinates) inside the DC's clip, and records
// on the screen what was painted. Returns the bounds of the parts.
template <class F> Box ForEachClipped(DC& dc, const Box& area, F&& f)
{
    if (area.IsEmpty())
        return {};
    Box painted;
    dc.Clip().ForEachBox([&](const Box& box) {
        const Box part = Intersection(area, box);
        if (part.IsEmpty())
            return;
        f(part);
        painted = BoundsOf(painted, part);
    });
    MarkDirty(*dc.target, painted);
    return painted;
}

// Applies an operation without a source over `area` within the clip.
void PatternArea(DC& dc, const Box& area, uint8_t rop, uint32_t pattern);

} // namespace win16::gdi
