// The table's two cell requests, as the painter and the edit start fill the notification block
// before they send TBN_GETCELL: for the cache's tests and its fuzz target, which send them
// through the library's notification sender.
#pragma once

#include "gr1620.h"

namespace grid_tests {

inline constexpr COLORREF kRequestHighlightText = RGB(255, 255, 255);
inline constexpr COLORREF kRequestHighlightBack = RGB(0, 0, 128);

// A table cell's request: the colours preset (the highlight colours for a highlighted cell),
// then the fields the painter clears, the DC and the cell's rectangle.
inline void PresetCellRequest(TBNOTIFY& nb, const TABLEREC& rec, int16_t col, int32_t row,
                              int16_t highlighted, HDC hdc, RECT rc)
{
    nb.wData = highlighted;
    nb.rgbCellText = highlighted ? kRequestHighlightText : rec.rgbText;
    nb.rgbCellBack = highlighted ? kRequestHighlightBack : rec.rgbBack;
    nb.lData = 0;
    nb.wAlign = 0;
    nb.fOwnerDrawn = 0;
    nb.hdcCell = hdc;
    nb.hBitmap = HBITMAP{};
    nb.wCellFlags = 0;
    nb.nCol = col;
    nb.lRow = row;
    nb.wCode = TBN_GETCELL;
    nb.rcCell = rc;
}

// The edit start's request for a cell's text: no DC, wData 1, the colours as the block holds
// them.
inline void PresetEditTextRequest(TBNOTIFY& nb, int16_t col, int32_t row)
{
    nb.wCellFlags = 0;
    nb.wAlign = 0;
    nb.fOwnerDrawn = 0;
    nb.hdcCell = HDC{};
    nb.hBitmap = HBITMAP{};
    nb.wCode = TBN_GETCELL;
    nb.nCol = col;
    nb.lRow = row;
    nb.wData = 1;
    nb.lData = 0;
}

} // namespace grid_tests
