// UTF-8, the text of the host's clipboard, one code point at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win16::backend {

// The code point at `i`, moving `i` past it; U+FFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);

} // namespace win16::backend
