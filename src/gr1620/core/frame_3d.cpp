// Draw3DFrame: nested outlines that make a cell look raised or pressed. See drawing.h.
#include "gr1620/core/drawing.h"

#include "win16/gdi.h"

namespace gr1620::core {
namespace {

void Line(HDC hdc, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    MoveToEx(hdc, TruncateToInt16(x0), TruncateToInt16(y0), nullptr);
    LineTo(hdc, TruncateToInt16(x1), TruncateToInt16(y1));
}

} // namespace

void Draw3DFrame(HDC hdc, const RECT& rc, int16_t depth, Relief relief, HPEN shadow, HPEN light)
{
    const bool raised = relief == Relief::Raised;
    // Light falls from the top left: a raised cell is lit there, a pressed one shaded.
    HPEN previous = SelectObject(hdc, raised ? light : shadow);
    for (int32_t i = 0; i < depth; ++i) {
        Line(hdc, rc.left, rc.top + i, rc.right - i + 1, rc.top + i);
        Line(hdc, rc.left + i, rc.top, rc.left + i, rc.bottom - i - 1);
    }
    const HPEN first = SelectObject(hdc, raised ? shadow : light);
    // When the first pen was no pen, the DC's own pen is the one the second replaced.
    if (IsNullHandle(previous))
        previous = first;
    for (int32_t i = 0; i < depth; ++i) {
        Line(hdc, rc.left + i, rc.bottom - i - 1, rc.right - i, rc.bottom - i - 1);
        LineTo(hdc, TruncateToInt16(rc.right - i), TruncateToInt16(rc.top + i));
    }
    if (!IsNullHandle(previous))
        SelectObject(hdc, previous);
}

} // namespace gr1620::core
