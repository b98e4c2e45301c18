// HitTestScreenPoint and the TBN_DROP they all send: see drag_drop.h.
#include "gr1620/edit/drag_drop.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>

namespace gr1620::edit {

CellPos HitTestScreenPoint(const TABLEREC& rec, POINT screen)
{
    POINT pt = screen;
    ScreenToClient(rec.hwndTable, &pt);
    if (pt.x < 0 || pt.y < 0 || pt.x > rec.rcClient.right || pt.y > rec.rcClient.bottom)
        return kNoCell;
    const int32_t row =
        core::SaturateRow(int64_t{rec.lTopRow} + pt.y / core::RowHeightDivisor(rec));
    if (row < 0 || row >= rec.lRowCount)
        return kNoCell;
    int32_t sum = 0;
    for (int32_t col = std::max<int16_t>(rec.nLeftCol, 0); col < rec.nColCount; ++col) {
        sum += core::ColumnWidth(rec, col);
        if (pt.x <= sum)
            return {static_cast<int16_t>(col), row};
    }
    return kNoCell;
}

void NotifyDrop(const TABLEREC& rec, TBNOTIFY& nb, win16::FarPtr<LPSTR> list, int16_t count,
                std::string_view first)
{
    const DWORD pos = GetMessagePos();
    const CellPos cell =
        HitTestScreenPoint(rec, POINT{SignedWord(LOWORD(pos)), SignedWord(HIWORD(pos))});
    nb.wCode = TBN_DROP;
    nb.lData = AsLong(list.Address());
    nb.wData = count;
    nb.nCol = cell.col;
    nb.lRow = cell.row;
    core::WriteNotifyText(nb, count > 0 ? first : std::string_view{});
    core::Notify(rec, nb);
}

} // namespace gr1620::edit
