// A CSV file as gridview's table: its first record names the columns, the others are the rows.
// The file is mapped, not read, and its records are indexed only as far as the view has reached
// (csv/record_index.h), so a file of millions of lines opens at once.
#pragma once

#include "gridview/csv/mapped_file.h"
#include "gridview/csv/record_index.h"
#include "gridview/csv/writer.h"
#include "gridview/table.h"
#include "gridview/table_model.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridview {

class CsvTable final : public TableModel {
public:
    // As many columns as a grid has room for by default.
    static constexpr std::size_t kMaxColumns = 200;

    // Maps the file and reads its first record. Null, with a sentence saying why in `error`,
    // when the file cannot be read or is empty.
    static std::unique_ptr<CsvTable> Open(const std::string& path, std::string* error);

    const std::vector<Column>& Columns() const override { return columns_; }
    int32_t KnownRows() const override;
    int32_t Reach(int32_t rows) override;
    bool AllKnown() const override { return index_.Complete(); }
    std::string Value(int16_t col, int32_t row) override;

    // The first problem found in a record, once: "line 12: a quoted field does not end".
    std::optional<std::string> TakeProblem();
    const csv::RecordIndex& Index() const { return index_; }

    // Writes the file with the table's edits to a new file at `path` (never over an existing
    // one), indexing the rest of the file first.
    csv::WriteResult SaveCopy(const std::string& path, const Table& table);

private:
    explicit CsvTable(csv::MappedFile file);
    void Parse(int64_t record);

    csv::MappedFile file_;
    csv::RecordIndex index_;
    std::vector<Column> columns_;
    int64_t parsed_record_ = -1; // the record whose fields are in fields_
    std::vector<std::string> fields_;
    std::optional<std::string> problem_;
    bool problem_found_ = false;
};

} // namespace gridview
