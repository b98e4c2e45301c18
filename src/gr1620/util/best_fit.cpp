// TB_BESTFIT: every column as wide as its widest answer over the rows measured, plus a margin.
//
// Each cell of the rows measured is asked for with TBN_GETCELL through the notification sender,
// so the cell cache answers when it is on. The width of an answer is its text's extent in the
// grid's font, plus a row height for a check box and another for a bitmap. Between requests the
// block keeps what the last answer left, as the painter's requests do not: a parent that writes
// no text for a cell has the previous cell's text measured again.
//
// hdcCell is the measuring DC while the cells are asked for (a parent may measure with it) and
// 0 once that DC is released, so that nothing reaches a DC the grid no longer holds.
//
// The working storage is one global block with a 16-bit maximum per column (a column of the
// largest capacity, 32,000, still fits in one block), and one DC of the grid. Without either the
// function changes nothing and answers 0, as for a grid without rows or columns. So it does when
// the progress callback cancels, or the grid goes while the parent answers or the callback runs.
#include "gr1620.h"

#include "gr1620/core/drawing.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

constexpr int32_t kBuiltInExtra = 2;
constexpr UINT kCheckBoxFlags = gr1620::kCellBoxChecked | gr1620::kCellBoxEmpty;

enum class Outcome { Measured, Cancelled, Failed };

// The column maxima in their global block, freed when the measuring ends.
class ColumnMaxima {
public:
    explicit ColumnMaxima(int16_t columns)
        : block_(
              GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2 * DWORD(std::max<int16_t>(columns, 1))))
    {
        if (IsNullHandle(block_))
            return;
        const win16::FarPtr<int16_t> far(GlobalLock(block_).Address());
        if (far.IsValid(columns))
            maxima_ = {far.Get(columns, "column maxima"), static_cast<size_t>(columns)};
    }
    ~ColumnMaxima()
    {
        if (IsNullHandle(block_))
            return;
        if (!maxima_.empty())
            GlobalUnlock(block_);
        GlobalFree(block_);
    }
    ColumnMaxima(const ColumnMaxima&) = delete;
    ColumnMaxima& operator=(const ColumnMaxima&) = delete;

    bool Held() const { return !maxima_.empty(); }
    void Raise(int16_t col, int32_t width)
    {
        maxima_[col] =
            std::max(maxima_[col], static_cast<int16_t>(std::min<int32_t>(width, INT16_MAX)));
    }
    int16_t operator[](int16_t col) const { return maxima_[col]; }

private:
    HGLOBAL block_;
    std::span<int16_t> maxima_;
};

