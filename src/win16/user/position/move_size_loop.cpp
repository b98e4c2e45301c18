/*
 * Runs a mouse or keyboard move or size as a modal loop and moves the window only at the end.
 * TrackMoveSize decides from the command whether the mouse or the keyboard started it, then hands
 * a MoveSizeTracker the starting point. Run captures the mouse and feeds each message to Step,
 * which passes pointer positions to Follow; that recomputes the candidate box and redraws the
 * inverted outline. Once a release, press or Return accepts the box, Apply hands it to
 * SetWindowPos. Showing and hiding must strictly alternate, because the same inversion both draws
 * and erases.
 */
#include "win16/user/position/move_size.h"

#include "win16/gdi.h"
#include "win16/user/caption/caption.h"
#include "win16/user/input/capture_loop.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/position/nonclient_area.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// SC_SIZE's edges, the low four bits of the command.
constexpr int kLeft = 1, kRight = 2, kTop = 3, kTopLeft = 4, kTopRight = 5, kBottom = 6,
              kBottomLeft = 7, kBottomRight = 8;
constexpr int16_t kThinnestOutline = 3;

// A corner answers true to one horizontal and one vertical test: edge 4 moves both left and top.
bool MovesLeft(int edge)
{
    return edge == kLeft || edge == kTopLeft || edge == kBottomLeft;
}
bool MovesRight(int edge)
{
    return edge == kRight || edge == kTopRight || edge == kBottomRight;
}
bool MovesTop(int edge)
{
    return edge == kTop || edge == kTopLeft || edge == kTopRight;
}
bool MovesBottom(int edge)
{
    return edge == kBottom || edge == kBottomLeft || edge == kBottomRight;
}

class MoveSizeTracker {
public:
    // Copies the box and frame width out of `w` and keeps no reference, since messages sent later
    // may destroy the window.
    MoveSizeTracker(HWND hwnd, const Window& w, bool sizing, int edge, POINT start)
        : hwnd_(hwnd), sizing_(sizing), edge_(edge), start_(start), from_(w.window_box_),
          box_(w.window_box_), thickness_(std::max<int16_t>(FrameWidth(w.style_), kThinnestOutline))
    {
    }

