// HitTestScreenPoint and the TBN_DROP they all send: see drag_drop.h.
#include "gr1620/edit/drag_drop.h"

#include "gr1620/core/geometry.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <optional>

namespace gr1620::edit {

CellPos HitTestScreenPoint(const TABLEREC& rec, POINT screen)
{
    POINT pt = screen;
    ScreenToClient(rec.hwndTable, &pt);
    if (!core::IsInHitArea(rec, pt))
        return kNoCell;
    const std::optional<core::RowHit> row = core::RowAt(rec, pt.y);
    const std::optional<core::ColumnHit> col = core::ColumnAt(rec, pt.x);
    // A first visible row an application wrote below 0 puts no cell under the point.
    if (!row || row->row < 0 || !col)
        return kNoCell;
    return {col->col, row->row};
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
