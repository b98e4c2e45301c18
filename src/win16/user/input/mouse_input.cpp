// Mouse events to mouse messages.
//
// Without capture, an event goes to the deepest shown, enabled window under the cursor, which
// is asked where the point lies (WM_NCHITTEST; a window answering HTTRANSPARENT is passed over
// for the one beneath). A press first asks WM_MOUSEACTIVATE (wParam the top-level window,
// lParam the hit code and the mouse message): an activating answer activates the top-level
// window, an "eat" answer swallows the press. Every event then sends WM_SETCURSOR, and becomes
// a client message (key flags, client coordinates) over the client area or a non-client message
// (hit code, screen coordinates) elsewhere.
//
// With capture, every event goes to the capture window as a client message in its client
// coordinates, wherever the cursor is, and nothing else is sent.
//
// Double clicks. A second press of the same button on the same window, within the double-click
// time and the SM_CXDOUBLECLK x SM_CYDOUBLECLK box around the first, becomes a DBLCLK message
// if the window's class has CS_DBLCLKS (always in the non-client area); a third press is a plain
// press again. An eaten press starts no double click.
#include "win16/user/class/class_table.h"
#include "win16/user/input/focus.h"
#include "win16/user/input/system_queue.h"
#include "win16/user/window/window.h"

#include <cstdlib>

