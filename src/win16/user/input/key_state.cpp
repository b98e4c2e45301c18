// GetKeyState, GetAsyncKeyState and the two key-state tables behind them.
#include "win16/user/input/key_state.h"

#include "win16/user/desktop/desktop_lifetime.h"

#include <array>

namespace win16::user {
namespace {

// Keeps two 256-entry tables of key state, both changed by the same press and release step.
// ChangeAsyncKey writes the one that GetAsyncKeyState and MouseKeyFlags read; ChangeSyncKey writes
// the one behind GetKeyState. The two disagree while a key event still waits to be retrieved.
constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

struct KeyTables {
    std::array<BYTE, 256> async{};
    std::array<BYTE, 256> sync{};
    std::array<bool, 256> pressed_since_query{};
};

KeyTables& Tables()
{
    static KeyTables tables;
    return tables;
}

void Change(std::array<BYTE, 256>& table, BYTE vk, bool down)
{
    BYTE& state = table[vk];
    // Only a change from up to down flips the toggle, so auto-repeat leaves it alone: from 0x00 a
    // press gives 0x81, a repeat 0x81, the release 0x01, the next press 0x80.
    if (down && !(state & kDown))
        state ^= kToggled;
    state = static_cast<BYTE>(down ? (state | kDown) : (state & ~kDown));
}

// Virtual keys are bytes; any other value names no key.
bool IsKnownKey(int16_t vk)
{
    return vk >= 0 && vk < 256;
}

} // namespace

bool ChangeAsyncKey(BYTE vk, bool down)
{
    KeyTables& t = Tables();
    // Read before Change overwrites it; KeyData later turns it into the previous-state bit of
    // lParam.
    const bool was_down = (t.async[vk] & kDown) != 0;
    Change(t.async, vk, down);
    if (down)
        t.pressed_since_query[vk] = true;
    return was_down;
}

bool IsAsyncDown(BYTE vk)
{
    return (Tables().async[vk] & kDown) != 0;
}

bool IsAsyncToggled(BYTE vk)
{
    return (Tables().async[vk] & kToggled) != 0;
}

void ChangeSyncKey(BYTE vk, bool down)
{
    Change(Tables().sync, vk, down);
}

bool IsSyncDown(BYTE vk)
{
    return (Tables().sync[vk] & kDown) != 0;
}

bool IsSyncToggled(BYTE vk)
{
    return (Tables().sync[vk] & kToggled) != 0;
}

// PostHardwareEvent calls this after ChangeAsyncKey, so a button's press includes its own flag and
// its release does not.
WPARAM MouseKeyFlags()
{
    WPARAM flags = 0;
    if (IsAsyncDown(VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (IsAsyncDown(VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (IsAsyncDown(VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (IsAsyncDown(VK_SHIFT))
        flags |= MK_SHIFT;
    if (IsAsyncDown(VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

void ResetKeyState()
{
    Tables() = {};
}

} // namespace win16::user

using namespace win16::user;

int16_t GetKeyState(int16_t vk)
{
    // Must precede the cast to BYTE, which would turn 0x141 into 0x41 and answer for another key.
    if (!IsKnownKey(vk))
        return 0;
    const BYTE state = Tables().sync[static_cast<BYTE>(vk)];
    // The high bit of the 16-bit answer says "down", so a down key reads as negative.
    return static_cast<int16_t>(((state & kDown) ? 0x8000 : 0) | (state & kToggled));
}

int16_t GetAsyncKeyState(int16_t vk)
{
    if (!IsKnownKey(vk))
        return 0;
    KeyTables& t = Tables();
    const auto key = static_cast<BYTE>(vk);
    const bool pressed = t.pressed_since_query[key];
    // Each query uses up the mark: after a quick press and release the first call answers 1, the
    // next 0.
    t.pressed_since_query[key] = false;
    return static_cast<int16_t>((IsAsyncDown(key) ? 0x8000 : 0) | (pressed ? 1 : 0));
}
