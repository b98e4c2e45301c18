// CS_SAVEBITS (see save_bits.h).
#include "win16/user/paint/save_bits.h"

#include "win16/gdi/raster/surface.h"
#include "win16/user/class/class_table.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <utility>

namespace win16::user {

void SaveBitsUnder(Window& w)
{
    // Dropping any earlier copy first means that every early return below leaves the window with
    // none, not with stale pixels.
    w.saved_under_.reset();
    if (w.IsChild() || !(w.class_->style_ & CS_SAVEBITS))
        return;
    const gdi::Surface& screen = gdi::ScreenSurface();
    const gdi::Box box = Intersection(w.window_box_, screen.Bounds());
    if (box.IsEmpty())
        return;
    // Rows are packed top to bottom with no padding, each box.right - box.left pixels long.
    // RestoreBitsUnder computes its offsets from this layout.
    SavedBits saved{box, {}};
    saved.pixels.reserve(static_cast<std::size_t>(box.right - box.left) * (box.bottom - box.top));
    for (int32_t y = box.top; y < box.bottom; ++y)
        saved.pixels.insert(saved.pixels.end(), screen.Row(y) + box.left,
                            screen.Row(y) + box.right);
    w.saved_under_ = std::move(saved);
}

gdi::Region RestoreBitsUnder(Window& w, const gdi::Box& old_box, const gdi::Region& uncovered)
{
    // The copy leaves the window before any test, so it is used at most once, even when the box no
    // longer matches.
    std::optional<SavedBits> saved = std::exchange(w.saved_under_, std::nullopt);
    gdi::Surface& screen = gdi::ScreenSurface();
    if (!saved || saved->box != Intersection(old_box, screen.Bounds()))
        return gdi::Region();
    gdi::Region restored = uncovered;
    restored.Intersect(saved->box);
    const int32_t width = saved->box.right - saved->box.left;
    restored.ForEachBox([&](const gdi::Box& b) {
        for (int32_t y = b.top; y < b.bottom; ++y) {
            // With a saved box at left 10, top 20 and width 100, a piece starting at x 15 on row
            // 22 begins at pixel 2 * 100 + 5 = 205.
            const auto row = saved->pixels.begin() +
                             static_cast<std::ptrdiff_t>(y - saved->box.top) * width +
                             (b.left - saved->box.left);
            std::copy(row, row + (b.right - b.left), screen.Row(y) + b.left);
        }
        gdi::MarkDirty(screen, b);
    });
    return restored;
}

} // namespace win16::user
