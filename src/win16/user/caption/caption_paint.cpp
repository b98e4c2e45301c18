// The caption bar in the Windows 3.1 look: the bar in the active or inactive caption colour,
// the frame-coloured line below it, the title centred, and the boxes at its ends (caption.h).
#include "win16/user/caption/caption.h"

#include "win16/gdi.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

// A box of the caption in the window DC's coordinates.
struct Cell {
    int16_t x, y, w, h;
};

void Fill(HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom, int16_t color)
{
    const RECT rc{TruncateToInt16(left), TruncateToInt16(top), TruncateToInt16(right),
                  TruncateToInt16(bottom)};
    FillRect(hdc, &rc, SysColorBrushValue(color));
}

Cell ToWindow(const gdi::Box& box, const Window& w)
{
    return {TruncateToInt16(box.left - w.window_box_.left),
            TruncateToInt16(box.top - w.window_box_.top), TruncateToInt16(box.right - box.left),
            TruncateToInt16(box.bottom - box.top)};
}

// The system-menu box: a grey face and, across its middle, a white bar in a black outline with
// a dark shadow, the look of a space bar; a frame-coloured line at its right.
void PaintSystemMenuBox(HDC hdc, Cell c)
{
    const int32_t face_right = c.x + c.w - 1;
    Fill(hdc, c.x, c.y, face_right, c.y + c.h, COLOR_BTNFACE);
    Fill(hdc, face_right, c.y, c.x + c.w, c.y + c.h, COLOR_WINDOWFRAME);
    const int32_t left = c.x + 3, right = face_right - 3;
    const int32_t top = c.y + c.h / 2 - 2, bottom = top + 4;
    Fill(hdc, left + 1, bottom, right + 1, bottom + 1, COLOR_BTNSHADOW);
    Fill(hdc, right, top + 1, right + 1, bottom + 1, COLOR_BTNSHADOW);
    Fill(hdc, left, top, right, bottom, COLOR_WINDOWFRAME);
    Fill(hdc, left + 1, top + 1, right - 1, bottom - 1, COLOR_BTNHIGHLIGHT);
}

enum class Glyph { Down, Up, UpAndDown };

// A triangle of rows 7, 5, 3 and 1 pixels wide (pointing down) or 1, 3, 5, 7 (pointing up),
// centred on `cx`, its first row at `top`.
void PaintTriangle(HDC hdc, int32_t cx, int32_t top, bool down)
{
    for (int32_t row = 0; row < 4; ++row) {
        const int32_t half = down ? 3 - row : row;
        Fill(hdc, cx - half, top + row, cx + half + 1, top + row + 1, COLOR_BTNTEXT);
    }
}

// A size box: a frame-coloured line at its left, then a raised grey button (white top and left
// edge, two pixels of shadow at the bottom and right) or, pressed, a sunken one (a line of
// shadow at the top and left, the glyph one pixel down and right).
void PaintSizeBox(HDC hdc, Cell c, Glyph glyph, bool pressed)
{
    Fill(hdc, c.x, c.y, c.x + 1, c.y + c.h, COLOR_WINDOWFRAME);
    const int32_t left = c.x + 1, top = c.y, right = c.x + c.w, bottom = c.y + c.h;
    Fill(hdc, left, top, right, bottom, COLOR_BTNFACE);
    if (pressed) {
        Fill(hdc, left, top, right, top + 1, COLOR_BTNSHADOW);
        Fill(hdc, left, top, left + 1, bottom, COLOR_BTNSHADOW);
    } else {
        Fill(hdc, left, top, right - 1, top + 1, COLOR_BTNHIGHLIGHT);
        Fill(hdc, left, top, left + 1, bottom - 1, COLOR_BTNHIGHLIGHT);
        Fill(hdc, left + 1, bottom - 2, right, bottom, COLOR_BTNSHADOW);
        Fill(hdc, right - 2, top + 1, right, bottom, COLOR_BTNSHADOW);
    }
    const int32_t shift = pressed ? 1 : 0;
    const int32_t cx = left + (right - left - 1) / 2 + shift;
    const int32_t cy = top + (bottom - top) / 2 + shift;
    switch (glyph) {
    case Glyph::Down: PaintTriangle(hdc, cx, cy - 2, true); break;
    case Glyph::Up: PaintTriangle(hdc, cx, cy - 2, false); break;
    case Glyph::UpAndDown:
        PaintTriangle(hdc, cx, cy - 6, false);
        PaintTriangle(hdc, cx, cy + 1, true);
        break;
    }
}

} // namespace

void PaintCaption(HDC hdc, const Window& w, bool active)
{
    const std::optional<CaptionLayout> layout = LayoutCaption(w);
    if (!layout)
        return;
    const Cell bar = ToWindow(layout->bar, w);
    Fill(hdc, bar.x, bar.y, bar.x + bar.w, bar.y + bar.h,
         active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(hdc, bar.x, bar.y + bar.h, bar.x + bar.w, bar.y + bar.h + 1, COLOR_WINDOWFRAME);
    const int16_t pressed = PressedCaptionBox(w.hwnd_);
    if (layout->system_menu)
        PaintSystemMenuBox(hdc, ToWindow(*layout->system_menu, w));
    if (layout->minimize)
        PaintSizeBox(hdc, ToWindow(*layout->minimize, w), Glyph::Down, pressed == HTREDUCE);
    if (layout->maximize)
        PaintSizeBox(hdc, ToWindow(*layout->maximize, w),
                     (w.style_ & WS_MAXIMIZE) ? Glyph::UpAndDown : Glyph::Up, pressed == HTZOOM);
    if (w.text_.empty())
        return;
    const Cell t = ToWindow(layout->title, w);
    RECT title{t.x, t.y, static_cast<int16_t>(t.x + t.w), static_cast<int16_t>(t.y + t.h)};
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(hdc, w.text_.c_str(), static_cast<int16_t>(w.text_.size()), &title,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace win16::user
