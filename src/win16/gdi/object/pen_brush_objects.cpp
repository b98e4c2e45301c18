// Pens and brushes: CreatePen, CreatePenIndirect, CreateSolidBrush, CreateBrushIndirect, and the
// system-colour brushes (COLOR_x + 1) that calls taking a brush accept.
#include "win16/gdi/object/brush.h"

#include "win16/gdi/object/object_table.h"
#include "win16/gdi/raster/colors.h"
#include "win16/host.h"

namespace win16::gdi {

// Turns a brush handle into the one colour painting uses, and stores new pens and brushes in the
// object table. System-colour words are tested before the table lookup, so word 1 gives colour
// index 0. An empty result covers both a null brush and a handle that is no brush; PaintWithBrush
// does its own lookup to tell them apart.
std::optional<COLORREF> BrushColor(HBRUSH brush)
{
    const WORD value = HandleToWord(brush);
    if (value >= 1 && value <= kSysColorCount)
        return SysColor(static_cast<int16_t>(value - 1));
    const BrushObject* b = Find<BrushObject>(brush);
    if (!b || b->log.lbStyle != BS_SOLID)
        return std::nullopt;
    return b->log.lbColor & kColorMask;
}

} // namespace win16::gdi

using namespace win16::gdi;

HPEN CreatePenIndirect(const LOGPEN* lp)
{
    if (!lp || lp->lopnStyle > PS_INSIDEFRAME)
        return HPEN{};
    auto pen = std::make_unique<PenObject>();
    pen->log = *lp;
    return AddTyped<HPEN>(std::move(pen));
}

HPEN CreatePen(int16_t style, int16_t width, COLORREF color)
{
    // A negative style turns into a large unsigned value, which the upper-bound test in
    // CreatePenIndirect rejects.
    const LOGPEN lp{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&lp);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb)
{
    if (!lb || (lb->lbStyle != BS_SOLID && lb->lbStyle != BS_NULL))
        return HBRUSH{};
    auto brush = std::make_unique<BrushObject>();
    brush->log = *lb;
    return AddTyped<HBRUSH>(std::move(brush));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}
