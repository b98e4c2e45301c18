// The appearance messages: see appearance.h.
#include "gr1620/messages/appearance.h"

#include "gr1620/core/drawing.h"
#include "gr1620/core/record.h"
#include "gr1620/messages/invalidation.h"

#include "win16/far.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::messages {
namespace {

// The wParam values by which OnSetLinePen chooses a pen; a value other than these two changes
// neither pen and is answered with kNoSuchLines.
constexpr WPARAM kVerticalLines = 0;
constexpr WPARAM kHorizontalLines = 1;
constexpr LRESULT kNoSuchLines = -1;

int16_t OneWhenNotZero(WPARAM value)
{
    return value != 0 ? 1 : 0;
}

// Stricter than OneWhenNotZero: a value of 2 gives 0 here but 1 there, so the two cannot be
// swapped without changing what a caller's value means.
int16_t OneWhenOne(WPARAM value)
{
    return value == 1 ? 1 : 0;
}

// A frame pen of the grid in a new colour. Should no pen be had, the old one stays: a field of 0
// would leave the frames to whatever pen a DC holds, and the grid owns no pen to delete later.
HPEN ReplacePen(HPEN old, LPARAM colour)
{
    const HPEN pen = CreatePen(PS_SOLID, 1, AsDword(colour));
    if (IsNullHandle(pen))
        return old;
    // The old pen is deleted only once its successor exists, so the handle returned to the caller
    // is never one deleted here.
    if (!IsNullHandle(old))
        DeleteObject(old);
    return pen;
}

// Shared by both frame messages, which differ only in the relief. The answer is 1 even when the
// address is not valid and nothing was drawn.
LRESULT DrawFrame(const TABLEREC& rec, WPARAM hdc, LPARAM rect, core::Relief relief)
{
    const win16::FarPtr<RECT> address(AsDword(rect));
    if (address.IsValid())
        core::Draw3DFrame(WordToHandle<HDC>(hdc), *address.Get(1, "frame rectangle"),
                          rec.nFrameDepth, relief, rec.hpenShadow, rec.hpenLight);
    return 1;
}

} // namespace

LRESULT OnSetVertLines(TABLEREC& rec, WPARAM value)
{
    rec.fVertLines = SignedWord(value);
    InvalidateRect(rec.hwndTable, nullptr, FALSE);
    return rec.fVertLines;
}

LRESULT OnSetHighlight(TABLEREC& rec, WPARAM value)
{
    rec.fHighlightCurrent = SignedWord(value);
    // Unlike the two line switches, this also invalidates the row-heading bar when one is linked.
    InvalidateTable(rec, WithHeading::Rows);
    return rec.fHighlightCurrent;
}

LRESULT OnSetHorzLines(TABLEREC& rec, WPARAM value)
{
    rec.fHorzLines = SignedWord(value);
    InvalidateRect(rec.hwndTable, nullptr, FALSE);
    return rec.fHorzLines;
}

LRESULT OnSetStretchLastCol(TABLEREC& rec, WPARAM on)
{
    rec.fStretchLastCol = OneWhenNotZero(on);
    return rec.fStretchLastCol;
}

LRESULT OnSetClipMargin(TABLEREC& rec, WPARAM on)
{
    rec.fClipMargin = OneWhenOne(on);
    return rec.fClipMargin;
}

LRESULT OnSetMultiLineHeadings(TABLEREC& rec, WPARAM on)
{
    rec.fMultiLineHeadings = OneWhenOne(on);
    return rec.fMultiLineHeadings;
}

LRESULT OnSetFrameDepth(TABLEREC& rec, WPARAM depth)
{
    // DrawFrame reads the depth anew for each frame message, so a new value affects only frames
    // drawn afterwards.
    rec.nFrameDepth = SignedWord(depth);
    return rec.nFrameDepth;
}

LRESULT OnSetTextMargin(TABLEREC& rec, WPARAM pixels)
{
    const int16_t margin = SignedWord(pixels);
    // Stored before the send, so that a call back into the grid already finds the new margin.
    rec.cxTextMargin = margin;
    // The edit window lays its text out with the same margin; it may call back into the grid.
    SendMessage(rec.hwndEdit, TEM_SETMARGIN, pixels, 0);
    // The local copy is answered, not the field, which a call back during the send could have
    // changed.
    return margin;
}

LRESULT OnSetLinePen(TABLEREC& rec, WPARAM which, LPARAM pen_param)
{
    // Only the low word of lParam carries the handle: 0x00010234 selects pen 0x0234.
    const HPEN pen = WordToHandle<HPEN>(LOWORD(AsDword(pen_param)));
    if (which == kVerticalLines)
        rec.hpenVertLines = pen;
    else if (which == kHorizontalLines)
        rec.hpenHorzLines = pen;
    else
        return kNoSuchLines;
    // The answer is the pen just set, not the one it replaced, so an application that wants to
    // delete its earlier pen must have kept that handle itself.
    return HandleToWord(pen);
}

LRESULT OnSetBkColor(TABLEREC& rec, LPARAM colour)
{
    rec.rgbBack = AsDword(colour);
    return colour;
}

LRESULT OnSetTextColor(TABLEREC& rec, LPARAM colour)
{
    rec.rgbText = AsDword(colour);
    return colour;
}

LRESULT OnSetShadowColor(TABLEREC& rec, LPARAM colour)
{
    // The colour is answered even when ReplacePen had to keep the old pen, so the answer does not
    // tell whether the colour took effect.
    rec.hpenShadow = ReplacePen(rec.hpenShadow, colour);
    return colour;
}

LRESULT OnSetLightColor(TABLEREC& rec, LPARAM colour)
{
    rec.hpenLight = ReplacePen(rec.hpenLight, colour);
    return colour;
}

LRESULT OnDrawRaisedFrame(const TABLEREC& rec, WPARAM hdc, LPARAM rect)
{
    return DrawFrame(rec, hdc, rect, core::Relief::Raised);
}

LRESULT OnDrawSunkenFrame(const TABLEREC& rec, WPARAM hdc, LPARAM rect)
{
    return DrawFrame(rec, hdc, rect, core::Relief::Sunken);
}

} // namespace gr1620::messages
