// The edit control's keyboard and mouse.
//
//   Left, Right          a character (with a selection and no Shift: to its start or end)
//   Ctrl+Left, Right     a word: to the start of this or the previous word, the next word
//   Home, End            the start, the end of the text
//   ... with Shift       the selection grows or shrinks with the caret
//   Backspace, Delete    the selection, else the character before or after the caret
//   Shift+Delete, Ctrl+X cut        Ctrl+Insert, Ctrl+C copy        Shift+Insert, Ctrl+V paste
//   characters           replace the selection (ES_READONLY: none of the changes)
//
// A press of the left button takes the focus, puts the caret at the nearest character
// boundary (Shift: extends the selection to it) and captures the mouse, so that moving with the
// button held selects; a double click selects the word under the pointer.
#include "win16/user/controls/edit.h"

#include <cctype>

namespace win16::user {
namespace {

constexpr char kCopy = 0x03;  // Ctrl+C
constexpr char kPaste = 0x16; // Ctrl+V
constexpr char kCut = 0x18;   // Ctrl+X

bool IsDown(BYTE vk)
{
    return GetKeyState(vk) < 0;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int16_t WordLeft(const std::string& text, int16_t i)
{
    while (i > 0 && IsSpace(text[static_cast<std::size_t>(i - 1)]))
        --i;
    while (i > 0 && !IsSpace(text[static_cast<std::size_t>(i - 1)]))
        --i;
    return i;
}

int16_t WordRight(const std::string& text, int16_t i)
{
    const auto n = static_cast<int16_t>(text.size());
    while (i < n && !IsSpace(text[static_cast<std::size_t>(i)]))
        ++i;
    while (i < n && IsSpace(text[static_cast<std::size_t>(i)]))
        ++i;
    return i;
}

void Delete(HWND hwnd, const EditRecord& r, Side side)
{
    if (IsReadOnlyEdit(hwnd))
        return;
    if (HasSelection(r))
        ClearSelection(hwnd);
    else
        DeleteCharacter(hwnd, side);
}

int16_t ClientX(LPARAM lParam)
{
    return GET_X_LPARAM(lParam);
}

} // namespace

LRESULT OnEditKeyDown(HWND hwnd, WPARAM vk)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    const std::string text = EditText(hwnd);
    const bool shift = IsDown(VK_SHIFT);
    const bool ctrl = IsDown(VK_CONTROL);
    const Extend extend = shift ? Extend::Yes : Extend::No;
    const bool collapse = HasSelection(*r) && !shift;
    switch (vk) {
    case VK_LEFT:
        MoveCaret(hwnd,
                  ctrl       ? WordLeft(text, r->caret)
                  : collapse ? SelectionStart(*r)
                             : static_cast<int16_t>(r->caret - 1),
                  extend);
        break;
    case VK_RIGHT:
        MoveCaret(hwnd,
                  ctrl       ? WordRight(text, r->caret)
                  : collapse ? SelectionEnd(*r)
                             : static_cast<int16_t>(r->caret + 1),
                  extend);
        break;
    case VK_HOME: MoveCaret(hwnd, 0, extend); break;
    case VK_END: MoveCaret(hwnd, static_cast<int16_t>(text.size()), extend); break;
    case VK_DELETE:
        if (shift && HasSelection(*r))
            CutSelection(hwnd);
        else
            Delete(hwnd, *r, Side::After);
        break;
    case VK_INSERT:
        if (ctrl)
            CopySelection(hwnd);
        else if (shift)
            Paste(hwnd);
        break;
    default: break;
    }
    return 0;
}

LRESULT OnEditChar(HWND hwnd, WPARAM ch)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    const auto c = static_cast<char>(ch);
    switch (c) {
    case '\b': Delete(hwnd, *r, Side::Before); break;
    case kCopy: CopySelection(hwnd); break;
    case kPaste: Paste(hwnd); break;
    case kCut: CutSelection(hwnd); break;
    default:
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && !IsReadOnlyEdit(hwnd))
            ReplaceSelection(hwnd, std::string(1, c));
        break;
    }
    return 0;
}

LRESULT OnEditButtonDown(HWND hwnd, WPARAM keys, LPARAM lParam)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r || GetFocus() != hwnd)
        return 0;
    const int16_t at = BoundaryAt(hwnd, *r, ClientX(lParam));
    r->flags |= kEditMouseSelecting;
    StoreRecord(hwnd, *r);
    SetCapture(hwnd);
    MoveCaret(hwnd, at, (keys & MK_SHIFT) ? Extend::Yes : Extend::No);
    return 0;
}

LRESULT OnEditDoubleClick(HWND hwnd, LPARAM lParam)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    const std::string text = EditText(hwnd);
    const auto n = static_cast<int16_t>(text.size());
    const int16_t at = BoundaryAt(hwnd, *r, ClientX(lParam));
    int16_t start = at, end = at;
    while (start > 0 && !IsSpace(text[static_cast<std::size_t>(start - 1)]))
        --start;
    while (end < n && !IsSpace(text[static_cast<std::size_t>(end)]))
        ++end;
    SetSelection(hwnd, start, end);
    return 0;
}

LRESULT OnEditMouseMove(HWND hwnd, LPARAM lParam)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (r && (r->flags & kEditMouseSelecting) && GetCapture() == hwnd)
        MoveCaret(hwnd, BoundaryAt(hwnd, *r, ClientX(lParam)), Extend::Yes);
    return 0;
}

LRESULT OnEditButtonUp(HWND hwnd)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r || !(r->flags & kEditMouseSelecting))
        return 0;
    r->flags &= static_cast<WORD>(~kEditMouseSelecting);
    StoreRecord(hwnd, *r);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    return 0;
}

} // namespace win16::user
