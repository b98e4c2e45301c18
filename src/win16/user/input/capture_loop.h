// The modal loop of a press that holds the mouse capture: a scroll bar, a caption box, a window
// being moved or sized.
#pragma once

#include "win16/user.h"

#include <functional>

namespace win16::user {

enum class LoopStep { Pass, Taken, Done };

// Reads the queue (PeekMessage, so time passes while it is empty) until `step` answers Done for
// a message, the window goes away, it loses the capture, or WM_QUIT comes, which is posted again
// for the application's own loop. `step` sees every message first; what it passes on is
// translated and dispatched as usual, so that windows go on painting and timing meanwhile.
// Answers whether the loop ended with Done.
bool RunCaptureLoop(HWND hwnd, const std::function<LoopStep(const MSG&)>& step);

} // namespace win16::user
