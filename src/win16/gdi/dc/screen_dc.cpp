// DCs on the screen: the window manager's DCs and CreateDC("DISPLAY"). GetDC and ReleaseDC
// are USER's, which knows the windows.
#include "win16/gdi/dc/screen_dc.h"

#include <cstring>
#include <strings.h>

namespace win16::gdi {
namespace {

// The setters below go through this, so they silently ignore memory, screen and display DCs as
// well as stale handles.
DC* FindWindowDC(HDC hdc)
{
    DC* dc = FindDC(hdc);
    return dc && dc->dc_kind == DCKind::Window ? dc : nullptr;
}

} // namespace

HDC CreateSurfaceDC(Origin origin, const Region& visible)
{
    const HDC hdc = AddDC(DCKind::Window, &ScreenSurface());
    // With a full table AddDC gives 0, the lookup finds nothing and the caller receives that 0.
    if (DC* dc = FindDC(hdc)) {
        dc->origin = origin;
        dc->visible = visible;
    }
    return hdc;
}

HDC CreateScreenDC()
{
    return AddDC(DCKind::Screen, &ScreenSurface());
}

void SetDCOrigin(HDC hdc, Origin origin)
{
    if (DC* dc = FindWindowDC(hdc)) {
        dc->origin = origin;
        // The application's clip is kept relative to the origin, so moving the origin moves its
        // part of the device clip too.
        dc->InvalidateClip();
    }
}

void SetDCVisibleRegion(HDC hdc, const Region& visible)
{
    if (DC* dc = FindWindowDC(hdc)) {
        dc->visible = visible;
        dc->InvalidateClip();
    }
}

void SetDCPaintRegion(HDC hdc, const Region* paint)
{
    DC* dc = FindWindowDC(hdc);
    if (!dc)
        return;
    // A null pointer removes the limit altogether, while an empty region would leave nothing to
    // draw on.
    if (paint)
        dc->paint = *paint;
    else
        dc->paint.reset();
    dc->InvalidateClip();
}

bool ReleaseSurfaceDC(HDC hdc)
{
    const DC* dc = FindDC(hdc);
    // Display DCs are refused here because they end with DeleteDC, although they draw on the same
    // surface.
    if (!dc || (dc->dc_kind != DCKind::Window && dc->dc_kind != DCKind::Screen))
        return false;
    RemoveDC(hdc);
    return true;
}

} // namespace win16::gdi

using namespace win16::gdi;

HDC CreateDC(const char* driver, const char*, const char*, const void*)
{
    // The driver name matches in any letter case. The other three arguments are ignored.
    if (!driver || strcasecmp(driver, "DISPLAY") != 0)
        return HDC{};
    return AddDC(DCKind::Display, &ScreenSurface());
}
