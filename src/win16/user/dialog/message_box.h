#pragma once

#include "win16/types.h"

namespace win16::user {

// The button a message box of this type answers with when the user just presses Enter: the
// MB_DEFBUTTONn button of its set (the first when there is no such button).
int16_t DefaultMessageBoxAnswer(UINT type);

} // namespace win16::user
