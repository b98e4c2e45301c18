// Regions: sets of pixels as y-x banded rectangles, kept by pixman.
//
// Update regions, visible regions and clip regions are all Regions. Coordinates are 32-bit here
// so that offsetting a 16-bit rectangle by a window origin cannot wrap; the platform converts to
// 16-bit RECTs only at its interface.
#pragma once

#include "win16/types.h"

#include <pixman.h>

#include <algorithm>
#include <vector>

namespace win16::gdi {

struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Box&, const Box&) = default;
};

inline Box BoxFromRect(const RECT& rc)
{
    return {rc.left, rc.top, rc.right, rc.bottom};
}
// The pixels in both boxes (empty when they do not meet). Inline: every drawing call clips by it.
inline Box Intersection(const Box& a, const Box& b)
{
    const Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Box{} : r;
}
// The smallest box holding both; an empty box adds nothing.
inline Box BoundsOf(const Box& a, const Box& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
inline Box OffsetBox(const Box& b, int32_t dx, int32_t dy)
{
    return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}
// The box as a RECT, with each coordinate clamped to 16 bits.
RECT RectFromBox(const Box& b);

class Region {
public:
    Region();
    explicit Region(const Box& box);
    explicit Region(const RECT& rc) : Region(BoxFromRect(rc)) {}
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(Region other) noexcept;
    ~Region();

    bool IsEmpty() const;
    Box Bounds() const;
    bool Contains(int32_t x, int32_t y) const;
    bool Intersects(const Box& box) const;
    // Calls f(box) for each of the region's boxes, top to bottom, without copying them.
    template <class F> void ForEachBox(F&& f) const
    {
        int n = 0;
        // pixman reads the boxes through a pointer it does not write through.
        const pixman_box32_t* boxes =
            pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &n);
        for (int i = 0; i < n; ++i)
            f(Box{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    }

    Region& Union(const Region& other);
    Region& Union(const Box& box);
    Region& Intersect(const Region& other);
    Region& Intersect(const Box& box);
    Region& Subtract(const Region& other);
    Region& Subtract(const Box& box);
    Region& Offset(int32_t dx, int32_t dy);
    void Clear();

    friend bool operator==(const Region& a, const Region& b);

    pixman_region32_t* Raw() { return &region_; }
    const pixman_region32_t* Raw() const { return &region_; }

private:
    pixman_region32_t region_;
};

} // namespace win16::gdi
