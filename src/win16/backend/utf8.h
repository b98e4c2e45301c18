// UTF-8, the text of the host's clipboard, one code point at a time, and Latin-1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win16::backend {

// The code point at `i`, moving `i` past it; U+FFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);

// Latin-1 (ISO 8859-1, the X selection's STRING) and UTF-8, both ways; characters Latin-1 lacks
// become '?'.
std::string Utf8FromLatin1(std::string_view latin1);
std::string Latin1FromUtf8(std::string_view utf8);

} // namespace win16::backend
