// The window's events as hardware events.
#include "win16/backend/x11/x11_display.h"
#include "win16/backend/x11/x11_keys.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

namespace win16::backend::x11 {
namespace {

// Holds a coordinate to what a RECT or POINT can carry: -5 becomes 0 and 40000 becomes 32767,
// where a bare cast would wrap.
int16_t ToScreen(int v)
{
    return static_cast<int16_t>(std::clamp(v, 0, 0x7FFF));
}

Time TimeOf(const XEvent& event)
{
    switch (event.type) {
    case KeyPress:
    case KeyRelease: return event.xkey.time;
    case ButtonPress:
    case ButtonRelease: return event.xbutton.time;
    case MotionNotify: return event.xmotion.time;
    case PropertyNotify: return event.xproperty.time;
    default: return CurrentTime;
    }
}

} // namespace

void X11Backend::ReadEvents()
{
    // XPending sends buffered requests and counts what has arrived, so XNextEvent never blocks
    // here. Events with no time leave last_time_ as it was.
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (const Time t = TimeOf(event); t != CurrentTime)
            last_time_ = t;
        Translate(event);
    }
}

void X11Backend::Translate(XEvent& event)
{
    // The bridge looks first; whatever it claims as a selection event goes no further.
    if (clipboard_.Handle(event))
        return;
    switch (event.type) {
    case KeyPress: OnKey(event.xkey, true); break;
    case KeyRelease: OnKey(event.xkey, false); break;
    case ButtonPress: OnButton(event.xbutton, true); break;
    case ButtonRelease: OnButton(event.xbutton, false); break;
    case MotionNotify: OnMotion(event.xmotion); break;
    case FocusOut: ReleaseHeldKeys(); break;
    case Expose:
        // The far edges are exclusive: x 10 with width 20 gives left 10 and right 30.
        Refresh({ToScreen(event.xexpose.x), ToScreen(event.xexpose.y),
                 ToScreen(event.xexpose.x + event.xexpose.width),
                 ToScreen(event.xexpose.y + event.xexpose.height)});
        break;
    case ConfigureNotify: {
        const SIZE size{ToScreen(event.xconfigure.width), ToScreen(event.xconfigure.height)};
        // ConfigureNotify also reports moves and restacking, so only a changed size counts.
        // Several changes before the next take leave just the latest in resize_.
        if (size == window_size_)
            break;
        window_size_ = size;
        resize_ = size;
        break;
    }
    case ClientMessage:
        if (event.xclient.message_type == wm_protocols_ &&
            static_cast<Atom>(event.xclient.data.l[0]) == wm_delete_)
            end_session_ = true;
        break;
    default: break;
    }
}

// Without detectable auto-repeat the server sends a release and a press of the same time for
// every repeat: such a release is not passed on, and the press comes as a repeated press.
bool X11Backend::IsRepeatedPress(const XKeyEvent& release)
{
    // XPeekEvent blocks on an empty queue, hence the check first. Peeking leaves the press queued,
    // so ReadEvents still delivers it as another KeyDown.
    if (detectable_repeat_ || !XEventsQueued(display_, QueuedAfterReading))
        return false;
    XEvent next;
    XPeekEvent(display_, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode &&
           next.xkey.time == release.time;
}

void X11Backend::OnKey(XKeyEvent& event, bool press)
{
    const bool num_lock = (event.state & Mod2Mask) != 0;
    const BYTE vk = VirtualKeyOf(XLookupKeysym(&event, 0), num_lock);
    if (!vk)
        return;
    // A release is dropped when it belongs to a repeat, or when the key is not held, as after
    // ReleaseHeldKeys has already reported it up.
    if (!press && (IsRepeatedPress(event) || !held_[vk]))
        return;
    held_[vk] = press;
    Push(press ? HardwareEvent::Kind::KeyDown : HardwareEvent::Kind::KeyUp, vk, mouse_.x, mouse_.y);
}

void X11Backend::OnMotion(const XMotionEvent& event)
{
    const POINT pt{ToScreen(event.x), ToScreen(event.y)};
    // The first motion after a warp spends the expectation, wherever it lands; it is swallowed
    // only if it lands on the warped point.
    if (std::exchange(warped_to_, std::nullopt) == pt)
        return;
    Push(HardwareEvent::Kind::MouseMove, 0, event.x, event.y);
}

void X11Backend::OnButton(const XButtonEvent& event, bool press)
{
    if (event.button == Button4 || event.button == Button5) {
        // X reports a wheel step as a press and release of button 4 or 5, so counting the press
        // alone gives one step.
        if (press)
            Push(HardwareEvent::Kind::Wheel, 0, event.x, event.y, event.button == Button4 ? 1 : -1);
        return;
    }
    const BYTE vk = VirtualButtonOf(event.button);
    // Passes on changes only: a second press or an unmatched release pushes nothing.
    if (!vk || press == held_[vk])
        return;
    held_[vk] = press;
    Push(press ? HardwareEvent::Kind::ButtonDown : HardwareEvent::Kind::ButtonUp, vk, event.x,
         event.y);
}

// Keys let go while another window had the keyboard would stay down for the platform.
void X11Backend::ReleaseHeldKeys()
{
    for (int vk = 0; vk < 256; ++vk) {
        // Buttons share held_ with the keys but stay down here; their own ButtonRelease clears
        // them.
        if (!held_[vk] || IsMouseButton(static_cast<BYTE>(vk)))
            continue;
        held_[vk] = false;
        Push(HardwareEvent::Kind::KeyUp, static_cast<BYTE>(vk), mouse_.x, mouse_.y);
    }
}

void X11Backend::Push(HardwareEvent::Kind kind, BYTE vk, int x, int y, int16_t wheel)
{
    HardwareEvent e;
    e.kind = kind;
    e.vk = vk;
    e.pt = {ToScreen(x), ToScreen(y)};
    e.time = Now();
    e.wheel = wheel;
    // Key events are pushed with mouse_ itself, so only mouse events move it.
    if (kind != HardwareEvent::Kind::KeyDown && kind != HardwareEvent::Kind::KeyUp)
        mouse_ = e.pt;
    input_.push_back(e);
}

} // namespace win16::backend::x11
