// The screen surface and its record of painted rectangles.
#include "win16/gdi/raster/surface.h"

#include <algorithm>

namespace win16::gdi {
namespace {

// Past this many rectangles the record collapses into their bounds: backends then copy a little
// more than was painted, but the record never grows without limit between two frames.
constexpr size_t kMaxDirtyBoxes = 64;

struct ScreenState {
    Surface surface;
    std::vector<Box> dirty;
    uint32_t generation = 0;

    ScreenState() { surface.is_screen = true; }
};

ScreenState& TheScreen()
{
    static ScreenState screen;
    return screen;
}

bool Encloses(const Box& outer, const Box& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

void ResetScreen(int32_t width, int32_t height)
{
    ScreenState& screen = TheScreen();
    screen.surface.width = std::max(width, 0);
    screen.surface.height = std::max(height, 0);
    screen.surface.pixels.assign(static_cast<size_t>(screen.surface.width) * screen.surface.height,
                                 kBlackPixel);
    screen.dirty.clear();
    ++screen.generation;
}

ScreenView Screen()
{
    const Surface& s = TheScreen().surface;
    return {s.pixels.data(), s.width, s.height, s.width * 4};
}

Surface& ScreenSurface()
{
    return TheScreen().surface;
}

uint32_t ScreenGeneration()
{
    return TheScreen().generation;
}

void MarkDirty(const Surface& surface, const Box& box)
{
    if (!surface.is_screen || box.IsEmpty())
        return;
    std::vector<Box>& dirty = TheScreen().dirty;
    for (const Box& d : dirty) {
        if (Encloses(d, box))
            return;
    }
    if (dirty.size() < kMaxDirtyBoxes) {
        dirty.push_back(box);
        return;
    }
    Box all = box;
    for (const Box& d : dirty)
        all = BoundsOf(all, d);
    dirty.assign(1, all);
}

std::vector<Box> TakeDirty()
{
    std::vector<Box> out;
    out.swap(TheScreen().dirty);
    return out;
}

} // namespace win16::gdi
