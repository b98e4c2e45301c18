/*
 * Gives out zeroed far memory from one data segment and copies text between host and far memory.
 * The shared state is the segment's top: a FarScratch raises it when made and lowers it by the
 * same rounded size when destroyed, so scratches must go in the reverse order of their making.
 * FarString builds on that stack, while the block functions lock a global block just for the copy.
 */
#include "win16/user/message/far_memory.h"

#include "win16/far.h"
#include "win16/kernel.h"
#include "win16/kernel/diagnostics.h"
#include "win16/user/message/user_segment.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

constexpr uint32_t kSegmentBytes = kMaxSegmentSize;

struct DataSegment {
    UserSegment segment{"USER data segment"};
    uint32_t top = 0;
};

DataSegment& Segment()
{
    static DataSegment segment;
    return segment;
}

constexpr uint32_t RoundUp(uint32_t n)
{
    // Rounds up to an even count, so top stays even: 5 becomes 6, and 6 stays 6.
    return (n + 1) & ~uint32_t{1};
}

} // namespace

FarScratch::FarScratch(uint32_t bytes, const char* what)
    : bytes_(RoundUp(std::max<uint32_t>(bytes, 1)))
{
    DataSegment& s = Segment();
    if (s.top + bytes_ <= kSegmentBytes) {
        far_ = MakeFar(s.segment.selector, static_cast<WORD>(s.top));
        host_ = s.segment.bytes.data() + s.top;
        s.top += bytes_;
        // Bytes above top may still hold an earlier record, so they are cleared on each use.
        std::memset(host_, 0, bytes_);
        return;
    }
    block_ = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes_);
    if (IsNullHandle(block_))
        Fatal("out of memory for %s (%u bytes)", what, bytes_);
    far_ = GlobalLock(block_).Address();
    host_ = ResolveFar(far_, bytes_, what);
}

FarScratch::~FarScratch()
{
    // A scratch with its own block never raised top, so it must not lower it.
    if (!IsNullHandle(block_)) {
        GlobalFree(block_);
        return;
    }
    DataSegment& s = Segment();
    // Only the topmost scratch may go: with top at 10 and 4 bytes to release, host_ must be at
    // offset 6.
    WIN16_CHECK(s.top >= bytes_ && host_ == s.segment.bytes.data() + (s.top - bytes_),
                "far scratch memory released out of order (%u bytes)", bytes_);
    s.top -= bytes_;
}

FarString::FarString(std::string_view text, const char* what)
    : scratch_(static_cast<uint32_t>(text.size() + 1), what)
{
    // The closing zero is already there, as the scratch is zeroed and a byte longer than the text.
    std::memcpy(scratch_.Host(), text.data(), text.size());
}

std::string ReadFarString(DWORD far, const char* what)
{
    if (far == 0)
        return "";
    const uint32_t available = FarBytesAvailable(far);
    const char* p =
        available ? static_cast<const char*>(ResolveFar(far, available, what)) : nullptr;
    const void* zero = p ? std::memchr(p, 0, available) : nullptr;
    if (!zero)
        GeneralProtectionFault(far, available + 1, what);
    return std::string(p, static_cast<const char*>(zero));
}

std::string ReadBlockText(HGLOBAL block)
{
    const DWORD size = FirstSegmentSize(block);
    const LPVOID far = GlobalLock(block);
    if (far.IsNull())
        return "";
    const char* p = static_cast<const char*>(far.Get(size, "block text"));
    // The length is bounded by size because the block need not contain a zero.
    std::string text(p, strnlen(p, size));
    GlobalUnlock(block);
    return text;
}

HGLOBAL NewTextBlock(std::string_view text)
{
    const auto bytes = static_cast<uint32_t>(text.size() + 1);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
    const LPVOID far = GlobalLock(block);
    if (far.IsNull())
        return HGLOBAL{};
    char* p = static_cast<char*>(far.Get(bytes, "block text"));
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    GlobalUnlock(block);
    return block;
}

int16_t CopyTruncated(std::string_view text, char* buffer, int16_t cch)
{
    if (!buffer || cch < 1)
        return 0;
    // One byte is kept for the zero: "window" with cch 5 copies "wind" and returns 4.
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(cch - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

} // namespace win16::user
