/*
 * Converts clipboard text between the two forms one character at a time, changing the line endings
 * in the same pass and putting '?' for what has no counterpart.
 */
#include "win16/user/clipboard/host_clipboard.h"

#include "win16/backend/utf8.h"
#include "win16/gdi/text/codepage.h"

namespace win16::user {

std::string HostTextFromAnsi(std::string_view ansi)
{
    std::string out;
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays.
        if (ansi[i] == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n')
            continue;
        const char32_t c = gdi::UnicodeFromAnsi(static_cast<uint8_t>(ansi[i]));
        backend::AppendUtf8(out, c ? c : U'?');
    }
    return out;
}

std::string AnsiFromHostText(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = backend::DecodeUtf8(utf8, i);
        // An LF that already follows a CR gets no second one: "a\nb" becomes "a\r\nb", and
        // "a\r\nb" stays as it is.
        if (c == U'\n' && (out.empty() || out.back() != '\r'))
            out += '\r';
        const std::optional<uint8_t> byte = gdi::AnsiFromUnicode(c);
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

} // namespace win16::user
