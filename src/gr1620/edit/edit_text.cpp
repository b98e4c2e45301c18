// The text, the prompt and the mask: WM_SETTEXT, WM_GETTEXT and the TEM_ messages for them.
//
// Strings come and go through far pointers; a null one reads as the empty string. A getter
// copies the whole string with its zero when the buffer is larger than the string, and nothing
// otherwise: there is no partial copy.
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_services.h"
#include "gr1620/edit/mask.h"

#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace gr1620::edit {
namespace {

LPCSTR FarString(LPARAM lParam)
{
    return LPCSTR(AsDword(lParam));
}

// Lengths as the unsigned 16-bit values they are: a string may run up to its segment's end.
WORD FarLength(LPCSTR s)
{
    return static_cast<WORD>(lstrlen(s));
}

// The first `count` characters of s into a buffer of kEditTextSize bytes, zeros after them. The
// source may be the buffer itself.
void CopyIn(char* buffer, LPCSTR s, WORD count)
{
    if (count > 0)
        std::memmove(buffer, s.Get(count, "edit text"), count);
    std::memset(buffer + count, 0, static_cast<std::size_t>(kEditTextSize - count));
}

// A prompt or a mask into its buffer: its length, or nothing when it has more than 256 characters
// and is refused, the buffer unchanged.
std::optional<WORD> TakeString(char* buffer, LPARAM lParam)
{
    const LPCSTR s = FarString(lParam);
    const WORD length = FarLength(s);
    if (length > kMaxEditText)
        return std::nullopt;
    CopyIn(buffer, s, length);
    return length;
}

} // namespace

// The text is cut to the mask's length and retyped through the mask, which leaves the caret at
// its end and no selection. Not reported to the parent.
LRESULT OnSetText(EDITREC& rec, HWND hwnd, LPARAM text)
{
    const LPCSTR s = FarString(text);
    CopyIn(rec.szText, s, std::min<WORD>(FarLength(s), static_cast<WORD>(rec.nMaxLen)));
    ReapplyMask(rec, WindowServices());
    InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
}

LRESULT OnSetPrompt(EDITREC& rec, HWND hwnd, LPARAM prompt)
{
    const std::optional<WORD> length = TakeString(rec.szPrompt, prompt);
    if (!length)
        return 0;
    rec.fPrompt = *length > 0 ? 1 : 0;
    InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
}

// The text is retyped through the new mask: a shorter mask cuts it, and the caret stays within
// it (ReapplyMask lowers it).
LRESULT OnSetMask(EDITREC& rec, HWND hwnd, LPARAM mask)
{
    const std::optional<WORD> length = TakeString(rec.szMask, mask);
    if (!length)
        return 0;
    rec.nMaxLen = static_cast<int16_t>(*length);
    ReapplyMask(rec, WindowServices());
    InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
}

LRESULT CopyOut(const char* string, WPARAM size, LPARAM buffer)
{
    const auto bytes = static_cast<uint32_t>(std::strlen(string)) + 1;
    if (size < bytes)
        return 0;
    std::memmove(LPSTR(AsDword(buffer)).Get(bytes, "edit text buffer"), string, bytes);
    return 1;
}

} // namespace gr1620::edit
