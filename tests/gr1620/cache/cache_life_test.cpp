// A cell cache's life: TB_STARTCACHE's sizes and answers, TB_REFRESHCACHE, and the block given
// back with the grid.
#include "gr1620/cache/cache_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace grid_tests {
namespace {

// Starts, refreshes and destroys grid caches through the library's two exports and checks the
// record afterwards. The sizes come from a table of cases; the other tests use the fixture's grid,
// where a request that misses stores the parent's answer and Served tells a hit by lData. The
// tests that compare resources destroy the fixture's grid first, take their baseline without it,
// and compare once their own grid is gone. The last tests change the record or destroy the window
// while the cache is in use.
struct SizeCase {
    const char* name;
    int16_t asked;
    int16_t kb;
    int16_t slots;
};

// A kilobyte gives 17 slots, so 31 KB give 31 * 17 = 527. Sizes below 1 count as 1 and sizes above
// 31 as 31.
const SizeCase kSizes[] = {
    {"ZeroIsOne", 0, 1, 17},     {"Negative", -32768, 1, 17}, {"One", 1, 1, 17},
    {"Ten", 10, 10, 170},        {"ThirtyOne", 31, 31, 527},  {"HundredIsThirtyOne", 100, 31, 527},
    {"Largest", 32767, 31, 527},
};

class CacheSizeTest : public CacheTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(CacheSizeTest, MakesAnEmptyCacheOfWholeKilobytes)
{
    const SizeCase& c = GetParam();
    ASSERT_EQ(start_cache_(grid_, c.asked), 1);
    const TABLEREC& rec = Rec();
    EXPECT_EQ(+rec.fCacheOn, 1);
    EXPECT_EQ(+rec.nCacheKB, c.kb);
    EXPECT_EQ(+rec.nCacheSlots, c.slots);
    EXPECT_EQ(+rec.nCacheNext, 0);
    EXPECT_EQ(GlobalSize(rec.hCache), DWORD{1024} * c.kb);
    // The handle's word is the selector of the far address, and the cache begins at offset 0.
    EXPECT_EQ(rec.lpCache.Address(), win16::MakeFar(HandleToWord(rec.hCache), 0));
    // Every index entry is free: column -1 and row -1.
    const BYTE* index = rec.lpCache.Get(6u * c.slots);
    for (int16_t k = 0; k < c.slots; ++k) {
        int16_t col = 0;
        int32_t row = 0;
        // An entry is 6 bytes, a 2-byte column and then a 4-byte row, so rows do not all lie on
        // multiples of 4; memcpy reads them without needing alignment.
        std::memcpy(&col, index + 6 * k, 2);
        std::memcpy(&row, index + 6 * k + 2, 4);
        ASSERT_TRUE(col == -1 && row == -1) << "entry " << k;
    }
    ExpectCacheInvariants();
}

INSTANTIATE_TEST_SUITE_P(Sizes, CacheSizeTest, testing::ValuesIn(kSizes), CaseName());

TEST_F(CacheTest, TheExportsAreOrdinalsSixteenAndSeventeen)
{
    EXPECT_EQ(Export<decltype(TB_STARTCACHE)>(MAKEINTRESOURCE(16)), start_cache_);
    EXPECT_EQ(Export<decltype(TB_REFRESHCACHE)>(MAKEINTRESOURCE(17)), refresh_cache_);
}

TEST_F(CacheTest, ASecondStartAnswersMinusOneAndKeepsTheFirstCache)
{
    ASSERT_EQ(start_cache_(grid_, 0), 1);
    answers_[{0, 0}] = {"kept"};
    RequestCell(0, 0);
    const HGLOBAL first = Rec().hCache;

    EXPECT_EQ(start_cache_(grid_, 100), -1);
    EXPECT_EQ(Rec().hCache, first);
    EXPECT_EQ(+Rec().nCacheKB, 1);
    EXPECT_EQ(+Rec().nCacheSlots, 17);
    EXPECT_EQ(+Rec().nCacheNext, 1) << "not emptied";
    EXPECT_TRUE(Served(0, 0));
    ExpectCacheInvariants();
}

TEST_F(CacheTest, AWindowThatIsNoGridGetsNoCache)
{
    EXPECT_EQ(start_cache_(HWND{}, 4), 0);
    EXPECT_EQ(start_cache_(parent_, 4), 0) << "a window of another class";
    EXPECT_EQ(refresh_cache_(HWND{}), 1);
    EXPECT_EQ(refresh_cache_(parent_), 1);
    EXPECT_EQ(+Rec().fCacheOn, 0);
}

TEST_F(CacheTest, WithoutMemoryThereIsNoCacheUntilALaterStartFindsSome)
{
    std::vector<HGLOBAL> filler;
    // One-byte blocks are taken until none is given. Freeing a single one below is enough for a 4
    // KB cache, so what runs out is the number of blocks, not the bytes.
    for (HGLOBAL h = GlobalAlloc(GMEM_FIXED, 1); !IsNullHandle(h); h = GlobalAlloc(GMEM_FIXED, 1))
        filler.push_back(h);
    ASSERT_GT(filler.size(), 100u);

    EXPECT_EQ(start_cache_(grid_, 4), 0);
    ExpectCacheInvariants(); // every cache field still 0
    answers_[{0, 0}] = {"uncached"};
    RequestCell(0, 0);
    EXPECT_FALSE(Served(0, 0)) << "the grid works without a cache";

    GlobalFree(filler.back());
    filler.pop_back();
    EXPECT_EQ(start_cache_(grid_, 4), 1);
    for (HGLOBAL h : filler)
        GlobalFree(h);
    ExpectCacheInvariants();
}

TEST_F(CacheTest, RefreshForgetsEveryAnswerAndKeepsTheRingWhereItWas)
{
    ASSERT_EQ(start_cache_(grid_, 1), 1);
    for (int16_t col = 0; col < 3; ++col) {
        answers_[{col, 7}] = {"cell"};
        RequestCell(col, 7);
    }
    ASSERT_EQ(+Rec().nCacheNext, 3);

    EXPECT_EQ(refresh_cache_(grid_), 1);
    EXPECT_EQ(+Rec().nCacheNext, 3);
    ExpectCacheInvariants();
    // Served is itself a request, and its miss stores the parent's answer again. That is why the
    // second loop hits, and why three one-slot answers move the ring from 3 to 6.
    for (int16_t col = 0; col < 3; ++col)
        EXPECT_FALSE(Served(col, 7)) << "column " << col;
    for (int16_t col = 0; col < 3; ++col)
        EXPECT_TRUE(Served(col, 7)) << "stored again, column " << col;
    EXPECT_EQ(+Rec().nCacheNext, 6);
    EXPECT_EQ(refresh_cache_(grid_), 1) << "any number of times";
}

TEST_F(CacheTest, RefreshWithoutACacheDoesNothing)
{
    EXPECT_EQ(refresh_cache_(grid_), 1);
    ExpectCacheInvariants();
}

TEST_F(CacheTest, TheGridsDestructionFreesTheBlock)
{
    DestroyWindow(grid_);
    const harness::Resources before = harness::Resources::Now();
    grid_ = CreateGrid();
    ASSERT_EQ(start_cache_(grid_, 31), 1);
    answers_[{0, 0}] = {"gone"};
    RequestCell(0, 0);
    DestroyWindow(grid_);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(CacheTest, ABlockWhoseFlagTheApplicationClearedIsStillFreed)
{
    DestroyWindow(grid_);
    const harness::Resources before = harness::Resources::Now();
    grid_ = CreateGrid();
    ASSERT_EQ(start_cache_(grid_, 2), 1);
    // The handle and the address stay in the record, so freeing must not depend on the flag.
    Rec().fCacheOn = 0;
    DestroyWindow(grid_);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(CacheTest, AHandleTheApplicationWroteOverFreesNothingElse)
{
    const HGLOBAL own = GlobalAlloc(GHND, 16);
    ASSERT_EQ(start_cache_(grid_, 2), 1);
    // Read before the handle is written over, because afterwards the record no longer leads to
    // this block and the test has to free it itself.
    const HGLOBAL cache_block = Rec().hCache;
    Rec().hCache = own;
    DestroyWindow(grid_);
    EXPECT_EQ(GlobalSize(own), 16u) << "the application's block is alive";
    GlobalFree(own);
    GlobalFree(cache_block); // the one the scribbled record lost
}

TEST_F(CacheTest, AParentThatDestroysTheGridWhileAnsweringIsSurvived)
{
    DestroyWindow(grid_);
    const harness::Resources before = harness::Resources::Now();
    grid_ = CreateGrid();
    ASSERT_EQ(start_cache_(grid_, 1), 1);
    // Taken while the window lives, since Rec() looks the record up through grid_.
    TABLEREC& rec = Rec();
    // Replaces the fixture's handler, so no answer is written and seen_ does not grow.
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_GETCELL)
            DestroyWindow(grid_);
    };
    TBNOTIFY& nb = Block();
    nb.wCode = TBN_GETCELL;
    nb.wData = 0;
    nb.nCol = 0;
    nb.lRow = 0;
    // Sent directly, because RequestCell would go on to release a DC of the window that is
    // destroyed during the call.
    gr1620::core::Notify(rec, nb);
    EXPECT_FALSE(IsWindow(grid_));
    EXPECT_EQ(harness::Resources::Now(), before);
}

} // namespace
} // namespace grid_tests
