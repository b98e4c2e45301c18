// Characters to keys on the US layout, for typing scripted text.
#pragma once

#include "win16/types.h"

namespace harness {

struct Keystroke {
    BYTE vk;
    bool shift;  // Shift needed, Caps Lock off
    bool letter; // Caps Lock inverts the Shift of letters
};

// The key that types `ch`, found by asking TranslateMessage's layout; a character the layout
// cannot type stops the program with a diagnostic.
Keystroke KeystrokeFor(char ch);

} // namespace harness
