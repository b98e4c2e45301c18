// A model with the user's edits over it. Edited values are kept here, in memory, by cell; the
// model underneath is never changed, so a file is written only when the user asks for a copy.
#pragma once

#include "gridview/table_model.h"

#include <cstddef>
#include <map>
#include <string>

namespace gridview {

class Table {
public:
    // Edited values of a row, by column.
    using RowEdits = std::map<int16_t, std::string>;

    explicit Table(TableModel& model) : model_(model) {}

    TableModel& Model() const { return model_; }
    const Column& ColumnAt(int16_t col) const
    {
        return model_.Columns().at(static_cast<std::size_t>(col));
    }
    int16_t ColumnCount() const { return static_cast<int16_t>(model_.Columns().size()); }

    // The value shown: the edited one if there is one, else the model's.
    std::string Value(int16_t col, int32_t row) const;
    void Store(int16_t col, int32_t row, std::string value);
    bool IsEdited(int16_t col, int32_t row) const;
    std::size_t EditCount() const;
    // The edits by row, in row order.
    const std::map<int32_t, RowEdits>& Edits() const { return edits_; }

private:
    TableModel& model_;
    std::map<int32_t, RowEdits> edits_;
};

} // namespace gridview
