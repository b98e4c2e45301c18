// Focus, activation and drop acceptance: see focus.h.
#include "gr1620/input/focus.h"

#include "gr1620/core/focus_frame.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/input/mouse.h"

#include "win16/gdi.h"
#include "win16/shell.h"
#include "win16/user.h"

namespace gr1620::input {
namespace {

bool IsOwnChild(const TABLEREC& rec, WPARAM other)
{
    return IsChild(rec.hwndTable, WordToHandle<HWND>(other)) != 0;
}

// TBN_SETFOCUS or TBN_KILLFOCUS with the current cell; false when the table did not survive.
bool NotifyFocus(const TABLEREC& rec, TBNOTIFY& nb, UINT code)
{
    const HWND hwnd = rec.hwndTable;
    nb.wCode = code;
    nb.lRow = rec.lCurRow;
    nb.nCol = rec.nCurCol;
    core::Notify(rec, nb);
    return core::IsLive(hwnd, rec);
}

} // namespace

LRESULT OnSetFocus(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam)
{
    const HWND hwnd = rec.hwndTable;
    rec.fHasFocus = 1;
    InvalidateRect(hwnd, nullptr, FALSE);
    if (!IsOwnChild(rec, wParam) && !NotifyFocus(rec, nb, TBN_SETFOCUS))
        return 0;
    return DefWindowProc(hwnd, WM_SETFOCUS, wParam, 0);
}

LRESULT OnKillFocus(TABLEREC& rec, TBNOTIFY& nb, WPARAM wParam)
{
    const HWND hwnd = rec.hwndTable;
    rec.fHasFocus = 0;
    // The frame is inverted away in the colours it was drawn in, and only if the library knows it
    // is on the screen: a focus lost before the paint that would have drawn it leaves nothing to
    // take off. A grid without rows has no frame and its DC is not touched.
    if (rec.lRowCount > 0) {
        const HDC hdc = GetDC(hwnd);
        core::EraseFocus(hdc, hwnd);
        ReleaseDC(hwnd, hdc);
    }
    if (!IsOwnChild(rec, wParam) && !NotifyFocus(rec, nb, TBN_KILLFOCUS))
        return 0;
    if (rec.fTracking)
        StopTracking(rec, 0);
    return 0;
}

LRESULT OnMouseActivate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    SetFocus(hwnd);
    return DefWindowProc(hwnd, WM_MOUSEACTIVATE, wParam, lParam);
}

LRESULT OnDropObject()
{
    return static_cast<LRESULT>(DRAG_FILE);
}

} // namespace gr1620::input
