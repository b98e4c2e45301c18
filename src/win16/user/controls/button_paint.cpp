// Drawing a push button in the Windows 3.1 manner.
//
// A frame in the window-frame colour (two pixels for the default button) holds the face. At
// rest the face is raised: two lines of the highlight colour at its top and left, two of the
// shadow colour at its bottom and right. Pressed, it is flat with one shadow line at its top
// and left, and the text moves one pixel down and right. The text is centred in the button-text
// colour (grey when disabled); the focus shows as a dotted rectangle around it.
#include "win16/gdi.h"
#include "win16/user/controls/button.h"

#include <algorithm>
#include <string>

namespace win16::user {
namespace {

constexpr int16_t kBevel = 2;

RECT Inset(RECT rc, int16_t dx, int16_t dy)
{
    return {static_cast<int16_t>(rc.left + dx), static_cast<int16_t>(rc.top + dy),
            static_cast<int16_t>(std::max<int>(rc.left + dx, rc.right - dx)),
            static_cast<int16_t>(std::max<int>(rc.top + dy, rc.bottom - dy))};
}

void Fill(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t color)
{
    const RECT rc{left, top, right, bottom};
    FillRect(hdc, &rc, SysColorBrushValue(color));
}

void PaintRaised(HDC hdc, const RECT& face)
{
    Fill(hdc, face.left, face.top, face.right, face.bottom, COLOR_BTNFACE);
    for (int16_t i = 0; i < kBevel; ++i) {
        const RECT r = Inset(face, i, i);
        Fill(hdc, r.left, r.top, r.right, static_cast<int16_t>(r.top + 1), COLOR_BTNHIGHLIGHT);
        Fill(hdc, r.left, r.top, static_cast<int16_t>(r.left + 1), r.bottom, COLOR_BTNHIGHLIGHT);
        Fill(hdc, r.left, static_cast<int16_t>(r.bottom - 1), r.right, r.bottom, COLOR_BTNSHADOW);
        Fill(hdc, static_cast<int16_t>(r.right - 1), r.top, r.right, r.bottom, COLOR_BTNSHADOW);
    }
}

void PaintPressed(HDC hdc, const RECT& face)
{
    Fill(hdc, face.left, face.top, face.right, face.bottom, COLOR_BTNFACE);
    Fill(hdc, face.left, face.top, face.right, static_cast<int16_t>(face.top + 1), COLOR_BTNSHADOW);
    Fill(hdc, face.left, face.top, static_cast<int16_t>(face.left + 1), face.bottom,
         COLOR_BTNSHADOW);
}

// Where the centred text lies, for the focus rectangle around it.
RECT TextBounds(HDC hdc, const std::string& text, const RECT& area)
{
    RECT size = area;
    DrawText(hdc, text.c_str(), -1, &size, DT_SINGLELINE | DT_CALCRECT);
    const int16_t w = static_cast<int16_t>(size.right - size.left);
    const int16_t h = static_cast<int16_t>(size.bottom - size.top);
    const auto left = static_cast<int16_t>(area.left + (area.right - area.left - w) / 2);
    const auto top = static_cast<int16_t>(area.top + (area.bottom - area.top - h) / 2);
    return {left, top, static_cast<int16_t>(left + w), static_cast<int16_t>(top + h)};
}

RECT Intersect(const RECT& a, const RECT& b)
{
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return r.left < r.right && r.top < r.bottom ? r : RECT{};
}

} // namespace

bool IsDefaultButton(HWND hwnd)
{
    return (GetWindowLong(hwnd, GWL_STYLE) & 0x000F) == BS_DEFPUSHBUTTON;
}

void PaintButton(HWND hwnd, HDC hdc)
{
    const std::optional<ButtonRecord> r = LoadRecord<ButtonRecord>(hwnd);
    if (!r)
        return;
    const std::string text = LookupWindow(hwnd)->text_;
    RECT rc{};
    GetClientRect(hwnd, &rc);
    const ControlDC dc(hwnd, hdc, r->font);

    const HBRUSH frame = SysColorBrushValue(COLOR_WINDOWFRAME);
    FrameRect(hdc, &rc, frame);
    RECT face = Inset(rc, 1, 1);
    if (IsDefaultButton(hwnd)) {
        FrameRect(hdc, &face, frame);
        face = Inset(face, 1, 1);
    }
    const bool pushed = (r->state & BST_PUSHED) != 0;
    if (pushed)
        PaintPressed(hdc, face);
    else
        PaintRaised(hdc, face);

    RECT area = Inset(face, kBevel, kBevel);
    if (pushed)
        area = {static_cast<int16_t>(area.left + 1), static_cast<int16_t>(area.top + 1),
                static_cast<int16_t>(area.right + 1), static_cast<int16_t>(area.bottom + 1)};
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(hdc, text.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    if (r->state & BST_FOCUS) {
        const RECT around = text.empty() ? area : Inset(TextBounds(hdc, text, area), -2, -1);
        const RECT focus = Intersect(around, Inset(face, 1, 1));
        DrawFocusRect(hdc, &focus);
    }
}

void RedrawButton(HWND hwnd)
{
    const HDC hdc = GetDC(hwnd);
    PaintButton(hwnd, hdc);
    ReleaseDC(hwnd, hdc);
}

} // namespace win16::user
