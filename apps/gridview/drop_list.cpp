#include "gridview/drop_list.h"

#include <string>

namespace gridview {
namespace {

// Longer names are cut here; a drag's items are no longer than this (drag_rows.cpp).
constexpr uint32_t kMostItemCharacters = 255;

} // namespace

void OnDrop(App& app, const TBNOTIFY& nb)
{
    const int16_t count = nb.wData;
    const win16::FarPtr<LPSTR> items(AsDword(nb.lData));
    if (count <= 0 || !items.IsValid(static_cast<uint32_t>(count)))
        return;
    const LPSTR* list = items.Get(static_cast<uint32_t>(count), "the dropped items");
    for (int16_t i = 0; i < count; ++i)
        app.dropped.push_back(ReadFarText(list[i], kMostItemCharacters));
    const auto rows = static_cast<int32_t>(app.dropped.size());
    SendMessage(app.drop_grid, TBM_SETROWCOUNT, 0, rows);
    SendMessage(app.drop_grid, TBM_SETCURROW, 0, rows - 1);
}

} // namespace gridview
