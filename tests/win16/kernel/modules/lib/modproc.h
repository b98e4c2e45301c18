// MODPROC: a library that hands out a window procedure, so that tests can register a class with
// it under an application's instance and then free the library.
#pragma once

#include "win16/user.h"

// Leaves every message to DefWindowProc.
LRESULT MODPROC_WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
