// The global heap and the far pointers into its blocks.
#include "win16/host.h"
#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

using win16::FarPtr;

// Exercises the global heap through its Windows calls and checks the far pointers that reach into
// its blocks. The fixture notes the live block and byte counts before each test and compares them
// afterwards, so a forgotten GlobalFree fails the test. A block's handle also serves as its first
// selector, which lets HugeFar work out the address of any byte in a large block. ResolveFar turns
// such an address into a host pointer and FarFromHost turns it back, while the death tests pin
// down the fault messages.
struct BlockFixture : testing::Test {
    // The counts are compared with this starting value rather than with 0, so blocks that were
    // live before the test don't matter.
    uint32_t blocks_before = win16::GlobalLiveBlocks();
    uint64_t bytes_before = win16::GlobalLiveBytes();
    void TearDown() override
    {
        EXPECT_EQ(win16::GlobalLiveBlocks(), blocks_before);
        EXPECT_EQ(win16::GlobalLiveBytes(), bytes_before);
    }
};

using GlobalHeapTest = BlockFixture;
using FarPointerDeathTest = BlockFixture;

TEST_F(GlobalHeapTest, ZeroInitZeroesEveryByteAndCountsTheBlock)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4000);
    ASSERT_NE(h, HGLOBAL{});
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks_before + 1);
    EXPECT_EQ(win16::GlobalLiveBytes(), bytes_before + 4000);
    EXPECT_EQ(GlobalSize(h), 4000u);
    FarPtr<uint8_t> p(GlobalLock(h).Address());
    // One call checks the whole range of 4000 bytes, after which the loop can walk plain host
    // memory.
    const uint8_t* bytes = p.Get(4000);
    for (int i = 0; i < 4000; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), HGLOBAL{});
}

TEST_F(GlobalHeapTest, LockCountsRiseAndFallForMoveableBlocks)
{
    HGLOBAL h = GlobalAlloc(GHND, 16);
    EXPECT_EQ(win16::GlobalLockCount(h), 0);
    const LPVOID first = GlobalLock(h);
    const LPVOID second = GlobalLock(h);
    // A second lock only raises the count; the address stays the same.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.Offset(), 0);
    EXPECT_EQ(win16::GlobalLockCount(h), 2);
    EXPECT_NE(GlobalUnlock(h), 0) << "still locked once";
    EXPECT_EQ(GlobalUnlock(h), 0) << "lock count reached 0";
    EXPECT_EQ(GlobalUnlock(h), 0) << "never below 0";
    EXPECT_EQ(win16::GlobalLockCount(h), 0);
    GlobalFree(h);
}

TEST_F(GlobalHeapTest, ALockCountAtItsCeilingStaysAndTheBlockStaysLocked)
{
    HGLOBAL h = GlobalAlloc(GHND, 16);
    const LPVOID first = GlobalLock(h);
    // The lock above was the first, so 65534 more bring the count to 0xFFFF, or 65535.
    for (int i = 1; i < 0xFFFF; ++i)
        ASSERT_EQ(GlobalLock(h), first) << "lock " << i + 1;
    EXPECT_EQ(win16::GlobalLockCount(h), 0xFFFF);
    EXPECT_EQ(GlobalLock(h), first) << "one lock more still answers the block";
    // After a wrap to 0 a block still in use would count as unlocked, and a resize could move it
    // away from its users.
    EXPECT_EQ(win16::GlobalLockCount(h), 0xFFFF) << "the count does not wrap to 0";
    EXPECT_NE(GlobalUnlock(h), 0);
    // At the ceiling the true number of locks is no longer known, so unlocking leaves the count
    // alone. Only freeing ends the block's locked state.
    EXPECT_EQ(win16::GlobalLockCount(h), 0xFFFF) << "a count that overflowed is never undone";
    EXPECT_EQ(GlobalFree(h), HGLOBAL{}) << "a locked block can still be freed";
}

// GlobalUnlock answers whether the block is still locked afterwards; a block that is not
// moveable has no lock count and always answers nonzero.
struct UnlockCase {
    const char* name;
    UINT flags;
    int locks; // GlobalLock calls before the GlobalUnlock
    bool still_locked;
    uint16_t count_after;
};

// Fixed blocks answer as still locked even though their count stays 0. For a moveable block the
// answer follows the count: two locks and one unlock leave 1, so it is still locked.
const UnlockCase kUnlockCases[] = {
    {"FixedNeverLocked", GMEM_FIXED, 0, true, 0},
    {"FixedLockedOnce", GMEM_FIXED, 1, true, 0},
    {"FixedZeroInit", GPTR, 2, true, 0},
    {"MoveableNeverLocked", GHND, 0, false, 0},
    {"MoveableLockedOnce", GHND, 1, false, 0},
    {"MoveableLockedTwice", GHND, 2, true, 1},
    {"DiscardableLockedOnce", GMEM_MOVEABLE | GMEM_DISCARDABLE, 1, false, 0},
};

