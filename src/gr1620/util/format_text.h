// What the formatting exports share: reading the strings they are given and writing the text
// they make into the caller's buffer.
//
// Neither export is told how large its output buffer is. The caller makes it large enough for
// the text it asks for; the one bound the library can know is the end of the buffer's segment.
// A text is therefore put together from its pieces and written only when it fits before that
// end, zero included; otherwise the buffer receives the empty string (or nothing at all, when
// not even the zero fits). Nothing is written past the segment, and no text is cut short into
// something that reads as another value.
#pragma once

#include "win16/far.h"

#include <initializer_list>
#include <string_view>

namespace gr1620::util {

// The text of a far string up to its zero; a null pointer reads as the empty string. A string
// that is not valid, or has no zero before the end of its segment, is a general-protection
// fault, as any string access is.
std::string_view FarString(LPCSTR s, const char* what);

// Writes the pieces one after the other, and the zero, when they all fit before the end of
// out's segment; else the empty string. Answers whether the text was written.
bool WriteText(LPSTR out, std::initializer_list<std::string_view> pieces);

} // namespace gr1620::util
