// Visible regions: what of a window the window tree leaves to be seen, in screen coordinates.
//
// A window's DCs clip to its visible region, as Windows 3.1 clipped them; there is no backing
// store, so whatever lies on top simply is not drawn. The rules:
// - nothing is visible of a window that is not shown (it or an ancestor lacks WS_VISIBLE);
// - a window is seen only inside the client area of every ancestor;
// - siblings higher in the z-order cut it away where they overlap, for top-level windows always
//   and for child windows only with WS_CLIPSIBLINGS; this holds at every level up the tree, so a
//   top-level window on top hides the children of the windows below it;
// - its own children cut it away only with WS_CLIPCHILDREN, so a parent without the style draws
//   over its children and the children repaint after it.
#pragma once

#include "win16/gdi/region/region.h"

namespace win16::user {

struct Window;

enum class Area { Client, Window };

// The visible part of the window's client area or of its whole window rectangle.
gdi::Region VisibleRegion(const Window& w, Area area);

} // namespace win16::user