namespace win16::user {
namespace {

using Kind = backend::HardwareEvent::Kind;

constexpr int kMaxTransparentWindows = 16;
constexpr WORD kDoubleClickTime = 500;

struct ButtonMessages {
    UINT down, up, double_click;
    UINT nc_down, nc_up, nc_double_click;
};

ButtonMessages MessagesOf(BYTE vk)
{
    switch (vk) {
    case VK_RBUTTON:
        return {WM_RBUTTONDOWN,   WM_RBUTTONUP,   WM_RBUTTONDBLCLK,
                WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK};
    case VK_MBUTTON:
        return {WM_MBUTTONDOWN,   WM_MBUTTONUP,   WM_MBUTTONDBLCLK,
                WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK};
    default:
        return {WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_LBUTTONDBLCLK,
                WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK};
    }
}

struct LastPress {
    bool valid = false;
    BYTE vk = 0;
    HWND hwnd{};
    DWORD time = 0;
    POINT pt{};
    bool was_double = false;
};

LastPress& Last()
{
    static LastPress last;
    return last;
}

bool CompletesDoubleClick(const backend::HardwareEvent& e, HWND hwnd)
{
    const LastPress& last = Last();
    return last.valid && !last.was_double && last.vk == e.vk && last.hwnd == hwnd &&
           e.time - last.time <= kDoubleClickTime &&
           std::abs(e.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(e.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// The message an event becomes for a window, given whether the point is in its client area.
UINT MessageFor(const backend::HardwareEvent& e, HWND hwnd, bool client, bool* is_double)
{
    *is_double = false;
    if (e.kind == Kind::MouseMove)
        return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    const ButtonMessages m = MessagesOf(e.vk);
    if (e.kind == Kind::ButtonUp)
        return client ? m.up : m.nc_up;
    const Window* w = LookupWindow(hwnd);
    const bool wants_double = !client || (w && (w->class_->style_ & CS_DBLCLKS));
    *is_double = wants_double && CompletesDoubleClick(e, hwnd);
    if (*is_double)
        return client ? m.double_click : m.nc_double_click;
    return client ? m.down : m.nc_down;
}

void RememberPress(const backend::HardwareEvent& e, HWND hwnd, bool is_double)
{
    Last() = {true, e.vk, hwnd, e.time, e.pt, is_double};
}

// Whether the cooking of q can go on after a message was sent to hwnd.
bool StillCooking(const QueuedEvent& q, HWND hwnd)
{
    return IsWindow(hwnd) && IsHeadEvent(q);
}

struct Target {
    HWND hwnd;
    int16_t hit;
};

std::optional<Target> HitTest(const QueuedEvent& q)
{
    const POINT pt = q.event.pt;
    std::vector<HWND> transparent;
    for (int i = 0; i < kMaxTransparentWindows; ++i) {
        const HWND hwnd = WindowAtPoint(DesktopHandle(), pt, transparent);
        if (IsNullHandle(hwnd))
            return std::nullopt;
        const LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, MakePointLParam(pt.x, pt.y));
        if (!StillCooking(q, hwnd))
            return std::nullopt;
        if (SignedWord(LOWORD(AsDword(hit))) != HTTRANSPARENT)
            return Target{hwnd, SignedWord(LOWORD(AsDword(hit)))};
        transparent.push_back(hwnd);
    }
    return std::nullopt;
}

InputMessage Build(const QueuedEvent& q, HWND hwnd, UINT message, int16_t hit)
{
    const backend::HardwareEvent& e = q.event;
    InputMessage out;
    out.msg.hwnd = hwnd;
    out.msg.message = message;
    out.msg.time = e.time;
    out.msg.pt = e.pt;
    if (hit == HTCLIENT) {
        const Window* w = LookupWindow(hwnd);
        out.msg.wParam = q.key_flags;
        out.msg.lParam = MakePointLParam(TruncateToInt16(e.pt.x - w->client_box_.left),
                                         TruncateToInt16(e.pt.y - w->client_box_.top));
    } else {
        out.msg.wParam = static_cast<WPARAM>(hit);
        out.msg.lParam = MakePointLParam(e.pt.x, e.pt.y);
    }
    if (e.kind != Kind::MouseMove) {
        out.vk = e.vk;
        out.down = e.kind == Kind::ButtonDown;
    }
    return out;
}

std::optional<InputMessage> CookCaptured(const QueuedEvent& q, HWND capture)
{
    bool is_double = false;
    const UINT message = MessageFor(q.event, capture, true, &is_double);
    if (q.event.kind == Kind::ButtonDown)
        RememberPress(q.event, capture, is_double);
    return Build(q, capture, message, HTCLIENT);
}

// WM_MOUSEACTIVATE for a press; answers whether the press is eaten. A loop the handler ran that
// took the press did its own activation for it.
bool AskMouseActivate(const QueuedEvent& q, HWND hwnd, int16_t hit, UINT message)
{
    const HWND top = TopLevelOf(hwnd);
    const LRESULT answer = SendMessage(hwnd, WM_MOUSEACTIVATE, HandleToWord(top),
                                       MAKELPARAM(static_cast<WORD>(hit), message));
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsHeadEvent(q) && IsWindow(top) &&
        top != GetActiveWindow())
        ActivateWindow(top, WA_CLICKACTIVE);
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

} // namespace

std::optional<InputMessage> CookMouseEvent(const QueuedEvent& q)
{
    const backend::HardwareEvent& e = q.event;
    const HWND capture = GetCapture();
    if (!IsNullHandle(capture))
        return CookCaptured(q, capture);

    const auto target = HitTest(q);
    if (!IsHeadEvent(q))
        return std::nullopt;
    if (!target) {
        SetCursor(LoadCursor(HINSTANCE{}, IDC_ARROW));
        return std::nullopt;
    }
    const HWND hwnd = target->hwnd;
    bool is_double = false;
    const UINT message = MessageFor(e, hwnd, target->hit == HTCLIENT, &is_double);
    const bool press = e.kind == Kind::ButtonDown;
    const bool eaten = press && AskMouseActivate(q, hwnd, target->hit, message);
    if (!StillCooking(q, hwnd))
        return std::nullopt;
    SendMessage(hwnd, WM_SETCURSOR, HandleToWord(hwnd),
                MAKELPARAM(static_cast<WORD>(target->hit), message));
    if (!StillCooking(q, hwnd))
        return std::nullopt;
    if (eaten) {
        Last() = {};
        return std::nullopt;
    }
    if (press)
        RememberPress(e, hwnd, is_double);
    return Build(q, hwnd, message, target->hit);
}

void ResetMouseInput()
{
    Last() = {};
}

} // namespace win16::user

WORD GetDoubleClickTime()
{
    return win16::user::kDoubleClickTime;
}
