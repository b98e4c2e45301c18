// The checked view of a cell-cache block: see cache_block.h, and cell_cache.cpp for the layout.
#include "gr1620/cache/cache_block.h"

#include <algorithm>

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

int16_t CacheView::Find(int16_t col, int32_t row) const
{
    // A free entry holds no cell, not even the cell (-1, -1).
    const TBCACHEKEY wanted{col, row};
    if (IsFree(wanted))
        return -1;
    for (int16_t k = 0; k < slots_; ++k) {
        if (index_[k].nCol == col && index_[k].lRow == row)
            return k;
    }
    return -1;
}

void CacheView::FreeAll() const
{
    std::fill_n(index_, slots_, kFreeKey);
}

} // namespace gr1620::cache
