// The caret as the rest of USER sees it: the queue makes it blink, painting hides it, and a
// window going away takes it along.
//
// Blinking is not a timer of the application's: each time a message loop looks at its queue,
// the caret is brought to the state the clock says (shown for one blink time, hidden for the
// next), so it blinks as time passes without ever putting a message in the queue.
#pragma once

#include "win16/user.h"

#include <optional>

namespace win16::user {

// Draws or removes the caret as the clock at `now` says it should be.
void BlinkCaret(DWORD now);
// When a shown caret next changes between on and off; nothing while it is hidden.
std::optional<DWORD> NextCaretBlink(DWORD now);
// BeginPaint hides the caret of the window it paints and EndPaint shows it again. The token
// names the caret that was hidden (0: none), so that EndPaint leaves a caret made since alone.
WORD HideCaretForPaint(HWND hwnd);
void ShowCaretAfterPaint(WORD token);
// The windows of root's subtree are being destroyed: a caret one of them owns is destroyed.
void DestroyCaretIn(HWND root);

} // namespace win16::user
