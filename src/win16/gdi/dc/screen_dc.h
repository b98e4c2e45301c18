// DCs for the window manager: drawing straight into the screen at a window's origin, clipped to
// what of the window can be seen and, while painting, to what needs painting.
//
// USER makes one of these for GetDC and BeginPaint: the origin is the client area's top-left
// corner in screen coordinates, the visible region the part of the client area that the window
// tree leaves visible (screen coordinates). BeginPaint adds the update region as the paint
// region; GetDC has none. When windows move, USER gives outstanding DCs their new origin and
// visible region. The DC starts with the default attributes and is deleted by ReleaseSurfaceDC;
// objects selected into it stay alive.
#pragma once

#include "win16/gdi/dc/dc.h"

namespace win16::gdi {

HDC CreateSurfaceDC(Origin origin, const Region& visible);
// A DC on the whole screen, as GetDC(0) gives.
HDC CreateScreenDC();
void SetDCOrigin(HDC hdc, Origin origin);
void SetDCVisibleRegion(HDC hdc, const Region& visible);
// The region being painted, in screen coordinates; null when not painting.
void SetDCPaintRegion(HDC hdc, const Region* paint);
// Deletes a DC from CreateSurfaceDC or CreateScreenDC; false for any other handle.
bool ReleaseSurfaceDC(HDC hdc);

} // namespace win16::gdi
