// What the edit control's tests and the mask fuzz target share: editing services without
// windows, a record made from a mask and a text, and the invariants of an edit record, checked
// against rules written out here rather than taken from the code under test.
#pragma once

#include "gr1620.h"
#include "gr1620/edit/mask.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace edit_tests {

// An in-memory clipboard and a Shift key that the test sets.
class FakeEditServices final : public gr1620::edit::EditServices {
public:
    char* Scratch() override { return scratch_; }
    bool ShiftDown() override { return shift_down; }
    void Copy(const char* text) override
    {
        clipboard = text;
        ++copies;
    }
    void Paste(char* buffer) override
    {
        const std::size_t n = std::min<std::size_t>(clipboard.size(), gr1620::edit::kPasteLimit);
        std::memcpy(buffer, clipboard.data(), n);
        buffer[n] = 0;
    }

    std::string clipboard;
    bool shift_down = false;
    int copies = 0;

private:
    char scratch_[gr1620::kEditTextSize] = {};
};

// A record with this mask and this text stored as it is (no retyping), the caret at `caret`
// (the text's end for -1) and nothing selected.
inline EDITREC MakeRecord(std::string_view mask, std::string_view text = {}, int16_t caret = -1)
{
    EDITREC rec{};
    const std::size_t mask_length = std::min<std::size_t>(mask.size(), gr1620::kEditTextSize - 1);
    const std::size_t text_length = std::min(text.size(), mask_length);
    std::copy_n(mask.begin(), mask_length, rec.szMask);
    std::copy_n(text.begin(), text_length, rec.szText);
    rec.nMaxLen = static_cast<int16_t>(mask_length);
    rec.nCaret = caret < 0 ? static_cast<int16_t>(text_length) : caret;
    rec.nSelStart = -1;
    return rec;
}

inline std::string Text(const EDITREC& rec)
{
    return std::string(rec.szText, strnlen(rec.szText, sizeof rec.szText));
}

// Whether c may be stored at a position of class mask character m.
inline bool ClassAllows(char m, unsigned char c)
{
    const bool digit = c >= '0' && c <= '9';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    const bool printable = c >= 0x20 && c <= 0x7E;
    switch (m) {
    case 'a': return printable;
    case 'A': return printable && !lower;
    case 'b': return digit || upper || lower;
    case 'B': return digit || upper;
    case 'l': return upper || lower;
    case 'L': return upper;
    case 'n': return digit;
    case 'N': return digit || c == '.';
    default: return false;
    }
}

inline bool IsClassLetter(char m)
{
    return m != 0 && std::strchr("aAbBlLnN", m) != nullptr;
}

// The first invariant of the record that does not hold, or null when all do. Between any two
// steps: the mask ends in its buffer and nMaxLen is its length; the text is no longer than the
// mask and every byte after its zero is 0; each of its positions holds a character its mask
// position allows, the blank a deletion leaves at a class position, or the literal of a literal
// position; the caret and a shown selection lie within the text.
inline const char* BrokenEditInvariant(const EDITREC& rec)
{
    const std::size_t mask_length = strnlen(rec.szMask, sizeof rec.szMask);
    if (mask_length == sizeof rec.szMask)
        return "the mask has no terminating zero in its buffer";
    if (rec.nMaxLen != static_cast<int16_t>(mask_length))
        return "nMaxLen is not the mask's length";
    const std::size_t length = strnlen(rec.szText, sizeof rec.szText);
    if (length > mask_length)
        return "the text is longer than the mask";
    for (std::size_t i = length; i < sizeof rec.szText; ++i) {
        if (rec.szText[i] != 0)
            return "a byte after the text's terminating zero is not 0";
    }
    for (std::size_t i = 0; i < length; ++i) {
        const char m = rec.szMask[i];
        const auto c = static_cast<unsigned char>(rec.szText[i]);
        if (!IsClassLetter(m)) {
            if (rec.szText[i] != m)
                return "a literal position does not hold its literal";
        } else if (!ClassAllows(m, c) && c != ' ') {
            return "a character is not allowed by its mask position";
        }
    }
    if (rec.nCaret < 0 || rec.nCaret > static_cast<int16_t>(length))
        return "the caret is outside the text";
    if (rec.fSelection && (rec.nSelStart < 0 || rec.nSelStart > rec.nSelEnd ||
                           rec.nSelEnd > static_cast<int16_t>(length)))
        return "the selection is outside the text";
    return nullptr;
}

} // namespace edit_tests
