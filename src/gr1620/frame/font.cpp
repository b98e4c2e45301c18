// WM_SETFONT and WM_GETFONT, and the text height that makes the row height.
#include "gr1620/core/record.h"
#include "gr1620/frame/lifecycle.h"

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::frame {

int16_t TextHeight(HWND hwnd, HFONT font)
{
    HWND owner = hwnd;
    HDC hdc = GetDC(hwnd);
    if (IsNullHandle(hdc)) {
        // Out of window DCs: a font's metrics are the display's, the same through the screen DC.
        owner = HWND{};
        hdc = GetDC(owner);
    }
    if (IsNullHandle(hdc))
        return 0;
    if (!IsNullHandle(font))
        SelectObject(hdc, font);
    TEXTMETRIC tm{};
    const BOOL measured = GetTextMetrics(hdc, &tm);
    // Released with the font still selected; ReleaseDC lets go of it without deleting it.
    ReleaseDC(owner, hdc);
    return measured ? tm.tmHeight : 0;
}

void SetRowHeightFromFont(TABLEREC& rec, HWND hwnd)
{
    const int16_t text_height = TextHeight(hwnd, rec.hFont);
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
    ReapplyWindowSize(hwnd);
    return 0;
}

LRESULT OnGetFont(const TABLEREC& rec)
{
    return HandleToWord(rec.hFont);
}

} // namespace gr1620::frame
