// SetScrollRange, SetScrollPos, GetScrollPos, GetScrollRange for a window's standard bars.
//
// A window's style says which bars it shows, and the range decides it: an empty range hides a
// bar, a non-empty one shows it, by changing the style bit and recalculating the frame
// (SetWindowPos with SWP_FRAMECHANGED, so the window gets WM_NCCALCSIZE and, its client area
// having changed, WM_SIZE). The position always lies within the range. A hidden bar keeps its
// range and position and draws nothing. Scroll-bar controls (SB_CTL) do not exist here: calls
// for them do nothing and answer 0.
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

constexpr int16_t kDefaultMax = 100;
constexpr int32_t kLargestRange = 32767;

ScrollBarState* StateOf(HWND hwnd, int16_t bar)
{
    Window* w = LookupWindow(hwnd);
    if (!w || IsDesktop(hwnd) || (bar != SB_HORZ && bar != SB_VERT))
        return nullptr;
    return &w->scroll_[bar];
}

void ShowBar(HWND hwnd, int16_t bar, bool show)
{
    Window* w = LookupWindow(hwnd);
    const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (((w->style_ & bit) != 0) == show)
        return;
    w->style_ = show ? (w->style_ | bit) : (w->style_ & ~bit);
    SetWindowPos(hwnd, HWND{}, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void InitScrollBars(Window& w)
{
    w.scroll_[SB_HORZ] = {0, kDefaultMax, 0};
    w.scroll_[SB_VERT] = {0, kDefaultMax, 0};
}

} // namespace win16::user

using namespace win16::user;

// A maximum below the minimum is taken as an empty range (the count-minus-one of nothing to
// scroll), and a range wider than 32,767 is cut at its minimum + 32,767.
void SetScrollRange(HWND hwnd, int16_t bar, int16_t min, int16_t max, BOOL redraw)
{
    ScrollBarState* state = StateOf(hwnd, bar);
    if (!state)
        return;
    const int32_t top = std::clamp<int32_t>(max, min, min + kLargestRange);
    state->min = min;
    state->max = static_cast<int16_t>(top);
    state->pos = std::clamp(state->pos, state->min, state->max);
    const bool show = state->max != state->min;
    ShowBar(hwnd, bar, show);
    if (show && redraw)
        RedrawScrollBar(hwnd, bar);
}

int16_t SetScrollPos(HWND hwnd, int16_t bar, int16_t pos, BOOL redraw)
{
    ScrollBarState* state = StateOf(hwnd, bar);
    if (!state)
        return 0;
    const int16_t old = state->pos;
    state->pos = std::clamp(pos, state->min, state->max);
    if (redraw)
        RedrawScrollBar(hwnd, bar);
    return old;
}

int16_t GetScrollPos(HWND hwnd, int16_t bar)
{
    const ScrollBarState* state = StateOf(hwnd, bar);
    return state ? state->pos : int16_t{0};
}

void GetScrollRange(HWND hwnd, int16_t bar, int16_t* min, int16_t* max)
{
    const ScrollBarState* state = StateOf(hwnd, bar);
    if (min)
        *min = state ? state->min : int16_t{0};
    if (max)
        *max = state ? state->max : int16_t{0};
}
