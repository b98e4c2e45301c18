// Font objects: CreateFont, CreateFontIndirect, the stock fonts and their text metrics.
#include "win16/gdi/text/fonts.h"

#include "win16/gdi/object/object_table.h"

#include <algorithm>
#include <cstring>

namespace win16::gdi {
namespace {

LOGFONT LogFont(int16_t height, int16_t weight, BYTE charset, BYTE pitch_and_family,
                const char* face)
{
    // Zeroing the structure first also terminates the name, since strncpy below never writes the
    // last byte.
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = charset;
    lf.lfPitchAndFamily = pitch_and_family;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

} // namespace

// The heights are positive and so mean exact cell heights: 13 gives a tmHeight of 13. SYSTEM_FONT
// and unrecognised indexes take the default case, the bold system face.
LOGFONT StockFontLog(int16_t index)
{
    switch (index) {
    case OEM_FIXED_FONT:
        return LogFont(12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal");
    case ANSI_FIXED_FONT:
        return LogFont(13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier");
    case ANSI_VAR_FONT:
        return LogFont(13, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "Helv");
    case SYSTEM_FIXED_FONT:
        return LogFont(16, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys");
    default: return LogFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
    }
}

// Measurements come from the shared instance, while underline and strikeout come from the object's
// own LOGFONT, as the instance knows nothing of them. Weight and italic describe the face that was
// found, which may differ from the request.
TEXTMETRIC TextMetricsOf(FontObject& font)
{
    const FaceMetrics& m = RealizeFont(font).Metrics();
    TEXTMETRIC tm{};
    tm.tmHeight = m.height;
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    tm.tmInternalLeading = m.internal_leading;
    tm.tmExternalLeading = m.external_leading;
    tm.tmAveCharWidth = m.ave_char_width;
    tm.tmMaxCharWidth = m.max_char_width;
    tm.tmWeight = m.weight;
    tm.tmItalic = m.italic ? 0xFF : 0;
    tm.tmUnderlined = font.log.lfUnderline ? 0xFF : 0;
    tm.tmStruckOut = font.log.lfStrikeOut ? 0xFF : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    // The bit has the reverse of its name's sense in Windows: TMPF_FIXED_PITCH set means variable
    // pitch.
    tm.tmPitchAndFamily = static_cast<BYTE>(m.family | (m.fixed_pitch ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    return tm;
}

} // namespace win16::gdi

using namespace win16::gdi;

// Keeps its own copy of the LOGFONT, with the name forcibly terminated, and passes ownership to
// the object table. No face is looked up until the font is first realized. A null pointer gives an
// empty handle.
HFONT CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf)
        return HFONT{};
    auto font = std::make_unique<FontObject>();
    font->log = *lf;
    font->log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddTyped<HFONT>(std::move(font));
}

HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation,
                 int16_t weight, BYTE italic, BYTE underline, BYTE strike_out, BYTE charset,
                 BYTE out_precision, BYTE clip_precision, BYTE quality, BYTE pitch_and_family,
                 const char* face_name)
{
    // The values are positional and must follow the field order of LOGFONT.
    LOGFONT lf{height,         width,     escapement,       orientation, weight,
               italic,         underline, strike_out,       charset,     out_precision,
               clip_precision, quality,   pitch_and_family, {}};
    // A null face name leaves the field empty, so the pitch and family bits choose the face.
    if (face_name)
        std::strncpy(lf.lfFaceName, face_name, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}
