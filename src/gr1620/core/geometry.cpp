// Column widths, the fit limit and the window size: see geometry.h.
#include "gr1620/core/geometry.h"

#include "win16/user.h"

namespace gr1620::core {
namespace {

int16_t* WidthEntry(const TABLEREC& rec, int32_t col)
{
    if (col < 0 || col >= rec.nColCapacity)
        return nullptr;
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
    SetWindowPos(hwnd, HWND{}, 0, 0, TruncateToInt16(rc.right - rc.left),
                 TruncateToInt16(rc.bottom - rc.top), SWP_NOMOVE | SWP_NOZORDER);
}

} // namespace gr1620::core
