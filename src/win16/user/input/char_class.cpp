// IsCharAlpha and IsCharAlphaNumeric for the Windows ANSI character set: the ASCII letters and
// the accented letters 0xC0-0xFF except the multiplication and division signs.
#include "win16/user.h"

namespace {

bool IsAnsiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

} // namespace

BOOL IsCharAlpha(char ch)
{
    return IsAnsiLetter(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

BOOL IsCharAlphaNumeric(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return IsAnsiLetter(c) || (c >= '0' && c <= '9') ? TRUE : FALSE;
}
