// Update regions: what each window must repaint, and WM_PAINT's source.
//
// A window's update region is in its client coordinates, clipped to its client area, with a
// flag saying whether any of it asked to be erased. While the region is not empty and the
// window is shown, the queue produces WM_PAINT for it, parents before children; the message is
// never really queued, so only validation ends it. Windows that are not shown take no
// invalidation.
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

namespace win16::user {

struct Window;

enum class Erase { No, Yes };

// Adds a region in w's client coordinates to its update region. Without WS_CLIPCHILDREN the
// shown children under it are invalidated too.
void InvalidateWindowRegion(Window& w, const gdi::Region& client_region, Erase erase);
// Removes a region (null: all of it, with the erase flag).
void ValidateWindowRegion(Window& w, const gdi::Region* client_region);
// Invalidates, with erasing, everything a screen region uncovers in `hwnd` and the shown
// windows inside it: what hiding, moving or shrinking a window exposes.
void ExposeScreenRegion(HWND hwnd, const gdi::Region& screen);
// The first shown window with a non-empty update region, parents before children and siblings
// in z-order; with a filter, only that window. Null when none needs painting.
HWND WindowNeedingPaint(HWND filter);

} // namespace win16::user
