// Fonts: a LOGFONT realized as a FreeType face at a pixel size, found through fontconfig, with
// its metrics and its glyphs.
//
// A FontInstance is one face at one size; every font object with the same face and size shares
// it, and instances live as long as the process. Glyphs are rendered monochrome (crisp like the
// bitmap fonts of the time, and the same pixels on every run) the first time a byte is drawn or
// measured, and kept as runs of set pixels per row, so that drawing text is a few fills per row
// with no lookup, rendering or allocation once the glyphs are warm. Glyphs up to 32 pixels wide
// are kept as one word of bits per row as well: the strokes of small text are runs of a pixel or
// two, which a glyph drawn whole writes pixel by pixel from the bits.
#pragma once

#include "win16/gdi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win16::gdi {

struct FontObject;

struct Glyph {
    int16_t left = 0; // from the pen position to the glyph's left column
    int16_t top = 0;  // from the baseline up to the glyph's top row
    int16_t width = 0;
    int16_t rows = 0;
    int16_t advance = 0;   // pen movement in pixels
    uint32_t spans_at = 0; // index of its first span in the instance's spans
    uint32_t span_count = 0;
    uint32_t bits_at = kNoRowBits; // index of its top row's bits in the instance's row bits

    static constexpr uint32_t kNoRowBits = UINT32_MAX;
    static constexpr int16_t kMaxBitsWidth = 32;
};

// A run of set pixels of a glyph: columns [left, right) of a row, from its top row and left
// column. A glyph's spans go row by row from the top, left to right, apart from each other.
struct GlyphSpan {
    int16_t row = 0;
    int16_t left = 0;
    int16_t right = 0;
};

struct FaceMetrics {
    int16_t height = 0;
    int16_t ascent = 0;
    int16_t descent = 0;
    int16_t internal_leading = 0;
    int16_t external_leading = 0;
    int16_t ave_char_width = 0;
    int16_t max_char_width = 0;
    int16_t weight = FW_NORMAL;
    bool italic = false;
    bool fixed_pitch = false;
    BYTE family = FF_SWISS;
    int16_t underline_offset = 1; // rows below the baseline
    int16_t strikeout_offset = 1; // rows above the baseline
    int16_t line_thickness = 1;
};

class FontInstance {
public:
    struct Impl;
    explicit FontInstance(std::unique_ptr<Impl> impl);
    ~FontInstance();

    const FaceMetrics& Metrics() const { return metrics_; }
    const std::string& FaceName() const { return face_name_; }

    // The glyph of an ANSI byte, rendered on first use.
    const Glyph& GlyphOf(uint8_t byte)
    {
        if (!loaded_[byte])
            Load(byte);
        return glyphs_[byte];
    }
    int16_t Advance(uint8_t byte) { return GlyphOf(byte).advance; }
    // The runs of set pixels of a glyph.
    std::span<const GlyphSpan> SpansOf(const Glyph& g) const
    {
        return {spans_.data() + g.spans_at, g.span_count};
    }
    // The pixels of each row of a glyph, bit x for column x; empty for a glyph wider than 32.
    std::span<const uint32_t> RowBitsOf(const Glyph& g) const
    {
        if (g.bits_at == Glyph::kNoRowBits)
            return {};
        return {row_bits_.data() + g.bits_at, static_cast<size_t>(g.rows)};
    }

private:
    void Load(uint8_t byte);
    void MeasureFace();

    std::unique_ptr<Impl> impl_;
    FaceMetrics metrics_;
    std::string face_name_;
    std::array<Glyph, 256> glyphs_{};
    std::array<bool, 256> loaded_{};
    std::vector<GlyphSpan> spans_;
    std::vector<uint32_t> row_bits_;
};

// The LOGFONT of a stock font (SYSTEM_FONT, ANSI_VAR_FONT, ...).
LOGFONT StockFontLog(int16_t index);
// The instance a font object draws with, realized at first use. Never fails: when no face can
// be found at all, the process stops with a diagnostic, because text cannot be drawn.
FontInstance& RealizeFont(FontObject& font);
// The TEXTMETRIC of a font object: its instance's metrics and its own style flags.
TEXTMETRIC TextMetricsOf(FontObject& font);

} // namespace win16::gdi
