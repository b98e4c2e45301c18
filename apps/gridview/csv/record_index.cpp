/*
 * Finds record starts by scanning forward on demand and remembers one start in kEvery. Reach
 * extends what is known; the other lookups go through StartOf, which needs a record that Reach has
 * already passed.
 */
#include "gridview/csv/record_index.h"

namespace csv {

RecordIndex::RecordIndex(std::string_view data) : data_(data), scanned_(ByteOrderMark().size()) {}

int64_t RecordIndex::Reach(int64_t count)
{
    while (known_ < count && !Complete()) {
        // Taken before the scan, while scanned_ is still the start of record known_.
        if (known_ % kEvery == 0)
            starts_.push_back(scanned_);
        scanned_ = ScanRecord(data_, scanned_).next;
        ++known_;
    }
    return known_;
}

// For record 200 the kept start is starts_[3], that of record 192, and eight scans lead to it. A
// cursor at 195 shortens this to five; one at 150 lies before 192 and is ignored. The cursor moves
// even in const calls, so threads sharing an index need a lock.
std::size_t RecordIndex::StartOf(int64_t record) const
{
    int64_t at = record / kEvery * kEvery;
    std::size_t start = starts_[static_cast<std::size_t>(record / kEvery)];
    if (cursor_record_ >= at && cursor_record_ <= record) {
        at = cursor_record_;
        start = cursor_start_;
    }
    for (; at < record; ++at)
        start = ScanRecord(data_, start).next;
    cursor_record_ = record;
    cursor_start_ = start;
    return start;
}

std::string_view RecordIndex::ByteOrderMark() const
{
    return data_.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view();
}

ScannedRecord RecordIndex::Record(int64_t record, std::vector<std::string>* fields) const
{
    return ScanRecord(data_, StartOf(record), fields);
}

std::string_view RecordIndex::Bytes(int64_t record) const
{
    const std::size_t start = StartOf(record);
    return data_.substr(start, ScanRecord(data_, start).next - start);
}

std::string_view RecordIndex::LineBreak(int64_t record) const
{
    const ScannedRecord scanned = Record(record);
    return data_.substr(scanned.end, scanned.next - scanned.end);
}

int64_t RecordIndex::LineOf(int64_t record) const
{
    const std::string_view before = data_.substr(0, StartOf(record));
    int64_t line = 1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // CR LF counts once, at its LF. Breaks inside quoted fields count too, so the answer is a
        // line of the file and can exceed the record's number.
        if (before[i] == '\n' ||
            (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace csv
