// Changing the edit control's text and selection: typing, deleting, the clipboard, and the
// notifications that tell the parent.
//
// A change of the text goes: the text and the record are stored, EN_UPDATE tells the parent
// before the control shows it, the control redraws, and EN_CHANGE follows. The parent may do
// anything from inside either notification, destroying the control too; nothing of it is used
// afterwards without looking it up again.
#include "win16/user/controls/edit.h"

#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// The ANSI letters' other case: ASCII and the accented letters 0xC0-0xDE / 0xE0-0xFE, which
// lie 0x20 apart (without the multiplication and division signs).
char UpperCase(char ch)
{
    // Compared unsigned, because where char is signed the accented letters would be negative and
    // miss their range. 0xE4 becomes 0xC4; 0xFF stays as it is, since 0x20 less would be 0xDF,
    // which is not its capital.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char>(c - 0x20);
    return ch;
}

char LowerCase(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<char>(c + 0x20);
    return ch;
}

// Text as the control takes it in: one line, in the case its style asks for.
std::string AsTyped(std::string text, DWORD style)
{
    // Without a line break the search gives npos, which erase() would reject by throwing; the
    // minimum turns it into the text's end, so nothing is removed. "ab\r\ncd" becomes "ab".
    text.erase(std::min(text.find_first_of("\r\n"), text.size()));
    if (style & ES_UPPERCASE)
        std::transform(text.begin(), text.end(), text.begin(), UpperCase);
    else if (style & ES_LOWERCASE)
        std::transform(text.begin(), text.end(), text.begin(), LowerCase);
    return text;
}

void StoreText(HWND hwnd, std::string text)
{
    if (Window* w = LookupWindow(hwnd))
        w->text_ = std::move(text);
}

void AnnounceChange(HWND hwnd)
{
    NotifyParent(hwnd, EN_UPDATE);
    if (!IsWindow(hwnd))
        return;
    RedrawEdit(hwnd);
    if (IsWindow(hwnd))
        NotifyParent(hwnd, EN_CHANGE);
}

// Takes the record by value because scrolling may alter it. Scrolling comes before the comparison
// so that a view that moved is also redrawn; a caret that stays put costs no repaint.
void Store(HWND hwnd, EditRecord r, const EditRecord& before)
{
    ScrollToCaret(hwnd, r);
    StoreRecord(hwnd, r);
    if (r.anchor != before.anchor || r.caret != before.caret || r.first != before.first)
        RedrawEdit(hwnd);
}

} // namespace

// Every position is held to the current text, which may have become shorter since the record was
// stored. Callers can therefore use the positions as indices without checking them again.
std::optional<EditRecord> LoadEdit(HWND hwnd)
{
    std::optional<EditRecord> r = LoadRecord<EditRecord>(hwnd);
    if (!r)
        return r;
    const auto n = static_cast<int16_t>(EditText(hwnd).size());
    r->anchor = std::clamp<int16_t>(r->anchor, 0, n);
    r->caret = std::clamp<int16_t>(r->caret, 0, n);
    r->first = std::clamp<int16_t>(r->first, 0, n);
    r->limit = std::clamp<int16_t>(r->limit, 0, kMaxEditLimit);
    return r;
}

// Gives a copy, empty when the window is gone. The cut at kMaxEditLimit lets callers hold the
// length in an int16_t.
std::string EditText(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w ? w->text_.substr(0, kMaxEditLimit) : std::string();
}

DWORD EditStyle(HWND hwnd)
{
    return AsDword(GetWindowLong(hwnd, GWL_STYLE));
}

bool IsReadOnlyEdit(HWND hwnd)
{
    return (EditStyle(hwnd) & ES_READONLY) != 0;
}

// Returns whether the text changed. ES_READONLY is not looked at here, so callers acting for the
// user must test it first.
bool ReplaceSelection(HWND hwnd, std::string insert)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return false;
    std::string text = EditText(hwnd);
    const auto lo = static_cast<std::size_t>(SelectionStart(*r));
    const auto hi = static_cast<std::size_t>(SelectionEnd(*r));
    insert = AsTyped(std::move(insert), EditStyle(hwnd));

    // The selected characters make room for new ones: with a limit of 10, 8 characters and 3 of
    // them selected, 5 are kept and 5 may come in. Text already at or over the limit gives 0
    // instead of wrapping below zero.
    const std::size_t kept = text.size() - (hi - lo);
    const std::size_t room = r->limit > 0 && kept < static_cast<std::size_t>(r->limit)
                                 ? static_cast<std::size_t>(r->limit) - kept
                                 : 0;
    bool cut = insert.size() > room;
    insert.resize(std::min(insert.size(), room));
    // Without scrolling the whole resulting text must fit, so characters are dropped from the end
    // of the insertion until it does. A plain deletion skips the loop and is never refused for
    // width.
    if (!(EditStyle(hwnd) & ES_AUTOHSCROLL)) {
        while (!insert.empty() &&
               !FitsInWidth(hwnd, *r, std::string(text).replace(lo, hi - lo, insert))) {
            insert.pop_back();
            cut = true;
        }
    }
    // With a selection the change goes on even if nothing is left to insert: the selection is
    // still deleted.
    if (insert.empty() && lo == hi) {
        if (cut)
            NotifyParent(hwnd, EN_MAXTEXT);
        return false;
    }
    text.replace(lo, hi - lo, insert);
    r->anchor = r->caret = static_cast<int16_t>(lo + insert.size());
    r->flags |= kEditModified;
    // The text is stored before scrolling, which measures the window's own text and would
    // otherwise clamp the new caret to the old length.
    StoreText(hwnd, std::move(text));
    ScrollToCaret(hwnd, *r);
    StoreRecord(hwnd, *r);
    AnnounceChange(hwnd);
    if (cut && IsWindow(hwnd))
        NotifyParent(hwnd, EN_MAXTEXT);
    return true;
}

