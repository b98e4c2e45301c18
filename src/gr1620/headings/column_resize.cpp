// The mouse on a column-heading bar: clicks on headings, and the resizing of a column by its
// right boundary.
//
// Resize states (nResizeState):
//   idle (0)      -> armed (1)     the pointer comes within 5 pixels of a column boundary, inside
//                                  the band 1 <= y <= client bottom - 1: the bar takes the capture
//                                  and shows IDC_SIZEWE
//   armed         -> idle          the pointer leaves the boundary or the band
//   armed         -> dragging (2)  a left press the parent does not refuse (TBN_BEGINCOLSIZE)
//   dragging      -> armed         the left release (TBN_ENDCOLSIZE), then at once the move rule
//                                  again, which keeps the bar armed or lets the capture go
// While dragging each move sets the width and tells the parent (TBN_COLSIZING), who may change
// it; only the bar is repainted until the release repaints the table.
//
// A table without columns (nColCount 0, nLeftCol -1) has no boundaries and no headings: moves and
// clicks find nothing and do nothing.
#include "gr1620/core/geometry.h"
#include "gr1620/core/scroll_bars.h"
#include "gr1620/headings/column_bar.h"
#include "gr1620/headings/heading_record.h"

#include "win16/far.h"
#include "win16/user.h"

#include <algorithm>
#include <optional>

