// Moving and sizing a window with the mouse: DefWindowProc's SC_MOVE and SC_SIZE.
#pragma once

#include "win16/user.h"

namespace win16::user {

// The modal loop of SC_MOVE and SC_SIZE. The mouse is captured and a drag rectangle (the
// screen inverted in a frame as thick as the window's border, at least three pixels) follows
// it: moved with the pointer, or, sizing, with the edges that `command`'s low four bits name
// (1 left, 2 right, 3 top, 4 top left, 5 top right, 6 bottom, 7 bottom left, 8 bottom right)
// following it within the tracking sizes of WM_GETMINMAXINFO. Releasing the button (or, for a
// command from the keyboard, which names no edge and sizes the bottom right corner, pressing it
// or Return) puts the window where the rectangle is, with SetWindowPos; Escape leaves it where
// it was. Other messages are dispatched meanwhile, with the rectangle taken off the screen while
// they are. A maximized window is neither moved nor sized, an icon only moved; a click on an
// icon that moves nothing opens its system menu.
void TrackMoveSize(HWND hwnd, WPARAM command, POINT start);
// The cursor a hit code of the sizing frame shows (IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE,
// IDC_SIZENESW), IDC_ARROW for any other.
WORD CursorForHit(int16_t hit);

} // namespace win16::user
