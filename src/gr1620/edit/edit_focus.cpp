// The focus: the caret lives while the window has it, and the selection is dropped at both ends.
// With TES_SELECTONFOCUS, gaining the focus selects a text that is not empty. The window paints
// itself at once where the selection changes (a subclass may do anything there, so the record is
// checked afterwards), and tells the parent last.
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_record.h"
#include "gr1620/edit/mask.h"

#include "win16/user.h"

namespace gr1620::edit {
namespace {

void DropSelection(EDITREC& rec)
{
    rec.nSelStart = -1;
    rec.fSelection = 0;
}

void SelectAll(EDITREC& rec, int16_t length)
{
    rec.nCaret = length;
    rec.nSelStart = 0;
    rec.nSelEnd = length;
    rec.nSelAnchor = 0;
    rec.fSelection = 1;
}

} // namespace

LRESULT OnSetFocus(EDITREC& rec, HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    // A one-pixel bar, a pixel short of the client area at the top and at the bottom.
    CreateCaret(hwnd, HBITMAP{}, 1, static_cast<int16_t>(client.bottom - 2));
    PlaceCaret(rec, hwnd);
    ShowCaret(hwnd);
    DropSelection(rec);
    const int16_t length = TextLength(rec);
    if (length > 0 && (AsDword(GetWindowLong(hwnd, GWL_STYLE)) & TES_SELECTONFOCUS)) {
        SelectAll(rec, length);
        SendMessage(hwnd, WM_PAINT, 0, 0);
        if (!IsLive(hwnd, rec))
            return 0;
    }
    NotifyParent(rec, hwnd, EN_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(EDITREC& rec, HWND hwnd)
{
    if (rec.fSelection) {
        DropSelection(rec);
        SendMessage(hwnd, WM_PAINT, 0, 0);
        if (!IsLive(hwnd, rec))
            return 0;
    }
    HideCaret(hwnd);
    SetCaretPos(0, 1);
    DestroyCaret();
    NotifyParent(rec, hwnd, EN_KILLFOCUS);
    return 0;
}

} // namespace gr1620::edit