namespace gr1620::headings {
namespace {

constexpr int16_t kIdle = 0;
constexpr int16_t kArmed = 1;
constexpr int16_t kDragging = 2;
// A boundary is caught from this many pixels away, less one.
constexpr int16_t kCatchDistance = 6;

struct Boundary {
    int16_t col;
    int16_t x;
};

// The boundary the pointer at x is on: the first whose distance is below kCatchDistance; right of
// it, the last of the following boundaries within reach, so that columns of no or little width
// stay reachable.
std::optional<Boundary> BoundaryNear(const TABLEREC& table, int16_t x)
{
    int32_t sum = 0;
    for (int16_t c = table.nLeftCol; c < table.nColCount; ++c) {
        sum += core::ColumnWidth(table, c);
        if (sum - kCatchDistance >= x)
            return std::nullopt; // every later boundary is further right still
        if (x >= sum + kCatchDistance)
            continue;
        if (x > sum) {
            while (c + 1 < table.nColCount &&
                   sum + core::ColumnWidth(table, c + 1) <= x + kCatchDistance) {
                ++c;
                sum += core::ColumnWidth(table, c);
            }
        }
        return Boundary{c, TruncateToInt16(sum)};
    }
    return std::nullopt;
}

// The heading under x: the first column whose running sum of widths exceeds x.
std::optional<int16_t> ColumnAt(const TABLEREC& table, int16_t x)
{
    int32_t sum = 0;
    for (int16_t c = table.nLeftCol; c < table.nColCount; ++c) {
        sum += core::ColumnWidth(table, c);
        if (sum > x)
            return c;
    }
    return std::nullopt;
}

void Disarm(HEADREC& head)
{
    head.nResizeState = kIdle;
    ReleaseCapture();
    SetCursor(LoadCursor(HINSTANCE{}, IDC_ARROW));
}

void Arm(HEADREC& head, const TABLEREC& table, Boundary boundary)
{
    head.nResizeState = kArmed;
    head.nResizeCol = boundary.col;
    head.xResizeEdge = boundary.x;
    head.cxResizeStart = core::ColumnWidth(table, boundary.col);
    SetCapture(head.hwndBar);
    SetCursor(LoadCursor(HINSTANCE{}, IDC_SIZEWE));
}

void DragTo(HEADREC& head, TABLEREC& table, TBNOTIFY& nb, int16_t x)
{
    RECT client{};
    GetClientRect(head.hwndBar, &client);
    x = std::min<int16_t>(x, static_cast<int16_t>(client.right - 1));
    const int16_t width =
        TruncateToInt16(int32_t{head.cxResizeStart} + x - int32_t{head.xResizeEdge});
    // The array never holds a negative width, not even while the parent is asked.
    core::SetColumnWidth(table, head.nResizeCol, std::max<int16_t>(width, 0));
    nb.wData = width;
    nb.nCol = head.nResizeCol;
    nb.lRow = 0;
    const HWND bar = head.hwndBar;
    if (!SendHeadingNotification(head, table, nb, TBN_COLSIZING))
        return;
    TABLEREC* still = LinkedTable(head);
    if (!still)
        return;
    core::SetColumnWidth(*still, head.nResizeCol, std::max<int16_t>(nb.wData, 0));
    InvalidateRect(bar, nullptr, TRUE);
}

// An edit in progress follows its cell, whose left edge the resize may have moved: the table
// tells where its current cell is now. False when the bar did not survive the table's answer.
bool MoveEditWindow(HEADREC& head, const TABLEREC& table)
{
    const HWND edit = table.hwndEdit;
    if (IsNullHandle(edit) || GetFocus() != edit)
        return true;
    const HWND bar = head.hwndBar;
    const HWND hwnd_table = table.hwndTable;
    auto& block = reinterpret_cast<HeadingBlock&>(head);
    block.cell_rect = TBCELLRECT{};
    block.cell_rect.wCol = static_cast<UINT>(table.nCurCol);
    block.cell_rect.lRow = table.lCurRow;
    const auto address = win16::FarPtr<TBCELLRECT>::FromHost(&block.cell_rect, 1, "cell rectangle");
    SendMessage(hwnd_table, TBM_GETCELLRECT, 0, AsLong(address.Address()));
    if (!IsHeadingLive(bar, head))
        return false;
    const TABLEREC* still = LinkedTable(head);
    if (!still)
        return true;
    const TBCELLRECT cell = block.cell_rect;
    const int16_t bottom = static_cast<int16_t>(cell.bottom - (still->fHorzLines ? 1 : 0));
    SetWindowPos(edit, HWND{}, cell.left, cell.top, static_cast<int16_t>(cell.right - cell.left),
                 static_cast<int16_t>(bottom - cell.top), SWP_NOZORDER);
    return IsHeadingLive(bar, head);
}

void EndDrag(HEADREC& head, TABLEREC& table, TBNOTIFY& nb, WPARAM keys, LPARAM point)
{
    const HWND bar = head.hwndBar;
    if (!MoveEditWindow(head, table))
        return;
    TABLEREC* linked = LinkedTable(head);
    if (!linked)
        return;
    nb.nCol = head.nResizeCol;
    nb.wData = core::ColumnWidth(*linked, head.nResizeCol);
    if (!SendHeadingNotification(head, *linked, nb, TBN_ENDCOLSIZE))
        return;
    linked = LinkedTable(head);
    if (linked && linked->fFitLastCol) {
        core::SetHorizontalRange(*linked, 0, static_cast<int16_t>(linked->nColCount - 1));
        if (!IsHeadingLive(bar, head))
            return;
        linked = LinkedTable(head);
    }
    head.nResizeState = kArmed;
    if (linked)
        InvalidateRect(linked->hwndTable, nullptr, TRUE);
    SendMessage(bar, WM_MOUSEMOVE, keys, point);
}

} // namespace

LRESULT OnColumnMouseMove(HEADREC& head, WPARAM /*keys*/, LPARAM point)
{
    TABLEREC* table = LinkedTable(head);
    TBNOTIFY* nb = LinkedBlock(head);
    if (!table || !nb || !head.fAllowResize || !HasColumns(*table))
        return 0;
    const int16_t x = GET_X_LPARAM(point);
    if (head.nResizeState == kDragging) {
        DragTo(head, *table, *nb, x);
        return 0;
    }
    RECT client{};
    GetClientRect(head.hwndBar, &client);
    const int16_t y = GET_Y_LPARAM(point);
    const bool armed = head.nResizeState == kArmed;
    if (y < 1 || y > client.bottom - 1) {
        if (armed)
            Disarm(head);
        return 0;
    }
    const std::optional<Boundary> boundary = BoundaryNear(*table, x);
    if (boundary && !armed)
        Arm(head, *table, *boundary);
    else if (!boundary && armed)
        Disarm(head);
    return 0;
}

LRESULT OnColumnButton(HEADREC& head, UINT msg, WPARAM keys, LPARAM point)
{
    TABLEREC* table = LinkedTable(head);
    TBNOTIFY* nb = LinkedBlock(head);
    if (msg == WM_LBUTTONDOWN && head.nResizeState == kArmed) {
        if (!table || !nb)
            return 0;
        nb->wData = 1;
        nb->nCol = head.nResizeCol;
        nb->lRow = 0;
        if (SendHeadingNotification(head, *table, *nb, TBN_BEGINCOLSIZE) && nb->wData != 0)
            head.nResizeState = kDragging;
        return 0;
    }
    if (msg == WM_LBUTTONUP && head.nResizeState == kDragging) {
        if (table && nb)
            EndDrag(head, *table, *nb, keys, point);
        else
            head.nResizeState = kArmed;
        return 0;
    }
    if (!table || !nb || !HasColumns(*table))
        return 0;
    if (const std::optional<int16_t> col = ColumnAt(*table, GET_X_LPARAM(point)))
        SendClick(head, *table, *nb, ClickCode(msg), 0, *col, PressOf(msg));
    return 0;
}

} // namespace gr1620::headings
