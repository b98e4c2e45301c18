// Where each record of CSV data starts, found only as far as someone has asked.
//
// Opening a file of millions of lines must not read it: the index knows no record at first and
// scans forward only when a record beyond those it knows is asked for, so the bytes read and the
// memory used follow how far the reader has looked, not the size of the file. It keeps the start
// of one record in kEvery and finds the others by scanning on from there, so that a view that has
// reached the end of 5,000,000 lines holds under a megabyte for them.
#pragma once

#include "gridview/csv/records.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace csv {

class RecordIndex {
public:
    // The data must outlive the index. A UTF-8 byte-order mark at its start is skipped.
    explicit RecordIndex(std::string_view data);

    // Scans until `count` records are known or the data ends; answers how many are known.
    int64_t Reach(int64_t count);
    int64_t Known() const { return known_; }
    // Whether every record of the data is known.
    bool Complete() const { return scanned_ == data_.size(); }
    // The UTF-8 byte-order mark the data starts with, or nothing.
    std::string_view ByteOrderMark() const;
    // How far into the data the index has scanned.
    std::size_t BytesScanned() const { return scanned_; }
    // The memory the index holds for the records it knows, as allocated.
    std::size_t HeldBytes() const { return starts_.capacity() * sizeof(std::size_t); }

    // A known record (0 <= record < Known()), with its fields stored in `fields` when given.
    ScannedRecord Record(int64_t record, std::vector<std::string>* fields = nullptr) const;
    // The bytes of a known record: its text and its line break.
    std::string_view Bytes(int64_t record) const;
    // The line break that ends a known record (empty for a last record without one).
    std::string_view LineBreak(int64_t record) const;
    // The 1-based line on which a known record starts, for messages.
    int64_t LineOf(int64_t record) const;

    static constexpr int64_t kEvery = 64;

private:
    // Where a known record starts.
    std::size_t StartOf(int64_t record) const;

    std::string_view data_;
    std::vector<std::size_t> starts_; // of records 0, kEvery, 2 * kEvery, ...
    int64_t known_ = 0;
    std::size_t scanned_;
    // The record StartOf found last, so that records read in order are each scanned once.
    mutable int64_t cursor_record_ = -1;
    mutable std::size_t cursor_start_ = 0;
};

} // namespace csv
