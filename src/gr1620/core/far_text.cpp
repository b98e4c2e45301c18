// Reading and writing texts within their segments: see far_text.h.
#include "gr1620/core/far_text.h"

#include <algorithm>
#include <cstring>

namespace gr1620::core {

std::optional<std::string_view> FarStringInSegment(LPCSTR s)
{
    const uint32_t available = win16::FarBytesAvailable(s.Address());
    if (available == 0)
        return std::nullopt;
    // The view returned points into the caller's own memory, so it holds only while that memory
    // does.
    const char* chars = s.Get(available, "string");
    const void* zero = std::memchr(chars, 0, available);
    // Without a zero the string is refused, where AnswerText would take the bytes up to the
    // segment's end.
    if (!zero)
        return std::nullopt;
    return std::string_view(chars, static_cast<size_t>(static_cast<const char*>(zero) - chars));
}

bool PutFarText(LPSTR dst, std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    for (std::string_view piece : pieces)
        length += piece.size();
    const uint32_t available = win16::FarBytesAvailable(dst.Address());
    if (available == 0)
        return false;
    // Strictly less, to leave a byte for the zero: with 10 bytes available, 9 characters fit and
    // 10 do not.
    const bool fits = length < available;
    // When the text does not fit, out stays at dst and the zero written below makes it the empty
    // string.
    char* out = dst.Get(fits ? static_cast<uint32_t>(length + 1) : 1, "text");
    if (fits) {
        for (std::string_view piece : pieces)
            out = std::copy(piece.begin(), piece.end(), out);
    }
    *out = '\0';
    return fits;
}

} // namespace gr1620::core
