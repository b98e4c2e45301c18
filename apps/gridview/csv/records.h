// The record grammar of the CSV files gridview reads.
//
//   - A record ends at a line break: LF, CR, or CR LF. The last record may end at the end of the
//     data without one, and a line break at the very end starts no further record.
//   - Fields are separated by commas. A field that starts with a double quote is quoted: it runs
//     to the next lone double quote, commas and line breaks included, and a doubled quote inside
//     it stands for one quote.
//   - A field's text is its bytes as they are (code page 1252), except the control bytes other
//     than TAB: they are invalid, and read as '?' so that a cell's text never ends early.
//
// A problem never stops the reading. A record that has one is read as far as it can be, and the
// problem comes with it: an unterminated quote takes the rest of the data into its field, text
// after a closing quote is kept after the quoted text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// A UTF-8 byte-order mark at the start of the data is no part of its first record.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Problem : uint8_t { None, UnterminatedQuote, TextAfterQuote, InvalidByte };

// A sentence for a message box: "a quoted field does not end".
const char* Describe(Problem problem);

struct ScannedRecord {
    std::size_t end = 0;  // where the record's text ends, before its line break
    std::size_t next = 0; // where the next record starts (the data's size after the last)
    Problem problem = Problem::None; // the first problem of the record
};

// Scans the record that starts at `start` (below data.size()). With `fields`, its fields are
// stored there too, replacing what it held.
ScannedRecord ScanRecord(std::string_view data, std::size_t start,
                         std::vector<std::string>* fields = nullptr);

} // namespace csv
