// The message box as a real modal window, for a desktop on a display.
#pragma once

#include "win16/user.h"

#include <array>
#include <cstddef>

namespace win16::user {

// The buttons of each MB_ type, in their order in the box.
struct ButtonSet {
    std::array<int16_t, 3> ids;
    std::size_t count;
};
const ButtonSet& ButtonsOf(UINT type);

// Shows the box, runs its modal loop and answers the button chosen (0 when WM_QUIT ended it).
int16_t RunMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type,
                            int16_t default_answer);

} // namespace win16::user
