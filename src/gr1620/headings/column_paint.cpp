// WM_PAINT of a column-heading bar: one heading per visible column of the linked table, from its
// first visible column on, each asked of the table's parent with TBN_GETCELL.
//
// The headings follow the table's width array: heading c ends at the sum of the widths from
// nLeftCol through c, the next starts one pixel after, so a bar with the table's left edge has
// its boundaries on the table's column boundaries. With fStretchLastCol the last heading ends
// one pixel left of the client's right edge, as the table's last column reaches it.
#include "gr1620/core/drawing.h"
#include "gr1620/core/geometry.h"
#include "gr1620/headings/column_bar.h"
#include "gr1620/headings/heading_draw.h"
#include "gr1620/headings/heading_record.h"

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::headings {
namespace {

constexpr UINT kAlignRight = TA_RIGHT;
constexpr int16_t kLeftTextIndent = 3;

// The bar's part of a heading request.
void RequestHeading(const HEADREC& head, const TABLEREC& table, TBNOTIFY& nb, HDC hdc,
                    const RECT& rc, int16_t col)
{
    PresetHeadingRequest(head, nb, hdc, rc, head.rgbText, head.rgbBack);
    // The current row's low word: nothing in the library reads it back.
    nb.wData = SignedWord(LOWORD(AsDword(table.lCurRow)));
    nb.nCol = col;
    nb.lRow = 0;
}

UINT DrawTextFormat(UINT align)
{
    if (align == kAlignRight)
        return DT_RIGHT;
    return align == TA_CENTER ? DT_CENTER : DT_LEFT;
}

// The text of an answer, on one line or, with fMultiLineHeadings, in the lines DrawText makes.
void DrawAnswerText(HDC hdc, const HEADREC& head, const TABLEREC& table, const TBNOTIFY& nb,
                    const RECT& rc, int16_t right, int16_t y_text)
{
    const std::string_view text = core::AnswerText(nb);
    if (table.fMultiLineHeadings) {
        // The DC's background is the answer's already: the fill needs no colour of its own.
        SetTextAlign(hdc, 0);
        ExtTextOut(hdc, rc.left, rc.top, ETO_OPAQUE, &rc, "", 0, nullptr);
        RECT lines = rc;
        DrawText(hdc, text.data(), static_cast<int16_t>(text.size()), &lines,
                 DrawTextFormat(nb.wAlign));
        return;
    }
    const int16_t r = static_cast<int16_t>(right - 1);
    int16_t x = static_cast<int16_t>(rc.left + kLeftTextIndent);
    if (nb.wAlign == kAlignRight)
        x = static_cast<int16_t>(r - 1);
    else if (nb.wAlign == TA_CENTER)
        x = static_cast<int16_t>((r - rc.left) / 2 + rc.left);
    RECT clip = rc;
    if (!head.fVertLines)
        ++clip.right;
    DrawHeadingText(hdc, x, y_text, clip, text);
}

// Draws what the parent answered for the heading in rc; `depth` is the inset of the heading
// rectangle, which the frame grows back by.
void DrawHeading(HDC hdc, const HEADREC& head, const TABLEREC& table, const TBNOTIFY& nb, RECT rc,
                 int16_t col, int16_t y_text)
{
    if (nb.fOwnerDrawn) {
        DrawVerticalLine(hdc, rc.right, 0, rc.bottom);
        return;
    }
    SetTextColor(hdc, nb.rgbCellText);
    SetBkColor(hdc, nb.rgbCellBack);
    SetTextAlign(hdc, nb.wAlign);
    const int16_t bitmap =
        IsNullHandle(nb.hBitmap)
            ? int16_t{0}
            : core::DrawCellBitmap(hdc, nb.hBitmap, rc, static_cast<int16_t>(head.nFrameDepth + 2),
                                   nb.rgbCellBack);
    const int16_t left = rc.left;
    rc.left = static_cast<int16_t>(rc.left + bitmap);
    DrawAnswerText(hdc, head, table, nb, rc, rc.right, y_text);
    rc.left = left;
    if (nb.wCellFlags != 0) {
        RECT frame = rc;
        frame.top = static_cast<int16_t>(frame.top - head.nFrameDepth);
        frame.bottom = static_cast<int16_t>(frame.bottom + head.nFrameDepth);
        FrameHeading(hdc, frame, head, table, nb.wCellFlags);
        return;
    }
    DrawVerticalLine(hdc, rc.right, 0, rc.bottom);
    if (col == 1)
        DrawVerticalLine(hdc, static_cast<int16_t>(rc.left - 1), 0, rc.bottom);
}

// Fills the client area in the bar's background: unlinked, or a table without columns.
void PaintBlank(HDC hdc, const HEADREC& head, const RECT& client)
{
    ValidateRect(head.hwndBar, nullptr);
    SetBkColor(hdc, head.rgbBack);
    core::FillWithColour(hdc, client, head.rgbBack);
}

} // namespace

bool HasColumns(const TABLEREC& table)
{
    return table.nColCount > 0 && table.nLeftCol >= 0;
}

LRESULT OnColumnPaint(HEADREC& head)
{
    const HWND bar = head.hwndBar;
    PAINTSTRUCT ps{};
    const HDC hdc = BeginPaint(bar, &ps);
    SelectBarFont(hdc, head);
    SetBkColor(hdc, head.rgbBack);
    RECT client{};
    GetClientRect(bar, &client);
    const TABLEREC* table = LinkedTable(head);
    TBNOTIFY* nb = LinkedBlock(head);
    if (!table || !nb || !HasColumns(*table)) {
        PaintBlank(hdc, head, client);
        EndPaint(bar, &ps);
        return 0;
    }
    ValidateRect(bar, nullptr);
    if (!table->fRedraw) {
        EndPaint(bar, &ps);
        return 0;
    }
    const int16_t y_text = static_cast<int16_t>((client.bottom - head.nTextHeight) / 2);
    const int16_t inset = head.fButtonFace ? head.nFrameDepth : int16_t{0};
    RECT rc{0, static_cast<int16_t>(client.top + inset), 0,
            static_cast<int16_t>(client.bottom - inset)};
    for (int16_t c = table->nLeftCol; c < table->nColCount; ++c) {
        rc.right = TruncateToInt16(int32_t{rc.right} + core::ColumnWidth(*table, c));
        if (table->fStretchLastCol && c == table->nColCount - 1)
            rc.right = static_cast<int16_t>(client.right - 1);
        RequestHeading(head, *table, *nb, hdc, rc, c);
        if (!SendHeadingNotification(head, *table, *nb, TBN_GETCELL))
            break; // the bar is gone; its DC goes with EndPaint below
        table = LinkedTable(head);
        if (!table)
            break;
        rc = nb->rcCell;
        DrawHeading(hdc, head, *table, *nb, rc, c, y_text);
        rc.left = static_cast<int16_t>(rc.right + 1);
        if (rc.left > client.right)
            break;
    }
    if (IsHeadingLive(bar, head) && rc.left < client.right) {
        const RECT rest{rc.left, 0, client.right, client.bottom};
        core::FillWithColour(hdc, rest, GetBkColor(hdc));
    }
    EndPaint(bar, &ps);
    return 0;
}

} // namespace gr1620::headings
