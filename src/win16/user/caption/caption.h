// The caption bar of a WS_CAPTION window: its boxes, how it is drawn, and presses on its boxes.
//
// Geometry (the Windows 3.1 look, VGA metrics). The bar runs across the inside of the frame,
// SM_CYCAPTION - 2 pixels high above a one-pixel line that is the client area's top border. At
// its left end the system-menu box (WS_SYSMENU), at its right end the maximize box
// (WS_MAXIMIZEBOX) with the minimize box (WS_MINIMIZEBOX) to its left, each SM_CXSIZE wide and
// as high as the bar, set off from the title by a one-pixel line of the frame colour. The title
// is centred in what is left between them.
//
//     | sysmenu |               title               | minimize | maximize |
//
// The system-menu box shows a bar like a space bar; the minimize box a triangle pointing down,
// the maximize box one pointing up, and, while the window is maximized, the restore box both.
// The two size boxes are raised buttons that show pressed while they are held down.
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

#include <optional>

namespace win16::user {

struct Window;

struct CaptionLayout {
    gdi::Box bar; // screen coordinates, without the line below it
    std::optional<gdi::Box> system_menu;
    std::optional<gdi::Box> minimize;
    std::optional<gdi::Box> maximize;
    gdi::Box title;
};

// The caption as the window shows it now: nothing without a caption or while minimized.
std::optional<CaptionLayout> LayoutCaption(const Window& w);
// The hit code of a point in the caption's rows (the bar and the line below): HTSYSMENU,
// HTREDUCE, HTZOOM or HTCAPTION.
int16_t CaptionHitAt(const CaptionLayout& layout, POINT screen);

// Draws the caption through a DC on the whole window (DefWindowProc's WM_NCPAINT).
void PaintCaption(HDC window_dc, const Window& w, bool active);

// DefWindowProc(WM_NCLBUTTONDOWN) on HTREDUCE or HTZOOM: the box shows pressed while the
// pointer is over it and the button is down; a release over it chooses the box's command:
// SC_MINIMIZE, SC_MAXIMIZE, or SC_RESTORE for a maximized window's restore box, sent as
// WM_SYSCOMMAND with the release point.
void TrackCaptionBox(HWND hwnd, int16_t hit);
// The box being held down, if it is one of this window's and the pointer is on it.
int16_t PressedCaptionBox(HWND hwnd);

// The system menu of a WS_SYSMENU window (system_menu.cpp): opened by a press that is still
// held, by a click that is over, or from the keyboard.
enum class MenuOpening { ByPress, ByClick, ByKey };
void TrackSystemMenu(HWND hwnd, MenuOpening opening);

} // namespace win16::user
