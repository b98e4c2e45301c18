// Realizing fonts: fontconfig finds the face file, FreeType sizes it and renders its glyphs.
//
// The pixel size follows the LOGFONT height rules: a positive height is the cell height
// (tmHeight, ascent plus descent, internal leading included), a negative one the character
// height (the em, tmHeight - tmInternalLeading), and 0 the default cell of 16 pixels. The em is
// a whole number of pixels. Ascent and descent come from the face's Windows metrics (OS/2
// usWinAscent and usWinDescent), scaled to the size; for a positive height the descent takes
// the rounding, so tmHeight is exactly the height asked for.
#include "win16/gdi/text/fonts.h"

#include "win16/gdi/object/object_table.h"
#include "win16/gdi/text/codepage.h"
#include "win16/kernel/diagnostics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace win16::gdi {
namespace {

constexpr int32_t kDefaultCellHeight = 16;
// Caps the cell height, the em height and the requested average width alike; SizeFor clamps larger
// values to it.
constexpr int32_t kMaxPixelHeight = 512;
// The face used when fontconfig finds nothing usable.
constexpr const char* kLastResortFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Callers rely on this not returning: they go on to use the face or size without testing it again.
[[noreturn]] void FontFailure(const char* what, const std::string& detail)
{
    Fatal("GDI: %s: %s", what, detail.c_str());
}

// The library is never shut down, so faces stay valid while the static instances release their
// sizes at exit.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            FontFailure("FreeType", "cannot initialise");
        return lib;
    }();
    return library;
}

// fontconfig keeps its configuration from the first lookup to FcFini, which runs at exit so that
// leak checks see it returned.
void InitFontconfig()
{
    static const bool initialized = [] {
        if (!FcInit())
            FontFailure("fontconfig", "cannot initialise");
        std::atexit([] { FcFini(); });
        return true;
    }();
    (void)initialized;
}

struct FaceFile {
    std::string path;
    int index = 0;
    auto operator<=>(const FaceFile&) const = default;
};

// The generic DejaVu family a LOGFONT asks for when its face name is empty or unknown.
const char* GenericFamily(BYTE pitch_and_family)
{
    // The low two bits hold the pitch and the high four the family. Fixed pitch is tested first,
    // so FIXED_PITCH with FF_ROMAN still gets the monospaced family.
    if ((pitch_and_family & 0x03) == FIXED_PITCH || (pitch_and_family & 0xF0) == FF_MODERN)
        return "DejaVu Sans Mono";
    if ((pitch_and_family & 0xF0) == FF_ROMAN)
        return "DejaVu Serif";
    return "DejaVu Sans";
}

bool SameName(std::string_view a, std::string_view b)
{
    // The four-iterator form makes names of different length unequal. The casts matter because
    // tolower is undefined for a negative char.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The faces of Windows 3.1 and its applications, and the DejaVu family that stands for each.
struct FaceAlias {
    const char* windows_name;
    const char* family;
};
constexpr FaceAlias kFaceAliases[] = {
    {"System", "DejaVu Sans"},           {"Helv", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},    {"Arial", "DejaVu Sans"},
    {"Helvetica", "DejaVu Sans"},        {"Small Fonts", "DejaVu Sans"},
    {"Tms Rmn", "DejaVu Serif"},         {"MS Serif", "DejaVu Serif"},
    {"Times New Roman", "DejaVu Serif"}, {"Times", "DejaVu Serif"},
    {"Courier", "DejaVu Sans Mono"},     {"Courier New", "DejaVu Sans Mono"},
    {"Fixedsys", "DejaVu Sans Mono"},    {"Terminal", "DejaVu Sans Mono"},
};

std::string FaceNameOf(const LOGFONT& lf)
{
    // The search is bounded by LF_FACESIZE, so a name that fills the whole array needs no
    // terminator.
    const char* end = std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, '\0');
    return std::string(lf.lfFaceName, end);
}

