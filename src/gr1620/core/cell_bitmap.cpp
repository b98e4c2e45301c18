// DrawCellBitmap: a bitmap at a cell's left edge, scaled down to the cell when it is too tall.
// See drawing.h.
#include "gr1620/core/drawing.h"

#include "win16/gdi.h"

#include <optional>

namespace gr1620::core {
namespace {

struct Placement {
    int16_t x, y, width, height;
    bool scaled;
};

// Where the bitmap goes in a cell h pixels high. A bitmap up to h - 2m + 4 pixels high keeps its
// size, centred; a taller one is shrunk to h - 2m in whole percent, m pixels below the top.
std::optional<Placement> Place(const BITMAP& bm, const RECT& rc, int16_t m)
{
    const int32_t h = int32_t{rc.bottom} - rc.top;
    const int32_t inner = h - 2 * int32_t{m};
    if (inner + 4 >= bm.bmHeight) {
        return Placement{TruncateToInt16(rc.left + m),
                         TruncateToInt16(rc.top + (h - bm.bmHeight) / 2), bm.bmWidth, bm.bmHeight,
                         false};
    }
    // Margins as tall as the cell leave no room: nothing is drawn rather than a bitmap of no
    // or negative height.
    if (inner < 1)
        return std::nullopt;
    const int32_t percent = inner * 100 / bm.bmHeight;
    return Placement{TruncateToInt16(rc.left + m), TruncateToInt16(rc.top + m),
                     TruncateToInt16(bm.bmWidth * percent / 100), TruncateToInt16(inner), true};
}

} // namespace

int16_t DrawCellBitmap(HDC hdc, HBITMAP bitmap, const RECT& rc, int16_t margin, COLORREF back)
{
    BITMAP bm{};
    if (GetObject(bitmap, sizeof bm, &bm) != sizeof bm || bm.bmHeight <= 0)
        return 0;
    const std::optional<Placement> at = Place(bm, rc, margin);
    if (!at)
        return 0;
    const int16_t used = TruncateToInt16(2 * int32_t{margin} + at->width);

    SetBkColor(hdc, back);
    const RECT strip{rc.left, rc.top, TruncateToInt16(rc.left + used), rc.bottom};
    ExtTextOut(hdc, rc.left, rc.top, ETO_OPAQUE, &strip, "", 0, nullptr);

    const HDC memory = CreateCompatibleDC(hdc);
    const HBITMAP previous = SelectObject(memory, bitmap);
    // A bitmap the application still has selected into a DC of its own cannot be selected here;
    // the cell then shows the strip without it.
    if (!IsNullHandle(previous)) {
        if (at->scaled)
            StretchBlt(hdc, at->x, at->y, at->width, at->height, memory, 0, 0, bm.bmWidth,
                       bm.bmHeight, SRCCOPY);
        else
            BitBlt(hdc, at->x, at->y, at->width, at->height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
    }
    DeleteDC(memory);
    return used;
}

} // namespace gr1620::core
