// Text between the Windows ANSI character set (code page 1252) and the OEM character set of the
// US PC (code page 437), for the clipboard's CF_TEXT and CF_OEMTEXT.
#pragma once

#include <string>
#include <string_view>

namespace win16::user {

// Characters the other set lacks become '?'; bytes below 0x80 stay as they are.
std::string AnsiToOemText(std::string_view ansi);
std::string OemToAnsiText(std::string_view oem);

} // namespace win16::user