// The grid's DC with its font selected, given back with the DC's own font.
class MeasuringDC {
public:
    MeasuringDC(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(GetDC(hwnd))
    {
        if (!IsNullHandle(hdc_) && !IsNullHandle(font))
            previous_ = SelectObject(hdc_, HandleCast<HGDIOBJ>(font));
    }
    ~MeasuringDC()
    {
        if (IsNullHandle(hdc_))
            return;
        if (!IsNullHandle(previous_))
            SelectObject(hdc_, previous_);
        ReleaseDC(hwnd_, hdc_);
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;

    HDC Get() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
    HGDIOBJ previous_{};
};

struct RowSpan {
    int32_t first;
    int32_t end; // one past the last row measured
};

RowSpan RowsToMeasure(const TABLEREC& rec, int32_t rows)
{
    if (rows == 0)
        return {0, rec.lRowCount};
    const int64_t end = std::min<int64_t>(int64_t{rec.lTopRow} + rows, rec.lRowCount);
    return {rec.lTopRow, static_cast<int32_t>(end)};
}

int32_t AnswerWidth(HDC hdc, const TABLEREC& rec, const TBNOTIFY& nb)
{
    const std::string_view text = gr1620::core::AnswerText(nb);
    const int16_t count = static_cast<int16_t>(std::min<size_t>(text.size(), INT16_MAX));
    int32_t width = LOWORD(GetTextExtent(hdc, text.data(), count));
    if (nb.wCellFlags & kCheckBoxFlags)
        width += rec.nRowHeight;
    if (!IsNullHandle(nb.hBitmap))
        width += rec.nRowHeight;
    return width;
}

// Asks for every cell of one row and raises the maxima; false when the grid went meanwhile.
bool MeasureRow(HWND hwnd, TABLEREC& rec, TBNOTIFY& nb, HDC hdc, int32_t row, ColumnMaxima& maxima,
                int16_t columns)
{
    for (int16_t col = 0; col < columns; ++col) {
        // Set again for every cell: the parent may have sent other notifications meanwhile.
        nb.wCode = TBN_GETCELL;
        nb.lRow = row;
        nb.hdcCell = hdc;
        nb.wCellFlags = 0;
        nb.hBitmap = HBITMAP{};
        nb.wData = 0;
        nb.rcCell = RECT{};
        nb.nCol = col;
        gr1620::core::Notify(rec, nb);
        if (!gr1620::core::IsLive(hwnd, rec))
            return false;
        maxima.Raise(col, AnswerWidth(hdc, rec, nb));
    }
    return true;
}

Outcome MeasureRows(HWND hwnd, TABLEREC& rec, TBNOTIFY& nb, RowSpan span,
                    gr1620::BestFitProgressProc progress, ColumnMaxima& maxima, int16_t columns)
{
    const MeasuringDC dc(hwnd, rec.hFont);
    if (IsNullHandle(dc.Get()))
        return Outcome::Failed;
    Outcome outcome = Outcome::Measured;
    for (int32_t row = span.first; row < span.end; ++row) {
        if (!MeasureRow(hwnd, rec, nb, dc.Get(), row, maxima, columns)) {
            outcome = Outcome::Failed;
            break;
        }
        if (!progress)
            continue;
        const int16_t verdict = progress(row + 1, span.end);
        if (!gr1620::core::IsLive(hwnd, rec)) {
            outcome = Outcome::Failed;
            break;
        }
        if (verdict == gr1620::kBestFitCancel) {
            outcome = Outcome::Cancelled;
            break;
        }
        if (verdict == gr1620::kBestFitStop)
            break;
    }
    nb.hdcCell = HDC{};
    return outcome;
}

} // namespace

int16_t TB_BESTFIT(HWND hwndGrid, int16_t nExtra, int32_t lRows,
                   gr1620::BestFitProgressProc lpfnProgress)
{
    TABLEREC* rec = gr1620::core::GridRecord(hwndGrid);
    if (!rec)
        return 0;
    // The block through the grid's own message, which the message hook shows the parent.
    const win16::FarPtr<TBNOTIFY> block(AsDword(SendMessage(hwndGrid, TBM_GETNOTIFYBLOCK, 0, 0)));
    if (!block.IsValid() || !gr1620::core::IsLive(hwndGrid, *rec))
        return 0;
    TBNOTIFY* nb = block.Get(1, "notification block");
    // An edit in progress is committed first: the widths it was laid out for are about to change.
    // Its TBN_EDITDONE reaches the parent, which may destroy the grid.
    TB_ENDEDIT(hwndGrid);
    if (!gr1620::core::IsLive(hwndGrid, *rec) || rec->lRowCount <= 0 || rec->nColCount <= 0)
        return 0;
    const int16_t columns = rec->nColCount;
    ColumnMaxima maxima(columns);
    if (!maxima.Held())
        return 0;
    const RowSpan span = RowsToMeasure(*rec, lRows);
    if (MeasureRows(hwndGrid, *rec, *nb, span, lpfnProgress, maxima, columns) != Outcome::Measured)
        return 0;
    const int32_t extra = int32_t{nExtra} + kBuiltInExtra;
    for (int16_t col = 0; col < columns; ++col)
        SendMessage(hwndGrid, TBM_SETCOLWIDTH, col, maxima[col] + extra);
    TB_REDRAWTABLE(hwndGrid);
    return 1;
}
