/*
 * Registers a window class around the caller's procedure and creates a visible top-level window of
 * it.
 */
#include "main_window.h"

namespace e2e {

HWND CreateMainWindow(HINSTANCE app, const char* class_name, WNDPROC proc, const char* title,
                      int16_t width, int16_t height)
{
    // Value initialisation zeroes the fields that are not set below.
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = app;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    wc.hbrBackground = SysColorBrushValue(COLOR_BTNFACE);
    wc.lpszClassName = class_name;
    RegisterClass(&wc);
    return CreateWindow(class_name, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, width, height,
                        HWND{}, HMENU{}, app, LPVOID(0));
}

} // namespace e2e
