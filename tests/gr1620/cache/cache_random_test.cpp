// Random traffic through a small cache: after every step the index keeps its invariants, and
// every answer served is the one the parent gave when that cell's answer was last stored.
#include "gr1620/cache/cache_test.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace grid_tests {
namespace {

// Drives one cache through 3000 random steps from a fixed seed and compares it with a map of what
// it may serve. A step either refreshes, which empties the map, or requests a cell: a hit must
// match the map, and a miss replaces or removes the cell's entry by the cache's own rules for
// storing. The map may still hold answers the ring has written over, so a miss on a mapped cell is
// no failure. The index is checked after each request.
struct TrafficCase {
    const char* name;
    int16_t kb;
};

class RandomTrafficTest : public CacheTest, public testing::WithParamInterface<TrafficCase> {
protected:
    void SetUp() override
    {
        CacheTest::SetUp();
        own_ = GlobalAlloc(GHND, 1024);
        answer_text_ = LPSTR(GlobalLock(own_).Address()); // room for texts beyond 511
    }
    void TearDown() override
    {
        // An answer leaves the module's block pointing into own_, so the library's buffer is put
        // back before that memory is freed.
        Block().lpszText = library_text_;
        GlobalFree(own_);
        CacheTest::TearDown();
    }
    HGLOBAL own_{};
};

TEST_P(RandomTrafficTest, ServesOnlyTheLastStoredAnswerOfEachCell)
{
    const int16_t kb = GetParam().kb;
    ASSERT_EQ(start_cache_(grid_, kb), 1);
    constexpr uint32_t kSeed = 1620;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    std::mt19937 random(kSeed);
    auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<>(lo, hi)(random);
    };

    std::map<Cell, CellAnswer> stored; // what the cache may serve, by cell
    int hits = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (pick(0, 199) == 0) {
            refresh_cache_(grid_);
            stored.clear();
            continue;
        }
        // Sixty cells share 17 or 51 slots, so both hits and overwriting come up.
        const Cell cell(static_cast<int16_t>(pick(0, 5)), pick(0, 9));
        // Up to 32 characters take one slot and 33 to 40 take two. At 900 it is (900 + 67) / 50 =
        // 19, more than the 17 of the 1 KB cache.
        const int length = pick(0, 9) == 0 ? pick(33, 900) : pick(0, 40);
        const CellAnswer answer{
            std::string(static_cast<size_t>(length), static_cast<char>('a' + step % 26)),
            static_cast<COLORREF>(pick(0, 0xFFFFFF)),
            static_cast<COLORREF>(pick(0, 0xFFFFFF)),
            static_cast<UINT>(pick(0, 2) * 2 % 6),
            static_cast<UINT>(pick(0, 15)),
            static_cast<WORD>(pick(0, 3)),
            static_cast<int16_t>(pick(0, 4) == 0 ? 1 : pick(0, 2) * 2)};
        const int16_t highlighted = pick(0, 3) == 0 ? 1 : 0;
        answers_[cell] = answer;

        const SeenRequest seen = RequestCell(cell.first, cell.second, highlighted);
        if (seen.block.lData == 1) {
            ++hits;
            // The answer drawn in this step is not the one to expect: an answer to a served
            // request is not stored, so the map is left as it is.
            const auto it = stored.find(cell);
            ASSERT_NE(it, stored.end()) << "served a cell whose answer was never stored";
            const CellAnswer& expected = it->second;
            EXPECT_EQ(seen.text, expected.text.size() < 256 ? expected.text : "");
            EXPECT_EQ(+seen.block.wAlign, expected.align);
            EXPECT_EQ(+seen.block.wCellFlags, expected.flags);
            EXPECT_EQ(HandleToWord(seen.block.hBitmap), expected.bitmap);
            // A highlighted request keeps the requester's colours, so the stored one cannot be
            // expected here.
            if (!highlighted) {
                EXPECT_EQ(+seen.block.rgbCellText, expected.text_colour);
            }
        } else {
            const bool storable = !highlighted && answer.owner_drawn != 1 &&
                                  (answer.text.size() + 67) / 50 <= size_t(Rec().nCacheSlots);
            // The cell's earlier answer is gone either way: written over, or never there.
            stored.erase(cell);
            if (storable)
                stored[cell] = answer;
        }
        const std::string fault = gr1620::cache::CheckCacheIndex(Rec());
        ASSERT_EQ(fault, "");
    }
    // A cache that never served anything would pass all the checks above.
    EXPECT_GT(hits, 100) << "the traffic reaches the cache";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomTrafficTest,
                         testing::Values(TrafficCase{"OneKB", 1}, TrafficCase{"ThreeKB", 3}),
                         CaseName());

} // namespace
} // namespace grid_tests
