// What the two kinds of bar draw alike: see heading_draw.h.
#include "gr1620/headings/heading_draw.h"

#include "gr1620/core/drawing.h"

#include "win16/gdi.h"

#include <algorithm>

namespace gr1620::headings {

// Shared GDI steps for both kinds of bar. A request block is filled with defaults before the
// parent is asked, and the answer is then drawn from what the parent left in it. The helpers work
// on the caller's DC and restore nothing, so a font selected here stays for later calls.
void PresetHeadingRequest(const HEADREC& head, TBNOTIFY& nb, HDC hdc, const RECT& rc, COLORREF text,
                          COLORREF back)
{
    nb.wCellFlags = head.fButtonFace ? kCellRaised : 0;
    nb.wAlign = TA_CENTER;
    nb.rgbCellText = text;
    nb.rgbCellBack = back;
    nb.fOwnerDrawn = 0;
    nb.hBitmap = HBITMAP{};
    nb.hdcCell = hdc;
    nb.rcCell = rc;
}

void SelectBarFont(HDC hdc, const HEADREC& head)
{
    if (!IsNullHandle(head.hFont))
        SelectObject(hdc, head.hFont);
}

void DrawVerticalLine(HDC hdc, int16_t x, int16_t top, int16_t bottom)
{
    MoveTo(hdc, x, top);
    // LineTo leaves out its end point: top 0 and bottom 20 paint y 0 to 19.
    LineTo(hdc, x, bottom);
}

void DrawHorizontalLine(HDC hdc, int16_t y, int16_t left, int16_t right)
{
    MoveTo(hdc, left, y);
    LineTo(hdc, right, y);
}

void FrameHeading(HDC hdc, const RECT& rc, const HEADREC& head, const TABLEREC& table, UINT flags)
{
    const core::Relief relief = flags == kCellRaised ? core::Relief::Raised : core::Relief::Sunken;
    core::Draw3DFrame(hdc, rc, head.nFrameDepth, relief, table.hpenShadow, table.hpenLight);
}

void DrawHeadingText(HDC hdc, int16_t x, int16_t y, const RECT& rc, std::string_view text)
{
    // The count is 16 bits wide, so a text of 40000 bytes is cut to 32767 instead of turning
    // negative.
    const auto length = static_cast<int16_t>(std::min<size_t>(text.size(), INT16_MAX));
    ExtTextOut(hdc, x, y, ETO_OPAQUE | ETO_CLIPPED, &rc, text.data(), length, nullptr);
}

} // namespace gr1620::headings
