// Texts in memory that a caller designates by far address: read and written within the
// segment, never past its end.
//
// The library is not told how large a caller's string or buffer is; the one bound it can know
// is the end of the segment that holds it. A string is read only up to a zero that lies within
// its segment. A text is written only whole, zero included, when it fits before the end of the
// destination's segment; otherwise the destination receives the empty string (or nothing at
// all, when not even the zero fits), never a text cut short into something that reads as
// another.
#pragma once

#include "win16/far.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace gr1620::core {

// The string at s up to its zero; nothing for a null or invalid pointer, or a string without a
// zero before the end of its segment.
std::optional<std::string_view> FarStringInSegment(LPCSTR s);

// The pieces one after the other and the zero, when they fit before the end of dst's segment;
// else the empty string. Answers whether the text was written.
bool PutFarText(LPSTR dst, std::initializer_list<std::string_view> pieces);

} // namespace gr1620::core
