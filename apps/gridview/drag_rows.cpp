#include "gridview/drag_rows.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace gridview {
namespace {

// As many rows as one drag carries, so that their items fit one 64 KB block.
constexpr int32_t kMostDraggedRows = 200;

// The text a dragged row carries: its first two cells.
std::string ItemOf(const App& app, int32_t row)
{
    std::string item = app.table.Value(0, row);
    if (app.table.ColumnCount() > 1)
        item += "  " + app.table.Value(1, row);
    return item.substr(0, 255);
}

// The items of a drag in far memory of gridview's own, as TB_DRAGSTART takes them: an array of
// far string pointers, then the strings, in one global block locked for the drag.
class DragItems {
public:
    explicit DragItems(const std::vector<std::string>& items)
    {
        std::size_t bytes = items.size() * sizeof(LPSTR);
        for (const std::string& item : items)
            bytes += item.size() + 1;
        block_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(bytes));
        const LPVOID base = GlobalLock(block_);
        if (base.IsNull())
            return;
        array_ = win16::FarPtr<LPSTR>(base.Address());
        LPSTR text = LPSTR(base.Address()) + static_cast<int32_t>(items.size() * sizeof(LPSTR));
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::memcpy(text.Get(static_cast<uint32_t>(items[i].size() + 1), "a drag item"),
                        items[i].c_str(), items[i].size() + 1);
            array_.Get(static_cast<uint32_t>(items.size()), "the drag items")[i] = text;
            text = text + static_cast<int32_t>(items[i].size() + 1);
        }
        count_ = static_cast<int16_t>(items.size());
    }
    ~DragItems()
    {
        GlobalUnlock(block_);
        GlobalFree(block_);
    }
    DragItems(const DragItems&) = delete;
    DragItems& operator=(const DragItems&) = delete;

    win16::FarPtr<LPSTR> Array() const { return array_; }
    int16_t Count() const { return count_; }

private:
    HGLOBAL block_{};
    win16::FarPtr<LPSTR> array_{0};
    int16_t count_ = 0;
};

void Choose(App& app, int32_t first, int32_t last)
{
    app.chosen_first = std::min(first, last);
    app.chosen_last = std::max(first, last);
    app.grid.refresh_cache(app.table_grid);
    app.grid.redraw_table(app.table_grid);
}

void DragChosenRows(App& app)
{
    std::vector<std::string> items;
    const int32_t last = std::min(app.chosen_last, app.chosen_first + kMostDraggedRows - 1);
    for (int32_t row = app.chosen_first; row <= last; ++row)
        items.push_back(ItemOf(app, row));
    const DragItems drag(items);
    if (drag.Count() == 0)
        return;
    app.grid.drag_start(app.table_grid, LoadCursor(HINSTANCE{}, IDC_CROSS), drag.Array(),
                        drag.Count());
}

} // namespace

bool IsChosen(const App& app, int32_t row)
{
    return app.chosen_first >= 0 && row >= app.chosen_first && row <= app.chosen_last;
}

void OnRowHeadingPress(App& app, int32_t row, int16_t keys)
{
    if (row < 0)
        return;
    if ((keys & gr1620::kKeyStateShift) && app.chosen_first >= 0)
        Choose(app, app.chosen_anchor, row);
    else if (IsChosen(app, row))
        DragChosenRows(app);
    else
        Choose(app, app.chosen_anchor = row, row);
}

} // namespace gridview
