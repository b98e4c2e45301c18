// DrawCheckBox: a square box at a cell's left edge, empty or crossed. See drawing.h.
#include "gr1620/core/drawing.h"

#include "win16/gdi.h"

namespace gr1620::core {
namespace {

struct Point {
    int16_t x, y;
};

// The cross: three lines along each diagonal of the box's inside (l, t) to (r, u), drawn from
// the first point to the second with the end point left out, as LineTo does.
void DrawCross(HDC hdc, int16_t l, int16_t t, int16_t r, int16_t u)
{
    const Point lines[6][2] = {
        {{TruncateToInt16(l + 1), TruncateToInt16(t + 1)}, {r, u}},
        {{TruncateToInt16(l + 1), TruncateToInt16(t + 2)}, {TruncateToInt16(r - 1), u}},
        {{TruncateToInt16(l + 2), TruncateToInt16(t + 1)}, {r, TruncateToInt16(u - 1)}},
        {{TruncateToInt16(r - 1), TruncateToInt16(t + 1)}, {l, u}},
        {{TruncateToInt16(r - 2), TruncateToInt16(t + 1)}, {l, TruncateToInt16(u - 1)}},
        {{TruncateToInt16(r - 1), TruncateToInt16(t + 2)}, {TruncateToInt16(l + 1), u}},
    };
    for (const auto& line : lines) {
        MoveToEx(hdc, line[0].x, line[0].y, nullptr);
        LineTo(hdc, line[1].x, line[1].y);
    }
}

} // namespace

int16_t DrawCheckBox(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, const RECT& rc,
                     CheckMark mark)
{
    const int32_t side = int32_t{rec.nTextHeight} * 2 / 3;
    const int32_t inset = (rec.nRowHeight - side) / 2;
    ExtTextOut(hdc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rc, "", 0, nullptr);

    // A box that is the whole of its cell (no text, centred) sits in the middle of the cell.
    int32_t centring = 0;
    if (AnswerText(nb).empty() && nb.wAlign == TA_CENTER)
        centring = (int32_t{rc.right} - rc.left - side) / 2 - inset;

    const int16_t left = TruncateToInt16(rc.left + inset + centring);
    const int16_t top = TruncateToInt16(rc.top + inset);
    const int16_t right = TruncateToInt16(left + side);
    const int16_t bottom = TruncateToInt16(top + side);
    MoveToEx(hdc, left, top, nullptr);
    LineTo(hdc, right, top);
    LineTo(hdc, right, bottom);
    LineTo(hdc, left, bottom);
    LineTo(hdc, left, top);

    // The inside always takes the table's background, whatever colour the cell has.
    const RECT inside{TruncateToInt16(left + 1), TruncateToInt16(top + 1), right, bottom};
    FillWithColour(hdc, inside, rec.rgbBack);

    if (mark == CheckMark::Crossed)
        DrawCross(hdc, TruncateToInt16(left + 1), TruncateToInt16(top + 1),
                  TruncateToInt16(right - 1), TruncateToInt16(bottom - 1));
    return TruncateToInt16(side + 2 * inset + centring);
}

} // namespace gr1620::core
