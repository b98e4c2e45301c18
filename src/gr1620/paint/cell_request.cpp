// The table cell request: see cell_draw.h.
#include "gr1620/paint/cell_draw.h"

#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include "win16/gdi.h"

namespace gr1620::paint {

Painted RequestCell(HDC hdc, const TABLEREC& rec, TBNOTIFY& nb, int32_t row, int16_t col, RECT& rc,
                    int16_t y_text)
{
    const HWND hwnd = rec.hwndTable;
    // lpszText is left alone: a parent that answers with a string of its own keeps it there.
    nb.lData = 0;
    nb.wAlign = TA_LEFT;
    nb.fOwnerDrawn = 0;
    nb.hdcCell = hdc;
    nb.hBitmap = HBITMAP{};
    nb.wCellFlags = 0;
    nb.nCol = col;
    nb.lRow = row;
    nb.wCode = TBN_GETCELL;
    nb.rcCell = rc;
    core::Notify(rec, nb);
    if (!core::IsLive(hwnd, rec))
        return Painted::WindowGone;
    rc = nb.rcCell;
    DrawCell(hdc, rec, nb, rc, y_text);
    return Painted::Done;
}

} // namespace gr1620::paint
