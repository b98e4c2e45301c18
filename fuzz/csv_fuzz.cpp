// gridview's CSV reader under any file: quotes anywhere, commas, every kind of line end, control
// and high bytes, a byte-order mark or half of one, no line break at the end.
//
// The input is the file. Its records are worked out here from the sentences of the grammar
// (gridview/csv/records.h), field by field, independently of the reader's state machine, and
// the file is then read three ways, each compared with them:
//   - the record index, reached in growing steps as a scrolling view reaches it: how many
//     records it knows and how far it scanned, and every record's extent, line break, fields,
//     first problem and line number;
//   - gridview's table of the file, opened from a file in memory the way a file on disk is
//     mapped: its column titles, the cells of its rows and the sentence of its first problem;
//   - a copy of the file saved with every record that has no problem replaced, as an edit
//     replaces it: by its own fields joined anew, or (every other record) with its first field
//     emptied. Read back, the copy has as many records, each with the fields it was given (the
//     others byte for byte), each with its line break, and the file's byte-order mark.
#include "fuzz_input.h"

#include "gridview/csv/record_index.h"
#include "gridview/csv/writer.h"
#include "gridview/csv_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using csv::kByteOrderMark;
using csv::Problem;
using fuzz::Fail;

// --- The grammar, written out -----------------------------------------------------------------

struct Expected {
    std::size_t start = 0, end = 0, next = 0;
    std::vector<std::string> fields;
    Problem problem = Problem::None;
    int64_t line = 1;
};

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

class RecordReader {
public:
    RecordReader(std::string_view data, std::size_t at) : data_(data), at_(at) {}

