// WM_PAINT of a row-heading bar: one heading per visible row of the linked table, row for row
// with it, each asked of the table's parent with TBN_GETCELL. The bar paints through GetDC.
//
// Like the table it knows two forms. An update region asks for the full form: every row slot
// from the top down to the last row, the bar's background below. Nothing invalid asks for the
// quick form after a one-row scroll of the table: the pixels move by one row (ScrollDC) and
// only the heading the scroll uncovered is asked for, at the top after a scroll back, at the
// table's last whole row after a scroll forward. A bar whose height is not a whole number of
// rows (or which is taller than the table's rows) has slots below that row which the scroll
// filled with headings one row off: those are drawn too, so that no heading shows twice.
#include "gr1620/core/drawing.h"
#include "gr1620/core/record.h"
#include "gr1620/headings/heading_draw.h"
#include "gr1620/headings/heading_record.h"
#include "gr1620/headings/row_bar.h"

#include "win16/gdi.h"
#include "win16/user.h"

#include <algorithm>

namespace gr1620::headings {
namespace {

constexpr UINT kAlignRight = TA_RIGHT;

struct RowPaint {
    HEADREC& head;
    HDC hdc;
    RECT client;
};

void DrawAnswer(const RowPaint& p, const TABLEREC& table, const TBNOTIFY& nb, RECT rc)
{
    SetTextColor(p.hdc, nb.rgbCellText);
    SetBkColor(p.hdc, nb.rgbCellBack);
    SetTextAlign(p.hdc, nb.wAlign);
    if (!nb.fOwnerDrawn) {
        const int16_t bitmap =
            IsNullHandle(nb.hBitmap)
                ? int16_t{0}
                : core::DrawCellBitmap(p.hdc, nb.hBitmap, rc,
                                       static_cast<int16_t>(p.head.nFrameDepth + 2),
                                       nb.rgbCellBack);
        RECT text_rc = rc;
        text_rc.left = static_cast<int16_t>(rc.left + bitmap);
        int16_t x = static_cast<int16_t>(text_rc.left + p.head.nFrameDepth + 1);
        if (nb.wAlign == kAlignRight)
            x = static_cast<int16_t>(text_rc.right - 1);
        else if (nb.wAlign == TA_CENTER)
            x = static_cast<int16_t>((text_rc.right - text_rc.left) / 2 + text_rc.left);
        const auto y = static_cast<int16_t>((table.nRowHeight - p.head.nTextHeight) / 2 + rc.top);
        DrawHeadingText(p.hdc, x, y, text_rc, core::AnswerText(nb));
    }
    if (nb.wCellFlags != 0) {
        RECT frame = rc;
        --frame.right;
        FrameHeading(p.hdc, frame, p.head, table, nb.wCellFlags);
    } else if (p.head.fHorzLines) {
        DrawHorizontalLine(p.hdc, static_cast<int16_t>(rc.bottom - 1), 0, rc.right);
    }
}

// One row heading in rc; a position past the last row in the heading colours, asking nothing.
// False when the bar did not survive the request or lost its table.
bool DrawRowHeading(const RowPaint& p, int64_t row, const RECT& rc)
{
    const TABLEREC* table = LinkedTable(p.head);
    TBNOTIFY* nb = LinkedBlock(p.head);
    if (!table || !nb)
        return false;
    if (row >= table->lRowCount || row < 0) {
        SetTextColor(p.hdc, p.head.rgbTextCur);
        SetBkColor(p.hdc, p.head.rgbBackCur);
        core::FillWithColour(p.hdc, rc, p.head.rgbBackCur);
        return true;
    }
    PresetHeadingRequest(p.head, *nb, p.hdc, rc, p.head.rgbTextCur, p.head.rgbBackCur);
    nb->wData = 1;
    nb->lRow = static_cast<int32_t>(row);
    const HWND bar = p.head.hwndBar;
    if (!SendHeadingNotification(p.head, *table, *nb, TBN_GETCELL))
        return false;
    table = LinkedTable(p.head);
    if (!table)
        return false;
    DrawAnswer(p, *table, *nb, rc);
    return IsHeadingLive(bar, p.head);
}

RECT Slot(const RowPaint& p, int32_t slot, int16_t height)
{
    const auto top = TruncateToInt16(int64_t{slot} * height);
    return RECT{0, top, p.client.right, TruncateToInt16(int32_t{top} + height)};
}

// Every slot from the top down to the last row; false when the bar did not survive it.
bool FullRepaint(const RowPaint& p)
{
    ValidateRect(p.head.hwndBar, nullptr);
    const TABLEREC* table = LinkedTable(p.head);
    const int16_t height = core::RowHeightDivisor(*table);
    const int32_t top_row = table->lTopRow;
    int16_t bottom = 0;
    for (int32_t i = 0; int64_t{i} * height < p.client.bottom; ++i) {
        table = LinkedTable(p.head);
        if (!table)
            return false;
        const int64_t row = int64_t{top_row} + i;
        if (row >= table->lRowCount)
            break;
        const RECT rc = Slot(p, i, height);
        if (!DrawRowHeading(p, row, rc))
            return false;
        bottom = rc.bottom;
    }
    if (bottom < p.client.bottom) {
        const RECT rest{0, bottom, p.client.right, p.client.bottom};
        core::FillWithColour(p.hdc, rest, p.head.rgbBackCur);
    }
    return true;
}

// The one-row scroll; false when the bar did not survive it.
bool QuickRepaint(const RowPaint& p)
{
    const TABLEREC* table = LinkedTable(p.head);
    const int16_t height = core::RowHeightDivisor(*table);
    const int32_t top_row = table->lTopRow;
    if (p.head.lPaintedTopRow > top_row) {
        ScrollDC(p.hdc, 0, height, &p.client, &p.client, HRGN{}, nullptr);
        return DrawRowHeading(p, top_row, Slot(p, 0, height));
    }
    if (p.head.lPaintedTopRow < top_row) {
        ScrollDC(p.hdc, 0, static_cast<int16_t>(-height), &p.client, &p.client, HRGN{}, nullptr);
        const int32_t last = std::max<int32_t>(table->nVisibleRows - 1, 0);
        for (int32_t slot = last; slot == last || int64_t{slot} * height < p.client.bottom;
             ++slot) {
            if (!DrawRowHeading(p, int64_t{top_row} + slot, Slot(p, slot, height)))
                return false;
        }
    }
    return true;
}

} // namespace

LRESULT OnRowPaint(HEADREC& head)
{
    const HWND bar = head.hwndBar;
    const HDC hdc = GetDC(bar);
    if (IsNullHandle(hdc))
        return 0;
    SelectBarFont(hdc, head);
    head.rgbBackCur = head.rgbBack;
    head.rgbTextCur = head.rgbText;
    RowPaint p{head, hdc, {}};
    GetClientRect(bar, &p.client);
    const TABLEREC* table = LinkedTable(head);
    if (!table || !LinkedBlock(head) || table->lRowCount <= 0) {
        ValidateRect(bar, nullptr);
        SetBkColor(hdc, head.rgbBackCur);
        core::FillWithColour(hdc, p.client, head.rgbBackCur);
    } else if (!table->fRedraw) {
        ValidateRect(bar, nullptr);
    } else {
        const bool full = GetUpdateRect(bar, nullptr, TRUE) != 0;
        if (full ? FullRepaint(p) : QuickRepaint(p)) {
            if (const TABLEREC* still = LinkedTable(head))
                head.lPaintedTopRow = still->lTopRow;
        }
    }
    ReleaseDC(bar, hdc);
    return 0;
}

} // namespace gr1620::headings
