/*
 * Collects mouse and key events in memory and hands them to the desktop together. The building
 * methods all come down to Add, which stamps an event with the script's running time and mouse
 * position; Play shifts those times to the present, schedules the events and runs the message
 * loop.
 */
#include "gridview/tour_input.h"

#include <cctype>

namespace gridview {

using Kind = win16::user::DeviceEvent::Kind;

POINT TourInput::CurrentCursor()
{
    POINT pt;
    GetCursorPos(&pt);
    return pt;
}

TourInput& TourInput::Add(Kind kind, BYTE vk)
{
    win16::user::DeviceEvent e;
    e.kind = kind;
    e.vk = vk;
    e.pt = mouse_;
    e.time = now_;
    events_.push_back(e);
    return *this;
}

TourInput& TourInput::Wait(DWORD ms)
{
    now_ += ms;
    return *this;
}

TourInput& TourInput::Move(POINT pt)
{
    // A release where the button went down thus adds no mouse move to a click.
    if (pt == mouse_)
        return *this;
    mouse_ = pt;
    return Add(Kind::MouseMove, 0);
}

TourInput& TourInput::Press(POINT pt)
{
    return Move(pt).Add(Kind::ButtonDown, VK_LBUTTON);
}

TourInput& TourInput::Release(POINT pt)
{
    return Move(pt).Add(Kind::ButtonUp, VK_LBUTTON);
}

TourInput& TourInput::Click(POINT pt)
{
    return Press(pt).Wait(40).Release(pt).Wait(40);
}

TourInput& TourInput::DoubleClick(POINT pt)
{
    return Press(pt).Wait(30).Release(pt).Wait(30).Press(pt).Wait(30).Release(pt).Wait(600);
}

TourInput& TourInput::Drag(POINT from, POINT to, int16_t steps)
{
    Press(from).Wait(30);
    for (int16_t i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the points even and the last one exactly on the
        // target: from 100 to 160 in 6 steps gives 110, 120 and so on to 160.
        const auto x = static_cast<int16_t>(from.x + (to.x - from.x) * i / steps);
        const auto y = static_cast<int16_t>(from.y + (to.y - from.y) * i / steps);
        Move({x, y}).Wait(30);
    }
    return Release(to).Wait(30);
}

TourInput& TourInput::KeyDown(BYTE vk)
{
    return Add(Kind::KeyDown, vk);
}

TourInput& TourInput::KeyUp(BYTE vk)
{
    return Add(Kind::KeyUp, vk);
}

TourInput& TourInput::Key(BYTE vk)
{
    return KeyDown(vk).Wait(20).KeyUp(vk).Wait(20);
}

TourInput& TourInput::Type(std::string_view text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != ' ')
            continue;
        const bool shift = std::isupper(u) != 0;
        // Letter and digit keys have the codes of the capitals and digits, so "a" and "A" send the
        // same key and differ only in Shift.
        const auto vk = static_cast<BYTE>(c == ' ' ? VK_SPACE : std::toupper(u));
        if (shift)
            KeyDown(VK_SHIFT);
        Key(vk);
        if (shift)
            KeyUp(VK_SHIFT);
    }
    return *this;
}

bool TourInput::Play()
{
    // The clock is read once, so the gaps between events stay as scripted.
    const DWORD start = GetTickCount() + 1;
    for (win16::user::DeviceEvent e : events_) {
        e.time += start;
        if (!win16::user::ScheduleDeviceEvent(e))
            return false;
    }
    RunUntilIdle();
    return true;
}

void RunUntilIdle()
{
    MSG msg;
    for (;;) {
        // An empty queue is not the end while input is still scheduled: the loop peeks again until
        // that input arrives.
        if (PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else if (!win16::user::HasScheduledInput()) {
            return;
        }
    }
}

} // namespace gridview
