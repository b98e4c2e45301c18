#include "gridview/csv/writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace csv {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file that does not exist yet, for writing.
File CreateNew(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    std::FILE* f = fdopen(fd, "wb");
    if (!f)
        close(fd);
    return File(f);
}

bool Write(std::FILE* f, std::string_view bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

} // namespace

std::string QuoteField(std::string_view field)
{
    // A field that starts with the byte-order mark's bytes would be taken for the mark at the
    // start of a file.
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                        field.starts_with(' ') || field.starts_with(kByteOrderMark);
    if (!quoted)
        return std::string(field);
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string JoinFields(const std::vector<std::string>& fields)
{
    // An empty line is a record of one empty field, but not at the end of a file, where no line
    // break follows it: the quotes keep such a record.
    if (fields.size() <= 1 && (fields.empty() || fields[0].empty()))
        return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out += QuoteField(fields[i]);
    }
    return out;
}

WriteResult WriteCopy(const RecordIndex& index, const std::string& path,
                      const Replacement& replacement)
{
    File f = CreateNew(path);
    if (!f)
        return {false, std::string("cannot create it: ") + std::strerror(errno)};
    bool ok = Write(f.get(), index.ByteOrderMark());
    for (int64_t r = 0; ok && r < index.Known(); ++r) {
        const std::vector<std::string>* fields = replacement(r);
        ok = fields ? Write(f.get(), JoinFields(*fields)) && Write(f.get(), index.LineBreak(r))
                    : Write(f.get(), index.Bytes(r));
    }
    ok = ok && std::fflush(f.get()) == 0;
    if (!ok) {
        const std::string error = std::string("cannot write it: ") + std::strerror(errno);
        f.reset();
        unlink(path.c_str());
        return {false, error};
    }
    return {true, {}};
}

} // namespace csv
