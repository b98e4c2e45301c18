// Device contexts: where a DC draws (its surface and origin), what it may touch (its clip) and
// the attributes it draws with.
//
// A DC's coordinates are device coordinates of its surface less its origin: a memory DC and the
// screen DC have origin (0, 0); a window's DC has its client corner on the screen. The clip is
// computed in device coordinates, once per change, as
//
//     surface bounds ∩ visible region ∩ paint region ∩ (application clip + origin)
//
// where the visible and paint regions are the window manager's (none for memory and screen DCs)
// and the application clip is what SelectClipRgn, IntersectClipRect and ExcludeClipRect made.
#pragma once

#include "win16/gdi/object/object_table.h"
#include "win16/gdi/text/fonts.h"

#include <optional>
#include <vector>

namespace win16::gdi {

enum class DCKind : uint8_t {
    Memory,  // CreateCompatibleDC: draws into its selected bitmap
    Screen,  // GetDC(0): the whole screen, released with ReleaseDC
    Display, // CreateDC("DISPLAY"): the whole screen, deleted with DeleteDC
    Window,  // made by the window manager: an origin and a visible region on the screen
};

struct Origin {
    int32_t x = 0;
    int32_t y = 0;
};

// Everything SaveDC saves.
struct DCState {
    HPEN pen{};
    HBRUSH brush{};
    HFONT font{};
    HBITMAP bitmap{}; // memory DCs only
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int16_t bk_mode = OPAQUE;
    UINT text_align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int16_t rop2 = R2_COPYPEN;
    int16_t stretch_mode = BLACKONWHITE;
    POINT position{0, 0};
    std::optional<Region> clip; // the application's clip, in the DC's coordinates
};

struct DC final : ObjectOf<ObjectKind::DC> {
    HDC handle{};
    DCKind dc_kind = DCKind::Memory;
    Surface* target = nullptr;
    Origin origin;
    std::optional<Region> visible; // device coordinates; none = the whole surface
    std::optional<Region> paint;   // device coordinates; none = not painting
    DCState state;
    std::vector<DCState> saved;
    bool traced = false;

    // The clip in device coordinates.
    const Region& Clip();
    void InvalidateClip() { clip_valid_ = false; }

    int32_t DeviceX(int32_t x) const { return x + origin.x; }
    int32_t DeviceY(int32_t y) const { return y + origin.y; }
    Box ToDevice(const Box& b) const { return OffsetBox(b, origin.x, origin.y); }
    Box ToLogical(const Box& b) const { return OffsetBox(b, -origin.x, -origin.y); }

    // The selected font, realized.
    FontInstance& Font();
    FontObject& FontObj();

private:
    Region clip_;
    bool clip_valid_ = false;
    uint32_t screen_generation_ = 0;
};

DC* FindDC(HDC hdc);
// Adds a DC with the default attributes drawing into `target`; 0 when the table is full.
HDC AddDC(DCKind kind, Surface* target);
// Removes a DC; its selected objects stay alive.
void RemoveDC(HDC hdc);
// Whether a pen, brush, font or bitmap is selected into any DC, saved states included.
bool IsSelectedInAnyDC(WORD handle);
// The DC whose current or saved state holds the bitmap, if any.
DC* DCHoldingBitmap(HBITMAP bitmap);
// Points a memory DC at the surface of its current bitmap.
void RetargetMemoryDC(DC& dc);

// The complexity of a region: NULLREGION, SIMPLEREGION or COMPLEXREGION.
int16_t RegionComplexity(const Region& r);

} // namespace win16::gdi
