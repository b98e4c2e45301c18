// The Windows ANSI code page (1252): text bytes to the Unicode characters they stand for.
#pragma once

#include <cstdint>

namespace win16::gdi {

// The character of an ANSI byte; 0 for the five bytes the code page leaves undefined.
char32_t UnicodeFromAnsi(uint8_t byte);

} // namespace win16::gdi
