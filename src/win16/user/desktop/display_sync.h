// What USER hands a display and asks of it, each time a message loop looks at its queue.
#pragma once

namespace win16::user {

// On a display: the painted parts of the screen and a changed cursor go to the backend. On any
// backend: a new desktop size the device asks for is taken, and a request to end the session is
// carried out (WM_QUERYENDSESSION, WM_ENDSESSION, then WM_QUIT).
// The next desktop starts with nothing shown (ResetDisplaySync, with the other resets in
// desktop_lifetime.h).
void SyncDisplay();

} // namespace win16::user