// Selects the one character and replaces it with nothing: Before with the caret at 3 selects 2 to
// 3. The caller handles an existing selection, as the anchor is overwritten here.
void DeleteCharacter(HWND hwnd, Side side)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    const auto n = static_cast<int16_t>(EditText(hwnd).size());
    if (!r || (side == Side::Before && r->caret == 0) || (side == Side::After && r->caret >= n))
        return;
    r->anchor = static_cast<int16_t>(side == Side::Before ? r->caret - 1 : r->caret + 1);
    StoreRecord(hwnd, *r);
    ReplaceSelection(hwnd, "");
}

void MoveCaret(HWND hwnd, int16_t to, Extend extend)
{
    const std::optional<EditRecord> before = LoadEdit(hwnd);
    if (!before)
        return;
    EditRecord r = *before;
    // Callers may pass one step too far, such as -1 for Left at the start; it is clamped here.
    r.caret = std::clamp<int16_t>(to, 0, static_cast<int16_t>(EditText(hwnd).size()));
    if (extend == Extend::No)
        r.anchor = r.caret;
    Store(hwnd, r, *before);
}

void SetSelection(HWND hwnd, int16_t anchor, int16_t caret)
{
    const std::optional<EditRecord> before = LoadEdit(hwnd);
    if (!before)
        return;
    EditRecord r = *before;
    const auto n = static_cast<int16_t>(EditText(hwnd).size());
    r.anchor = std::clamp<int16_t>(anchor, 0, n);
    r.caret = std::clamp<int16_t>(caret, 0, n);
    Store(hwnd, r, *before);
}

// A password is never copied out.
LRESULT CopySelection(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r || !HasSelection(*r) || (EditStyle(hwnd) & ES_PASSWORD))
        return 0;
    const std::string text =
        EditText(hwnd).substr(static_cast<std::size_t>(SelectionStart(*r)),
                              static_cast<std::size_t>(SelectionEnd(*r) - SelectionStart(*r)));
    if (!OpenClipboard(hwnd))
        return 0;
    EmptyClipboard();
    const HGLOBAL block = NewTextBlock(text);
    // The clipboard owns the block once it accepts it, so the block is freed only when it was
    // refused.
    if (!IsNullHandle(block) && IsNullHandle(SetClipboardData(CF_TEXT, block)))
        GlobalFree(block);
    CloseClipboard();
    return 0;
}

LRESULT ClearSelection(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (r && HasSelection(*r) && !IsReadOnlyEdit(hwnd))
        ReplaceSelection(hwnd, "");
    return 0;
}

LRESULT CutSelection(HWND hwnd)
{
    // Passwords are stopped here too, or the text would be deleted without having been copied.
    if (IsReadOnlyEdit(hwnd) || (EditStyle(hwnd) & ES_PASSWORD))
        return 0;
    CopySelection(hwnd);
    return ClearSelection(hwnd);
}

LRESULT Paste(HWND hwnd)
{
    if (IsReadOnlyEdit(hwnd) || !OpenClipboard(hwnd))
        return 0;
    // The text is copied while the clipboard is open, as the block belongs to it. The clipboard is
    // closed before the replacement, whose notifications run the parent's code.
    const std::string text = ReadBlockText(HandleCast<HGLOBAL>(GetClipboardData(CF_TEXT)));
    CloseClipboard();
    if (!text.empty())
        ReplaceSelection(hwnd, text);
    return 0;
}

void ResetText(HWND hwnd)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return;
    // The text is already in the window; writing it back cuts it to kMaxEditLimit.
    StoreText(hwnd, EditText(hwnd));
    r->anchor = r->caret = r->first = 0;
    r->flags &= static_cast<WORD>(~kEditModified);
    StoreRecord(hwnd, *r);
    AnnounceChange(hwnd);
}

} // namespace win16::user
