// A global block for a fuzz target's far data, every byte of it set to a fill byte first, so
// that afterwards the target can tell exactly which bytes a call wrote. Bytes a call must not
// write are a guard: Untouched() finds the first that changed.
#pragma once

#include "win16/kernel.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzz {

class FarBlock {
public:
    // size 1 to 64 KB.
    FarBlock(uint32_t size, uint8_t fill);
    ~FarBlock();
    FarBlock(const FarBlock&) = delete;
    FarBlock& operator=(const FarBlock&) = delete;

    uint32_t Size() const { return size_; }
    uint8_t Fill() const { return fill_; }
    HGLOBAL Handle() const { return handle_; }
    // The far address of byte `offset` (offset Size() is just past the end, where a block of
    // less than 64 KB still has an address).
    LPSTR At(uint32_t offset) const;
    char* Host() const { return host_; }

    // Copies s and a zero to byte `offset`; the caller leaves room.
    void Put(uint32_t offset, std::string_view s) const;
    // The first byte from `from` to `to` (not included) that is not the fill byte.
    std::optional<uint32_t> Touched(uint32_t from, uint32_t to) const;

private:
    uint32_t size_;
    uint8_t fill_;
    HGLOBAL handle_;
    char* host_;
};

} // namespace fuzz
