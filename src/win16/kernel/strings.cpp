// lstrlen, lstrcpy, lstrcat, lstrcmp, lstrcmpi: the KERNEL string functions on far memory.
//
// Windows collates lstrcmp through the language driver. Ours is a fixed order for the ANSI
// character set (code page 1252), the same on every machine: strings compare byte by byte with
// the letters folded to lower case (accented letters included, so "É" and "é" are one letter
// there), unsigned, a prefix first; strings that this finds equal are ordered by their first
// difference of case, the lower-case letter first, as the language drivers order them. So
// lstrcmp is 0 only for identical strings, and lstrcmpi is its first step alone.
#include "win16/kernel.h"
#include "win16/kernel/far_string.h"

#include <algorithm>
#include <cstring>

namespace win16::kernel {
namespace {

// The lower-case letter of an upper-case ANSI letter; other bytes unchanged. The upper-case
// letters are A-Z, À-Þ but for the multiplication sign ×, and Š Œ Ž Ÿ.
constexpr BYTE AnsiLower(BYTE c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<BYTE>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E)
        return static_cast<BYTE>(c + 0x10);
    return c == 0x9F ? BYTE{0xFF} : c;
}
static_assert(AnsiLower('Q') == 'q' && AnsiLower(0xC9) == 0xE9 && AnsiLower(0xD7) == 0xD7 &&
              AnsiLower(0x8A) == 0x9A && AnsiLower(0x9F) == 0xFF && AnsiLower(0xDF) == 0xDF);

constexpr BYTE ByteAt(std::string_view s, size_t i)
{
    return static_cast<BYTE>(s[i]);
}

int16_t CompareIgnoringCase(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const BYTE fa = AnsiLower(ByteAt(a, i));
        const BYTE fb = AnsiLower(ByteAt(b, i));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Strings equal but for case: the first byte that differs is a letter in its two cases.
int16_t CompareCase(std::string_view a, std::string_view b)
{
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end())
        return 0;
    return AnsiLower(static_cast<BYTE>(*ia)) == static_cast<BYTE>(*ia) ? -1 : 1;
}

// Writes src at byte `at` of dst, with its zero; the whole write is checked before it starts.
template <class Dst>
Dst PutString(Dst dst, size_t at, StringSource src, const char* src_what, const char* dst_what)
{
    const std::string_view text = ReadString(src, src_what);
    char* bytes = WritableBytes(dst, at + text.size() + 1, dst_what);
    std::memmove(bytes + at, text.data(), text.size());
    bytes[at + text.size()] = 0;
    return dst;
}

template <class Dst> Dst Concatenate(Dst dst, StringSource src)
{
    const size_t at = ReadString(dst, "lstrcat destination").size();
    return PutString(dst, at, src, "lstrcat source", "lstrcat destination");
}

} // namespace
} // namespace win16::kernel

using namespace win16;
using namespace win16::kernel;

int16_t lstrlen(StringSource s)
{
    return TruncateToInt16(static_cast<int64_t>(ReadString(s, "lstrlen").size()));
}

LPSTR lstrcpy(LPSTR dst, StringSource src)
{
    return PutString(dst, 0, src, "lstrcpy source", "lstrcpy destination");
}

char* lstrcpy(char* dst, StringSource src)
{
    return PutString(dst, 0, src, "lstrcpy source", "lstrcpy destination");
}

LPSTR lstrcat(LPSTR dst, StringSource src)
{
    return Concatenate(dst, src);
}

char* lstrcat(char* dst, StringSource src)
{
    return Concatenate(dst, src);
}

int16_t lstrcmp(StringSource a, StringSource b)
{
    const std::string_view ta = ReadString(a, "lstrcmp string");
    const std::string_view tb = ReadString(b, "lstrcmp string");
    const int16_t folded = CompareIgnoringCase(ta, tb);
    return folded ? folded : CompareCase(ta, tb);
}

int16_t lstrcmpi(StringSource a, StringSource b)
{
    return CompareIgnoringCase(ReadString(a, "lstrcmpi string"), ReadString(b, "lstrcmpi string"));
}
