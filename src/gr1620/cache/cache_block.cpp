// The checked view of a cell-cache block: see cache_block.h, and cell_cache.cpp for the layout.
#include "gr1620/cache/cache_block.h"

#include <algorithm>
#include <cstring>

namespace gr1620::cache {

std::optional<CacheView> CacheView::Of(const TABLEREC& rec)
{
    const int16_t slots = rec.nCacheSlots;
    if (slots < 1 || slots > kMaxCacheSlots)
        return std::nullopt;
    const uint32_t bytes = kBytesPerSlot * static_cast<uint32_t>(slots);
    if (!rec.lpCache.IsValid(bytes))
        return std::nullopt;
    BYTE* block = rec.lpCache.Get(bytes, "cell cache");
    return CacheView(reinterpret_cast<TBCACHEKEY*>(block),
                     block + sizeof(TBCACHEKEY) * static_cast<uint32_t>(slots), slots);
}

TBCACHESLOT& CacheView::Answer(int16_t k) const
{
    return *reinterpret_cast<TBCACHESLOT*>(data_ + sizeof(TBCACHESLOT) * static_cast<uint32_t>(k));
}

std::span<char> CacheView::TextArea(int16_t k) const
{
    const size_t slot = sizeof(TBCACHESLOT) * static_cast<size_t>(k);
    const size_t to_end = sizeof(TBCACHESLOT) * static_cast<size_t>(slots_) - slot;
    constexpr size_t kHeader = offsetof(TBCACHESLOT, szText);
    return {reinterpret_cast<char*>(data_ + slot + kHeader), to_end - kHeader};
}

// Each entry is read as the eight bytes from its start, its key in the six that come first in
// memory (the two after it belong to the next entry, or to the first slot after the last: the
// block holds them). A group of four entries is then one test that is true only where the cell
// is, so the search does not stall on the entries of the same column that hold other rows.
int16_t CacheView::Find(int16_t col, int32_t row) const
{
    // A free entry holds no cell, not even the cell (-1, -1).
    const TBCACHEKEY wanted{col, row};
    if (IsFree(wanted))
        return -1;
    uint64_t key = 0;
    uint64_t key_bytes = 0;
    std::memcpy(&key, &wanted, sizeof wanted);
    std::memset(&key_bytes, 0xFF, sizeof wanted);
    const BYTE* const entries = reinterpret_cast<const BYTE*>(index_);
    // 1 or 0 rather than a bool, so that four tests combine with | without a branch between them.
    const auto holds = [&](int32_t k) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, entries + sizeof(TBCACHEKEY) * static_cast<size_t>(k), sizeof bytes);
        return static_cast<int>(((bytes ^ key) & key_bytes) == 0);
    };
    int32_t k = 0;
    while (k + 4 <= slots_ && !(holds(k) | holds(k + 1) | holds(k + 2) | holds(k + 3)))
        k += 4;
    for (; k < slots_; ++k) {
        if (holds(k))
            return static_cast<int16_t>(k);
    }
    return -1;
}

void CacheView::FreeAll() const
{
    std::fill_n(index_, slots_, kFreeKey);
}

} // namespace gr1620::cache
