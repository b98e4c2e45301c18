/*
 * Finds the key for a character by trying the host's layout backwards: each virtual key in turn,
 * without Shift and then with it, until one makes the character.
 */
#include "win16/harness/keystrokes.h"

#include "win16/kernel/diagnostics.h"
#include "win16/user/host/host_interface.h"

namespace harness {

Keystroke KeystrokeFor(char ch)
{
    // The lowest matching key wins.
    for (int vk = 1; vk < 256; ++vk) {
        for (bool shift : {false, true}) {
            const auto made = win16::host::CharacterOf(static_cast<BYTE>(vk), shift);
            if (made && *made == ch)
                return {static_cast<BYTE>(vk), shift, vk >= 'A' && vk <= 'Z'};
        }
    }
    win16::Fatal("harness: Type: character 0x%02X cannot be typed on the US keyboard",
                 static_cast<unsigned char>(ch));
}

} // namespace harness
