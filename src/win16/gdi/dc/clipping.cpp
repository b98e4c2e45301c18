// The application's clip: SelectClipRgn, IntersectClipRect, ExcludeClipRect, GetClipBox.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/dc/dc.h"

namespace win16::gdi {
namespace {

// Every coordinate a DC can name: the clip before the application narrows it.
constexpr Box kAllCoordinates{INT16_MIN, INT16_MIN, INT16_MAX + 1, INT16_MAX + 1};

enum class ClipChange { Intersect, Exclude };

// Narrows the application's clip by one rectangle. The result describes the DC's whole effective
// clip, which the target's bounds and the visible and paint regions also limit.
int16_t ChangeClip(HDC hdc, const char* call, const RECT& rc, ClipChange change)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    if (Tracing(*dc))
        Record(*dc, call, {}, &rc);
    // With no clip set, the change starts from the full coordinate range, so excluding a rectangle
    // leaves everything around it.
    Region clip = dc->state.clip ? *dc->state.clip : Region(kAllCoordinates);
    if (change == ClipChange::Exclude)
        clip.Subtract(BoxFromRect(rc));
    else
        clip.Intersect(BoxFromRect(rc));
    dc->state.clip = std::move(clip);
    // DC::Clip() caches its result; without this the return value and later drawing would use the
    // old clip.
    dc->InvalidateClip();
    return RegionComplexity(dc->Clip());
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

int16_t SelectClipRgn(HDC hdc, HRGN rgn)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    const Region* region = RegionOf(rgn);
    // A null handle is valid and removes the clip; any other handle that is not a region fails and
    // leaves the clip as it was.
    if (!IsNullHandle(rgn) && !region)
        return ERROR;
    if (Tracing(*dc))
        Record(*dc, "SelectClipRgn", {{"region", HandleToWord(rgn)}});
    // The DC keeps a copy: the application may change or delete its region afterwards.
    if (region)
        dc->state.clip = *region;
    else
        dc->state.clip.reset();
    dc->InvalidateClip();
    return RegionComplexity(dc->Clip());
}

int16_t IntersectClipRect(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return ChangeClip(hdc, "IntersectClipRect", {left, top, right, bottom}, ClipChange::Intersect);
}

int16_t ExcludeClipRect(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return ChangeClip(hdc, "ExcludeClipRect", {left, top, right, bottom}, ClipChange::Exclude);
}

int16_t GetClipBox(HDC hdc, RECT* rc)
{
    DC* dc = FindDC(hdc);
    if (!dc || !rc)
        return ERROR;
    // The effective clip is in device coordinates, so its bounds go through ToLogical. An empty
    // clip gives a zero rectangle and NULLREGION, not an error.
    const Region& clip = dc->Clip();
    *rc = clip.IsEmpty() ? RECT{0, 0, 0, 0} : RectFromBox(dc->ToLogical(clip.Bounds()));
    return RegionComplexity(clip);
}
