// The formatters' strings: see string_argument.h.
#include "gr1620/util/string_argument.h"

#include "gr1620/frame/far_text.h"

namespace gr1620::util {

std::string_view FarString(LPCSTR s, const char* what)
{
    if (s.IsNull())
        return {};
    const std::optional<std::string_view> text = frame::FarStringInSegment(s);
    if (!text)
        win16::GeneralProtectionFault(s.Address(), win16::FarBytesAvailable(s.Address()) + 1, what);
    return *text;
}

} // namespace gr1620::util
