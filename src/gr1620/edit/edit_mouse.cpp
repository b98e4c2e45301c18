// The mouse: the I-beam, clicks and drags that place the caret and select, and the click that
// focuses the window.
//
// The position comes from the library-wide xLastMouse, the x of the last WM_MOUSEMOVE over any
// edit window, not from the press itself (a press always follows a move there). fMouseSelecting,
// library-wide as well, is set from a press to the release, while the window holds the capture.
// The click that gives an unfocused window the focus is eaten: WM_MOUSEACTIVATE presses for it,
// then takes the focus.
#include "gr1620/edit/edit_dc.h"
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/edit_record.h"
#include "gr1620/edit/mask.h"

#include "gr1620/core/library_data.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::edit {
namespace {

constexpr int16_t kMaxMouseX = 32000;

// A record whose average character width is 0 gets the diagnostic box, then a width of 1 for
// the first guess, with no half width: the caret lands on the first boundary at or right of x.
constexpr char kZeroWidthText[] = "equal 0000";
constexpr char kZeroWidthCaption[] = "Msg";

// Sets nCaret to the character boundary nearest to x, nearness decided with half the average
// character width. False when the window did not survive the diagnostic box (which runs a modal
// loop that can re-enter it).
bool PointToCaret(EDITREC& rec, HWND hwnd, int16_t x)
{
    if (x > kMaxMouseX)
        x = -1;
    int16_t average = rec.nAveCharWidth;
    if (average == 0) {
        MessageBox(HWND{}, kZeroWidthText, kZeroWidthCaption, MB_OK);
        if (!IsLive(hwnd, rec))
            return false;
        average = 1;
    }
    const int16_t length = TextLength(rec);
    const int half = average / 2;
    int16_t i = static_cast<int16_t>(std::clamp(x / average, 0, static_cast<int>(length)));
    const EditDC dc(hwnd, rec.hFont);
    const auto edge = [&](int16_t k) { return rec.cxMargin + dc.Width(rec.szText, k); };
    if (edge(i) > x) {
        while (--i >= 0) {
            if (edge(i) <= x) {
                if (edge(i) + half < x)
                    ++i;
                break;
            }
        }
        i = std::max<int16_t>(i, 0);
    } else if (edge(i) < x) {
        while (++i <= length) {
            if (edge(i) >= x) {
                if (edge(i) - half > x)
                    --i;
                break;
            }
        }
        i = std::min(i, length);
    }
    rec.nCaret = i;
    return true;
}

} // namespace

LRESULT OnSetCursor()
{
    SetCursor(LoadCursor(HINSTANCE{}, IDC_IBEAM));
    return 0;
}

LRESULT OnMouseMove(EDITREC& rec, HWND hwnd, LPARAM lParam)
{
    core::LibraryData& library = core::Library();
    const int16_t x = GET_X_LPARAM(lParam);
    library.xLastMouse = (x < 0 || x > kMaxMouseX) ? int16_t{0} : x;
    if (!library.fMouseSelecting)
        return 0;
    const int16_t before = rec.nCaret;
    if (!PointToCaret(rec, hwnd, library.xLastMouse))
        return 0;
    if (rec.nCaret != before) {
        UpdateSelection(rec, Extend::Yes);
        InvalidateRect(hwnd, nullptr, FALSE);
    }
    return 0;
}

LRESULT OnLButtonDown(EDITREC& rec, HWND hwnd)
{
    core::LibraryData& library = core::Library();
    if (!PointToCaret(rec, hwnd, library.xLastMouse))
        return 0;
    library.fMouseSelecting = 1;
    rec.nSelAnchor = rec.nCaret;
    rec.nSelStart = rec.nCaret;
    rec.nSelEnd = rec.nCaret;
    rec.fSelection = 1;
    SetCapture(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

// A click without movement selects nothing.
LRESULT OnLButtonUp(EDITREC& rec)
{
    core::Library().fMouseSelecting = 0;
    if (rec.nSelStart == rec.nSelEnd) {
        rec.fSelection = 0;
        rec.nSelStart = -1;
    }
    ReleaseCapture();
    return 0;
}

LRESULT OnMouseActivate(EDITREC& rec, HWND hwnd)
{
    if (!PointToCaret(rec, hwnd, core::Library().xLastMouse))
        return MA_ACTIVATEANDEAT;
    if (GetFocus() == hwnd)
        return MA_ACTIVATE;
    SendMessage(hwnd, WM_LBUTTONDOWN, 0, 0);
    SetFocus(hwnd);
    return MA_ACTIVATEANDEAT;
}

} // namespace gr1620::edit