    Expected Read()
    {
        Expected record;
        record.start = at_;
        do
            record.fields.push_back(Field());
        while (Take(','));
        record.end = at_;
        Take('\r');
        Take('\n');
        record.next = at_;
        record.problem = problem_;
        return record;
    }

private:
    bool More() const { return at_ < data_.size(); }
    bool Take(char c)
    {
        if (!More() || data_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    void Note(Problem problem)
    {
        if (problem_ == Problem::None)
            problem_ = problem;
    }
    // A text byte as a cell shows it.
    char Text(char c)
    {
        if (!IsControl(c))
            return c;
        Note(Problem::InvalidByte);
        return '?';
    }

    std::string Field()
    {
        std::string field;
        if (Take('"')) {
            // Quoted: to the next lone quote; doubled quotes and line breaks are its text.
            for (;;) {
                if (!More()) {
                    Note(Problem::UnterminatedQuote);
                    return field;
                }
                const char c = data_[at_++];
                if (c != '"')
                    field += IsLineBreak(c) ? c : Text(c);
                else if (Take('"'))
                    field += '"';
                else
                    break;
            }
            if (More() && data_[at_] != ',' && !IsLineBreak(data_[at_]))
                Note(Problem::TextAfterQuote);
        }
        while (More() && data_[at_] != ',' && !IsLineBreak(data_[at_]))
            field += Text(data_[at_++]);
        return field;
    }

    std::string_view data_;
    std::size_t at_;
    Problem problem_ = Problem::None;
};

int64_t LineBreaksIn(std::string_view text)
{
    int64_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    return breaks;
}

std::vector<Expected> Records(std::string_view data)
{
    std::vector<Expected> records;
    std::size_t at = data.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    int64_t line = 1;
    while (at < data.size()) {
        Expected record = RecordReader(data, at).Read();
        record.line = line;
        line += LineBreaksIn(data.substr(record.start, record.next - record.start));
        at = record.next;
        records.push_back(std::move(record));
    }
    return records;
}

// --- The reads, compared ----------------------------------------------------------------------

void CheckIndex(std::string_view data, const std::vector<Expected>& expected)
{
    csv::RecordIndex index(data);
    const auto total = static_cast<int64_t>(expected.size());
    const std::size_t first = data.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    std::vector<std::string> fields;
    for (int64_t want = 0;; want = want * 2 + 1) {
        const int64_t known = index.Reach(want);
        if (known != std::min(want, total) || index.Known() != known)
            Fail("asked for %s records of %zu, the index knows %s", std::to_string(want).c_str(),
                 expected.size(), std::to_string(known).c_str());
        const std::size_t scanned = known == 0 ? first : expected[known - 1].next;
        if (index.BytesScanned() != scanned || index.Complete() != (scanned == data.size()))
            Fail("after %s records the index scanned %zu bytes, not %zu",
                 std::to_string(known).c_str(), index.BytesScanned(), scanned);
        if (known == total)
            break;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const auto r = static_cast<int64_t>(i);
        const csv::ScannedRecord got = index.Record(r, &fields);
        if (got.end != e.end || got.next != e.next)
            Fail("record %zu ends at %zu and the next starts at %zu, not %zu and %zu", i, got.end,
                 got.next, e.end, e.next);
        if (got.problem != e.problem)
            Fail("record %zu has problem %d, not %d", i, static_cast<int>(got.problem),
                 static_cast<int>(e.problem));
        if (fields != e.fields)
            Fail("record %zu has %zu fields, not the %zu of the grammar (or their text differs)", i,
                 fields.size(), e.fields.size());
        if (index.Bytes(r) != data.substr(e.start, e.next - e.start) ||
            index.LineBreak(r) != data.substr(e.end, e.next - e.end))
            Fail("record %zu's bytes or line break are not those of the data", i);
        if (index.LineOf(r) != e.line)
            Fail("record %zu starts on line %s, not %s", i, std::to_string(index.LineOf(r)).c_str(),
                 std::to_string(e.line).c_str());
    }
}

// The data as a file without a name, at a path the table can open and map.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view data) : fd_(memfd_create("csv_fuzz", MFD_CLOEXEC))
    {
        if (fd_ < 0 || write(fd_, data.data(), data.size()) != static_cast<ssize_t>(data.size()))
            Fail("no file in memory for the data");
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

// The problem sentence the table gives for a record.
std::string ProblemSentence(const Expected& e)
{
    return "line " + std::to_string(e.line) + ": " + csv::Describe(e.problem) + ".";
}

void CheckTable(std::string_view data, const std::vector<Expected>& expected)
{
    const MemoryFile file(data);
    std::string error;
    const auto table = gridview::CsvTable::Open(file.Path(), &error);
    if (expected.empty()) {
        if (table || error.empty())
            Fail("a file without records opened as a table");
        return;
    }
    if (!table)
        Fail("a file of %zu records did not open: %s", expected.size(), error.c_str());
    const std::vector<std::string>& titles = expected[0].fields;
    const std::size_t columns = std::min(titles.size(), gridview::CsvTable::kMaxColumns);
    if (table->Columns().size() != columns)
        Fail("%zu columns, not %zu", table->Columns().size(), columns);
    for (std::size_t c = 0; c < columns; ++c)
        if (table->Columns()[c].title != titles[c])
            Fail("column %zu's title differs from the first record's field", c);

    const auto rows = static_cast<int32_t>(expected.size() - 1);
    const Expected* first_problem = expected[0].problem == Problem::None ? nullptr : &expected[0];
    for (int32_t row = 0; row < rows; ++row) {
        if (table->Reach(row + 1) != row + 1 || table->KnownRows() != row + 1)
            Fail("the table did not reach row %d", row);
        const Expected& e = expected[static_cast<std::size_t>(row) + 1];
        if (!first_problem && e.problem != Problem::None)
            first_problem = &e;
        // One column past the record's fields reads empty, as does one before the first.
        for (int16_t c = -1; c <= static_cast<int16_t>(std::min<std::size_t>(e.fields.size(), 8));
             ++c) {
            const std::size_t i = static_cast<std::size_t>(c);
            const std::string want = c >= 0 && i < e.fields.size() ? e.fields[i] : std::string();
            if (table->Value(c, row) != want)
                Fail("cell %d of row %d differs from the record's field", c, row);
        }
    }
    if (table->Value(0, rows) != "" || table->Reach(rows + 5) != rows || !table->AllKnown())
        Fail("the table answers past its last row");
    const std::optional<std::string> problem = table->TakeProblem();
    if (problem != (first_problem ? std::optional(ProblemSentence(*first_problem)) : std::nullopt))
        Fail("the table's first problem is \"%s\"", problem ? problem->c_str() : "(none)");
    if (table->TakeProblem())
        Fail("the table told of a problem twice");
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder for the copies, made once and removed at exit.
const std::filesystem::path& CopyFolder()
{
    static const std::filesystem::path folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "csv_fuzz_XXXXXX").string();
        if (!mkdtemp(path.data()))
            Fail("no folder for the copies");
        std::atexit([] { std::filesystem::remove_all(CopyFolder()); });
        return std::filesystem::path(path);
    }();
    return folder;
}

// What the copy holds for a record: null to keep its bytes, else the fields it is written with.
const std::vector<std::string>* Replacement(const Expected& e, std::size_t r,
                                            std::vector<std::string>& emptied)
{
    if (e.problem != Problem::None)
        return nullptr;
    if (r % 2 == 0)
        return &e.fields;
    emptied = e.fields;
    emptied[0].clear();
    return &emptied;
}

void CheckCopy(std::string_view data, const std::vector<Expected>& expected)
{
    csv::RecordIndex index(data);
    index.Reach(static_cast<int64_t>(expected.size()));
    const std::filesystem::path path = CopyFolder() / "copy.csv";
    std::vector<std::string> emptied;
    const csv::WriteResult result = csv::WriteCopy(index, path, [&](int64_t r) {
        const auto i = static_cast<std::size_t>(r);
        return Replacement(expected[i], i, emptied);
    });
    const std::string copy = ReadFile(path);
    std::filesystem::remove(path);
    if (!result.written)
        Fail("the copy was not written: %s", result.error.c_str());

    const std::vector<Expected> read_back = Records(copy);
    if (read_back.size() != expected.size())
        Fail("the copy has %zu records, the file %zu", read_back.size(), expected.size());
    if (data.starts_with(kByteOrderMark) != copy.starts_with(kByteOrderMark))
        Fail("the copy does not keep the file's byte-order mark");
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const Expected& e = expected[r];
        const Expected& got = read_back[r];
        const std::string_view original = data.substr(e.start, e.next - e.start);
        const std::string_view written =
            std::string_view(copy).substr(got.start, got.next - got.start);
        const std::vector<std::string>* fields = Replacement(e, r, emptied);
        if (fields ? got.fields != *fields : written != original)
            Fail("record %zu of the copy is not what it was given", r);
        if (written.substr(got.end - got.start) != original.substr(e.end - e.start))
            Fail("record %zu of the copy has another line break", r);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    const std::vector<Expected> expected = Records(data);
    CheckIndex(data, expected);
    CheckTable(data, expected);
    CheckCopy(data, expected);
    return 0;
}
