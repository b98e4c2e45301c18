// DrawCell: one table cell from the parent's answer. See cell_draw.h.
#include "gr1620/paint/cell_draw.h"

#include "win16/far.h"
#include "win16/gdi.h"

#include <algorithm>
#include <cstring>

namespace gr1620::paint {
namespace {

constexpr UINT kOpaqueClipped = ETO_OPAQUE | ETO_CLIPPED;

// Where the text's reference point goes for SetTextAlign(wAlign): the left edge plus the margin,
// the right edge less the margin and the last pixel, or the middle for every other value.
int16_t TextX(const TBNOTIFY& nb, const RECT& rc, int16_t margin)
{
    if (nb.wAlign == TA_LEFT)
        return TruncateToInt16(rc.left + margin);
    if (nb.wAlign == TA_RIGHT)
        return TruncateToInt16(rc.right - margin - 1);
    return TruncateToInt16((rc.right - rc.left) / 2 + rc.left);
}

// fClipMargin: the margin on the far side of the text (both sides of centred text) is blanked
// after the text, so a text too long for its cell stops at the margin instead of the edge.
void BlankMargins(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, const RECT& rc, int16_t x,
                  int16_t y_text)
{
    const bool right = nb.wAlign == TA_LEFT || nb.wAlign == TA_CENTER;
    const bool left = nb.wAlign == TA_RIGHT || nb.wAlign == TA_CENTER;
    const int16_t margin = rec.cxTextMargin;
    if (right) {
        const RECT strip{TruncateToInt16(rc.right - margin), rc.top, rc.right, rc.bottom};
        ExtTextOut(hdc, x, y_text, ETO_OPAQUE, &strip, "", 0, nullptr);
    }
    if (left) {
        const RECT strip{rc.left, rc.top, TruncateToInt16(rc.left + margin), rc.bottom};
        ExtTextOut(hdc, x, y_text, ETO_OPAQUE, &strip, "", 0, nullptr);
    }
}

} // namespace

void DrawCell(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb, RECT rc, int16_t y_text)
{
    if (nb.fOwnerDrawn)
        return;
    SetTextColor(hdc, nb.rgbCellText);
    SetBkColor(hdc, nb.rgbCellBack);
    const int16_t left = rc.left;
    if (!IsNullHandle(nb.hBitmap))
        rc.left = TruncateToInt16(
            rc.left + DrawCellBitmap(hdc, nb.hBitmap, rc, kTableBitmapMargin, nb.rgbCellBack));
    if (nb.wCellFlags & kCellBoxChecked)
        rc.left = TruncateToInt16(rc.left + DrawCheckBox(hdc, rec, nb, rc, CheckMark::Crossed));
    if (nb.wCellFlags & kCellBoxEmpty)
        rc.left = TruncateToInt16(rc.left + DrawCheckBox(hdc, rec, nb, rc, CheckMark::Empty));

    SetTextAlign(hdc, nb.wAlign);
    const int16_t x = TextX(nb, rc, rec.cxTextMargin);
    const std::string_view text = AnswerText(nb);
    ExtTextOut(hdc, x, y_text, kOpaqueClipped, &rc, text.data(), static_cast<UINT>(text.size()),
               nullptr);
    rc.left = left;

    if (rec.fClipMargin)
        BlankMargins(hdc, rec, nb, rc, x, y_text);

    const bool raised = nb.wCellFlags & kCellRaised;
    if (raised || (nb.wCellFlags & kCellSunken)) {
        // The frame's right edge is the cell's last pixel column, not the next cell's first.
        rc.right = TruncateToInt16(rc.right - 1);
        Draw3DFrame(hdc, rc, rec.nFrameDepth, raised ? Relief::Raised : Relief::Sunken,
                    rec.hpenShadow, rec.hpenLight);
    }
}

} // namespace gr1620::paint
