// BitBlt and StretchBlt.
//
// The source is read in device coordinates of its own surface; destination pixels whose source
// lies outside that surface are left alone. Between formats, pixels convert as Windows converts
// them: a monochrome source paints its 0 (black) bits in the destination's text colour and its 1
// (white) bits in the destination's background colour; a colour source on a monochrome
// destination gives 1 where it equals the source DC's background colour and 0 elsewhere.
// StretchBlt maps each destination pixel to the source pixels under it (nearest neighbour);
// where it shrinks, BLACKONWHITE ANDs the pixels it drops into the one it keeps, WHITEONBLACK
// ORs them, and COLORONCOLOR drops them. Opposite signs of the widths (or heights) mirror.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/object/brush.h"
#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/raster.h"

#include <vector>

using namespace win16::gdi;

namespace {

// Source pixels in device coordinates of the source surface.
struct SourceView {
    const uint32_t* pixels = nullptr;
    int32_t stride = 0; // pixels per row
    Box bounds;         // the source coordinates these pixels cover

    const uint32_t* Row(int32_t y) const
    {
        return pixels + static_cast<ptrdiff_t>(y - bounds.top) * stride - bounds.left;
    }
};

enum class Conversion : uint8_t { None, MonoToColour, ColourToMono };

struct SourceColours {
    Conversion conversion = Conversion::None;
    uint32_t zero_bits = 0; // monochrome 0 on colour: the destination's text colour
    uint32_t one_bits = 0;  // monochrome 1 on colour: the destination's background colour
    uint32_t source_bk = 0; // colour on monochrome: what becomes 1