FaceFile FindFaceFile(const LOGFONT& lf)
{
    const std::string name = FaceNameOf(lf);
    const char* generic = GenericFamily(lf.lfPitchAndFamily);
    std::string family = name.empty() ? generic : name;
    // An alias replaces the requested family without regard to case: "ARIAL" becomes "DejaVu
    // Sans". A name not in the table goes to fontconfig as it is.
    for (const FaceAlias& alias : kFaceAliases) {
        if (SameName(name, alias.windows_name))
            family = alias.family;
    }
    const int weight =
        lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
    const bool italic = lf.lfItalic != 0;

    static std::map<std::tuple<std::string, int, bool>, FaceFile> cache;
    const auto key = std::make_tuple(family, weight, italic);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    InitFontconfig();
    // The last-resort face stays in place unless the match below yields a file path.
    FaceFile file{kLastResortFace, 0};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Added second, the generic family ranks below the requested one and is the fallback when that
    // is not installed.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    // fontconfig has its own weight scale, so the value is converted: 400 becomes 80 and 700
    // becomes 200.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the match pattern, so it is copied into the string before
            // FcPatternDestroy releases it.
            file.path = reinterpret_cast<const char*>(path);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                file.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    cache.emplace(key, file);
    return file;
}

// Opens each usable file and index once and shares the face from then on. A file that fails to
// open or is not scalable is replaced by the last-resort face; if that one fails too, the process
// stops. The path comparison is what ends the recursion.
FT_Face OpenFace(const FaceFile& file)
{
    static std::map<FaceFile, FT_Face> faces;
    if (auto it = faces.find(file); it != faces.end())
        return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        if (face)
            FT_Done_Face(face);
        face = nullptr;
        if (file.path != kLastResortFace)
            return OpenFace({kLastResortFace, 0});
        FontFailure("no usable face", file.path);
    }
    faces.emplace(file, face);
    return face;
}

struct WindowsMetrics {
    double ascent;  // font units
    double descent; // font units, positive
};

WindowsMetrics WindowsMetricsOf(FT_Face face)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // A missing OS/2 table, or one with both values zero, falls back to the face's own ascender
    // and descender. The descender is negative below the baseline, hence the sign change there.
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0)
        return {double(os2->usWinAscent), double(os2->usWinDescent)};
    return {double(face->ascender), double(-face->descender)};
}

// Part of the instance key. The cell height takes part in the comparison because a 16-pixel cell
// and a 13-pixel em can share a ppem of 13 and still differ in descent.
struct SizeRequest {
    FT_F26Dot6 ppem = 0;  // em height, 26.6 pixels
    FT_F26Dot6 width = 0; // em width, 26.6 pixels
    int32_t cell = 0;     // the exact tmHeight asked for, 0 when the em height was asked for
    auto operator<=>(const SizeRequest&) const = default;
};

// Turns the LOGFONT height and width into a FreeType size. With Windows ascent 1900 and descent
// 500 in a 2000-unit em, height 16 gives 16 * 2000 / 2400 = 13.33, rounded to 13 pixels and stored
// as 832; height -13 gives the same em but leaves cell at 0.
SizeRequest SizeFor(FT_Face face, const LOGFONT& lf)
{
    const WindowsMetrics wm = WindowsMetricsOf(face);
    const double upem = face->units_per_EM;
    int32_t height = lf.lfHeight == 0 ? kDefaultCellHeight : lf.lfHeight;
    height = std::clamp(height, -kMaxPixelHeight, kMaxPixelHeight);
    SizeRequest r;
    double ppem;
    if (height > 0) {
        r.cell = height;
        ppem = height * upem / (wm.ascent + wm.descent);
    } else {
        ppem = -height;
    }
    // Whole pixels per em, as Windows sizes TrueType faces: the hints are made for them.
    r.ppem = std::max<FT_F26Dot6>(1, std::lround(ppem)) * 64;
    r.width = r.ppem;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // A positive lfWidth asks for an average character width, so the em is stretched horizontally
    // until xAvgCharWidth reaches it: width 8 with an average of 1000 in a 2000-unit em gives 16
    // pixels, or 1024. Otherwise the width follows the height.
    if (lf.lfWidth > 0 && os2 && os2->xAvgCharWidth > 0) {
        const double em_width =
            std::min<int32_t>(lf.lfWidth, kMaxPixelHeight) * upem / os2->xAvgCharWidth;
        r.width = std::max<FT_F26Dot6>(64, std::lround(em_width * 64));
    }
    return r;
}

