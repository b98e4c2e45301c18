// ScrollDC: moves pixels inside a DC.
//
// The pixels that may move are those of the scroll rectangle that the window can show (its
// visible region; all of a memory DC). They land (dx, dy) further on, where the clip rectangle
// and the DC's clip allow. Nothing else changes: the uncovered part keeps its old pixels and
// nothing is invalidated. What the caller must repaint — the part of the scroll rectangle
// inside the clip rectangle that received no moved pixel — is reported through the update
// region and rectangle, in the DC's coordinates.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/raster/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace win16::gdi;

namespace {

// Whole rows moved straight up or down are one run of memory: they move in bands of dy rows,
// each one copy that does not overlap its source, taken in the order that reads every band
// before it is written over.
void MoveWholeRows(Surface& s, const Box& dest, int32_t dy)
{
    const int32_t band = std::abs(dy);
    const auto band_bytes = [&](int32_t rows) {
        return static_cast<size_t>(rows) * static_cast<size_t>(s.width) * sizeof(uint32_t);
    };
    if (dy < 0) {
        for (int32_t y = dest.top; y < dest.bottom; y += band) {
            const int32_t rows = std::min(band, dest.bottom - y);
            std::memcpy(s.Row(y), s.Row(y - dy), band_bytes(rows));
        }
    } else {
        for (int32_t y = dest.bottom; y > dest.top; y -= band) {
            const int32_t rows = std::min(band, y - dest.top);
            std::memcpy(s.Row(y - rows), s.Row(y - rows - dy), band_bytes(rows));
        }
    }
}

void MoveRows(Surface& s, const Box& dest, int32_t dx, int32_t dy)
{
    if (dx == 0 && dest.left == 0 && dest.right == s.width)
        return MoveWholeRows(s, dest, dy);
    const int32_t n = dest.right - dest.left;
    const auto bytes = static_cast<size_t>(n) * sizeof(uint32_t);
    auto move_row = [&](int32_t y) {
        std::memmove(s.Row(y) + dest.left, s.Row(y - dy) + dest.left - dx, bytes);
    };
    if (dy > 0) {
        for (int32_t y = dest.bottom - 1; y >= dest.top; --y)
            move_row(y);
    } else {
        for (int32_t y = dest.top; y < dest.bottom; ++y)
            move_row(y);
    }
}

// Moves the pixels of a destination region made of several boxes: from a copy of the source,
// since one box's source may be another's destination.
void MoveRegion(Surface& s, const Region& dest, int32_t dx, int32_t dy)
{
    const Box src = OffsetBox(dest.Bounds(), -dx, -dy);
    const int32_t w = src.right - src.left;
    std::vector<uint32_t> copy(static_cast<size_t>(w) * (src.bottom - src.top));
    for (int32_t y = src.top; y < src.bottom; ++y)
        std::memcpy(copy.data() + static_cast<size_t>(y - src.top) * w, s.Row(y) + src.left,
                    static_cast<size_t>(w) * sizeof(uint32_t));
    dest.ForEachBox([&](const Box& b) {
        for (int32_t y = b.top; y < b.bottom; ++y) {
            const uint32_t* from =
                copy.data() + static_cast<size_t>(y - dy - src.top) * w + (b.left - dx - src.left);
            std::memcpy(s.Row(y) + b.left, from,
                        static_cast<size_t>(b.right - b.left) * sizeof(uint32_t));
        }
    });
}

} // namespace

BOOL ScrollDC(HDC hdc, int16_t dx, int16_t dy, const RECT* scroll, const RECT* clip,
              HRGN update_rgn, RECT* update_rect)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (Tracing(*dc))
        Record(*dc, "ScrollDC", {{"dx", dx}, {"dy", dy}, {"clip", clip != nullptr}}, scroll);
    Surface& s = *dc->target;
    Region visible(s.Bounds());
    if (dc->visible)
        visible.Intersect(*dc->visible);
    const Box scroll_box = scroll ? dc->ToDevice(BoxFromRect(*scroll)) : visible.Bounds();

    Region moved = Region(visible).Intersect(scroll_box);
    moved.Offset(dx, dy);
    if (clip)
        moved.Intersect(dc->ToDevice(BoxFromRect(*clip)));
    moved.Intersect(dc->Clip());
    if (dx != 0 || dy != 0) {
        if (RegionComplexity(moved) == SIMPLEREGION)
            MoveRows(s, moved.Bounds(), dx, dy);
        else if (!moved.IsEmpty())
            MoveRegion(s, moved, dx, dy);
        MarkDirty(s, moved.Bounds());
    }

    // What is left to repaint is worked out only for a caller that asks for it.
    if (IsNullHandle(update_rgn) && !update_rect)
        return TRUE;
    Region uncovered = Region(visible).Intersect(scroll_box);
    if (clip)
        uncovered.Intersect(dc->ToDevice(BoxFromRect(*clip)));
    uncovered.Subtract(moved);
    uncovered.Offset(-dc->origin.x, -dc->origin.y);
    if (Region* r = RegionOf(update_rgn))
        *r = uncovered;
    if (update_rect)
        *update_rect = uncovered.IsEmpty() ? RECT{0, 0, 0, 0} : RectFromBox(uncovered.Bounds());
    return TRUE;
}
