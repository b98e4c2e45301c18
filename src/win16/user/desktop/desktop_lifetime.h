// The desktop's lifetime: one desktop at a time, started fresh and torn down whole.
//
// Without an explicit start, the first use of USER makes a desktop of the default size on the
// headless backend, so that a program that never mentions a desktop still runs.
#pragma once

#include "win16/backend/backend.h"
#include "win16/types.h"

#include <memory>

namespace win16::user {

constexpr int16_t kDefaultDesktopWidth = 640;
constexpr int16_t kDefaultDesktopHeight = 480;

void StartDesktop(int16_t width, int16_t height, std::unique_ptr<backend::Backend> backend);
// Destroys the windows that remain (with their messages), unregisters the application classes,
// frees the instances and forgets the queues, timers, focus, capture and colours.
void EndDesktop();
int16_t DesktopWidth();
int16_t DesktopHeight();
// The desktop takes a new size (the display's window was resized): the screen is made anew and
// everything on it drawn again, maximized windows fill the new screen and icons line up along its
// bottom. Sizes below 1 are refused.
void ResizeDesktop(int16_t width, int16_t height);

// Each subsystem forgets its state for a fresh desktop.
void ResetQueue();
void ResetInput();
void ResetKeyState();
void ResetFocus();
void ResetActivation();
void ResetCapture();
void ResetTimers();
void ResetCursors();
void ResetSysColors();
void ResetDisplaySync();
void ResetCaret();
void ResetClipboard();
void UnregisterApplicationClasses();
void FreeApplicationInstances();

} // namespace win16::user
