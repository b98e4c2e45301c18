// The clipboard's text as the host's clipboard holds it: UTF-8 with lines ending in LF, where
// the platform's CF_TEXT is the ANSI code page with lines ending in CR LF.
#pragma once

#include <string>
#include <string_view>

namespace win16::user {

std::string HostTextFromAnsi(std::string_view ansi);
// Characters the ANSI code page lacks become '?'.
std::string AnsiFromHostText(std::string_view utf8);

} // namespace win16::user
