// Reading and writing strings through far pointers, checked against their segments.
#include "win16/kernel/far_string.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace win16::kernel {
namespace {

// A far string with no zero before the end of its segment: the fault names the bytes from the
// start of the string to one past the limit, the byte at which the zero was missing.
[[noreturn]] void UnterminatedString(DWORD far, uint32_t available, const char* what)
{
    const std::string message = std::string(what) + " (no zero before the end of its segment)";
    GeneralProtectionFault(far, available + 1, message.c_str());
}

} // namespace

std::string_view ReadString(StringSource s, const char* what, size_t max_length)
{
    DWORD far = s.far();
    if (const char* host = s.host()) {
        if (!IsInSegment(host, 1))
            return {host, strnlen(host, max_length)};
        far = FarFromHost(host, 1, what);
    }
    if (far == 0 || max_length == 0)
        return "";
    const uint32_t available = FarBytesAvailable(far);
    if (available == 0)
        GeneralProtectionFault(far, 1, what);
    const size_t scan = std::min<size_t>(available, max_length);
    const char* text = static_cast<const char*>(ResolveFar(far, static_cast<uint32_t>(scan), what));
    if (const void* zero = std::memchr(text, 0, scan))
        return {text, static_cast<size_t>(static_cast<const char*>(zero) - text)};
    if (scan == max_length)
        return {text, scan};
    UnterminatedString(far, available, what);
}

char* WritableBytes(LPSTR dst, size_t length, const char* what)
{
    // A segment holds at most 64 KB, so any longer length faults as it is.
    const uint32_t checked = static_cast<uint32_t>(std::min<size_t>(length, kMaxSegmentSize + 1));
    return dst.Get(checked, what);
}

char* WritableBytes(char* dst, size_t length, const char* what)
{
    if (!dst)
        return WritableBytes(LPSTR(0), length, what);
    if (!IsInSegment(dst, 1))
        return dst;
    return WritableBytes(LPSTR(FarFromHost(dst, 1, what)), length, what);
}

} // namespace win16::kernel
