/*
 * Presents a CSV file as a table whose first record names the columns, so row r is record r + 1
 * throughout. Reach makes rows known as the view asks for them, and Value reads a cell of a known
 * row through a cache of one parsed record. SaveCopy scans the rest of the file and writes it out
 * with the table's edits laid over the records they belong to.
 */
#include "gridview/csv_table.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gridview {
namespace {

constexpr int64_t kMaxRows = std::numeric_limits<int32_t>::max();
constexpr int16_t kMinChars = 6;
constexpr int16_t kMaxChars = 30;

} // namespace

// The index views the bytes of the member, not of the parameter, which the move has emptied; file_
// must be initialised first and outlive index_.
CsvTable::CsvTable(csv::MappedFile file) : file_(std::move(file)), index_(file_.Bytes()) {}

std::unique_ptr<CsvTable> CsvTable::Open(const std::string& path, std::string* error)
{
    csv::MappedFile file = csv::MappedFile::Open(path);
    if (!file.IsOpen()) {
        *error = path + " cannot be shown: " + file.Error() + ".";
        return nullptr;
    }
    std::unique_ptr<CsvTable> table(new CsvTable(std::move(file)));
    // Also true of a file that holds nothing but a byte-order mark.
    if (table->index_.Reach(1) == 0) {
        *error = path + " is empty: it has no record to name the columns.";
        return nullptr;
    }
    table->Parse(0);
    const std::size_t count = std::min(table->fields_.size(), kMaxColumns);
    for (std::size_t c = 0; c < count; ++c) {
        const std::string& title = table->fields_[c];
        // Two characters more than the title, within limits: a title of 2 gives 6, one of 8 gives
        // 10, one of 40 gives 30.
        const auto chars =
            static_cast<int16_t>(std::clamp<std::size_t>(title.size() + 2, kMinChars, kMaxChars));
        table->columns_.push_back({title, ColumnKind::Text, chars});
    }
    return table;
}

int32_t CsvTable::KnownRows() const
{
    // Open has made sure of the heading record, so this does not go below 0.
    return static_cast<int32_t>(std::min(index_.Known() - 1, kMaxRows));
}

int32_t CsvTable::Reach(int32_t rows)
{
    // Widened before adding the heading record, since the largest int32_t plus 1 would overflow.
    index_.Reach(int64_t{rows} + 1);
    return KnownRows();
}

void CsvTable::Parse(int64_t record)
{
    // Cells of one row asked for in succession cost a single scan.
    if (record == parsed_record_)
        return;
    const csv::ScannedRecord scanned = index_.Record(record, &fields_);
    parsed_record_ = record;
    // Only the first problem found is ever kept, even after TakeProblem has handed it out.
    if (scanned.problem != csv::Problem::None && !problem_found_) {
        problem_found_ = true;
        problem_ = "line " + std::to_string(index_.LineOf(record)) + ": " +
                   csv::Describe(scanned.problem) + ".";
    }
}

std::string CsvTable::Value(int16_t col, int32_t row)
{
    const int64_t record = int64_t{row} + 1;
    if (col < 0 || record >= index_.Known())
        return {};
    Parse(record);
    const auto c = static_cast<std::size_t>(col);
    // A record shorter than the heading shows empty cells for the fields it lacks.
    return c < fields_.size() ? fields_[c] : std::string();
}

std::optional<std::string> CsvTable::TakeProblem()
{
    return std::exchange(problem_, std::nullopt);
}

csv::WriteResult CsvTable::SaveCopy(const std::string& path, const Table& table)
{
    // WriteCopy writes just the known records, so all of them must be found first.
    index_.Reach(std::numeric_limits<int64_t>::max());
    std::vector<std::string> replaced;
    return csv::WriteCopy(index_, path, [&](int64_t record) -> const std::vector<std::string>* {
        if (record == 0 || record - 1 > kMaxRows)
            return nullptr;
        const auto edited = table.Edits().find(static_cast<int32_t>(record - 1));
        if (edited == table.Edits().end())
            return nullptr;
        // Read straight from the index, which leaves the cached record as it is. The buffer is
        // reused, so the returned pointer holds only until the next call.
        index_.Record(record, &replaced);
        for (const auto& [col, value] : edited->second) {
            // An edit beyond the record's end adds empty fields up to its column: a record "a"
            // edited in column 2 has three fields, the middle one empty.
            if (static_cast<std::size_t>(col) >= replaced.size())
                replaced.resize(static_cast<std::size_t>(col) + 1);
            replaced[static_cast<std::size_t>(col)] = value;
        }
        return &replaced;
    });
}

} // namespace gridview
