// Code page 1252: Latin-1 except for 0x80 to 0x9F, where Windows puts typographic characters.
#include "win16/gdi/text/codepage.h"

#include <array>

namespace win16::gdi {
namespace {

constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};

} // namespace

char32_t UnicodeFromAnsi(uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<uint8_t> AnsiFromUnicode(char32_t c)
{
    if (c == 0 || (c < 0x100 && (c < 0x80 || c >= 0xA0)))
        return static_cast<uint8_t>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace win16::gdi
