// Drawing the window scroll bars: the outline in the frame colour, two raised arrow buttons with
// a triangle, the shaft in COLOR_SCROLLBAR, the thumb as a raised square at the position, and
// the size box where a vertical and a horizontal bar meet. An arrow held down under the pointer
// is drawn pressed, and a thumb being dragged is drawn where the pointer has taken it.
#include "win16/gdi.h"
#include "win16/user/position/nonclient_area.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

enum class Direction { Up, Down, Left, Right };

void FillWith(HDC hdc, const RECT& rc, int16_t color)
{
    FillRect(hdc, &rc, SysColorBrushValue(color));
}

RECT Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return gdi::RectFromBox({left, top, right, bottom});
}

// The stretch of the bar from `from` to `to` pixels along it.
RECT Segment(const gdi::Box& bar, bool vertical, int32_t from, int32_t to)
{
    if (vertical)
        return Rect(bar.left, bar.top + from, bar.right, bar.top + to);
    return Rect(bar.left + from, bar.top, bar.left + to, bar.bottom);
}

// A button face: highlight above and left, a two-pixel shadow below and right; pressed, a
// shadow line above and left only.
void PaintFace(HDC hdc, const RECT& face, bool pressed)
{
    FillWith(hdc, face, COLOR_BTNFACE);
    const int32_t l = face.left, t = face.top, r = face.right, b = face.bottom;
    if (pressed) {
        FillWith(hdc, Rect(l, t, r, t + 1), COLOR_BTNSHADOW);
        FillWith(hdc, Rect(l, t, l + 1, b), COLOR_BTNSHADOW);
        return;
    }
    FillWith(hdc, Rect(l, t, r - 1, t + 1), COLOR_BTNHIGHLIGHT);
    FillWith(hdc, Rect(l, t, l + 1, b - 1), COLOR_BTNHIGHLIGHT);
    const int32_t shadow = (r - l >= 6 && b - t >= 6) ? 2 : 1;
    for (int32_t i = 0; i < shadow; ++i) {
        FillWith(hdc, Rect(l + i, b - 1 - i, r - i, b - i), COLOR_BTNSHADOW);
        FillWith(hdc, Rect(r - 1 - i, t + i, r - i, b - i), COLOR_BTNSHADOW);
    }
}

// A button with its outline; answers the face inside it.
RECT PaintButton(HDC hdc, const RECT& box, bool pressed)
{
    FrameRect(hdc, &box, SysColorBrushValue(COLOR_WINDOWFRAME));
    const RECT face{static_cast<int16_t>(box.left + 1), static_cast<int16_t>(box.top + 1),
                    static_cast<int16_t>(box.right - 1), static_cast<int16_t>(box.bottom - 1)};
    if (face.right > face.left && face.bottom > face.top)
        PaintFace(hdc, face, pressed);
    return face;
}

// A solid triangle centred on the face, pointing the arrow's way; one pixel down and right on
// a pressed button.
void PaintTriangle(HDC hdc, const RECT& face, Direction d, int32_t shift)
{
    const int32_t w = face.right - face.left;
    const int32_t h = face.bottom - face.top;
    const int32_t rows = std::max<int32_t>(1, (std::min(w, h) + 1) / 4);
    const bool vertical = d == Direction::Up || d == Direction::Down;
    const bool tip_first = d == Direction::Up || d == Direction::Left;
    const int32_t centre = (vertical ? face.left + w / 2 : face.top + h / 2) + shift;
    const int32_t first =
        (vertical ? face.top + (h - rows) / 2 : face.left + (w - rows) / 2) + shift;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t half = tip_first ? i : rows - 1 - i;
        const int32_t along = first + i;
        const RECT row = vertical ? Rect(centre - half, along, centre + half + 1, along + 1)
                                  : Rect(along, centre - half, along + 1, centre + half + 1);
        FillWith(hdc, row, COLOR_BTNTEXT);
    }
}

void PaintArrow(HDC hdc, const RECT& box, Direction d, bool pressed)
{
    const RECT face = PaintButton(hdc, box, pressed);
    if (face.right > face.left && face.bottom > face.top)
        PaintTriangle(hdc, face, d, pressed ? 1 : 0);
}

void PaintBar(HDC hdc, const Window& w, int16_t bar)
{
    const auto layout = LayoutScrollBar(w, bar);
    if (!layout || layout->box.IsEmpty())
        return;
    const bool vertical = layout->vertical;
    const gdi::Box box = OffsetBox(layout->box, -w.window_box_.left, -w.window_box_.top);
    const ScrollTrackingView* view = ActiveScrollTracking(w.hwnd_, bar);
    const ScrollPart pressed = view ? view->pressed : ScrollPart::None;
    const int32_t length = layout->End() - layout->Begin();
    const int32_t arrow = layout->arrow;

    const RECT whole = gdi::RectFromBox(box);
    FrameRect(hdc, &whole, SysColorBrushValue(COLOR_WINDOWFRAME));
    RECT shaft = Segment(box, vertical, arrow, length - arrow);
    if (vertical) {
        ++shaft.left;
        --shaft.right;
    } else {
        ++shaft.top;
        --shaft.bottom;
    }
    FillWith(hdc, shaft, COLOR_SCROLLBAR);
    if (arrow > 0) {
        PaintArrow(hdc, Segment(box, vertical, 0, arrow),
                   vertical ? Direction::Up : Direction::Left, pressed == ScrollPart::LineUp);
        PaintArrow(hdc, Segment(box, vertical, length - arrow, length),
                   vertical ? Direction::Down : Direction::Right, pressed == ScrollPart::LineDown);
    }
    const std::optional<int32_t> offset =
        view && view->thumb_offset ? view->thumb_offset : layout->thumb_offset;
    if (offset) {
        const int32_t start = arrow - 1 + *offset;
        PaintButton(hdc, Segment(box, vertical, start, start + ThumbLength()), false);
    }
}

// The square where both bars meet, inside their outlines and the frame.
void PaintSizeBox(HDC hdc, const Window& w)
{
    if ((w.style_ & (WS_VSCROLL | WS_HSCROLL)) != (WS_VSCROLL | WS_HSCROLL))
        return;
    const gdi::Box& c = w.client_box_;
    const gdi::Box& wb = w.window_box_;
    const int16_t frame = FrameWidth(w.style_);
    const int32_t size = GetSystemMetrics(SM_CXVSCROLL);
    const gdi::Box inner{wb.left + frame, wb.top + frame, wb.right - frame, wb.bottom - frame};
    const gdi::Box corner =
        Intersection({c.right + 1, c.bottom + 1, c.right + size, c.bottom + size}, inner);
    if (!corner.IsEmpty())
        FillWith(hdc, gdi::RectFromBox(OffsetBox(corner, -wb.left, -wb.top)), COLOR_BTNFACE);
}

} // namespace

void PaintScrollBars(HWND hwnd, HDC window_dc)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    PaintBar(window_dc, *w, SB_VERT);
    PaintBar(window_dc, *w, SB_HORZ);
    PaintSizeBox(window_dc, *w);
}

void RedrawScrollBar(HWND hwnd, int16_t bar)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !IsShown(*w) || !LayoutScrollBar(*w, bar))
        return;
    const HDC hdc = GetWindowDC(hwnd);
    if (IsNullHandle(hdc))
        return;
    PaintBar(hdc, *w, bar);
    ReleaseDC(hwnd, hdc);
}

} // namespace win16::user
