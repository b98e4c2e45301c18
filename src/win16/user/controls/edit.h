// The "Edit" class: a single-line edit control.
//
// The text is the window's own text (WM_GETTEXT and WM_GETTEXTLENGTH are DefWindowProc's); the
// rest of the state is an EditRecord in the window's extra bytes. The selection runs between the
// anchor, which stays, and the caret, which moves; they are equal when nothing is selected.
//
//   edit_proc.cpp      the window procedure: messages to handlers
//   edit_keys.cpp      keys, characters and the mouse
//   edit_change.cpp    changing the text: replacing the selection, the clipboard, notifications
//   edit_view.cpp      the layout of the text, scrolling, painting and the caret
#pragma once

#include "win16/user.h"
#include "win16/user/controls/controls.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace win16::user {

// Typing stops at this many characters unless EM_LIMITTEXT says otherwise.
constexpr int16_t kDefaultEditLimit = 30000;
// The most EM_LIMITTEXT allows (and what it sets for 0): lengths stay 16-bit ints.
constexpr int16_t kMaxEditLimit = 0x7FFE;

#pragma pack(push, 1)
struct EditRecord {
    int16_t anchor; //  0  the end of the selection that stays
    int16_t caret;  //  2  the end of the selection that moves, where the caret is
    int16_t first;  //  4  the first character shown
    int16_t limit;  //  6  the most characters typing may make
    HFONT font;     //  8  null: the system font
    WORD flags;     // 10  kEditModified, kEditMouseSelecting, kEditFocused
    BYTE password;  // 12  the character shown for each one with ES_PASSWORD
    BYTE reserved;  // 13
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<EditRecord>);
static_assert(LayoutIs<sizeof(EditRecord), 14>());
static_assert(LayoutIs<offsetof(EditRecord, anchor), 0>());
static_assert(LayoutIs<offsetof(EditRecord, caret), 2>());
static_assert(LayoutIs<offsetof(EditRecord, first), 4>());
static_assert(LayoutIs<offsetof(EditRecord, limit), 6>());
static_assert(LayoutIs<offsetof(EditRecord, font), 8>());
static_assert(LayoutIs<offsetof(EditRecord, flags), 10>());
static_assert(LayoutIs<offsetof(EditRecord, password), 12>());
static_assert(LayoutIs<offsetof(EditRecord, reserved), 13>());

constexpr WORD kEditModified = 0x0001;
constexpr WORD kEditMouseSelecting = 0x0002;
// Between WM_SETFOCUS and WM_KILLFOCUS (GetFocus still names the control during the latter).
constexpr WORD kEditFocused = 0x0004;

inline int16_t SelectionStart(const EditRecord& r)
{
    return std::min(r.anchor, r.caret);
}
inline int16_t SelectionEnd(const EditRecord& r)
{
    return std::max(r.anchor, r.caret);
}
inline bool HasSelection(const EditRecord& r)
{
    return r.anchor != r.caret;
}

// The control's record, with its positions brought within the text and its limit within
// bounds: the extra bytes can be written with SetWindowWord, and a subclass can change the text
// behind the control's back. Nothing for a window that is not an edit control.
std::optional<EditRecord> LoadEdit(HWND hwnd);

// The window's text ("" when it is gone), at most kMaxEditLimit characters of it, and its style.
std::string EditText(HWND hwnd);
DWORD EditStyle(HWND hwnd);
// ES_READONLY: the user may select and copy, not change.
bool IsReadOnlyEdit(HWND hwnd);

// --- edit_view.cpp

// Where the characters are: the format rectangle inside the client area, and the x of every
// character boundary of the whole text (0 before the first character), unscrolled.
struct EditLayout {
    RECT format{};
    int16_t line_height = 0;
    std::vector<int32_t> x;

    int16_t Width() const { return static_cast<int16_t>(format.right - format.left); }
    // The x in client coordinates of boundary i when `first` is the first character shown.
    int32_t ClientX(int16_t i, int16_t first) const
    {
        return format.left + x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(first)];
    }
};

EditLayout LayOut(HWND hwnd, const EditRecord& record);
// Whether a text would fit in the format rectangle without scrolling.
bool FitsInWidth(HWND hwnd, const EditRecord& record, const std::string& text);
// Moves `first` so that the caret can be seen, showing as much text as fits.
void ScrollToCaret(HWND hwnd, EditRecord& record);
// The character boundary nearest to a client x.
int16_t BoundaryAt(HWND hwnd, const EditRecord& record, int16_t x);
void PaintEdit(HWND hwnd, HDC hdc);
// Draws the control now, with the caret hidden meanwhile and put in its place after.
void RedrawEdit(HWND hwnd);
void PlaceCaret(HWND hwnd);

// --- edit_change.cpp

// Replaces the selection with text, as typing, pasting and EM_REPLACESEL do: within the limit
// and, without ES_AUTOHSCROLL, within the width; the rest is cut off with EN_MAXTEXT. A change
// sends EN_UPDATE, redraws, and sends EN_CHANGE. False when nothing changed.
bool ReplaceSelection(HWND hwnd, std::string text);
// Backspace (before the caret) and Delete (after it) when nothing is selected: the character
// there joins the selection, which goes.
enum class Side { Before, After };
void DeleteCharacter(HWND hwnd, Side side);
// Moves the caret (extending the selection or not), scrolls to it and redraws.
enum class Extend { No, Yes };
void MoveCaret(HWND hwnd, int16_t to, Extend extend);
void SetSelection(HWND hwnd, int16_t anchor, int16_t caret);
LRESULT CopySelection(HWND hwnd);
LRESULT CutSelection(HWND hwnd);
LRESULT Paste(HWND hwnd);
LRESULT ClearSelection(HWND hwnd);
// The whole text anew, as WM_SETTEXT gives it (cut to kMaxEditLimit characters): nothing
// selected, the start shown.
void ResetText(HWND hwnd);

// --- edit_keys.cpp

LRESULT OnEditKeyDown(HWND hwnd, WPARAM vk);
LRESULT OnEditChar(HWND hwnd, WPARAM ch);
LRESULT OnEditButtonDown(HWND hwnd, WPARAM keys, LPARAM lParam);
LRESULT OnEditDoubleClick(HWND hwnd, LPARAM lParam);
LRESULT OnEditMouseMove(HWND hwnd, LPARAM lParam);
LRESULT OnEditButtonUp(HWND hwnd);

} // namespace win16::user
