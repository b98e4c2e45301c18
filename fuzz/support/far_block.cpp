// Fuzz targets' far blocks: see far_block.h.
#include "far_block.h"

#include "fuzz_input.h"

#include <algorithm>
#include <cstring>

namespace fuzz {

// Every byte starts as the fill value, which is what lets Touched recognise later writes.
FarBlock::FarBlock(uint32_t size, uint8_t fill)
    : size_(size), fill_(fill), handle_(GlobalAlloc(GMEM_FIXED, size))
{
    if (IsNullHandle(handle_))
        Fail("GlobalAlloc of %u bytes failed", size);
    host_ = static_cast<char*>(GlobalLock(handle_).Get(size_, "fuzz: far block"));
    std::memset(host_, fill_, size_);
}

FarBlock::~FarBlock()
{
    GlobalFree(handle_);
}

LPSTR FarBlock::At(uint32_t offset) const
{
    return LPSTR(win16::MakeFar(HandleToWord(handle_), static_cast<WORD>(offset)));
}

// Writes s.size() + 1 bytes, so the caller must leave room for the terminator: "abc" at offset 4
// takes bytes 4 to 7.
void FarBlock::Put(uint32_t offset, std::string_view s) const
{
    std::memcpy(host_ + offset, s.data(), s.size());
    host_[offset + s.size()] = 0;
}

// The range excludes to, and the result counts from the block's start, not from from. A write that
// stores the fill value itself goes unseen.
std::optional<uint32_t> FarBlock::Touched(uint32_t from, uint32_t to) const
{
    const char* end = host_ + std::min(to, size_);
    const char* changed = std::find_if(static_cast<const char*>(host_) + std::min(from, to), end,
                                       [this](char c) { return static_cast<uint8_t>(c) != fill_; });
    if (changed == end)
        return std::nullopt;
    return static_cast<uint32_t>(changed - host_);
}

} // namespace fuzz
