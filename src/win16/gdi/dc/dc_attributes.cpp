// DC attributes and their saving: SetTextColor, SetBkColor, SetBkMode, SetTextAlign, SetROP2,
// SetStretchBltMode and their Get forms; SaveDC and RestoreDC.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/dc/dc.h"
#include "win16/gdi/raster/colors.h"

namespace win16::gdi {
namespace {

// Sets one attribute and returns the previous value; `failed` for a handle that names no DC.
template <class T> T SetAttribute(HDC hdc, T DCState::*field, T value, T failed, const char* call)
{
    // The handle is looked up on each call and the pointer is not kept. A handle that names no DC
    // gives `failed` and leaves no trace record.
    DC* dc = FindDC(hdc);
    if (!dc)
        return failed;
    // Recorded before the write, so the trace has the requested value even when it equals the
    // current one.
    if (Tracing(*dc))
        Record(*dc, call, {{"value", static_cast<LONG>(value)}});
    const T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <class T> T GetAttribute(HDC hdc, T DCState::*field, T failed)
{
    const DC* dc = FindDC(hdc);
    return dc ? dc->state.*field : failed;
}

// The level RestoreDC names: -1 the last saved state, -n the n-th from the top, n > 0 the state
// SaveDC numbered n. 0 when there is no such state.
size_t RestoreLevel(const DC& dc, int16_t saved)
{
    // Worked in 32 bits, so adding to a negative `saved` cannot overflow. With three saved states,
    // -1 gives 3 + 1 - 1 = 3, the newest, and -3 gives 1, the oldest. Both -4, which gives 0, and
    // a positive 4 fall outside 1 to 3 and return 0, as does `saved` = 0.
    const auto depth = static_cast<int32_t>(dc.saved.size());
    const int32_t level = saved < 0 ? depth + 1 + saved : saved;
    return level >= 1 && level <= depth ? static_cast<size_t>(level) : 0;
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    // The colour is masked before it is stored, so GetTextColor and a later SetTextColor return
    // the masked value, not the caller's raw one.
    return SetAttribute(hdc, &DCState::text_color, color & kColorMask, CLR_INVALID, "SetTextColor");
}
COLORREF GetTextColor(HDC hdc)
{
    return GetAttribute(hdc, &DCState::text_color, CLR_INVALID);
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    return SetAttribute(hdc, &DCState::bk_color, color & kColorMask, CLR_INVALID, "SetBkColor");
}
COLORREF GetBkColor(HDC hdc)
{
    return GetAttribute(hdc, &DCState::bk_color, CLR_INVALID);
}

int16_t SetBkMode(HDC hdc, int16_t mode)
{
    // A mode outside the two is refused before the DC is looked up, so it changes nothing and is
    // not traced. The caller gets 0, as for a bad handle.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return SetAttribute<int16_t>(hdc, &DCState::bk_mode, mode, 0, "SetBkMode");
}
int16_t GetBkMode(HDC hdc)
{
    return GetAttribute<int16_t>(hdc, &DCState::bk_mode, 0);
}

UINT SetTextAlign(HDC hdc, UINT align)
{
    return SetAttribute<UINT>(hdc, &DCState::text_align, align, 0, "SetTextAlign");
}
UINT GetTextAlign(HDC hdc)
{
    return GetAttribute<UINT>(hdc, &DCState::text_align, 0);
}

int16_t SetROP2(HDC hdc, int16_t rop2)
{
    if (rop2 < R2_BLACK || rop2 > R2_WHITE)
        return 0;
    return SetAttribute<int16_t>(hdc, &DCState::rop2, rop2, 0, "SetROP2");
}
int16_t GetROP2(HDC hdc)
{
    return GetAttribute<int16_t>(hdc, &DCState::rop2, 0);
}

int16_t SetStretchBltMode(HDC hdc, int16_t mode)
{
    if (mode < BLACKONWHITE || mode > COLORONCOLOR)
        return 0;
    return SetAttribute<int16_t>(hdc, &DCState::stretch_mode, mode, 0, "SetStretchBltMode");
}
int16_t GetStretchBltMode(HDC hdc)
{
    return GetAttribute<int16_t>(hdc, &DCState::stretch_mode, 0);
}

int16_t SaveDC(HDC hdc)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return 0;
    if (Tracing(*dc))
        Record(*dc, "SaveDC", {});
    // Pushes a copy, so the current attributes stay in force. The new depth is the state's number:
    // the first SaveDC on a DC returns 1, the next 2.
    dc->saved.push_back(dc->state);
    return TruncateToInt16(static_cast<int64_t>(dc->saved.size()));
}

BOOL RestoreDC(HDC hdc, int16_t saved)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (Tracing(*dc))
        Record(*dc, "RestoreDC", {{"saved", saved}});
    // Resolved before anything is changed, so a level that does not exist leaves both the
    // attributes and the saved states as they were.
    const size_t level = RestoreLevel(*dc, saved);
    if (level == 0)
        return FALSE;
    // The state must be moved out before the resize destroys it. With three saved states,
    // RestoreDC(2) takes saved[1] and shrinks the vector to one entry, so states 2 and 3 are both
    // gone and only state 1 can still be restored.
    dc->state = std::move(dc->saved[level - 1]);
    dc->saved.resize(level - 1);
    // `target` lies outside DCState, so restoring the bitmap handle alone would leave the DC
    // drawing into the surface of the bitmap it held before.
    if (dc->dc_kind == DCKind::Memory)
        RetargetMemoryDC(*dc);
    // The application's clip is part of the restored state, so a clip computed earlier no longer
    // holds.
    dc->InvalidateClip();
    return TRUE;
}
