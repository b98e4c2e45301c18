// The US keyboard layout as TranslateMessage reads it.
#pragma once

#include "win16/types.h"

#include <optional>

namespace win16::user {

// The character a key makes with the given state of Shift, Caps Lock and Ctrl; nothing for
// keys that make none.
std::optional<char> CharacterOf(BYTE vk, bool shift, bool caps, bool ctrl);

} // namespace win16::user
