/*
 * Pumps messages for one window while it holds the capture, letting a callback claim each message
 * or end the loop.
 */
#include "win16/user/input/capture_loop.h"

namespace win16::user {

bool RunCaptureLoop(HWND hwnd, const std::function<LoopStep(const MSG&)>& step)
{
    // Tested before each read, since a step or dispatched handler may destroy the window.
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        MSG msg;
        if (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
            continue;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(SignedWord(msg.wParam));
            return false;
        }
        switch (step(msg)) {
        case LoopStep::Done: return true;
        case LoopStep::Taken: break;
        case LoopStep::Pass:
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            break;
        }
    }
    return false;
}

} // namespace win16::user
