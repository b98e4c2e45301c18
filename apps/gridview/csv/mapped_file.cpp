/*
 * Maps a regular file read-only and owns the mapping until it is destroyed or assigned over. Open
 * tries each step in turn and records the first failure as text; an empty error text is what marks
 * the file as open. Views taken from Bytes() point into the mapping, so they stay valid when the
 * object is moved but not once its last owner has unmapped it.
 */
#include "gridview/csv/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace csv {
namespace {

// Closes a descriptor when the mapping is made or has failed: the mapping keeps the file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads errno, so it must be called before another library call can change it.
std::string Reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

MappedFile MappedFile::Open(const std::string& path)
{
    MappedFile file;
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0) {
        file.error_ = Reason("cannot open it");
    } else if (fstat(fd.get(), &info) != 0) {
        file.error_ = Reason("cannot read its size");
    } else if (!S_ISREG(info.st_mode)) {
        file.error_ = "it is not a regular file";
    } else if (info.st_size > 0) {
        // Only reached for a size above 0, because mmap refuses a length of 0. An empty file
        // therefore keeps a null base and no error.
        void* base = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                          fd.get(), 0);
        if (base == MAP_FAILED) {
            file.error_ = Reason("cannot map it");
        } else {
            file.base_ = base;
            file.size_ = static_cast<std::size_t>(info.st_size);
        }
    }
    return file;
}

// The source is left with a null base, so that just one of the two objects unmaps the memory.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)), size_(std::exchange(other.size_, 0)),
      error_(std::move(other.error_))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Without this test, assigning an object to itself would unmap the memory it is to keep.
    if (this != &other) {
        Unmap();
        base_ = std::exchange(other.base_, nullptr);
        size_ = std::exchange(other.size_, 0);
        error_ = std::move(other.error_);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    Unmap();
}

void MappedFile::Unmap()
{
    if (base_)
        munmap(base_, size_);
    base_ = nullptr;
    size_ = 0;
}

} // namespace csv
