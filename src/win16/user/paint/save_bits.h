// CS_SAVEBITS: the screen under a top-level window, kept while it is shown.
//
// When such a window is shown, the pixels under its place are copied; when it is hidden from the
// same place they are put back, and the windows below are not asked to repaint there. Nothing
// below can draw into the place while the window covers it (a top-level window always clips the
// ones under it), and whatever was invalidated there meanwhile keeps its update region, so what
// comes back is what the screen would show. A window that moves or changes size while shown
// lets its copy go: the windows below repaint as usual. Child windows keep nothing.
#pragma once

#include "win16/gdi/region/region.h"

namespace win16::user {

struct Window;

// The window has just been shown: keeps the screen under it, if its class asks for that.
void SaveBitsUnder(Window& w);
// The window, at `old_box`, is being hidden: puts back what it kept, within `uncovered`, and
// answers the part put back (empty when it kept nothing or no longer stands where it was).
gdi::Region RestoreBitsUnder(Window& w, const gdi::Box& old_box, const gdi::Region& uncovered);

} // namespace win16::user
