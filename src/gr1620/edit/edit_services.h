// What the editing steps use of the platform in a window: the library's scratch buffer, the
// Shift key, and the clipboard.
#pragma once

#include "gr1620/edit/mask.h"

#include "win16/types.h"

namespace gr1620::edit {

// The services of edit windows, shared by all of them.
EditServices& WindowServices();

// Whether the key is down now: the high bit of GetAsyncKeyState. Its low bit ("pressed since the
// last query") says nothing about now: Shift pressed for a capital letter earlier must not make a
// later Delete cut.
bool IsKeyDown(int16_t vk);

// At most kPasteLimit characters of the clipboard's CF_TEXT into buffer, with a zero; empty when
// the clipboard has no text or cannot be opened. The clipboard's data stays as it is.
void PasteText(char* buffer);

} // namespace gr1620::edit
