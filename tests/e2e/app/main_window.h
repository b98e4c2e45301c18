// What the end-to-end test's applications share: the desktop they run on and how their main
// window comes up.
#pragma once

#include "win16/gdi.h"
#include "win16/user.h"

namespace e2e {

constexpr int16_t kDesktopWidth = 480;
constexpr int16_t kDesktopHeight = 320;

// Registers `class_name` for `app` (the arrow cursor, the button face behind) and creates the
// main window of that class at (30, 30), shown and active.
HWND CreateMainWindow(HINSTANCE app, const char* class_name, WNDPROC proc, const char* title,
                      int16_t width, int16_t height);

} // namespace e2e
