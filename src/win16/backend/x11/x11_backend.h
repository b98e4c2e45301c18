// The x11 backend: the desktop in a window of an X display.
//
// The window is as large as the desktop and shows its screen one to one, sent from the frames
// USER presents (see x11_image.h). Mouse and keyboard events of the window become hardware
// events, stamped with the real clock: buttons 1 to 3 are the left, middle and right buttons, 4
// and 5 a notch of the wheel each way; keys are translated from their keysyms, and a key held
// down repeats as further presses without releases (the server's auto-repeat, made detectable),
// as the keyboard of a PC repeats. Leaving the window releases the keys still held, so that none
// stays down for the platform. Resizing the window asks for a desktop of its size; closing it
// asks to end the session. The CLIPBOARD selection is bridged to the platform's text.
#pragma once

#include "win16/backend/backend.h"

#include <memory>
#include <string>

namespace win16::backend::x11 {

struct Options {
    int16_t width = 640;
    int16_t height = 480;
    std::string title = "win16";
    // Send frames with plain XPutImage even where shared memory would do.
    bool without_shared_memory = false;
};

// A backend on the display $DISPLAY names; null when none is named, it cannot be opened or it
// shows no true colour, with the reason in `why`.
std::unique_ptr<Backend> Open(const Options& options, std::string* why);

} // namespace win16::backend::x11
