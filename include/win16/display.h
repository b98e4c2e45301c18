// Where a program's desktop is shown: in a window of the X display, or nowhere (headless).
//
// A program that is not a test starts its desktop here before its first window, and ends it
// when its message loop is done:
//
//     const win16::display::Started started = win16::display::Start({640, 480, "Viewer"});
//     if (started.kind == win16::display::Kind::Headless)
//         std::fprintf(stderr, "no display (%s)\n", started.why.c_str());
//     // ... RegisterClass, CreateWindow, the GetMessage loop ...
//     win16::display::End();
//
// Automatic choice: the X display when $DISPLAY names one that opens and shows true colour,
// headless otherwise (or when asked for). On X the desktop is a window of the given size whose
// resizing resizes the desktop, and closing it ends the session (WM_QUERYENDSESSION,
// WM_ENDSESSION, then WM_QUIT). Headless, nothing is shown and the clock is virtual: a message
// loop that waits for input nobody scripts is stopped (see harness.h for scripting input).
// docs/platform/backends.md tells more.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <string>

namespace win16::display {

enum class Kind : uint8_t { Headless, X11 };

struct Options {
    int16_t width = 640;
    int16_t height = 480;
    const char* title = "win16"; // the X window's name
    bool headless = false;       // never open a display
    bool shared_memory = true;   // send the screen through MIT-SHM where the server offers it
};

struct Started {
    Kind kind = Kind::Headless;
    std::string why; // why the desktop is headless; empty on X
};

// Ends any desktop there is and starts one on the display chosen.
Started Start(const Options& options = {});
// Ends the desktop (the windows left are destroyed) and closes the display.
void End();

} // namespace win16::display
