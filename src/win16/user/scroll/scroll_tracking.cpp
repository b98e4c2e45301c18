// The tracking loop of a window scroll bar: DefWindowProc(WM_NCLBUTTONDOWN) on HTVSCROLL or
// HTHSCROLL.
//
// The press captures the mouse, and the loop reads the queue itself until the left button comes
// up. Mouse messages (client messages of the captured window now) steer it; the repeat timer, a
// task timer the loop keeps for itself, repeats the line and page codes; every other message is
// dispatched as usual, so windows go on painting and timing while the bar is held. Each code goes
// to the window as WM_VSCROLL or WM_HSCROLL with the code in wParam and, for the two thumb
// codes, the position in lParam's low word (high word 0: the window's own bar). Windows never
// moves the thumb: the window does, with SetScrollPos, when the codes reach it.
//
//   arrow  SB_LINEUP / SB_LINEDOWN at the press, again kFirstRepeat ms later and then every
//          kRepeat ms while the pointer is on the arrow
//   shaft  SB_PAGEUP / SB_PAGEDOWN likewise, while the pointer is on the shaft on that side of
//          the thumb: the repeats stop when the thumb reaches the pointer
//   thumb  SB_THUMBTRACK with the position under the pointer at each move that changes it, and
//          SB_THUMBPOSITION with the last one at the release
//
// Every press ends with SB_ENDSCROLL. The loop also ends when the window goes away, when it loses
// the capture, or at WM_QUIT, which is posted again for the application's own loop; then there
// is no SB_THUMBPOSITION.
#include "win16/user/input/capture_loop.h"
#include "win16/user/scroll/scroll_bar.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

constexpr UINT kFirstRepeat = 400;
constexpr UINT kRepeat = 50;

std::optional<ScrollTrackingView>& View()
{
    static std::optional<ScrollTrackingView> view;
    return view;
}

bool IsArrow(ScrollPart part)
{
    return part == ScrollPart::LineUp || part == ScrollPart::LineDown;
}

WPARAM CodeOf(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    default: return SB_LINEDOWN;
    }
}

class Tracker {
public:
    Tracker(HWND hwnd, int16_t bar, ScrollPart part, POINT press, const ScrollBarLayout& layout,
            int16_t pos)
        : hwnd_(hwnd), bar_(bar), message_(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL), part_(part),
          press_(press), pointer_(press), thumb_from_(layout.thumb_offset.value_or(0)),
          track_pos_(pos)
    {
    }

    void Run()
    {
        SetCapture(hwnd_);
        View() = ScrollTrackingView{hwnd_, bar_};
        if (part_ == ScrollPart::Thumb) {
            View()->thumb_offset = thumb_from_;
        } else {
            Show();
            Send(CodeOf(part_), 0);
            timer_ = SetTimer(HWND{}, 0, kFirstRepeat, nullptr);
        }
        const bool released = Loop();
        if (timer_)
            KillTimer(HWND{}, timer_);
        View().reset();
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        if (released && part_ == ScrollPart::Thumb)
            Send(SB_THUMBPOSITION, track_pos_);
        Send(SB_ENDSCROLL, 0);
        RedrawScrollBar(hwnd_, bar_);
    }

private:
    // Answers whether the loop ended with the button's release.
    bool Loop()
    {
        return RunCaptureLoop(hwnd_, [this](const MSG& msg) {
            if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
                pointer_ = msg.pt;
                if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
                    Moved();
                return msg.message == WM_LBUTTONUP ? LoopStep::Done : LoopStep::Taken;
            }
            if (msg.message == WM_TIMER && IsNullHandle(msg.hwnd) && timer_ &&
                msg.wParam == timer_) {
                Repeat();
                return LoopStep::Taken;
            }
            return LoopStep::Pass;
        });
    }

    std::optional<ScrollBarLayout> Layout() const
    {
        const Window* w = LookupWindow(hwnd_);
        return w ? LayoutScrollBar(*w, bar_) : std::nullopt;
    }

    bool PointerOnPart() const
    {
        const auto layout = Layout();
        return layout && PartAt(*layout, pointer_) == part_;
    }

    void Send(WPARAM code, int16_t pos)
    {
        if (IsWindow(hwnd_))
            SendMessage(hwnd_, message_, code, MAKELPARAM(static_cast<WORD>(pos), 0));
    }

    // Draws the bar again if what the loop shows has changed.
    void Show(std::optional<int32_t> thumb_offset = std::nullopt)
    {
        if (!View())
            return;
        ScrollTrackingView next = *View();
        if (IsArrow(part_))
            next.pressed = PointerOnPart() ? part_ : ScrollPart::None;
        if (thumb_offset)
            next.thumb_offset = thumb_offset;
        if (next == *View())
            return;
        View() = next;
        RedrawScrollBar(hwnd_, bar_);
    }

    void Moved()
    {
        if (part_ != ScrollPart::Thumb) {
            Show();
            return;
        }
        const auto layout = Layout();
        const Window* w = LookupWindow(hwnd_);
        if (!layout || !w || layout->travel < 0)
            return;
        const int32_t offset = std::clamp(
            thumb_from_ + layout->Along(pointer_) - layout->Along(press_), 0, layout->travel);
        Show(offset);
        const int16_t pos = PositionForOffset(w->scroll_[bar_], offset, layout->travel);
        if (pos == track_pos_)
            return;
        track_pos_ = pos;
        Send(SB_THUMBTRACK, pos);
    }

    void Repeat()
    {
        KillTimer(HWND{}, timer_);
        timer_ = SetTimer(HWND{}, 0, kRepeat, nullptr);
        if (PointerOnPart())
            Send(CodeOf(part_), 0);
    }

    HWND hwnd_;
    int16_t bar_;
    UINT message_;
    ScrollPart part_;
    POINT press_;
    POINT pointer_;
    int32_t thumb_from_;
    int16_t track_pos_;
    UINT timer_ = 0;
};

} // namespace

const ScrollTrackingView* ActiveScrollTracking(HWND hwnd, int16_t bar)
{
    const auto& view = View();
    return view && view->hwnd == hwnd && view->bar == bar ? &*view : nullptr;
}

void TrackScrollBar(HWND hwnd, int16_t hit, POINT screen)
{
    if ((hit != HTVSCROLL && hit != HTHSCROLL) || View())
        return;
    const int16_t bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    const Window* w = LookupWindow(hwnd);
    const auto layout = w ? LayoutScrollBar(*w, bar) : std::nullopt;
    const ScrollPart part = layout ? PartAt(*layout, screen) : ScrollPart::None;
    if (part == ScrollPart::None)
        return;
    Tracker(hwnd, bar, part, screen, *layout, w->scroll_[bar].pos).Run();
}

} // namespace win16::user
