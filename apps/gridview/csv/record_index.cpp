#include "gridview/csv/record_index.h"

namespace csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

RecordIndex::RecordIndex(std::string_view data) : data_(data), scanned_(ByteOrderMark().size()) {}

int64_t RecordIndex::Reach(int64_t count)
{
    while (Known() < count && !Complete()) {
        starts_.push_back(scanned_);
        scanned_ = ScanRecord(data_, scanned_).next;
    }
    return Known();
}

std::string_view RecordIndex::ByteOrderMark() const
{
    return data_.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view();
}

ScannedRecord RecordIndex::Record(int64_t record, std::vector<std::string>* fields) const
{
    return ScanRecord(data_, starts_[static_cast<std::size_t>(record)], fields);
}

std::string_view RecordIndex::Bytes(int64_t record) const
{
    const std::size_t start = starts_[static_cast<std::size_t>(record)];
    return data_.substr(start, ScanRecord(data_, start).next - start);
}

std::string_view RecordIndex::LineBreak(int64_t record) const
{
    const ScannedRecord scanned = Record(record);
    return data_.substr(scanned.end, scanned.next - scanned.end);
}

int64_t RecordIndex::LineOf(int64_t record) const
{
    const std::string_view before = data_.substr(0, starts_[static_cast<std::size_t>(record)]);
    int64_t line = 1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == '\n' ||
            (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace csv
