// The focus frame on the screen: see focus_frame.h.
#include "gr1620/core/focus_frame.h"

#include "gr1620/core/library_data.h"

#include "win16/gdi.h"

#include <algorithm>

namespace gr1620::core {
namespace {

core::FocusFrame& Frame()
{
    return core::Library().focus;
}

bool IsEmpty(const RECT& r)
{
    // Right and bottom are exclusive, so equal edges already enclose no pixel.
    return r.left >= r.right || r.top >= r.bottom;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool Intersects(const RECT& a, const RECT& b)
{
    // Rectangles that only touch share no pixel: with a.right and b.left both 10, 10 < 10 fails.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

RECT Offset(const RECT& r, int16_t dy)
{
    return {r.left, TruncateToInt16(r.top + dy), r.right, TruncateToInt16(r.bottom + dy)};
}

// Inverts the remembered frame inside `clip` only, in the colours it was drawn in.
void InvertFrameIn(HDC hdc, const core::FocusFrame& f, const RECT& clip)
{
    const int16_t saved = SaveDC(hdc);
    SetTextColor(hdc, f.rgbText);
    SetBkColor(hdc, f.rgbBack);
    // The clip keeps the inversion off the parts of the frame still on the screen, which a second
    // drawing would erase. RestoreDC undoes it together with the colours.
    IntersectClipRect(hdc, clip.left, clip.top, clip.right, clip.bottom);
    DrawFocusRect(hdc, &f.rcLastFocus);
    RestoreDC(hdc, saved);
}

} // namespace

void DrawFocus(HDC hdc, HWND owner, const RECT& rc)
{
    // A grid shows one frame: one of its own still on the screen goes first, or it would stay
    // there with nothing remembering it.
    EraseFocus(hdc, owner);
    DrawFocusRect(hdc, &rc);
    core::FocusFrame& f = Frame();
    f.hwndOwner = owner;
    f.rcLastFocus = rc;
    // EraseFocus has put the DC's colours back by now, so these are the ones the frame was just
    // drawn in.
    f.rgbText = GetTextColor(hdc);
    f.rgbBack = GetBkColor(hdc);
}

void EraseFocus(HDC hdc, HWND owner)
{
    core::FocusFrame& f = Frame();
    // A null hwndOwner means that no frame is remembered, so a null owner must not match it.
    if (IsNullHandle(owner) || f.hwndOwner != owner)
        return;
    const COLORREF text = SetTextColor(hdc, f.rgbText);
    const COLORREF back = SetBkColor(hdc, f.rgbBack);
    DrawFocusRect(hdc, &f.rcLastFocus);
    SetTextColor(hdc, text);
    SetBkColor(hdc, back);
    // Clearing the owner is enough: the rectangle and colours left behind are not used until
    // DrawFocus sets them anew.
    f.hwndOwner = HWND{};
}

std::optional<RECT> FocusOf(HWND owner)
{
    const core::FocusFrame& f = Frame();
    if (IsNullHandle(owner) || f.hwndOwner != owner)
        return std::nullopt;
    return f.rcLastFocus;
}

void ForgetFocus(HWND owner)
{
    // Asked first, so that one grid cannot make the library forget another grid's frame.
    if (FocusOf(owner))
        Frame().hwndOwner = HWND{};
}

void FocusPaintedOver(HDC hdc, HWND owner, std::span<const RECT> painted)
{
    const std::optional<RECT> shown = FocusOf(owner);
    if (!shown)
        return;
    const bool covered =
        IsEmpty(*shown) || std::any_of(painted.begin(), painted.end(),
                                       [&](const RECT& p) { return Contains(p, *shown); });
    if (covered) {
        ForgetFocus(owner);
        return;
    }
    // Each rectangle gets back its own part of the frame. They must not overlap on it, as a pixel
    // inverted twice shows no frame.
    for (const RECT& p : painted) {
        if (Intersects(p, *shown))
            InvertFrameIn(hdc, Frame(), p);
    }
}

void FocusScrolled(HWND owner, const RECT& scrolled, int16_t dy)
{
    const std::optional<RECT> shown = FocusOf(owner);
    if (!shown || !Intersects(*shown, scrolled))
        return;
    const RECT moved = Offset(*shown, dy);
    // Both places must lie inside: with scrolled from 20 to 100, a frame from 30 to 50 moved by
    // -20 would begin at 10, so it is forgotten.
    if (Contains(scrolled, *shown) && Contains(scrolled, moved))
        Frame().rcLastFocus = moved;
    else
        ForgetFocus(owner);
}

} // namespace gr1620::core
