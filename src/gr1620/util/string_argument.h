// The strings the formatting exports are given: a symbol, a separator.
#pragma once

#include "win16/far.h"

#include <string_view>

namespace gr1620::util {

// The text of a far string up to its zero; a null pointer reads as the empty string. A string
// that is not valid, or has no zero before the end of its segment, is a general-protection
// fault, as any string access is.
std::string_view FarString(LPCSTR s, const char* what);

} // namespace gr1620::util