    uint32_t operator()(uint32_t s) const
    {
        switch (conversion) {
        case Conversion::MonoToColour: return s == kWhitePixel ? one_bits : zero_bits;
        case Conversion::ColourToMono: return s == source_bk ? kWhitePixel : kBlackPixel;
        case Conversion::None: break;
        }
        return s;
    }
};

SourceColours ColoursFor(const DC& dest, const DC& src)
{
    SourceColours c;
    if (src.target->monochrome && !dest.target->monochrome) {
        c.conversion = Conversion::MonoToColour;
        c.zero_bits = PixelFromColor(dest.state.text_color);
        c.one_bits = PixelFromColor(dest.state.bk_color);
    } else if (!src.target->monochrome && dest.target->monochrome) {
        c.conversion = Conversion::ColourToMono;
        c.source_bk = PixelFromColor(src.state.bk_color);
    }
    return c;
}

// Scratch rows, kept between calls so that blits do not allocate once warm.
std::vector<uint32_t>& Scratch(size_t index, size_t size)
{
    static std::vector<uint32_t> scratch[2];
    if (scratch[index].size() < size)
        scratch[index].resize(size);
    return scratch[index];
}

// A view of the source box; a copy of it when source and destination share a surface, so that
// overlapping blits read the pixels as they were.
SourceView ViewOf(const Surface& s, const Box& box, bool same_surface)
{
    if (!same_surface)
        return {s.pixels.data(), s.width, s.Bounds()};
    const int32_t w = box.right - box.left;
    std::vector<uint32_t>& copy = Scratch(1, static_cast<size_t>(w) * (box.bottom - box.top));
    for (int32_t y = box.top; y < box.bottom; ++y)
        std::copy(s.Row(y) + box.left, s.Row(y) + box.right,
                  copy.data() + static_cast<size_t>(y - box.top) * w);
    return {copy.data(), w, box};
}

struct Blit {
    DC* dest;
    DC* src;
    Box dest_box; // device coordinates of the destination, normalized
    Box src_box;  // device coordinates of the source, normalized
    bool mirror_x = false;
    bool mirror_y = false;
    uint8_t rop = 0;
    uint32_t pattern = 0;
};

void CopySameSize(const Blit& b)
{
    const int32_t dx = b.src_box.left - b.dest_box.left, dy = b.src_box.top - b.dest_box.top;
    // Only where the source exists.
    const Box area = Intersection(b.dest_box, OffsetBox(b.src->target->Bounds(), -dx, -dy));
    if (area.IsEmpty())
        return;
    const SourceView view =
        ViewOf(*b.src->target, OffsetBox(area, dx, dy), b.src->target == b.dest->target);
    const SourceColours colours = ColoursFor(*b.dest, *b.src);
    Surface& d = *b.dest->target;
    ForEachClipped(*b.dest, area, [&](const Box& part) {
        const int32_t n = part.right - part.left;
        for (int32_t y = part.top; y < part.bottom; ++y) {
            const uint32_t* src_row = view.Row(y + dy) + part.left + dx;
            if (colours.conversion != Conversion::None) {
                uint32_t* converted = Scratch(0, static_cast<size_t>(n)).data();
                for (int32_t i = 0; i < n; ++i)
                    converted[i] = colours(src_row[i]);
                src_row = converted;
            }
            CombineRow(d.Row(y) + part.left, src_row, n, b.rop, b.pattern);
        }
    });
}

// For each destination position along one axis, the source positions it covers.
struct AxisMap {
    std::vector<int32_t> first;
    std::vector<int32_t> last; // exclusive
};

AxisMap MapAxis(int32_t dest_length, int32_t src_start, int32_t src_length, bool mirror)
{
    AxisMap m;
    m.first.resize(static_cast<size_t>(dest_length));
    m.last.resize(static_cast<size_t>(dest_length));
    for (int32_t i = 0; i < dest_length; ++i) {
        int32_t a = static_cast<int32_t>(int64_t{i} * src_length / dest_length);
        int32_t e =
            std::max(a + 1, static_cast<int32_t>(int64_t{i + 1} * src_length / dest_length));
        if (mirror) {
            const int32_t mirrored_a = src_length - e;
            e = src_length - a;
            a = mirrored_a;
        }
        m.first[static_cast<size_t>(i)] = src_start + a;
        m.last[static_cast<size_t>(i)] = src_start + e;
    }
    return m;
}

void Stretch(const Blit& b)
{
    const Box& db = b.dest_box;
    const AxisMap xs =
        MapAxis(db.right - db.left, b.src_box.left, b.src_box.right - b.src_box.left, b.mirror_x);
    const AxisMap ys =
        MapAxis(db.bottom - db.top, b.src_box.top, b.src_box.bottom - b.src_box.top, b.mirror_y);
    const Box src_area = Intersection(b.src_box, b.src->target->Bounds());
    if (src_area.IsEmpty())
        return;
    const SourceView view = ViewOf(*b.src->target, src_area, b.src->target == b.dest->target);
    const SourceColours colours = ColoursFor(*b.dest, *b.src);
    const int16_t mode = b.dest->state.stretch_mode;
    auto inside = [&](const AxisMap& m, size_t i, int32_t lo, int32_t hi) {
        return m.first[i] >= lo && m.last[i] <= hi;
    };
    // The source pixel kept for one destination pixel, with the dropped ones merged in.
    auto sample = [&](size_t i, size_t j) {
        uint32_t v = view.Row(ys.first[j])[xs.first[i]];
        if (mode == COLORONCOLOR)
            return v;
        for (int32_t y = ys.first[j]; y < ys.last[j]; ++y) {
            const uint32_t* row = view.Row(y);
            for (int32_t x = xs.first[i]; x < xs.last[i]; ++x)
                v = mode == WHITEONBLACK ? (v | row[x]) : (v & row[x]);
        }
        return v;
    };
    Surface& d = *b.dest->target;
    ForEachClipped(*b.dest, db, [&](const Box& part) {
        for (int32_t y = part.top; y < part.bottom; ++y) {
            const auto j = static_cast<size_t>(y - db.top);
            if (!inside(ys, j, src_area.top, src_area.bottom))
                continue;
            uint32_t* row = d.Row(y);
            for (int32_t x = part.left; x < part.right; ++x) {
                const auto i = static_cast<size_t>(x - db.left);
                if (inside(xs, i, src_area.left, src_area.right))
                    row[x] = ApplyRop(b.rop, b.pattern, colours(sample(i, j)), row[x]);
            }
        }
    });
}

// Normalizes a span given by a start and a signed length; says whether it was reversed.
bool Normalize(int32_t& start, int32_t& length)
{
    if (length >= 0)
        return false;
    start += length;
    length = -length;
    return true;
}

BOOL DoBlit(HDC hdest, int32_t x, int32_t y, int32_t w, int32_t h, HDC hsrc, int32_t xs, int32_t ys,
            int32_t ws, int32_t hs, DWORD rop)
{
    DC* dest = FindDC(hdest);
    if (!dest)
        return FALSE;
    Blit b{dest, FindDC(hsrc), {}, {}, false, false, Rop3Index(rop), 0};
    const bool uses_source = RopUsesSource(b.rop);
    if (uses_source && !b.src)
        return FALSE;
    const std::optional<COLORREF> brush = BrushColor(dest->state.brush);
    if (RopUsesPattern(b.rop) && !brush)
        return TRUE; // nothing to combine with: the pixels stay
    b.pattern = DevicePixel(*dest->target, brush.value_or(0));
    b.mirror_x = Normalize(x, w) != Normalize(xs, ws);
    b.mirror_y = Normalize(y, h) != Normalize(ys, hs);
    b.dest_box = dest->ToDevice({x, y, x + w, y + h});
    if (!uses_source) {
        PatternArea(*dest, b.dest_box, b.rop, b.pattern);
        return TRUE;
    }
    b.src_box = b.src->ToDevice({xs, ys, xs + ws, ys + hs});
    if (w == 0 || h == 0 || ws == 0 || hs == 0)
        return TRUE;
    if (w == ws && h == hs && !b.mirror_x && !b.mirror_y)
        CopySameSize(b);
    else
        Stretch(b);
    return TRUE;
}

void RecordBlit(const DC* dc, const char* call, int16_t x, int16_t y, int16_t w, int16_t h, HDC src,
                int16_t xs, int16_t ys, int16_t ws, int16_t hs, DWORD rop)
{
    if (!dc || !Tracing(*dc))
        return;
    const RECT rc{x, y, TruncateToInt16(int32_t{x} + w), TruncateToInt16(int32_t{y} + h)};
    Record(*dc, call,
           {{"x", x},
            {"y", y},
            {"width", w},
            {"height", h},
            {"src", HandleToWord(src)},
            {"x_src", xs},
            {"y_src", ys},
            {"width_src", ws},
            {"height_src", hs},
            {"rop", AsLong(rop)}},
           &rc);
}

} // namespace

BOOL BitBlt(HDC dest, int16_t x, int16_t y, int16_t width, int16_t height, HDC src, int16_t x_src,
            int16_t y_src, DWORD rop)
{
    RecordBlit(FindDC(dest), "BitBlt", x, y, width, height, src, x_src, y_src, width, height, rop);
    return DoBlit(dest, x, y, width, height, src, x_src, y_src, width, height, rop);
}

BOOL StretchBlt(HDC dest, int16_t x, int16_t y, int16_t width, int16_t height, HDC src,
                int16_t x_src, int16_t y_src, int16_t width_src, int16_t height_src, DWORD rop)
{
    RecordBlit(FindDC(dest), "StretchBlt", x, y, width, height, src, x_src, y_src, width_src,
               height_src, rop);
    return DoBlit(dest, x, y, width, height, src, x_src, y_src, width_src, height_src, rop);
}