// The parameter comes through WithParamInterface because the fixture already derives from
// testing::Test. The leak check thus covers each case as well.
class GlobalUnlockTest : public BlockFixture, public testing::WithParamInterface<UnlockCase> {};

TEST_P(GlobalUnlockTest, AnswersWhetherTheBlockIsStillLocked)
{
    const UnlockCase& c = GetParam();
    HGLOBAL h = GlobalAlloc(c.flags, 32);
    ASSERT_NE(h, HGLOBAL{});
    for (int i = 0; i < c.locks; ++i)
        ASSERT_FALSE(GlobalLock(h).IsNull());
    // Only zero or nonzero carries meaning here, so the exact value isn't compared.
    EXPECT_EQ(GlobalUnlock(h) != 0, c.still_locked);
    EXPECT_EQ(win16::GlobalLockCount(h), c.count_after);
    GlobalFree(h);
}

INSTANTIATE_TEST_SUITE_P(Blocks, GlobalUnlockTest, testing::ValuesIn(kUnlockCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The selector that maps byte `offset` of a block, as a huge pointer's increment steps to it.
DWORD HugeFar(HGLOBAL h, DWORD offset)
{
    // Each 64 KB step adds 8 to the selector. Offset 0x1FFFF gives the handle plus 8 with offset
    // 0xFFFF, and 0x20000 gives the handle plus 16 with offset 0. Nothing is checked here, so
    // tests can also build addresses beyond a block.
    return win16::MakeFar(static_cast<WORD>(HandleToWord(h) + (offset >> 16) * 8),
                          static_cast<WORD>(offset & 0xFFFF));
}

TEST_F(GlobalHeapTest, BlockOfSixtyFourKilobytesHasOneSelector)
{
    // Offsets 0 to 0xFFFF cover exactly this size, so a second selector would have nothing to map.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0x10000);
    ASSERT_NE(h, HGLOBAL{});
    FarPtr<uint8_t> p(GlobalLock(h).Address());
    EXPECT_TRUE(p.IsValid(0x10000));
    EXPECT_FALSE(win16::IsValidFar(HugeFar(h, 0x10000), 1)) << "no selector beyond the block";
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalHeapTest, LargerBlockHasConsecutiveSelectorsEightApartOverOneMemory)
{
    // The size is 131172 bytes: two full selectors, then a third that maps the last 100 bytes.
    constexpr DWORD kSize = 0x20000 + 100;
    HGLOBAL h = GlobalAlloc(GHND, kSize);
    ASSERT_NE(h, HGLOBAL{});
    EXPECT_EQ(GlobalSize(h), kSize);
    EXPECT_EQ(win16::GlobalLiveBytes(), bytes_before + kSize);
    EXPECT_FALSE(GlobalLock(h).IsNull());
    EXPECT_TRUE(win16::IsValidFar(HugeFar(h, 0), 0x10000));
    EXPECT_TRUE(win16::IsValidFar(HugeFar(h, 0x10000), 0x10000));
    EXPECT_TRUE(win16::IsValidFar(HugeFar(h, 0x20000), 100));
    EXPECT_FALSE(win16::IsValidFar(HugeFar(h, 0x20000), 101)) << "the last selector ends there";
    const auto* last_of_first =
        static_cast<uint8_t*>(win16::ResolveFar(HugeFar(h, 0xFFFF), 1, "t"));
    const auto* first_of_second =
        static_cast<uint8_t*>(win16::ResolveFar(HugeFar(h, 0x10000), 1, "t"));
    EXPECT_EQ(last_of_first + 1, first_of_second) << "one block of memory";
    // The byte at 0x10000 can't be expressed with the first selector's 16-bit offset, so the
    // answer must be the second selector with offset 0.
    EXPECT_EQ(win16::FarFromHost(first_of_second, 1, "t"), HugeFar(h, 0x10000));
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), HGLOBAL{});
    // Freeing through the first selector must invalidate the whole run, not just the handle
    // itself.
    for (DWORD offset : {DWORD{0}, DWORD{0x10000}, DWORD{0x20000}})
        EXPECT_FALSE(win16::IsValidFar(HugeFar(h, offset), 1)) << "offset " << offset;
}

TEST_F(GlobalHeapTest, SizesBeyondTheLargestBlockAreRefused)
{
    // 0xFF0000 bytes fill 255 selectors; one byte more would need a 256th.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFF0001), HGLOBAL{});
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0x100);
    // A refused resize leaves the old block alive under its old handle, so the result must not
    // overwrite h before it is checked.
    EXPECT_EQ(GlobalReAlloc(h, 0xFF0001, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalSize(h), 0x100u);
    GlobalFree(h);
}

