// The formatters' strings: see string_argument.h.
#include "gr1620/util/string_argument.h"

#include "gr1620/core/far_text.h"

namespace gr1620::util {

std::string_view FarString(LPCSTR s, const char* what)
{
    if (s.IsNull())
        return {};
    const std::optional<std::string_view> text = core::FarStringInSegment(s);
    // Asks for one byte more than is available from the address, because a scan for the missing
    // zero would run past the end.
    if (!text)
        win16::GeneralProtectionFault(s.Address(), win16::FarBytesAvailable(s.Address()) + 1, what);
    return *text;
}

} // namespace gr1620::util
