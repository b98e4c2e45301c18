// Far strings for tests: locked global blocks of exact sizes, freed when the test ends, with a
// check that none is left behind.
#pragma once

#include "win16/host.h"
#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace kernel_test {

class FarBlocks : public testing::Test {
protected:
    // A block of `size` bytes (at least 1) starting with `bytes`, the rest zero.
    LPSTR Block(std::string_view bytes, size_t size)
    {
        const HGLOBAL h = GlobalAlloc(GHND, static_cast<DWORD>(size));
        EXPECT_NE(h, HGLOBAL{}) << "size " << size;
        blocks_.push_back(h);
        const LPSTR p(GlobalLock(h).Address());
        std::memcpy(p.Get(static_cast<uint32_t>(bytes.size()), "test block"), bytes.data(),
                    bytes.size());
        return p;
    }
    // The string and its zero, filling its block exactly.
    LPSTR String(std::string_view text) { return Block(text, text.size() + 1); }
    // The bytes of text with no zero anywhere in their block.
    LPSTR Unterminated(std::string_view text) { return Block(text, text.size()); }
    // The host address of the far string, to read results.
    static const char* Host(LPCSTR p) { return p.Get(1); }

    void TearDown() override
    {
        for (HGLOBAL h : blocks_)
            GlobalFree(h);
        EXPECT_EQ(win16::GlobalLiveBlocks(), blocks_before_);
    }

private:
    std::vector<HGLOBAL> blocks_;
    uint32_t blocks_before_ = win16::GlobalLiveBlocks();
};

} // namespace kernel_test
