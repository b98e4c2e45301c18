// The keyboard: dialog codes, exit keys, caret movement with Shift-selection, the clipboard keys,
// and characters through the mask.
//
// Navigation keys are not used inside the text: Return, Tab, the arrows Up and Down, Page Up,
// Page Down, Escape and F1 to F9 are stored as the exit key and reported to the parent with
// TEN_EXITKEY, leaving text, caret and selection as they are. Ctrl+Insert copies, Shift+Insert
// pastes, Delete deletes and Shift+Delete cuts; the last three travel as the pseudo-characters
// TEC_PASTE and TEC_DELETE of WM_CHAR.
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_record.h"
#include "gr1620/edit/edit_services.h"
#include "gr1620/edit/mask.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::edit {
namespace {

// The TEK_ code of an exit key, 0 for any other key.
int16_t ExitKeyOf(WPARAM vk)
{
    switch (vk) {
    case VK_RETURN: return TEK_ENTER;
    case VK_TAB: return IsKeyDown(VK_SHIFT) ? TEK_BACKTAB : TEK_TAB;
    case VK_UP: return TEK_UP;
    case VK_DOWN: return TEK_DOWN;
    case VK_PRIOR: return TEK_PGUP;
    case VK_NEXT: return TEK_PGDN;
    case VK_ESCAPE: return TEK_ESCAPE;
    default:
        if (vk >= VK_F1 && vk <= VK_F9)
            return static_cast<int16_t>(TEK_F1 + (vk - VK_F1));
        return 0;
    }
}

// Where Left, Right, Home and End take the caret.
int16_t CaretTarget(const EDITREC& rec, WPARAM vk)
{
    const int16_t length = TextLength(rec);
    switch (vk) {
    case VK_LEFT: return static_cast<int16_t>(std::max(rec.nCaret - 1, 0));
    case VK_RIGHT: return static_cast<int16_t>(std::min<int>(rec.nCaret + 1, length));
    case VK_HOME: return 0;
    default: return length; // VK_END
    }
}

// A caret that does not move changes nothing, the selection included.
void MoveCaret(EDITREC& rec, HWND hwnd, WPARAM vk)
{
    const int16_t target = CaretTarget(rec, vk);
    if (target == rec.nCaret)
        return;
    rec.nCaret = target;
    UpdateSelection(rec, IsKeyDown(VK_SHIFT) ? Extend::Yes : Extend::No);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void OnInsertKey(EDITREC& rec, HWND hwnd, LPARAM lParam)
{
    if (IsKeyDown(VK_CONTROL) && rec.fSelection)
        CopySelection(rec, WindowServices());
    if (IsKeyDown(VK_SHIFT))
        SendMessage(hwnd, WM_CHAR, TEC_PASTE, lParam);
}

} // namespace

// A selection that starts from none is anchored where the caret was at the last paint. Both ends
// stay within the text, which may have become shorter since.
void UpdateSelection(EDITREC& rec, Extend extend)
{
    if (extend == Extend::No) {
        rec.nSelStart = -1;
        rec.fSelection = 0;
        return;
    }
    const int16_t length = TextLength(rec);
    if (rec.nSelStart == -1) {
        rec.nSelAnchor = std::clamp<int16_t>(rec.nPaintedCaret, 0, length);
        rec.nSelStart = rec.nSelAnchor;
        rec.fSelection = 1;
    }
    const int16_t anchor = std::clamp<int16_t>(rec.nSelAnchor, 0, length);
    rec.nSelStart = std::min<int16_t>(anchor, rec.nCaret);
    rec.nSelEnd = std::max<int16_t>(anchor, rec.nCaret);
}

// Tab and Return are left to the dialog unless the style claims them; every other key is the
// window's.
LRESULT OnGetDlgCode(const EDITREC& rec, WPARAM vk)
{
    if ((vk == VK_TAB && !rec.fWantTab) || (vk == VK_RETURN && !rec.fWantReturn))
        return DLGC_WANTARROWS;
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

LRESULT OnKeyDown(EDITREC& rec, HWND hwnd, WPARAM vk, LPARAM lParam)
{
    if (const int16_t exit_key = ExitKeyOf(vk)) {
        rec.nExitKey = exit_key;
        NotifyParent(rec, hwnd, TEN_EXITKEY);
        return 0;
    }
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END: MoveCaret(rec, hwnd, vk); break;
    case VK_INSERT: OnInsertKey(rec, hwnd, lParam); break;
    case VK_DELETE: SendMessage(hwnd, WM_CHAR, TEC_DELETE, lParam); break;
    default: break;
    }
    return 0;
}

// The parent hears of a change once the character has been applied and the window invalidated.
LRESULT OnChar(EDITREC& rec, HWND hwnd, WPARAM c)
{
    rec.fChanged = 0;
    EditChar(rec, c, WindowServices());
    InvalidateRect(hwnd, nullptr, FALSE);
    if (rec.fChanged)
        NotifyParent(rec, hwnd, EN_CHANGE);
    return 0;
}

LRESULT OnGetExitKey(const EDITREC& rec)
{
    return rec.nExitKey;
}

} // namespace gr1620::edit
