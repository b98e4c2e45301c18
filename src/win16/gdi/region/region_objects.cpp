// Region objects: CreateRectRgn, CreateRectRgnIndirect, SetRectRgn, CombineRgn, OffsetRgn,
// GetRgnBox, PtInRegion, EqualRgn.
#include "win16/gdi/dc/dc.h"

namespace win16::gdi {
namespace {

// A rectangle with its corners in either order, as Windows accepts it.
Box NormalizedBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Corners (10, 5) and (2, 9) give the box (2, 5, 10, 9); unsorted, it would count as empty.
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

// The symmetric difference, which pixman does not offer.
Region Xor(const Region& a, const Region& b)
{
    Region only_a = a;
    only_a.Subtract(b);
    // The second difference subtracts the whole of a, not only_a, which has already lost the
    // shared pixels and would leave them in the result.
    Region only_b = b;
    only_b.Subtract(a);
    return only_a.Union(only_b);
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

HRGN CreateRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    auto rgn = std::make_unique<RegionObject>();
    rgn->region = Region(NormalizedBox(left, top, right, bottom));
    return AddTyped<HRGN>(std::move(rgn));
}

HRGN CreateRectRgnIndirect(const RECT* rc)
{
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : HRGN{};
}

void SetRectRgn(HRGN rgn, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    if (Region* r = RegionOf(rgn))
        *r = Region(NormalizedBox(left, top, right, bottom));
}

int16_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int16_t mode)
{
    Region* d = RegionOf(dest);
    const Region* a = RegionOf(src1);
    const Region* b = RegionOf(src2);
    // RGN_COPY takes no second source, so only the other modes need src2 to be valid.
    if (!d || !a || (mode != RGN_COPY && !b))
        return ERROR;
    // Built apart from dest, which may be the same region as src1 or src2: with dest equal to
    // src2, RGN_DIFF still subtracts the old pixels. An unknown mode also returns with dest
    // unchanged.
    Region result = *a;
    switch (mode) {
    case RGN_AND: result.Intersect(*b); break;
    case RGN_OR: result.Union(*b); break;
    case RGN_XOR: result = Xor(*a, *b); break;
    case RGN_DIFF: result.Subtract(*b); break;
    case RGN_COPY: break;
    default: return ERROR;
    }
    *d = std::move(result);
    return RegionComplexity(*d);
}

int16_t OffsetRgn(HRGN rgn, int16_t dx, int16_t dy)
{
    Region* r = RegionOf(rgn);
    if (!r)
        return ERROR;
    r->Offset(dx, dy);
    return RegionComplexity(*r);
}

// An empty region yields the rectangle 0, 0, 0, 0; coordinates past 16 bits, which OffsetRgn can
// produce, come back clamped.
int16_t GetRgnBox(HRGN rgn, RECT* rc)
{
    const Region* r = RegionOf(rgn);
    if (!r || !rc)
        return ERROR;
    *rc = RectFromBox(r->Bounds());
    return RegionComplexity(*r);
}

BOOL PtInRegion(HRGN rgn, int16_t x, int16_t y)
{
    const Region* r = RegionOf(rgn);
    return r && r->Contains(x, y) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    const Region* ra = RegionOf(a);
    const Region* rb = RegionOf(b);
    // ERROR is 0 like FALSE, so a bad handle reads as unequal.
    if (!ra || !rb)
        return ERROR;
    return *ra == *rb ? TRUE : FALSE;
}