TEST_F(GlobalHeapTest, ReAllocAcrossSixtyFourKilobytesAddsAndDropsSelectors)
{
    HGLOBAL h = GlobalAlloc(GHND, 0x8000);
    ASSERT_NE(h, HGLOBAL{});
    *static_cast<uint8_t*>(win16::ResolveFar(HugeFar(h, 0x7FFF), 1, "t")) = 0x5A;
    // Growing from 0x8000 to 0x30000 bytes takes the block from one selector to three. The old
    // contents must survive, and GMEM_ZEROINIT clears the added part.
    h = GlobalReAlloc(h, 0x30000, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(h, HGLOBAL{});
    EXPECT_EQ(GlobalSize(h), 0x30000u);
    EXPECT_EQ(*static_cast<uint8_t*>(win16::ResolveFar(HugeFar(h, 0x7FFF), 1, "t")), 0x5A);
    EXPECT_EQ(*static_cast<uint8_t*>(win16::ResolveFar(HugeFar(h, 0x2FFFF), 1, "t")), 0);
    ASSERT_EQ(GlobalReAlloc(h, 0x800, GMEM_MOVEABLE), h) << "shrinking keeps the first selector";
    EXPECT_TRUE(win16::IsValidFar(HugeFar(h, 0), 0x800));
    EXPECT_FALSE(win16::IsValidFar(HugeFar(h, 0x10000), 1)) << "its second selector went";
    EXPECT_FALSE(win16::IsValidFar(HugeFar(h, 0x20000), 1));
    EXPECT_EQ(win16::GlobalLiveBytes(), bytes_before + 0x800);
    GlobalFree(h);
}

// Runs are taken from the top of the table down, so the second block's selectors end where the
// first block's begin: the second cannot grow in place.
TEST_F(GlobalHeapTest, BlockThatCannotGrowInPlaceMovesUnlessItIsLocked)
{
    HGLOBAL above = GlobalAlloc(GHND, 0x20000);
    HGLOBAL below = GlobalAlloc(GHND, 0x20000);
    // The lower block has selectors w and w + 8, and the upper one starts at w + 16, the very
    // selector the lower block would need next.
    ASSERT_EQ(HandleToWord(below) + 16, HandleToWord(above)) << "runs are taken top down";
    *static_cast<uint8_t*>(win16::ResolveFar(HugeFar(below, 0x1FFFF), 1, "t")) = 7;

    ASSERT_FALSE(GlobalLock(below).IsNull());
    // One byte past 0x20000 needs a third selector. That one is taken, and a locked block may not
    // move because far pointers to it are in use, so the call fails and changes nothing.
    EXPECT_EQ(GlobalReAlloc(below, 0x20001, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalSize(below), 0x20000u) << "a locked block stays where it is";
    EXPECT_EQ(*static_cast<uint8_t*>(win16::ResolveFar(HugeFar(below, 0x1FFFF), 1, "t")), 7);
    GlobalUnlock(below);

    // Once unlocked, the block may move to a new run of selectors. The caller must go on with the
    // returned handle, since the old one and its far addresses are dead.
    const HGLOBAL moved = GlobalReAlloc(below, 0x20001, GMEM_MOVEABLE);
    ASSERT_NE(moved, HGLOBAL{});
    EXPECT_NE(moved, below);
    EXPECT_EQ(GlobalSize(below), 0u) << "the old handle names no block";
    EXPECT_FALSE(win16::IsValidFar(HugeFar(below, 0), 1));
    EXPECT_EQ(GlobalSize(moved), 0x20001u);
    EXPECT_EQ(*static_cast<uint8_t*>(win16::ResolveFar(HugeFar(moved, 0x1FFFF), 1, "t")), 7);
    EXPECT_TRUE(win16::IsValidFar(HugeFar(moved, 0x20000), 1));
    EXPECT_TRUE(win16::IsValidFar(HugeFar(above, 0), 0x10000)) << "the other block is untouched";
    GlobalFree(moved);
    GlobalFree(above);
}

TEST_F(GlobalHeapTest, InvalidHandlesAreAnsweredWithoutACrash)
{
    const HGLOBAL bogus = WordToHandle<HGLOBAL>(0x1237);
    // GlobalFree answers null on success and hands the handle back on failure.
    EXPECT_EQ(GlobalFree(bogus), bogus);
    EXPECT_EQ(GlobalSize(bogus), 0u);
    EXPECT_TRUE(GlobalLock(bogus).IsNull());
    EXPECT_EQ(GlobalUnlock(bogus), 0);
    HGLOBAL h = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_EQ(GlobalFree(h), HGLOBAL{});
    EXPECT_EQ(GlobalFree(h), h) << "a second free names no block";
}

TEST_F(GlobalHeapTest, ReAllocKeepsHandleAndFarAddressAndContents)
{
    HGLOBAL h = GlobalAlloc(GHND, 10);
    FarPtr<char> p(GlobalLock(h).Address());
    std::memcpy(p.Get(10), "abcdefghi", 10);
    // The new size still fits one selector, so the locked block can grow under the same handle and
    // p stays valid. Its host address is fetched anew through p after the resize.
    ASSERT_EQ(GlobalReAlloc(h, 3000, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 3000u);
    EXPECT_STREQ(p.Get(3000), "abcdefghi");
    EXPECT_EQ(p.Get(3000)[2999], 0);
    EXPECT_EQ(win16::GlobalLiveBytes(), bytes_before + 3000);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalHeapTest, FarAndHostAddressesRoundTrip)
{
    HGLOBAL h = GlobalAlloc(GHND, 402);
    const LPVOID base = GlobalLock(h);
    // 0 and 401 are the first and last bytes of the 402-byte block.
    for (WORD offset : {0, 1, 200, 401}) {
        const DWORD far = win16::MakeFar(base.Selector(), offset);
        void* host = win16::ResolveFar(far, 1, "test");
        EXPECT_EQ(win16::FarFromHost(host, 1, "test"), far) << "offset " << offset;
    }
    int on_the_stack = 0;
    // IsInSegment answers false for foreign memory, where FarFromHost would fault.
    EXPECT_FALSE(win16::IsInSegment(&on_the_stack, sizeof on_the_stack));
    uint8_t* host = static_cast<uint8_t*>(base.Get(402));
    // Bytes 400 to 402 would be needed, but the last one is 401.
    EXPECT_FALSE(win16::IsInSegment(host + 400, 3)) << "straddles the limit";
    GlobalFree(h);
}

TEST_F(FarPointerDeathTest, HostMemoryOutsideEverySegmentFaults)
{
    int on_the_stack = 0;
    EXPECT_DEATH(win16::FarFromHost(&on_the_stack, 4, "stack buffer"),
                 "General protection fault: stack buffer: host address .* lies in no segment");
}

TEST_F(FarPointerDeathTest, LastByteOfABlockReadsAndTheNextFaults)
{
    HGLOBAL h = GlobalAlloc(GHND, 402);
    FarPtr<uint8_t> base(GlobalLock(h).Address());
    EXPECT_EQ(*(base + 401), 0);
    const WORD sel = base.Selector();
    // The selector is known only at run time, so the pattern is built here with four uppercase hex
    // digits. The offset 402 is 0x0192, and the limit is the last valid offset, 401 or 0x0191.
    const std::string expected = "General protection fault: reading the table: 1 byte at " +
                                 (std::stringstream() << std::hex << std::uppercase << std::setw(4)
                                                      << std::setfill('0') << sel)
                                     .str() +
                                 ":0192 \\(limit 0191, segment global block\\)";
    EXPECT_DEATH((void)(base + 402).Get(1, "reading the table"), expected);
    // A read that starts inside the block faults too: bytes 400 to 403 run two past the end, and
    // the message names the start, 0x0190.
    EXPECT_DEATH((void)(base + 400).Get(4, "reading the table"),
                 "4 bytes at .*:0190 \\(limit 0191");
    GlobalFree(h);
}

TEST_F(FarPointerDeathTest, FreedAndNullSelectorsFault)
{
    HGLOBAL h = GlobalAlloc(GHND, 32);
    FarPtr<int32_t> p(GlobalLock(h).Address());
    *p = 7;
    // The block goes while p still holds its address. IsValid reports that quietly, whereas using
    // the pointer faults.
    GlobalFree(h);
    EXPECT_FALSE(p.IsValid());
    EXPECT_DEATH(
        (void)*p,
        "General protection fault: far pointer: 4 bytes at .*:0000 \\(invalid selector\\)");
    EXPECT_DEATH((void)FarPtr<char>(0).Get(1, "null string"),
                 "null string: 1 byte at 0000:0000 \\(null selector\\)");
    // The high word, 0x7FF7, is the selector and the low word the offset. A selector that isn't
    // null but names no segment gets a different message from the null one.
    EXPECT_DEATH((void)FarPtr<char>(0x7FF70000).Get(1, "never allocated"),
                 "never allocated.*invalid selector");
}

TEST_F(GlobalHeapTest, FreedSelectorsAreNotReusedAtOnce)
{
    HGLOBAL a = GlobalAlloc(GHND, 8);
    GlobalFree(a);
    HGLOBAL b = GlobalAlloc(GHND, 8);
    // If the selector came back at once, a stale handle or far pointer to the first block would
    // silently reach the second instead of failing.
    EXPECT_NE(a, b);
    GlobalFree(b);
}

} // namespace