// Weights of the lowercase letters and the space in running text, per thousand, by which the
// average character width of a variable-pitch face is taken.
constexpr std::pair<char, int> kLetterWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20},  {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20},  {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71},  {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
};

BYTE FamilyOf(FT_Face face)
{
    if (FT_IS_FIXED_WIDTH(face))
        return FF_MODERN;
    const std::string_view name = face->family_name ? face->family_name : "";
    // "Sans" is excluded because names such as "Sans Serif" contain "Serif" as well.
    if (name.find("Serif") != std::string_view::npos && name.find("Sans") == std::string_view::npos)
        return FF_ROMAN;
    return FF_SWISS;
}

} // namespace

struct FontInstance::Impl {
    FT_Face face = nullptr; // shared by every size of the face; lives with the process
    FT_Size size = nullptr;
    SizeRequest request;

    // Only the size is released; the face is shared with other instances.
    ~Impl()
    {
        if (size)
            FT_Done_Size(size);
    }
};

// The size in impl must already be set: MeasureFace renders the glyphs of bytes 0x20 to 0xFF to
// find their advances, so those are warm once construction ends.
FontInstance::FontInstance(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    face_name_ = impl_->face->family_name ? impl_->face->family_name : "";
    MeasureFace();
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
FontInstance::~FontInstance() = default;

void FontInstance::MeasureFace()
{
    FT_Face face = impl_->face;
    const WindowsMetrics wm = WindowsMetricsOf(face);
    const double ppem = static_cast<double>(impl_->request.ppem) / 64.0;
    const double scale = ppem / face->units_per_EM;
    FaceMetrics& m = metrics_;
    m.ascent = static_cast<int16_t>(std::lround(wm.ascent * scale));
    // Continuing the example of a 13-pixel em, the ascent is 1900 * 13 / 2000 = 12.35, rounded to
    // 12. A cell request of 16 then gets descent 4, while the em request gets 3.25 rounded to 3
    // and a height of 15.
    m.descent = impl_->request.cell > 0 ? static_cast<int16_t>(impl_->request.cell - m.ascent)
                                        : static_cast<int16_t>(std::lround(wm.descent * scale));
    m.height = static_cast<int16_t>(m.ascent + m.descent);
    m.internal_leading = static_cast<int16_t>(std::max<long>(0, m.height - std::lround(ppem)));
    const double line_gap = face->height - (face->ascender - face->descender);
    // The Windows ascent and descent may already cover part of the face's line gap. Only what
    // remains is external leading, and never less than 0: a gap of 20 units with 70 units of extra
    // gives 0.
    const double extra = (wm.ascent + wm.descent) - (face->ascender - face->descender);
    m.external_leading =
        static_cast<int16_t>(std::max<long>(0, std::lround((line_gap - extra) * scale)));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    m.weight = os2 ? static_cast<int16_t>(os2->usWeightClass)
                   : ((face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL);
    m.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    m.fixed_pitch = FT_IS_FIXED_WIDTH(face);
    m.family = FamilyOf(face);
    m.line_thickness =
        static_cast<int16_t>(std::max<long>(1, std::lround(face->underline_thickness * scale)));
    // FreeType gives a position below the baseline as negative, so the sign is turned; the minimum
    // of 1 keeps the line off the baseline row.
    m.underline_offset =
        static_cast<int16_t>(std::max<long>(1, std::lround(-face->underline_position * scale)));
    m.strikeout_offset = os2 && os2->yStrikeoutPosition > 0
                             ? static_cast<int16_t>(std::lround(os2->yStrikeoutPosition * scale))
                             : static_cast<int16_t>(m.ascent / 3);

    int16_t widest = 0;
    for (int c = 0x20; c <= 0xFF; ++c)
        widest = std::max(widest, Advance(static_cast<uint8_t>(c)));
    m.max_char_width = widest;
    if (m.fixed_pitch) {
        m.ave_char_width = Advance('x');
    } else {
        long weighted = 0;
        for (const auto& [letter, weight] : kLetterWeights)
            weighted += long{Advance(static_cast<uint8_t>(letter))} * weight;
        // The weights add up to 1000, so adding 500 rounds to the nearest pixel: a weighted sum of
        // 6540 gives 7.
        m.ave_char_width = static_cast<int16_t>((weighted + 500) / 1000);
    }
}

// Renders one byte's glyph and appends its spans and row bits to the instance's shared vectors.
void FontInstance::Load(uint8_t byte)
{
    Glyph& g = glyphs_[byte];
    // Set before rendering, so a glyph that fails to load stays empty with zero advance and is not
    // tried again.
    loaded_[byte] = true;
    g = {};
    FT_Face face = impl_->face;
    // Instances of different sizes share the face, so this one's size must be made current before
    // loading.
    FT_Activate_Size(impl_->size);
    const char32_t code = UnicodeFromAnsi(byte);
    // A byte without a Unicode value uses glyph 0, the face's missing-character glyph.
    const FT_UInt index = code ? FT_Get_Char_Index(face, code) : 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = static_cast<int16_t>(slot->bitmap_left);
    g.top = static_cast<int16_t>(slot->bitmap_top);
    g.width = static_cast<int16_t>(bm.width);
    g.rows = static_cast<int16_t>(bm.rows);
    // The advance is in 26.6 pixels and is rounded to the nearest whole one: 530 becomes 562 >> 6
    // = 8.
    g.advance = static_cast<int16_t>((slot->advance.x + 32) >> 6);
    // Stored as an index, since a pointer would dangle when the vector grows for a later glyph.
    g.spans_at = static_cast<uint32_t>(spans_.size());
    const bool with_bits = g.width <= Glyph::kMaxBitsWidth;
    if (with_bits)
        g.bits_at = static_cast<uint32_t>(row_bits_.size());
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* bits = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        const auto set = [&](unsigned x) {
            // Monochrome rows hold eight pixels per byte, leftmost in the highest bit: x = 10 is
            // bit 5 of byte 1. Otherwise a pixel counts as set from half coverage up.
            return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((bits[x >> 3] >> (7 - (x & 7))) & 1) != 0
                                                       : bits[x] >= 128;
        };
        uint32_t row_bits = 0;
        for (unsigned x = 0; x < bm.width;) {
            if (!set(x)) {
                ++x;
                continue;
            }
            const unsigned left = x;
            while (x < bm.width && set(x))
                ++x;
            spans_.push_back(
                {static_cast<int16_t>(row), static_cast<int16_t>(left), static_cast<int16_t>(x)});
            // Sets bits left to x - 1: a run from 2 to 5 gives 32 - 4 = 28. The arithmetic is 64
            // bits wide because x can be 32.
            if (with_bits)
                row_bits |= static_cast<uint32_t>((uint64_t{1} << x) - (uint64_t{1} << left));
        }
        // Blank rows store a zero word too, so the words match the glyph's rows one for one.
        if (with_bits)
            row_bits_.push_back(row_bits);
    }
    g.span_count = static_cast<uint32_t>(spans_.size()) - g.spans_at;
}

// Goes from LOGFONT to face file, to open face, to size, and reuses the instance that already has
// that file and size. The result is remembered in the font object, so later calls skip the
// lookups.
FontInstance& RealizeFont(FontObject& font)
{
    if (font.instance)
        return *font.instance;
    static std::map<std::pair<FaceFile, SizeRequest>, std::unique_ptr<FontInstance>> instances;
    const FaceFile file = FindFaceFile(font.log);
    FT_Face face = OpenFace(file);
    const SizeRequest request = SizeFor(face, font.log);
    // A new key yields an empty slot to fill. The map owns the instances through pointers, so
    // their addresses stay put as it grows and font.instance remains valid.
    auto& slot = instances[{file, request}];
    if (!slot) {
        auto impl = std::make_unique<FontInstance::Impl>();
        impl->face = face;
        impl->request = request;
        if (FT_New_Size(face, &impl->size) != 0)
            FontFailure("cannot size face", file.path);
        // FT_Set_Char_Size acts on the face's active size, so the new one must be activated first.
        // At 72 dpi a point equals a pixel, which lets the request pass unconverted.
        FT_Activate_Size(impl->size);
        if (FT_Set_Char_Size(face, request.width, request.ppem, 72, 72) != 0)
            FontFailure("cannot size face", file.path);
        slot = std::make_unique<FontInstance>(std::move(impl));
    }
    font.instance = slot.get();
    return *slot;
}

} // namespace win16::gdi