    void Run(bool from_keyboard)
    {
        // Asked only when sizing; a move leaves info_ zeroed and never calls Track. The question
        // is a message to the window, hence the IsWindow check after it.
        if (sizing_)
            info_ = AskMinMaxInfo(hwnd_);
        if (!IsWindow(hwnd_))
            return;
        SetCapture(hwnd_);
        if (sizing_)
            SetCursor(
                LoadCursor(HINSTANCE{}, CursorForHit(static_cast<int16_t>(HTLEFT + edge_ - 1))));
        // A mouse drag gets its outline from the first Follow instead.
        if (from_keyboard)
            ShowOutline();
        bool accepted = false;
        RunCaptureLoop(hwnd_, [&](const MSG& msg) { return Step(msg, from_keyboard, &accepted); });
        HideOutline();
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        // `accepted` stays false unless Step sets it, so a loop that ends any other way changes
        // nothing.
        if (accepted && box_ != from_)
            Apply();
        else if (accepted && !from_keyboard && IsIconic(hwnd_))
            TrackSystemMenu(hwnd_, MenuOpening::ByClick); // a click on an icon
    }

private:
    LoopStep Step(const MSG& msg, bool from_keyboard, bool* accepted)
    {
        switch (msg.message) {
        case WM_MOUSEMOVE: Follow(msg.pt); return LoopStep::Taken;
        case WM_LBUTTONUP:
            // A keyboard command ends on the press, so a release is swallowed; a drag is the
            // reverse, its button being down already.
            if (from_keyboard)
                return LoopStep::Taken;
            Follow(msg.pt);
            *accepted = true;
            return LoopStep::Done;
        case WM_LBUTTONDOWN:
            if (!from_keyboard)
                return LoopStep::Taken;
            *accepted = true;
            return LoopStep::Done;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN) {
                *accepted = msg.wParam == VK_RETURN;
                return LoopStep::Done;
            }
            return LoopStep::Taken;
        default:
            // Remaining key and mouse messages are swallowed, so the window sees none of them
            // during the loop.
            if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
                (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST))
                return LoopStep::Taken;
            // The rectangle is inverted screen: whatever paints meanwhile paints without it.
            const bool shown = shown_;
            HideOutline();
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            if (shown)
                ShowOutline();
            return LoopStep::Taken;
        }
    }

    void Follow(POINT pt)
    {
        // Measured from the starting point, not the last one, so clamping leaves no error behind:
        // when the pointer comes back within the limits, the edge meets it again.
        const int32_t dx = pt.x - start_.x, dy = pt.y - start_.y;
        gdi::Box next = from_;
        if (!sizing_) {
            next = {from_.left + dx, from_.top + dy, from_.right + dx, from_.bottom + dy};
        } else {
            // The opposite edge is the anchor. With a box from 100 to 300 and dx 30, the width
            // becomes 170 and left 130; a minimum of 180 would stop left at 120, with right still
            // 300.
            if (MovesLeft(edge_))
                next.left = from_.right - Track(from_.right - from_.left - dx, true);
            if (MovesRight(edge_))
                next.right = from_.left + Track(from_.right - from_.left + dx, true);
            if (MovesTop(edge_))
                next.top = from_.bottom - Track(from_.bottom - from_.top - dy, false);
            if (MovesBottom(edge_))
                next.bottom = from_.top + Track(from_.bottom - from_.top + dy, false);
        }
        // An unchanged box still goes on when nothing is shown yet, so the first call draws the
        // outline.
        if (next == box_ && shown_)
            return;
        // Must come before box_ changes: erasing inverts the strips of the old box.
        HideOutline();
        box_ = next;
        ShowOutline();
    }

    int32_t Track(int32_t size, bool across) const
    {
        return across ? ClampTrack(size, info_.ptMinTrackSize.x, info_.ptMaxTrackSize.x)
                      : ClampTrack(size, info_.ptMinTrackSize.y, info_.ptMaxTrackSize.y);
    }

    void Invert()
    {
        const HDC hdc = GetDC(HWND{});
        const int32_t t = std::min<int32_t>(
            {thickness_, (box_.right - box_.left + 1) / 2, (box_.bottom - box_.top + 1) / 2});
        const auto strip = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
            PatBlt(hdc, TruncateToInt16(left), TruncateToInt16(top), TruncateToInt16(right - left),
                   TruncateToInt16(bottom - top), DSTINVERT);
        };
        strip(box_.left, box_.top, box_.right, box_.top + t);
        strip(box_.left, box_.bottom - t, box_.right, box_.bottom);
        // The sides start below the top strip and stop above the bottom one, as inverting a corner
        // twice would turn it back. With height 100 and t 5 they run from 5 to 95.
        strip(box_.left, box_.top + t, box_.left + t, box_.bottom - t);
        strip(box_.right - t, box_.top + t, box_.right, box_.bottom - t);
        ReleaseDC(HWND{}, hdc);
    }

    void ShowOutline()
    {
        if (shown_)
            return;
        shown_ = true;
        Invert();
    }

    void HideOutline()
    {
        if (!shown_)
            return;
        shown_ = false;
        Invert();
    }

    void Apply()
    {
        // Looked up again because messages dispatched in the loop may have destroyed the window.
        const Window* w = LookupWindow(hwnd_);
        if (!w)
            return;
        const Window& parent = ParentRecord(*w);
        // SetWindowPos takes parent client coordinates: a screen left of 150 in a parent whose
        // client area starts at 40 gives 110.
        const int32_t x = box_.left - parent.client_box_.left,
                      y = box_.top - parent.client_box_.top;
        SetWindowPos(hwnd_, HWND{}, TruncateToInt16(x), TruncateToInt16(y),
                     TruncateToInt16(box_.right - box_.left),
                     TruncateToInt16(box_.bottom - box_.top),
                     SWP_NOZORDER | SWP_NOACTIVATE | (sizing_ ? 0 : SWP_NOSIZE));
    }

    HWND hwnd_;
    bool sizing_;
    int edge_;
    POINT start_;
    // The box at the start; Follow derives each new box from it and it never changes.
    gdi::Box from_;
    gdi::Box box_;
    int16_t thickness_;
    MINMAXINFO info_{};
    bool shown_ = false;
};

// Where the pointer goes for a command from the keyboard: the middle of the caption to move,
// the corner to size.
POINT KeyboardStart(const Window& w, bool sizing)
{
    const gdi::Box& b = w.window_box_;
    // The right and bottom edges lie just past the box, so a box ending at 300 starts from 299.
    if (sizing)
        return {TruncateToInt16(b.right - 1), TruncateToInt16(b.bottom - 1)};
    return {TruncateToInt16((b.left + b.right) / 2),
            TruncateToInt16(b.top + FrameWidth(w.style_) + GetSystemMetrics(SM_CYCAPTION) / 2)};
}

} // namespace

WORD CursorForHit(int16_t hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return IDC_ARROW;
    }
}

void TrackMoveSize(HWND hwnd, WPARAM command, POINT start)
{
    const Window* w = LookupWindow(hwnd);
    // The loop holds the capture while it dispatches messages, so this also turns away a second
    // call for the same window from within it.
    if (!w || (w->style_ & WS_MAXIMIZE) || GetCapture() == hwnd)
        return;
    const bool sizing = (command & 0xFFF0) == SC_SIZE;
    if (sizing && (w->style_ & WS_MINIMIZE))
        return;
    int edge = static_cast<int>(command & 0x000F);
    // A move by mouse carries HTCAPTION in the low four bits, a size by mouse its edge.
    const bool from_keyboard = sizing ? edge == 0 : edge != HTCAPTION;
    if (from_keyboard) {
        edge = kBottomRight;
        start = KeyboardStart(*w, sizing);
        SetCursorPos(start.x, start.y);
    }
    if (sizing && (edge < kLeft || edge > kBottomRight))
        return;
    MoveSizeTracker(hwnd, *w, sizing, edge, start).Run(from_keyboard);
}

} // namespace win16::user
