// Presses on the minimize and maximize boxes.
#include "win16/user/caption/caption.h"

#include "win16/gdi.h"
#include "win16/user/input/capture_loop.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

// The press being tracked: the window, the hit code of its box, and whether the pointer is over
// that box now. PressedCaptionBox reports the box only while pointer_on holds, so sliding off it
// draws it raised.
struct HeldBox {
    HWND hwnd{};
    int16_t hit = 0;
    bool pointer_on = false;
};

std::optional<HeldBox>& Held()
{
    static std::optional<HeldBox> held;
    return held;
}

std::optional<gdi::Box> BoxOf(HWND hwnd, int16_t hit)
{
    const Window* w = LookupWindow(hwnd);
    const std::optional<CaptionLayout> layout = w ? LayoutCaption(*w) : std::nullopt;
    if (!layout)
        return std::nullopt;
    return hit == HTREDUCE ? layout->minimize : layout->maximize;
}

void RedrawCaption(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !IsShown(*w))
        return;
    const HDC hdc = GetWindowDC(hwnd);
    PaintCaption(hdc, *w, GetActiveWindow() == TopLevelOf(hwnd));
    ReleaseDC(hwnd, hdc);
}

void ShowPointerOn(bool on)
{
    // Moves that do not cross the edge of the box repaint nothing.
    if (Held()->pointer_on == on)
        return;
    Held()->pointer_on = on;
    RedrawCaption(Held()->hwnd);
}

WPARAM CommandOf(HWND hwnd, int16_t hit)
{
    if (hit == HTREDUCE)
        return SC_MINIMIZE;
    return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
}

} // namespace

int16_t PressedCaptionBox(HWND hwnd)
{
    const auto& held = Held();
    return held && held->hwnd == hwnd && held->pointer_on ? held->hit : int16_t{0};
}

void TrackCaptionBox(HWND hwnd, int16_t hit)
{
    if (Held() || !BoxOf(hwnd, hit))
        return;
    SetCapture(hwnd);
    // Starts with pointer_on false, so that the next call sees a change and paints the box
    // pressed.
    Held() = HeldBox{hwnd, hit, false};
    ShowPointerOn(true);
    POINT release{};
    const bool released = RunCaptureLoop(hwnd, [&](const MSG& msg) {
        if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST)
            return LoopStep::Pass;
        // Laid out anew for each mouse message; if the window or its box has gone, the pointer
        // counts as off it.
        const std::optional<gdi::Box> box = BoxOf(hwnd, hit);
        ShowPointerOn(box && BoxHolds(*box, msg.pt.x, msg.pt.y));
        release = msg.pt;
        return msg.message == WM_LBUTTONUP ? LoopStep::Done : LoopStep::Taken;
    });
    // Read before the next call clears pointer_on. A loop that ends without a button release
    // chooses nothing.
    const bool chosen = released && Held()->pointer_on;
    ShowPointerOn(false);
    // ShowPointerOn dereferences Held(), so the reset must follow the last call to it.
    Held().reset();
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (chosen && IsWindow(hwnd))
        SendMessage(hwnd, WM_SYSCOMMAND, CommandOf(hwnd, hit),
                    MakePointLParam(release.x, release.y));
}

} // namespace win16::user
