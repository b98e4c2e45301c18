// The end-to-end test's application: a main window with a standard Edit control and a push
// button. Pressing the button copies the edit's text into the window's caption and into a line
// the window paints below the controls. Written against the public headers only, so that the
// X11 program and the headless rendering of the test are the same application.
#pragma once

#include "main_window.h"

namespace e2e {

// Screen points a user aims at.
constexpr POINT kEditPoint{90, 80};     // inside the edit
constexpr POINT kButtonPoint{260, 80};  // inside the button
constexpr POINT kCaptionPoint{200, 40}; // on the caption, clear of its boxes
constexpr POINT kMovedCaptionPoint{230, 70};

// Registers the form's class for `app` and creates the form, shown and active. The form posts
// WM_QUIT when it is destroyed.
HWND CreateForm(HINSTANCE app);
// Unregisters the class once the form is gone.
void UnregisterForm(HINSTANCE app);

} // namespace e2e
