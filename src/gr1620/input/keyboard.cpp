// The table's keys: see keyboard.h.
#include "gr1620/input/keyboard.h"

#include "gr1620/core/notify.h"
#include "gr1620/input/movers.h"

#include "win16/user.h"

namespace gr1620::input {
namespace {

// Turns key messages into moves of the current cell or the view, or into notifications that name
// the current cell. A key press goes to a mover, to the notification for Return or through the
// list of keys passed on; a key outside these is dropped. Typed characters take a path of their
// own, while F10 joins the ordinary key presses.
constexpr WPARAM kSpace = 0x20;

// The keys whose press the parent hears of as TBN_KEY.
bool IsPassedOn(WPARAM vk)
{
    switch (vk) {
    case VK_BACK:
    case VK_TAB:
    case VK_ESCAPE:
    case VK_END:
    case VK_HOME:
    case VK_INSERT:
    case VK_DELETE: return true;
    default: return vk >= VK_F1 && vk <= VK_F10;
    }
}

void NotifyKey(const TABLEREC& rec, TBNOTIFY& nb, int16_t data, LPARAM lParam)
{
    nb.wCode = TBN_KEY;
    nb.wData = data;
    nb.lData = lParam;
    nb.nCol = rec.nCurCol;
    nb.lRow = rec.lCurRow;
    core::Notify(rec, nb);
}

void NotifyEnter(const TABLEREC& rec, TBNOTIFY& nb)
{
    if (rec.lRowCount <= 0 || rec.nColCount <= 0)
        return;
    nb.wCode = TBN_ENTER;
    nb.wData = core::KeyStateWord();
    nb.nCol = rec.nCurCol;
    nb.lRow = rec.lCurRow;
    core::Notify(rec, nb);
}

void MoveColumnByKey(TABLEREC& rec, WPARAM kind)
{
    MoveColumn(rec, kind, 0, rec.fRowSelect ? ColumnMode::View : ColumnMode::Cell);
}

} // namespace

LRESULT OnGetDlgCode(WPARAM key)
{
    return key == VK_TAB ? DLGC_WANTARROWS : DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

LRESULT OnKeyDown(TABLEREC& rec, TBNOTIFY& nb, WPARAM vk, LPARAM lParam)
{
    switch (vk) {
    case VK_UP: MoveRow(rec, nb, SB_LINEUP, 0, RowMode::Keyboard); break;
    case VK_DOWN: MoveRow(rec, nb, SB_LINEDOWN, 0, RowMode::Keyboard); break;
    case VK_PRIOR: MoveRow(rec, nb, SB_PAGEUP, 0, RowMode::Keyboard); break;
    case VK_NEXT: MoveRow(rec, nb, SB_PAGEDOWN, 0, RowMode::Keyboard); break;
    case VK_LEFT: MoveColumnByKey(rec, SB_LINELEFT); break;
    case VK_RIGHT: MoveColumnByKey(rec, SB_LINERIGHT); break;
    case VK_RETURN: NotifyEnter(rec, nb); break;
    default:
        // The code is widened to 32 bits before it is negated: Tab, 9, goes out as -9 and F1,
        // 0x70, as -112. F11 is not on the list and ends here.
        if (IsPassedOn(vk))
            NotifyKey(rec, nb, TruncateToInt16(-int32_t{vk}), lParam);
        break;
    }
    return 0;
}

LRESULT OnSysKeyDown(TABLEREC& rec, TBNOTIFY& nb, HWND hwnd, WPARAM vk, LPARAM lParam)
{
    if (vk == VK_F10)
        return OnKeyDown(rec, nb, vk, lParam);
    return DefWindowProc(hwnd, WM_SYSKEYDOWN, vk, lParam);
}

LRESULT OnChar(TABLEREC& rec, TBNOTIFY& nb, WPARAM ch, LPARAM lParam)
{
    // Only the low byte is tested, but the whole word is sent. Backspace, Tab and Escape also
    // arrive as characters; they fail this test, so the parent does not hear of them a second time
    // after the key press.
    if (IsCharAlphaNumeric(static_cast<char>(LOBYTE(ch))) || ch == kSpace)
        NotifyKey(rec, nb, SignedWord(ch), lParam);
    return 0;
}

} // namespace gr1620::input
