// Column widths, the fit limit and the window size: see geometry.h.
#include "gr1620/core/geometry.h"

#include "gr1620/core/record.h"

#include "win16/user.h"

namespace gr1620::core {
namespace {

// ColumnWidth and SetColumnWidth both look up here, so a column that has no entry to read refuses
// a store too.
int16_t* WidthEntry(const TABLEREC& rec, int32_t col)
{
    if (col < 0 || col >= rec.nColCapacity)
        return nullptr;
    // A far offset has 16 bits, so a large column index can wrap it to an address before the
    // array; the offset comparison below catches that.
    const win16::FarPtr<int16_t> entry = rec.lpColWidths + col;
    // An entry beyond the block (a capacity written into the record) is not there to read.
    if (rec.lpColWidths.IsNull() || entry.Offset() < rec.lpColWidths.Offset() || !entry.IsValid())
        return nullptr;
    return entry.Get(1, "column width");
}

} // namespace

int16_t ColumnWidth(const TABLEREC& rec, int32_t col)
{
    const int16_t* entry = WidthEntry(rec, col);
    return entry ? *entry : int16_t{0};
}

RECT RowRect(const TABLEREC& rec, const RECT& client, int32_t row)
{
    const int16_t height = RowHeightDivisor(rec);
    // In 64 bits: rows and their distance from the first visible row run to 31 bits.
    const int64_t top = (int64_t{row} - rec.lTopRow) * height;
    if (top < INT16_MIN)
        return {client.left, TruncateToInt16(-height), client.right, 0};
    if (top + height > INT16_MAX)
        return {client.left, client.bottom, client.right,
                SaturateToInt16(int32_t{client.bottom} + height)};
    // The two tests above bound top from below and the bottom edge from above, so neither cast can
    // wrap.
    return {client.left, static_cast<int16_t>(top), client.right,
            static_cast<int16_t>(top + height)};
}

bool IsInHitArea(const TABLEREC& rec, POINT pt)
{
    return pt.x >= 0 && pt.y >= 0 && pt.x <= rec.rcClient.right && pt.y <= rec.rcClient.bottom;
}

std::optional<RowHit> RowAt(const TABLEREC& rec, int16_t y)
{
    const int16_t height = RowHeightDivisor(rec);
    // With rows 20 high, lTopRow 100 and y 47, the slot is 2: row 102, from 40 to 60, with
    // y_in_row 7.
    const int16_t slot = static_cast<int16_t>(y / height);
    const int64_t row = int64_t{rec.lTopRow} + slot;
    if (row >= rec.lRowCount)
        return std::nullopt;
    const int32_t top = slot * height;
    return RowHit{static_cast<int32_t>(row), static_cast<int16_t>(y - top),
                  static_cast<int16_t>(top), SaturateToInt16(top + height)};
}

std::optional<ColumnHit> ColumnAt(const TABLEREC& rec, int16_t x)
{
    int32_t sum = 0;
    // A first visible column that an application wrote below 0 starts the walk at column 0.
    for (int32_t col = std::max<int32_t>(rec.nLeftCol, 0); col < rec.nColCount; ++col) {
        const int16_t width = ColumnWidth(rec, col);
        sum += width;
        // Widths 50, 30 and 40 from x = 0 put x 80 in the second column (left 50, x_in_cell 30)
        // and x 81 in the third. A column of width 0 after the first visible one is never hit, as
        // it does not move the sum.
        if (sum >= x) {
            const int32_t left = sum - width;
            return ColumnHit{static_cast<int16_t>(col), SaturateToInt16(x - left),
                             SaturateToInt16(left), SaturateToInt16(sum)};
        }
    }
    return std::nullopt;
}

bool SetColumnWidth(const TABLEREC& rec, int32_t col, int16_t width)
{
    int16_t* entry = WidthEntry(rec, col);
    if (entry)
        *entry = width;
    return entry != nullptr;
}

int16_t FitLimit(const TABLEREC& rec)
{
    RECT client{};
    GetClientRect(rec.hwndTable, &client);
    int32_t sum = 0;
    // In a client width of 100, widths 60, 50, 30 and 40 sum from the right to 40, 70 and 120;
    // column 1 overflows, so the limit is 2.
    for (int32_t col = rec.nColCount - 1; col >= 0; --col) {
        sum += ColumnWidth(rec, col);
        if (sum > client.right)
            return static_cast<int16_t>(std::min<int32_t>(col + 1, rec.nColCount - 1));
    }
    return 0;
}

void ReapplyWindowSize(HWND hwnd)
{
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    // The flags make Windows ignore the null handle and the position 0, 0.
    SetWindowPos(hwnd, HWND{}, 0, 0, TruncateToInt16(rc.right - rc.left),
                 TruncateToInt16(rc.bottom - rc.top), SWP_NOMOVE | SWP_NOZORDER);
}

} // namespace gr1620::core
