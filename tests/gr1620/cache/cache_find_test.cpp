// CacheView::Find against the plain search it stands for: the first entry from entry 0 up that
// holds the cell, for indexes full of repeated keys (as an application writing the record may
// leave them), every slot count of a group of four and its remainder, and the bytes just past
// the last entry set to what would complete a key.
#include "gr1620/cache/cache_block.h"

#include "win16/harness.h"
#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using gr1620::cache::CacheView;
using gr1620::cache::kBytesPerSlot;
using gr1620::cache::kFreeKey;
using gr1620::cache::TBCACHEKEY;

int16_t PlainFind(const TBCACHEKEY* index, int16_t slots, int16_t col, int32_t row)
{
    if (col == kFreeKey.nCol && row == kFreeKey.lRow)
        return -1;
    for (int16_t k = 0; k < slots; ++k) {
        if (index[k].nCol == col && index[k].lRow == row)
            return k;
    }
    return -1;
}

TEST(CacheFind, FindsTheFirstEntryOfTheCellAsThePlainSearchDoes)
{
    harness::Desktop desktop(64, 48);
    constexpr uint32_t kSeed = 1620;
    std::mt19937 random(kSeed);
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    for (const int16_t slots : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 34, 527}) {
        const HGLOBAL block = GlobalAlloc(GHND, kBytesPerSlot * static_cast<DWORD>(slots));
        TABLEREC rec{};
        rec.nCacheSlots = slots;
        rec.lpCache = win16::FarPtr<BYTE>(GlobalLock(block).Address());
        auto* index = reinterpret_cast<TBCACHEKEY*>(rec.lpCache.Get(kBytesPerSlot * slots));
        for (int round = 0; round < 20; ++round) {
            // Few columns and rows, so that keys repeat and share their column or their row.
            for (int16_t k = 0; k < slots; ++k)
                index[k] = random() % 5 == 0 ? kFreeKey
                                             : TBCACHEKEY{static_cast<int16_t>(random() % 3),
                                                          static_cast<int32_t>(random() % 4)};
            // The first slot's header begins right after the index: its bytes must not count.
            std::memset(reinterpret_cast<BYTE*>(index + slots), 0, 2);
            const std::optional<CacheView> view = CacheView::Of(rec);
            ASSERT_TRUE(view);
            for (int16_t col = -1; col < 3; ++col) {
                for (int32_t row = -1; row < 4; ++row)
                    EXPECT_EQ(view->Find(col, row), PlainFind(index, slots, col, row))
                        << "cell (" << col << ", " << row << ") of " << slots << " slots";
            }
        }
        GlobalUnlock(block);
        GlobalFree(block);
    }
}

} // namespace
