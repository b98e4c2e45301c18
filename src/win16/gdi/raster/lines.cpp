// The current position and lines: MoveTo, MoveToEx, GetCurrentPosition(Ex), LineTo.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/raster/pen_stroke.h"

using namespace win16::gdi;

namespace {

// Keeps the DC's current position in logical coordinates and strokes lines from it. MoveTo and
// GetCurrentPosition wrap their Ex forms and pack the point with x in the low word, so (-1, 2)
// gives 0x0002FFFF. Their 0 can mean failure or the point (0, 0).
DWORD PackPoint(POINT p)
{
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

} // namespace

BOOL MoveToEx(HDC hdc, int16_t x, int16_t y, POINT* previous)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (Tracing(*dc))
        Record(*dc, "MoveTo", {{"x", x}, {"y", y}});
    if (previous)
        *previous = dc->state.position;
    dc->state.position = {x, y};
    return TRUE;
}

DWORD MoveTo(HDC hdc, int16_t x, int16_t y)
{
    POINT previous{0, 0};
    return MoveToEx(hdc, x, y, &previous) ? PackPoint(previous) : 0;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* position)
{
    const DC* dc = FindDC(hdc);
    if (!dc || !position)
        return FALSE;
    *position = dc->state.position;
    return TRUE;
}

DWORD GetCurrentPosition(HDC hdc)
{
    POINT p{0, 0};
    return GetCurrentPositionEx(hdc, &p) ? PackPoint(p) : 0;
}

BOOL LineTo(HDC hdc, int16_t x, int16_t y)
{
    DC* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (Tracing(*dc))
        Record(*dc, "LineTo",
               {{"x", x},
                {"y", y},
                {"from_x", dc->state.position.x},
                {"from_y", dc->state.position.y}});
    const POINT from = dc->state.position;
    // Both ends are mapped at draw time. StrokeLine leaves out the end pixel, so a chain of LineTo
    // calls does not paint a joint twice, which matters when the ROP2 inverts.
    StrokeLine(*dc, InkOf(*dc), dc->DeviceX(from.x), dc->DeviceY(from.y), dc->DeviceX(x),
               dc->DeviceY(y));
    dc->state.position = {x, y};
    return TRUE;
}
