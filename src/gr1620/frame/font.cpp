// WM_SETFONT and WM_GETFONT, and the row height that the font gives.
#include "gr1620/core/font_metrics.h"
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"
#include "gr1620/frame/lifecycle.h"

#include "win16/user.h"

namespace gr1620::frame {

void SetRowHeightFromFont(TABLEREC& rec, HWND hwnd)
{
    const int16_t text_height = core::TextHeight(hwnd, rec.hFont);
    rec.nRowHeight = TruncateToInt16(int32_t{text_height} + rec.nRowPadding);
    rec.nTextHeight = text_height;
}

LRESULT OnSetFont(TABLEREC& rec, HWND hwnd, WPARAM wParam)
{
    // The font stays the application's: the grid never deletes it.
    rec.hFont = WordToHandle<HFONT>(wParam);
    SetRowHeightFromFont(rec, hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    rec.nVisibleRows = TruncateToInt16(client.bottom / core::RowHeightDivisor(rec));
    core::ReapplyWindowSize(hwnd);
    return 0;
}

LRESULT OnGetFont(const TABLEREC& rec)
{
    return HandleToWord(rec.hFont);
}

} // namespace gr1620::frame
