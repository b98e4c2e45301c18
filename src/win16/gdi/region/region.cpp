/*
 * Wraps pixman's 32-bit regions as values that can be copied, moved, combined and queried. Every
 * constructor leaves region_ initialised, which the destructor and the set operations depend on.
 * The set operations change the region in place and return it so that calls can be chained; their
 * box overloads build a Region and go through the region ones. A failed allocation in a copy or
 * set operation ends in Check, so callers have no result to test.
 */
#include "win16/gdi/region/region.h"

#include "win16/kernel/diagnostics.h"

#include <algorithm>
#include <utility>

namespace win16::gdi {
namespace {

int16_t Clamp16(int32_t v)
{
    // A plain cast would wrap: 40000 would become -25536, where clamping gives 32767.
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

pixman_region32_t* Mutable(const pixman_region32_t* r)
{
    return const_cast<pixman_region32_t*>(r);
}

// pixman reports allocation failure through its return value; out of memory here is fatal.
void Check(pixman_bool_t ok)
{
    if (!ok)
        Fatal("GDI: out of memory for a region");
}

} // namespace

RECT RectFromBox(const Box& b)
{
    return {Clamp16(b.left), Clamp16(b.top), Clamp16(b.right), Clamp16(b.bottom)};
}

Region::Region()
{
    pixman_region32_init(&region_);
}

Region::Region(const Box& box)
{
    // An inverted box must not reach the casts below: a width of -1 would turn into 4294967295.
    if (box.IsEmpty())
        pixman_region32_init(&region_);
    else
        pixman_region32_init_rect(&region_, box.left, box.top,
                                  static_cast<unsigned>(box.right - box.left),
                                  static_cast<unsigned>(box.bottom - box.top));
}

Region::Region(const Region& other)
{
    // pixman copies into an existing region, so region_ has to be initialised first.
    pixman_region32_init(&region_);
    Check(pixman_region32_copy(&region_, Mutable(other.Raw())));
}

Region::Region(Region&& other) noexcept : Region()
{
    // The swap hands over the pixels and leaves other a valid empty region that its destructor can
    // release.
    std::swap(region_, other.region_);
}

Region& Region::operator=(Region other) noexcept
{
    // The parameter is already a separate value, so self-assignment works, and its destructor
    // frees the old contents.
    std::swap(region_, other.region_);
    return *this;
}

Region::~Region()
{
    pixman_region32_fini(&region_);
}

bool Region::IsEmpty() const
{
    return !pixman_region32_not_empty(Mutable(&region_));
}

Box Region::Bounds() const
{
    if (IsEmpty())
        return {};
    const pixman_box32_t* e = pixman_region32_extents(Mutable(&region_));
    return {e->x1, e->y1, e->x2, e->y2};
}

bool Region::Contains(int32_t x, int32_t y) const
{
    return pixman_region32_contains_point(Mutable(&region_), x, y, nullptr);
}

bool Region::Intersects(const Box& box) const
{
    if (box.IsEmpty())
        return false;
    pixman_box32_t b{box.left, box.top, box.right, box.bottom};
    // Partial overlap counts too, not just a box wholly inside.
    return pixman_region32_contains_rectangle(Mutable(&region_), &b) != PIXMAN_REGION_OUT;
}

Region& Region::Union(const Region& other)
{
    Check(pixman_region32_union(&region_, &region_, Mutable(other.Raw())));
    return *this;
}

Region& Region::Union(const Box& box)
{
    return Union(Region(box));
}

Region& Region::Intersect(const Region& other)
{
    Check(pixman_region32_intersect(&region_, &region_, Mutable(other.Raw())));
    return *this;
}

Region& Region::Intersect(const Box& box)
{
    return Intersect(Region(box));
}

Region& Region::Subtract(const Region& other)
{
    Check(pixman_region32_subtract(&region_, &region_, Mutable(other.Raw())));
    return *this;
}

Region& Region::Subtract(const Box& box)
{
    return Subtract(Region(box));
}

Region& Region::Offset(int32_t dx, int32_t dy)
{
    pixman_region32_translate(&region_, dx, dy);
    return *this;
}

void Region::Clear()
{
    pixman_region32_fini(&region_);
    pixman_region32_init(&region_);
}

bool operator==(const Region& a, const Region& b)
{
    return pixman_region32_equal(Mutable(a.Raw()), Mutable(b.Raw()));
}

} // namespace win16::gdi
