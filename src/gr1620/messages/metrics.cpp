// TBM_SETROWPADDING, TBM_SETROWHEIGHT, TBM_GETROWHEIGHT, TBM_GETAVECHARWIDTH, TBM_GETTEXTWIDTH,
// TBM_GETDC: see dimensions.h.
//
// A new row height is followed by the height snap again (core::ReapplyWindowSize): the window is
// trimmed to whole rows of the new height, and nVisibleRows follows. A later WM_SETFONT makes the
// row height from the new font and nRowPadding again, replacing a height set with
// TBM_SETROWHEIGHT.
#include "gr1620/messages/dimensions.h"

#include "gr1620/core/font_metrics.h"
#include "gr1620/core/geometry.h"
#include "gr1620/core/record.h"
#include "gr1620/messages/invalidation.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>

namespace gr1620::messages {
namespace {

// The snap and the repaint that a new row height asks for. The snap re-enters the table; false
// when the window did not survive it.
bool SnapToNewRowHeight(TABLEREC& rec)
{
    const HWND table = rec.hwndTable;
    core::ReapplyWindowSize(table);
    if (!core::IsLive(table, rec))
        return false;
    InvalidateTable(rec, WithHeading::Rows);
    return true;
}

// The table's DC with the cells' font selected (nothing selected for the system font); 0 when
// no DC can be had.
HDC TableDC(const TABLEREC& rec)
{
    const HDC hdc = GetDC(rec.hwndTable);
    if (!IsNullHandle(hdc) && !IsNullHandle(rec.hFont))
        SelectObject(hdc, rec.hFont);
    return hdc;
}

} // namespace

LRESULT OnSetRowPadding(TABLEREC& rec, WPARAM padding)
{
    rec.nRowPadding = SignedWord(padding);
    const int16_t text_height = core::TextHeight(rec.hwndTable, rec.hFont);
    rec.nRowHeight = TruncateToInt16(int32_t{text_height} + rec.nRowPadding);
    return SnapToNewRowHeight(rec) ? rec.nRowPadding : 0;
}

LRESULT OnSetRowHeight(TABLEREC& rec, WPARAM height)
{
    rec.nRowHeight = SignedWord(height);
    return SnapToNewRowHeight(rec) ? rec.nRowHeight : 0;
}

LRESULT OnGetRowHeight(const TABLEREC& rec)
{
    return rec.nRowHeight;
}

LRESULT OnGetAveCharWidth(const TABLEREC& rec)
{
    return core::AveCharWidth(rec.hwndTable, rec.hFont);
}

LRESULT OnGetTextWidth(const TABLEREC& rec, LPARAM text)
{
    const LPCSTR string(AsDword(text));
    // A null string reads as empty. Lengths beyond the 16-bit count GetTextExtent takes come
    // back from lstrlen below 0; they measure nothing.
    const int16_t length = std::max<int16_t>(lstrlen(string), 0);
    const HDC hdc = TableDC(rec);
    if (IsNullHandle(hdc))
        return 0;
    const char* chars =
        length > 0 ? string.Get(static_cast<uint32_t>(length), "text to measure") : "";
    const DWORD extent = GetTextExtent(hdc, chars, length);
    ReleaseDC(rec.hwndTable, hdc);
    return LOWORD(extent);
}

LRESULT OnGetDC(const TABLEREC& rec)
{
    return HandleToWord(TableDC(rec));
}

} // namespace gr1620::messages
