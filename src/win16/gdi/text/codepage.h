// The Windows ANSI code page (1252): text bytes to the Unicode characters they stand for.
#pragma once

#include <cstdint>
#include <optional>

namespace win16::gdi {

// The character of an ANSI byte; 0 for the five bytes the code page leaves undefined.
char32_t UnicodeFromAnsi(uint8_t byte);
// The ANSI byte of a character; nothing for a character the code page lacks.
std::optional<uint8_t> AnsiFromUnicode(char32_t c);

} // namespace win16::gdi
