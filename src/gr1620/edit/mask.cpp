// The input mask and the editing steps: see mask.h.
//
// fChanged reports a change of the text to WM_CHAR, which sends EN_CHANGE for it. It is set by
// every stored character, by every deletion that shifts a field's characters, and by every
// other write that changes a byte of the text: a deletion that only blanks or ends the text at a
// field's last position, and literal positions filled in before a refused character. A step that
// leaves the text as it was (Delete at its end, a blank deleted again) sets nothing.
#include "gr1620/edit/mask.h"

#include <algorithm>
#include <cstring>

namespace gr1620::edit {
namespace {

constexpr WORD kBackspace = 8;
constexpr char kBlank = ' ';

bool IsPrintable(WORD c)
{
    return c >= 0x20 && c <= 0x7E;
}
bool IsDigit(WORD c)
{
    return c >= '0' && c <= '9';
}
bool IsLetter(WORD c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsLetterOrDigit(WORD c)
{
    return IsLetter(c) || IsDigit(c);
}

char AsChar(WORD c)
{
    return static_cast<char>(LOBYTE(c));
}
char Upper(WORD c)
{
    return AsChar(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

MaskAnswer Stored(char c)
{
    return {MaskRule::Store, c};
}
constexpr MaskAnswer kRefused{MaskRule::Refuse, 0};

// Writes one byte of the text, noting a change.
void Put(EDITREC& rec, int16_t p, char c)
{
    if (rec.szText[p] != c) {
        rec.szText[p] = c;
        rec.fChanged = 1;
    }
}

// Room for one character at `at` inside its field: the characters from `at` to the field's end
// move one to the right. The field's last character falls off a full field; a text that ends
// inside the field grows by one.
void MakeRoom(EDITREC& rec, int16_t at)
{
    int16_t p = at;
    char carried = rec.szText[p];
    while (carried != 0 && rec.szMask[p] == rec.szMask[p + 1]) {
        ++p;
        std::swap(carried, rec.szText[p]);
    }
    if (carried == 0)
        rec.szText[p + 1] = 0;
}

// Moves p, a position within the text, over literal positions: backward when the caret is after
// p (Backspace), forward otherwise (Delete); the caret moves with it. False when no character is
// left to delete on that side.
bool SkipLiterals(EDITREC& rec, int16_t& p, int16_t length)
{
    while (IsLiteralPosition(rec.szMask[p])) {
        if (rec.nCaret <= p) {
            // The text's end stops the skip: past it there is nothing to delete, and a caret
            // taken beyond the end would let the next character land behind the terminating
            // zero.
            if (p >= length)
                return false;
            ++p;
            ++rec.nCaret;
        } else {
            if (p == 0)
                return false;
            --p;
            --rec.nCaret;
        }
    }
    return p < length;
}

// Removes the character at p, a position of a field: the field's later characters move one to
// the left, and its last position becomes a blank when text follows the field, or the end of
// the text otherwise.
void RemoveInField(EDITREC& rec, int16_t p)
{
    while (p < rec.nMaxLen) {
        if (rec.szMask[p] == rec.szMask[p + 1]) {
            rec.szText[p] = rec.szText[p + 1];
            ++p;
            rec.fChanged = 1;
            continue;
        }
        Put(rec, p, p < TextLength(rec) - 1 ? kBlank : '\0');
        return;
    }
}

void Paste(EDITREC& rec, EditServices& services)
{
    if (rec.fSelection)
        DeleteSelection(rec);
    char* pasted = services.Scratch();
    services.Paste(pasted);
    const auto n =
        std::min<int16_t>(static_cast<int16_t>(strnlen(pasted, kPasteLimit)), rec.nMaxLen);
    for (int16_t i = 0; i < n; ++i)
        EditChar(rec, static_cast<BYTE>(pasted[i]), services);
}

void Delete(EDITREC& rec, EditServices& services)
{
    if (!rec.fSelection) {
        DeleteAt(rec, rec.nCaret);
        return;
    }
    if (services.ShiftDown())
        CopySelection(rec, services);
    DeleteSelection(rec);
}

void Backspace(EDITREC& rec)
{
    if (rec.fSelection) {
        DeleteSelection(rec);
        return;
    }
    if (rec.nCaret > 0) {
        DeleteAt(rec, static_cast<int16_t>(rec.nCaret - 1));
        --rec.nCaret;
    }
}

// The selection's bounds within the text.
int16_t SelectionFirst(const EDITREC& rec)
{
    return std::clamp<int16_t>(rec.nSelStart, 0, TextLength(rec));
}
int16_t SelectionEnd(const EDITREC& rec)
{
    return std::clamp<int16_t>(rec.nSelEnd, SelectionFirst(rec), TextLength(rec));
}

} // namespace

MaskAnswer MaskAccepts(char m, WORD c)
{
    switch (m) {
    case 'a': return IsPrintable(c) ? Stored(AsChar(c)) : kRefused;
    case 'A': return IsPrintable(c) ? Stored(Upper(c)) : kRefused;
    case 'b': return IsLetterOrDigit(c) ? Stored(AsChar(c)) : kRefused;
    case 'B': return IsLetterOrDigit(c) ? Stored(Upper(c)) : kRefused;
    case 'l': return IsLetter(c) ? Stored(AsChar(c)) : kRefused;
    case 'L': return IsLetter(c) ? Stored(Upper(c)) : kRefused;
    case 'n': return IsDigit(c) ? Stored(AsChar(c)) : kRefused;
    case 'N': return IsDigit(c) || c == '.' ? Stored(AsChar(c)) : kRefused;
    default: return {MaskRule::Literal, m};
    }
}

bool IsLiteralPosition(char m)
{
    return MaskAccepts(m, 0).rule == MaskRule::Literal;
}

int16_t TextLength(const EDITREC& rec)
{
    return static_cast<int16_t>(strnlen(rec.szText, kMaxEditText));
}

bool ShowsPrompt(const EDITREC& rec, int16_t i, int16_t text_length)
{
    return rec.fPrompt && (i >= text_length || rec.szText[i] == kBlank);
}

char ShownChar(const EDITREC& rec, int16_t i, int16_t text_length)
{
    if (ShowsPrompt(rec, i, text_length) && rec.szPrompt[i] != 0)
        return rec.szPrompt[i];
    return i < text_length ? rec.szText[i] : kBlank;
}

void InsertChar(EDITREC& rec, WORD c)
{
    while (rec.nCaret < rec.nMaxLen) {
        const int16_t at = rec.nCaret;
        const MaskAnswer answer = MaskAccepts(rec.szMask[at], c);
        if (answer.rule == MaskRule::Refuse)
            return;
        if (answer.rule == MaskRule::Literal) {
            Put(rec, at, rec.szMask[at]);
            ++rec.nCaret;
            continue;
        }
        MakeRoom(rec, at);
        rec.szText[at] = answer.stored;
        ++rec.nCaret;
        rec.fChanged = 1;
        return;
    }
}

void DeleteAt(EDITREC& rec, int16_t p)
{
    // At or past the end there is nothing to delete, and nothing changes.
    const int16_t length = TextLength(rec);
    if (p < 0 || p >= length || !SkipLiterals(rec, p, length))
        return;
    RemoveInField(rec, p);
}

void DeleteSelection(EDITREC& rec)
{
    const int16_t first = SelectionFirst(rec);
    // From the end, so that the positions still to delete do not move; literal positions stay
    // (deleting there would take an unselected character from beside them).
    for (int16_t i = static_cast<int16_t>(SelectionEnd(rec) - 1); i >= first; --i) {
        if (!IsLiteralPosition(rec.szMask[i]))
            RemoveInField(rec, i);
    }
    rec.nCaret = first;
    rec.fSelection = 0;
    rec.nSelStart = -1;
}

void EditChar(EDITREC& rec, WORD c, EditServices& services)
{
    if (c == TEC_PASTE)
        Paste(rec, services);
    else if (c == TEC_DELETE)
        Delete(rec, services);
    else if (c == kBackspace)
        Backspace(rec);
    else if (IsPrintable(c)) {
        if (rec.fSelection)
            DeleteSelection(rec);
        InsertChar(rec, c);
    }
}

void ReapplyMask(EDITREC& rec, EditServices& services)
{
    char* old = services.Scratch();
    std::memcpy(old, rec.szText, sizeof rec.szText);
    old[kMaxEditText] = 0;
    std::memset(rec.szText, 0, sizeof rec.szText);
    rec.nCaret = 0;
    rec.fSelection = 0;
    rec.nSelStart = -1;
    for (int16_t i = 0; old[i] != 0; ++i)
        EditChar(rec, static_cast<BYTE>(old[i]), services);
    const int16_t length = TextLength(rec);
    if (rec.nCaret > length) {
        rec.nCaret = length;
        rec.nPaintedCaret = length;
    }
}

void CopySelection(const EDITREC& rec, EditServices& services)
{
    if (!rec.fSelection)
        return;
    const int16_t length = TextLength(rec);
    char* copy = services.Scratch();
    int16_t n = 0;
    for (int16_t i = SelectionFirst(rec); i < SelectionEnd(rec); ++i)
        copy[n++] = ShownChar(rec, i, length);
    copy[n] = 0;
    services.Copy(copy);
}

void BringWithinBounds(EDITREC& rec)
{
    rec.szText[kMaxEditText] = 0;
    rec.szMask[kMaxEditText] = 0;
    rec.szPrompt[kMaxEditText] = 0;
    rec.nMaxLen = static_cast<int16_t>(std::strlen(rec.szMask));
    const auto length = std::min<std::size_t>(std::strlen(rec.szText), rec.nMaxLen);
    std::memset(rec.szText + length, 0, sizeof rec.szText - length);
    rec.nCaret = std::clamp<int16_t>(rec.nCaret, 0, static_cast<int16_t>(length));
    if (rec.fSelection) {
        rec.nSelStart = SelectionFirst(rec);
        rec.nSelEnd = SelectionEnd(rec);
    }
}

} // namespace gr1620::edit
