// WM_WINDOWPOSCHANGING and WM_SIZE: a table's client height is a whole number of rows.
//
// The snap remembers the height a caller asked for (cyRequested) together with the row height it
// snapped to (nSnapRowHeight). When the row height has changed since (a new font, padding or row
// height), the next snap starts again from the height asked for, not from the snapped one, so a
// font that is set and then set back gives the first height again exactly.
#include "gr1620/core/record.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/frame/lifecycle.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::frame {

LRESULT OnWindowPosChanging(TABLEREC& rec, HWND hwnd, LPARAM lParam)
{
    const win16::FarPtr<WINDOWPOS> far_pos(AsDword(lParam));
    // A WINDOWPOS that is not there has no height to snap.
    if (!far_pos.IsValid())
        return 0;
    WINDOWPOS& pos = *far_pos;
    // Hiding, and moves that do not activate (MoveWindow among them), keep the height they ask.
    if (pos.flags & (SWP_HIDEWINDOW | SWP_NOACTIVATE))
        return 1;
    // Without a size the window keeps its height, and cx and cy are whatever the caller left in
    // them: nothing to snap, and no height asked for.
    if (pos.flags & SWP_NOSIZE)
        return 0;
    if (pos.cy < 2)
        return 0;
    if (rec.nSnapRowHeight == 0 || rec.nSnapRowHeight == rec.nRowHeight)
        rec.cyRequested = pos.cy;
    else
        pos.cy = rec.cyRequested;
    rec.nSnapRowHeight = rec.nRowHeight;

    RECT window{};
    RECT client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    const int32_t nonclient = (window.bottom - window.top) - client.bottom;
    // A height below the frame's leaves no rows: the window is exactly as high as its frame.
    const int32_t available = std::max<int32_t>(pos.cy - nonclient, 0);
    const int16_t row = core::RowHeightDivisor(rec);
    const int32_t whole_rows = available - available % row;
    pos.cy = TruncateToInt16(whole_rows + nonclient);
    rec.nVisibleRows = TruncateToInt16(whole_rows / row);
    return 0;
}

LRESULT OnSize(TABLEREC& rec, HWND hwnd)
{
    GetClientRect(hwnd, &rec.rcClient);
    rec.nVisibleRows = TruncateToInt16(rec.rcClient.bottom / core::RowHeightDivisor(rec));
    core::SetVerticalRange(rec);
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

} // namespace gr1620::frame
