// The mouse wheel. Windows 3.1 knew no wheel, so a turn becomes what a user of the time did
// instead: clicking the line arrows of the vertical scroll bar under the mouse. Each notch away
// from the user is kWheelLines WM_VSCROLL SB_LINEUP, each notch towards the user as many
// SB_LINEDOWN, and the turn ends with SB_ENDSCROLL, as a release of an arrow does. They go to
// the deepest shown, enabled window under the mouse that has a vertical scroll bar (WS_VSCROLL),
// or to its nearest ancestor that has one; with none, the turn is lost. The capture does not
// change where they go: the bar under the mouse is the one the user turns.
#include "win16/user/input/system_queue.h"
#include "win16/user/window/window.h"

#include <cstdlib>

namespace win16::user {
namespace {

constexpr int kWheelLines = 3;

HWND ScrolledWindowAt(POINT pt)
{
    for (HWND h = WindowAtPoint(DesktopHandle(), pt); !IsNullHandle(h) && !IsDesktop(h);) {
        const Window* w = LookupWindow(h);
        if (!w)
            break;
        if (w->style_ & WS_VSCROLL)
            return h;
        h = w->IsChild() ? w->parent_ : HWND{};
    }
    return HWND{};
}

} // namespace

std::vector<InputMessage> CookWheelEvent(const QueuedEvent& q)
{
    const backend::HardwareEvent& e = q.event;
    const HWND target = ScrolledWindowAt(e.pt);
    if (IsNullHandle(target) || e.wheel == 0)
        return {};
    std::vector<InputMessage> out;
    const auto add = [&](WPARAM code) {
        InputMessage m;
        m.msg = {target, WM_VSCROLL, code, 0, e.time, e.pt};
        out.push_back(m);
    };
    const WPARAM code = e.wheel > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = 0; i < std::abs(e.wheel) * kWheelLines; ++i)
        add(code);
    add(SB_ENDSCROLL);
    return out;
}

} // namespace win16::user
