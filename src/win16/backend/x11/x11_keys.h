// X keysyms to the virtual keys of the US keyboard.
#pragma once

#include "win16/types.h"

namespace win16::backend::x11 {

// The virtual key of a key, from the keysym of its unshifted level (XLookupKeysym with index
// 0), so that '1' and '!' are both the key '1'. The keypad gives its digits and decimal point
// while Num Lock is on and its cursor keys otherwise. 0 for a key the US keyboard lacks.
BYTE VirtualKeyOf(unsigned long keysym, bool num_lock);
// The virtual key of mouse button 1 (left), 2 (middle) or 3 (right); 0 for any other.
BYTE VirtualButtonOf(unsigned int button);
// Whether a key is one of the three mouse buttons.
bool IsMouseButton(BYTE vk);

} // namespace win16::backend::x11
