// Writing CSV: fields quoted where the grammar of records.h needs it, and copies of a file with
// some records replaced, written to a new file only.
#pragma once

#include "gridview/csv/record_index.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// The field as a record holds it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break, or starts with a space or the bytes of a UTF-8 byte-order mark.
std::string QuoteField(std::string_view field);
// The record of the fields; a record of one empty field (or none) is written "" so that it is a
// record wherever it stands.
std::string JoinFields(const std::vector<std::string>& fields);

// The fields that replace a record, or null to keep the record's bytes as they are.
using Replacement = std::function<const std::vector<std::string>*(int64_t record)>;

struct WriteResult {
    bool written = false;
    std::string error; // why not, when not written
};

// Writes every record of `index`, which must be complete, to a new file at `path`: the data's
// byte-order mark if it has one, unchanged records byte for byte, replaced ones joined anew
// before their own line break. A file that
// exists already is left alone and the write fails.
WriteResult WriteCopy(const RecordIndex& index, const std::string& path,
                      const Replacement& replacement);

} // namespace csv
