/*
 * Keeps edits in a map of rows, each a map of columns, which reads consult before they fall back
 * to the model.
 */
#include "gridview/table.h"

namespace gridview {

std::string Table::Value(int16_t col, int32_t row) const
{
    // Looked up with find, since indexing would add an empty row at each read.
    if (const auto r = edits_.find(row); r != edits_.end()) {
        if (const auto c = r->second.find(col); c != r->second.end())
            return c->second;
    }
    return model_.Value(col, row);
}

void Table::Store(int16_t col, int32_t row, std::string value)
{
    // Creates the row and cell when new; a second edit replaces the first, so EditCount counts
    // cells, not changes.
    edits_[row][col] = std::move(value);
}

bool Table::IsEdited(int16_t col, int32_t row) const
{
    const auto r = edits_.find(row);
    return r != edits_.end() && r->second.contains(col);
}

std::size_t Table::EditCount() const
{
    std::size_t count = 0;
    for (const auto& [row, cells] : edits_)
        count += cells.size();
    return count;
}

} // namespace gridview
