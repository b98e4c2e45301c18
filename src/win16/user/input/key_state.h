// The key state: the physical state of every key and button (GetAsyncKeyState), changed as the
// device reports events, and the state as of the message being processed (GetKeyState),
// changed as the application retrieves input messages. Bit 0x80 is "down"; bit 0x01 the toggle,
// flipped at each press (Caps Lock's light).
#pragma once

#include "win16/user.h"

namespace win16::user {

// The device reports a key or button going down or up. Answers whether it was down before.
bool ChangeAsyncKey(BYTE vk, bool down);
bool IsAsyncDown(BYTE vk);
bool IsAsyncToggled(BYTE vk);
// A message carrying this change has been retrieved.
void ChangeSyncKey(BYTE vk, bool down);
bool IsSyncDown(BYTE vk);
bool IsSyncToggled(BYTE vk);
// The MK_ flags of the physical state now.
WPARAM MouseKeyFlags();

} // namespace win16::user
