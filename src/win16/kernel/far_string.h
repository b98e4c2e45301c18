// Strings through far pointers: reading a string source and writing a destination, both
// checked against their segments. Shared by the lstr functions and wsprintf.
#pragma once

#include "win16/kernel.h"

#include <cstdint>
#include <string_view>

namespace win16::kernel {

// The text of s up to its zero, or its first max_length bytes when it has no zero before
// them. A far string, or a host string inside a segment, that reaches the end of its segment
// first is a general-protection fault naming `what`; so is an invalid selector. A null pointer
// reads as the empty string.
std::string_view ReadString(StringSource s, const char* what, size_t max_length = SIZE_MAX);

// The host bytes for `length` bytes at a destination, checked against its segment before any
// byte is written. A null destination faults; a host destination outside every segment is the
// caller's own buffer and cannot be checked.
char* WritableBytes(LPSTR dst, size_t length, const char* what);
char* WritableBytes(char* dst, size_t length, const char* what);

} // namespace win16::kernel
