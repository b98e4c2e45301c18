// TB_SETUPTABLE, TB_EXTENDTEXT and TB_REDRAWTABLE: a grid set up, an answer's attributes filled
// and a grid repainted with its heading bars, each in one call.
//
// The grid exports work through the grid's own messages, so that they behave exactly as the
// same messages sent by the application: the message hook sees them, and the grid's rules for
// counts and widths apply. A window that is not a grid is sent nothing.
#include "gr1620.h"

#include "gr1620/core/record.h"

#include "win16/user.h"

namespace {

constexpr int16_t kDone = 1;

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(hwnd, msg, wParam, lParam);
}

} // namespace

int16_t TB_SETUPTABLE(HWND hwndGrid, HWND hwndColHeading, HWND hwndRowHeading, int32_t lRowCount,
                      int16_t nColCount, win16::FarPtr<const int16_t> lpColWidths,
                      int16_t nRowPadding, BOOL fColResize)
{
    if (!gr1620::core::IsGridWindow(hwndGrid))
        return kDone;
    Send(hwndGrid, TBM_LINKHEADING, 0, LPARAM{HandleToWord(hwndColHeading)});
    Send(hwndGrid, TBM_LINKHEADING, 1, LPARAM{HandleToWord(hwndRowHeading)});
    Send(hwndGrid, TBM_ENABLECOLRESIZE, TruncateToWord(fColResize), 0);
    Send(hwndGrid, TBM_SETROWPADDING, TruncateToWord(nRowPadding), 0);
    Send(hwndGrid, TBM_SETCOLCOUNT, TruncateToWord(nColCount), 0);
    Send(hwndGrid, TBM_SETROWCOUNT, 0, lRowCount);
    // The caller's count bounds the loop, not the count the grid kept; the grid refuses the
    // columns at or beyond its capacity.
    // An array that ends before the count does (at the end of its segment) gives the widths it
    // holds.
    if (!lpColWidths.IsNull()) {
        for (int16_t col = 0; col < nColCount && (lpColWidths + col).IsValid(); ++col) {
            const int16_t width = *(lpColWidths + col);
            Send(hwndGrid, TBM_SETCOLWIDTH, TruncateToWord(col), LPARAM{width});
        }
    }
    return TB_REDRAWTABLE(hwndGrid);
}

int16_t TB_EXTENDTEXT(win16::FarPtr<TBNOTIFY> lpNotify, UINT wAlign, COLORREF rgbText,
                      COLORREF rgbBack)
{
    // A pointer that designates no whole block is given nothing.
    if (!lpNotify.IsValid())
        return kDone;
    TBNOTIFY& nb = *lpNotify;
    nb.wAlign = wAlign;
    nb.rgbCellText = rgbText;
    nb.rgbCellBack = rgbBack;
    return kDone;
}

int16_t TB_REDRAWTABLE(HWND hwndGrid)
{
    if (!gr1620::core::IsGridWindow(hwndGrid))
        return kDone;
    InvalidateRect(hwndGrid, nullptr, FALSE);
    for (const WPARAM which : {WPARAM{0}, WPARAM{1}}) {
        const HWND bar =
            WordToHandle<HWND>(LOWORD(AsDword(Send(hwndGrid, TBM_GETHEADING, which, 0))));
        if (!IsNullHandle(bar))
            InvalidateRect(bar, nullptr, FALSE);
    }
    return kDone;
}
