// A file mapped into memory for reading: its bytes are read from the disk only when they are
// first touched, so opening a file of any size costs nothing until its records are looked at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace csv {

class MappedFile {
public:
    // Maps the file at `path`. A file that cannot be opened, is not a regular file or cannot be
    // mapped gives a MappedFile that is not open, with the reason in Error(). An empty file is
    // open and has no bytes.
    static MappedFile Open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool IsOpen() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    std::string_view Bytes() const { return {static_cast<const char*>(base_), size_}; }

private:
    MappedFile() = default;
    void Unmap();

    void* base_ = nullptr;
    std::size_t size_ = 0;
    std::string error_;
};

} // namespace csv
