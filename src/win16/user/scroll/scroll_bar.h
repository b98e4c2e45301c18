// Window scroll bars inside USER: where a bar and its parts lie, how it is drawn, and the
// tracking loop that turns presses on it into WM_VSCROLL and WM_HSCROLL.
//
// Geometry (the Windows 3.1 look, VGA metrics). A bar is SM_CXVSCROLL wide beside (or below) the
// client area and overlaps a frame by one pixel at both ends, so its outline lines are the
// window's border lines. Along the bar: an arrow button of SM_CYVSCROLL at each end, the shaft
// between them, and the thumb, a square of SM_CYVTHUMB, whose outline lines fall on the arrows'
// last lines at the two ends of its travel. Neighbouring parts share their one-pixel outline.
//
//     begin        shaft_start                                         end
//     |  up arrow  |thumb|.............. shaft ..............|  down arrow  |
//                  |<-- travel: where the thumb may start -->|
//
// The thumb of position pos in [min, max] starts round((pos - min) * travel / (max - min))
// pixels into its travel, and a dragged thumb that starts `offset` pixels in stands for
// min + round(offset * (max - min) / travel). A bar too short for its two arrows and the thumb
// shows no thumb (its arrows share what length there is).
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

#include <optional>

namespace win16::user {

struct Window;
struct ScrollBarState;

enum class ScrollPart : uint8_t { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A bar laid out in screen coordinates; positions "along" are y for the vertical bar and x for
// the horizontal one.
struct ScrollBarLayout {
    gdi::Box box;
    bool vertical = true;
    int32_t arrow = 0;   // the length of each arrow button, outline included
    int32_t travel = -1; // how far the thumb's start may move; below 0, no thumb fits
    std::optional<int32_t> thumb_offset; // where the thumb starts within its travel

    int32_t Begin() const { return vertical ? box.top : box.left; }
    int32_t End() const { return vertical ? box.bottom : box.right; }
    int32_t ShaftStart() const { return Begin() + arrow - 1; }
    int32_t Along(POINT pt) const { return vertical ? pt.y : pt.x; }
};

// The bar as the window shows it now (nothing when the style has no such bar).
std::optional<ScrollBarLayout> LayoutScrollBar(const Window& w, int16_t bar);
// The part of the bar under a screen point (None off the bar).
ScrollPart PartAt(const ScrollBarLayout& layout, POINT screen);
int32_t ThumbOffsetFor(const ScrollBarState& state, int32_t travel);
int16_t PositionForOffset(const ScrollBarState& state, int32_t offset, int32_t travel);
int16_t ThumbLength();

// DefWindowProc(WM_NCCREATE): both bars 0 to 100, at 0.
void InitScrollBars(Window& w);

// Draws the window's bars and the size box where they meet, through a DC on the whole window.
void PaintScrollBars(HWND hwnd, HDC window_dc);
// Draws one bar now, through its own window DC (SetScrollPos and SetScrollRange asking for it,
// the tracking loop showing what it does).
void RedrawScrollBar(HWND hwnd, int16_t bar);

// DefWindowProc(WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK): on HTVSCROLL or HTHSCROLL, tracks the
// press until the button comes up; other hit codes are left alone.
void TrackScrollBar(HWND hwnd, int16_t hit, POINT screen);

// What the tracking loop shows while it runs: the arrow held down under the pointer, and the
// thumb where it is being dragged.
struct ScrollTrackingView {
    HWND hwnd{};
    int16_t bar = SB_VERT;
    ScrollPart pressed = ScrollPart::None;
    std::optional<int32_t> thumb_offset;
    friend bool operator==(const ScrollTrackingView&, const ScrollTrackingView&) = default;
};
// The view of the bar being tracked, if it is this one.
const ScrollTrackingView* ActiveScrollTracking(HWND hwnd, int16_t bar);

} // namespace win16::user
