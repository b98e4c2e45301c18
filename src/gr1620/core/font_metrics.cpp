// Measuring the cells' font: see font_metrics.h.
#include "gr1620/core/font_metrics.h"

#include "win16/user.h"

namespace gr1620::core {

TEXTMETRIC MeasureFont(HWND hwnd, HFONT font)
{
    HWND owner = hwnd;
    HDC hdc = GetDC(hwnd);
    if (IsNullHandle(hdc)) {
        // Out of window DCs: a font's metrics are the display's, the same through the screen DC.
        owner = HWND{};
        hdc = GetDC(owner);
    }
    TEXTMETRIC tm{};
    if (IsNullHandle(hdc))
        return tm;
    if (!IsNullHandle(font))
        SelectObject(hdc, font);
    if (!GetTextMetrics(hdc, &tm))
        tm = TEXTMETRIC{};
    // Released with the font still selected; ReleaseDC lets go of it without deleting it.
    ReleaseDC(owner, hdc);
    return tm;
}

int16_t TextHeight(HWND hwnd, HFONT font)
{
    return MeasureFont(hwnd, font).tmHeight;
}

int16_t AveCharWidth(HWND hwnd, HFONT font)
{
    return MeasureFont(hwnd, font).tmAveCharWidth;
}

} // namespace gr1620::core
