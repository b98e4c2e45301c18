// Scripts: input steps with their times.
#include "win16/harness.h"

#include "win16/harness/keystrokes.h"

#include <algorithm>

namespace harness {

// Each step passes through here and takes the script's current time, replacing the 0 its builder
// wrote. Adding a step does not advance that time; only Wait does.
Script& Script::Add(InputEvent event)
{
    event.at = now_;
    events_.push_back(event);
    return *this;
}

Script& Script::Wait(DWORD ms)
{
    now_ += ms;
    return *this;
}

Script& Script::Move(POINT pt)
{
    return Add({InputEvent::Kind::Move, 0, pt});
}

Script& Script::Press(POINT pt, Button button)
{
    return Add({InputEvent::Kind::Press, 0, pt, button});
}

Script& Script::Release(POINT pt, Button button)
{
    return Add({InputEvent::Kind::Release, 0, pt, button});
}

Script& Script::Click(POINT pt, Button button)
{
    return Press(pt, button).Release(pt, button);
}

// All four button steps share one time, so no double-click interval can run out between them.
Script& Script::DoubleClick(POINT pt, Button button)
{
    return Click(pt, button).Click(pt, button);
}

Script& Script::Drag(POINT from, POINT to, Button button, int16_t steps)
{
    Press(from, button);
    // Zero or negative steps count as one, which also keeps the division below from dividing by
    // zero.
    const int32_t n = std::max<int16_t>(steps, 1);
    for (int32_t i = 1; i <= n; ++i) {
        // Multiplying before dividing spreads the rounding: from 10 to 20 in 3 steps gives 13, 16
        // and 20, so the last move lands exactly on `to`. The product fits in 32 bits for all
        // 16-bit coordinates and step counts.
        Move({static_cast<int16_t>(from.x + (to.x - from.x) * i / n),
              static_cast<int16_t>(from.y + (to.y - from.y) * i / n)});
    }
    return Release(to, button);
}

Script& Script::Wheel(POINT pt, int16_t notches)
{
    InputEvent e{InputEvent::Kind::Wheel, 0, pt};
    e.notches = notches;
    return Add(e);
}

Script& Script::KeyDown(BYTE vk)
{
    InputEvent e{InputEvent::Kind::KeyDown};
    e.vk = vk;
    return Add(e);
}

Script& Script::KeyUp(BYTE vk)
{
    InputEvent e{InputEvent::Kind::KeyUp};
    e.vk = vk;
    return Add(e);
}

Script& Script::Key(BYTE vk)
{
    return KeyDown(vk).KeyUp(vk);
}

// Steps hold characters rather than keys, because the Shift a letter needs depends on Caps Lock
// when the script is scheduled.
Script& Script::Type(std::string_view text)
{
    for (char ch : text) {
        KeystrokeFor(ch); // stops the program here, at the script's line, for a bad character
        InputEvent e{InputEvent::Kind::Char};
        e.ch = ch;
        Add(e);
    }
    return *this;
}

} // namespace harness
