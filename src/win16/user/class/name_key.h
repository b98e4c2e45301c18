// Names compared without regard to case (class names, module names), in their upper-case form.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace win16::user {

inline std::string UpperCaseName(std::string_view name)
{
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace win16::user
