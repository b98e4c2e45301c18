// USER's own segments: 64 KB of host memory with a selector for the life of the process, so
// that USER can hand out far addresses of its records.
#pragma once

#include "win16/far.h"
#include "win16/kernel/diagnostics.h"

#include <array>

namespace win16::user {

struct UserSegment {
    std::array<uint8_t, kMaxSegmentSize> bytes{};
    WORD selector = 0;

    explicit UserSegment(const char* owner)
        : selector(AllocSelector(bytes.data(), kMaxSegmentSize, owner))
    {
        if (!selector)
            Fatal("no selector left for %s", owner);
    }
};

} // namespace win16::user
