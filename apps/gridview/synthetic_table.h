// The table gridview shows without a file: as many rows as asked for (1,000,000 by default, up to
// 2,147,483,647), each made on request from its number, so no row is stored and the last row is
// as quick to show as the first.
#pragma once

#include "gridview/table_model.h"

namespace gridview {

class SyntheticTable final : public TableModel {
public:
    static constexpr int32_t kDefaultRows = 1000000;

    explicit SyntheticTable(int32_t rows);

    const std::vector<Column>& Columns() const override { return columns_; }
    int32_t KnownRows() const override { return rows_; }
    int32_t Reach(int32_t) override { return rows_; }
    bool AllKnown() const override { return true; }
    std::string Value(int16_t col, int32_t row) override;

private:
    std::vector<Column> columns_;
    int32_t rows_;
};

} // namespace gridview
