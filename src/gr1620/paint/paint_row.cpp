// PaintRow: one row of the table, cell by cell, then the area right of the last column and the
// focus frame. See table_paint.h.
//
// Which cell is shown selected: in row-select mode every cell of the current row (wData 1), in
// the highlight colours while fHighlightCurrent is on; otherwise only the current cell. The area
// right of the last column always keeps rgbBack. The focus frame, while the grid has the focus,
// goes round the current row across the whole client width, or round the current cell.
#include "gr1620/core/focus_frame.h"
#include "gr1620/paint/columns.h"
#include "gr1620/paint/table_paint.h"

#include "win16/gdi.h"
#include "win16/user.h"

#include <algorithm>
#include <optional>
#include <span>

namespace gr1620::paint {
namespace {

// The preset colours and selection flag of a cell request.
struct CellLook {
    COLORREF text;
    COLORREF back;
    int16_t selected;
};

CellLook SelectedLook(const TABLEREC& rec)
{
    if (rec.fHighlightCurrent)
        return {GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT), 1};
    return {rec.rgbText, rec.rgbBack, 1};
}

bool IsSelectedRow(const TABLEREC& rec, int32_t row)
{
    return rec.fRowSelect && row == rec.lCurRow;
}

bool IsCurrentCell(const TABLEREC& rec, int32_t row, int16_t col)
{
    return !rec.fRowSelect && row == rec.lCurRow && col == rec.nCurCol;
}

// Draws a line with `pen`, or with the DC's pen when it is 0, which stays selected afterwards.
void LineWith(HDC hdc, HPEN pen, int16_t x0, int16_t y0, int16_t x1, int16_t y1)
{
    const HPEN previous = IsNullHandle(pen) ? HPEN{} : SelectObject(hdc, pen);
    MoveToEx(hdc, x0, y0, nullptr);
    LineTo(hdc, x1, y1);
    if (!IsNullHandle(previous))
        SelectObject(hdc, previous);
}

// The grid lines of a cell, on its right edge and below it. The horizontal line runs on to the
// vertical line's pixel, so the two meet.
void DrawGridLines(HDC hdc, const TABLEREC& rec, const RECT& rc)
{
    if (rec.fVertLines)
        LineWith(hdc, rec.hpenVertLines, rc.right, rc.top, rc.right, rc.bottom);
    if (rec.fHorzLines)
        LineWith(hdc, rec.hpenHorzLines, rc.left, rc.bottom, TruncateToInt16(rc.right + 1),
                 rc.bottom);
}

// What a row painted over, for the focus frame's record: the span of its cells with their lines,
// and the area right of the last column. Spans that meet become one; a span that meets none
// when there is no room left widens the last one over it.
class PaintedArea {
public:
    PaintedArea(int16_t top, int16_t bottom) : top_(top), bottom_(bottom) {}

    void Add(int32_t left, int32_t right)
    {
        if (left >= right)
            return;
        const RECT span{EdgeCoordinate(left), top_, EdgeCoordinate(right), bottom_};
        if (count_ > 0) {
            RECT& last = spans_[count_ - 1];
            if (count_ == kMaxSpans || (span.left <= last.right && span.right >= last.left)) {
                last.left = std::min(last.left, span.left);
                last.right = std::max(last.right, span.right);
                return;
            }
        }
        spans_[count_++] = span;
    }
    std::span<const RECT> Rects() const { return {spans_, count_}; }

private:
    static constexpr size_t kMaxSpans = 2;

    int16_t top_;
    int16_t bottom_;
    RECT spans_[kMaxSpans]{};
    size_t count_ = 0;
};

} // namespace

Painted PaintRow(HDC hdc, TABLEREC& rec, TBNOTIFY& nb, RECT row_rect, int32_t row, int16_t filter)
{
    if (row < 0)
        return Painted::Done;
    const HWND hwnd = rec.hwndTable;
    const int16_t y_text =
        TruncateToInt16((row_rect.bottom - row_rect.top - rec.nTextHeight) / 2 + row_rect.top);
    const int16_t row_bottom = row_rect.bottom;
    if (rec.fHorzLines)
        row_rect.bottom = TruncateToInt16(row_rect.bottom - 1);
    // The trailing area keeps the table's background, whatever the selected row's cells show.
    const COLORREF trailing_back = rec.rgbBack;
    const CellLook row_look =
        IsSelectedRow(rec, row) ? SelectedLook(rec) : CellLook{rec.rgbText, rec.rgbBack, 0};

    RECT client{};
    GetClientRect(hwnd, &client);
    PaintedArea painted(row_rect.top, row_bottom);
    std::optional<RECT> current_cell;
    ColumnWalk walk(rec, client.right);
    for (; !walk.AtEnd(); walk.Next()) {
        const int16_t col = walk.Column();
        if (filter > 0 && col != filter)
            continue;
        RECT rc = walk.Cell(row_rect.top, row_rect.bottom);
        CellLook look = row_look;
        if (IsCurrentCell(rec, row, col)) {
            look = SelectedLook(rec);
            current_cell = RECT{rc.left, row_rect.top, rc.right, row_rect.bottom};
        }
        nb.wData = look.selected;
        nb.rgbCellText = look.text;
        nb.rgbCellBack = look.back;
        if (RequestCell(hdc, rec, nb, row, col, rc, y_text) == Painted::WindowGone)
            return Painted::WindowGone;
        DrawGridLines(hdc, rec, rc);
        painted.Add(rc.left, int32_t{rc.right} + rec.fVertLines);
    }

    if (walk.Left() < client.right) {
        const RECT trailing{EdgeCoordinate(walk.Left()), row_rect.top, client.right, row_bottom};
        FillWithColour(hdc, trailing, trailing_back);
        painted.Add(trailing.left, trailing.right);
    }

    core::FocusPaintedOver(hdc, hwnd, painted.Rects());
    if (!rec.fHasFocus)
        return Painted::Done;
    std::optional<RECT> frame = current_cell;
    if (IsSelectedRow(rec, row))
        frame = RECT{0, row_rect.top, client.right, row_rect.bottom};
    // A frame still whole on the screen (a filtered paint drew its covered part again) stays.
    if (frame && core::FocusOf(hwnd) != frame) {
        SetBkColor(hdc, rec.rgbBack);
        SetTextColor(hdc, rec.rgbText);
        core::DrawFocus(hdc, hwnd, *frame);
    }
    return Painted::Done;
}

} // namespace gr1620::paint
