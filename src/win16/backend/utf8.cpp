/*
 * Converts between UTF-8 and Latin-1 one code point at a time, with a decoder that consumes at
 * least one byte even of malformed input, so that loops over it end.
 */
#include "win16/backend/utf8.h"

namespace win16::backend {

// Needs i < s.size(), as the lead byte is read without a check.
char32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xF8   ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC0 ? 1
                                     : -1;
    if (extra < 0)
        return 0xFFFD;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
    // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed; the next call reads it as a lead.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    const auto put = [&](unsigned v) { out += static_cast<char>(v); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string Utf8FromLatin1(std::string_view latin1)
{
    std::string out;
    // Without the cast, a signed char above 0x7F would become a huge code point.
    for (const char c : latin1)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string Latin1FromUtf8(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        // U+FFFD is above 0xFF too, so a malformed sequence also becomes '?'.
        out += c < 0x100 ? static_cast<char>(c) : '?';
    }
    return out;
}

} // namespace win16::backend
