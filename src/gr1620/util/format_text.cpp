// Reading the formatters' strings and writing their results: see format_text.h.
#include "gr1620/util/format_text.h"

#include <algorithm>
#include <cstring>

namespace gr1620::util {

std::string_view FarString(LPCSTR s, const char* what)
{
    if (s.IsNull())
        return {};
    const uint32_t available = win16::FarBytesAvailable(s.Address());
    if (available == 0)
        win16::GeneralProtectionFault(s.Address(), 1, what);
    // The search may cover all that is left of the segment and no more. The view returned owns
    // nothing, so it is good only while these bytes stay in place.
    const char* text = s.Get(available, what);
    const void* zero = std::memchr(text, 0, available);
    // One byte more than the segment has left, because the missing zero could only lie beyond its
    // end.
    if (!zero)
        win16::GeneralProtectionFault(s.Address(), available + 1, what);
    return {text, static_cast<size_t>(static_cast<const char*>(zero) - text)};
}

bool WriteText(LPSTR out, std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    for (std::string_view piece : pieces)
        length += piece.size();
    const uint32_t available = win16::FarBytesAvailable(out.Address());
    if (available == 0)
        return false;
    // Never asks for more than the segment holds: 9 characters with 6 bytes left ask for 6, not
    // 10, and then only dst[0] is written. With at least one byte available, that zero has room.
    char* dst = out.Get(std::min<size_t>(length + 1, available), "formatted text");
    if (length + 1 > available) {
        dst[0] = '\0';
        return false;
    }
    for (std::string_view piece : pieces)
        dst = std::copy(piece.begin(), piece.end(), dst);
    *dst = '\0';
    return true;
}

} // namespace gr1620::util
