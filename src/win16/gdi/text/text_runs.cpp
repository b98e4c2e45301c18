// Text runs: the spans of each glyph row filled inside each part of the clip.
#include "win16/gdi/text/text_runs.h"

#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/raster.h"

#include <algorithm>
#include <bit>

namespace win16::gdi {
namespace {

// The glyphs' runs inside `part`. Most glyphs lie wholly inside it and are written unclipped,
// pixel by pixel from their row bits: a branch per run of one or two pixels costs more than the
// pixels.
void PaintGlyphs(DC& dc, FontInstance& font, std::string_view text, const int16_t* dx, int32_t left,
                 int32_t baseline, const Box& part, uint32_t pixel)
{
    // Pixels are written straight into the surface without bounds checks, so the part must lie
    // within it. The stride counts pixels, not bytes.
    Surface& s = *dc.target;
    uint32_t* const pixels = s.pixels.data();
    const auto stride = static_cast<ptrdiff_t>(s.width);
    int32_t pen = left;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = font.GlyphOf(static_cast<uint8_t>(text[i]));
        const int32_t gx = pen + g.left;
        const int32_t gy = baseline - g.top;
        // The pen moves before the visibility test, so glyphs skipped outside the part still push
        // the later ones along.
        pen += dx ? dx[i] : g.advance;
        if (gx >= part.right || gx + g.width <= part.left || gy >= part.bottom ||
            gy + g.rows <= part.top)
            continue;
        // Glyph rows [top, bottom) and columns [from, to) are inside the part.
        const int32_t top = part.top - gy;
        // These limits are relative to the glyph: a part starting at row 10 and a glyph at row 8
        // give top = 2, so glyph rows 0 and 1 are left out.
        const int32_t bottom = part.bottom - gy;
        const int32_t from = part.left - gx;
        const int32_t to = part.right - gx;
        const std::span<const GlyphSpan> spans = font.SpansOf(g);
        if (top <= 0 && bottom >= g.rows && from <= 0 && to >= g.width) {
            // Glyphs wider than 32 pixels have no row bits and fall through to their spans.
            if (const std::span<const uint32_t> row_bits = font.RowBitsOf(g); !row_bits.empty()) {
                uint32_t* row = pixels + gy * stride + gx;
                for (uint32_t bits : row_bits) {
                    // Each step clears the lowest set bit, so only set pixels cost a turn: 10110
                    // in binary writes columns 1, 2 and 4.
                    for (; bits != 0; bits &= bits - 1)
                        row[std::countr_zero(bits)] = pixel;
                    row += stride;
                }
                continue;
            }
            for (const GlyphSpan& span : spans) {
                uint32_t* const row = pixels + (gy + span.row) * stride + gx;
                for (int32_t x = span.left; x < span.right; ++x)
                    row[x] = pixel;
            }
            continue;
        }
        for (const GlyphSpan& span : spans) {
            if (span.row < top || span.row >= bottom)
                continue;
            uint32_t* const row = pixels + (gy + span.row) * stride;
            // Both ends of the span are cut to the part; a span wholly outside it leaves x at or
            // beyond x1, and nothing is written.
            const int32_t x1 = gx + std::min<int32_t>(span.right, to);
            for (int32_t x = gx + std::max<int32_t>(span.left, from); x < x1; ++x)
                row[x] = pixel;
        }
    }
}

// Draws underlines and strikeouts as a filled box in the text colour, cut to the paint's limit.
void PaintLine(DC& dc, int32_t x0, int32_t x1, int32_t y, int32_t thickness, const TextPaint& paint)
{
    const Box line = Intersection({x0, y, x1, y + thickness}, paint.limit);
    PatternArea(dc, line, kRopPatCopy, paint.text_pixel);
}

} // namespace

TextPaint TextPaintOf(DC& dc)
{
    TextPaint p;
    p.text_pixel = DevicePixel(*dc.target, dc.state.text_color);
    p.bk_pixel = DevicePixel(*dc.target, dc.state.bk_color);
    p.opaque_cells = dc.state.bk_mode == OPAQUE;
    return p;
}

// With dx given, its entries replace the glyph advances, one per byte, so it must hold at least
// text.size() values. PaintGlyphs moves its pen by the same rule, which keeps the cells and the
// glyphs in step.
int32_t RunWidth(FontInstance& font, std::string_view text, const int16_t* dx)
{
    int32_t width = 0;
    for (size_t i = 0; i < text.size(); ++i)
        width += dx ? dx[i] : font.Advance(static_cast<uint8_t>(text[i]));
    return width;
}

// Paints back to front: cell background, glyphs, then underline and strikeout. Filling the cells
// later would erase the glyphs.
void PaintRun(DC& dc, FontObject& font_object, std::string_view text, const int16_t* dx,
              int32_t left, int32_t top, const TextPaint& paint)
{
    FontInstance& font = RealizeFont(font_object);
    const FaceMetrics& m = font.Metrics();
    const int32_t width = RunWidth(font, text, dx);
    if (paint.opaque_cells)
        PatternArea(dc, Intersection({left, top, left + width, top + m.height}, paint.limit),
                    kRopPatCopy, paint.bk_pixel);
    // Glyphs may reach beyond their cells (accents, overhangs): the area is generous, the spans
    // decide.
    const Box reach{left - m.max_char_width, top - m.height, left + width + m.max_char_width,
                    top + 2 * m.height};
    const int32_t baseline = top + m.ascent;
    // The whole run is walked again for each clip part, and PaintGlyphs discards what falls
    // outside it.
    ForEachClipped(dc, Intersection(reach, paint.limit), [&](const Box& part) {
        PaintGlyphs(dc, font, text, dx, left, baseline, part, paint.text_pixel);
    });
    if (font_object.log.lfUnderline)
        PaintUnderline(dc, font, left, left + width, top, paint);
    if (font_object.log.lfStrikeOut)
        PaintLine(dc, left, left + width, baseline - m.strikeout_offset, m.line_thickness, paint);
}

// Draws the line without looking at lfUnderline; that decision is the caller's. With top 100,
// ascent 12 and offset 1 it starts at row 113.
void PaintUnderline(DC& dc, FontInstance& font, int32_t x0, int32_t x1, int32_t top,
                    const TextPaint& paint)
{
    const FaceMetrics& m = font.Metrics();
    PaintLine(dc, x0, x1, top + m.ascent + m.underline_offset, m.line_thickness, paint);
}

} // namespace win16::gdi
