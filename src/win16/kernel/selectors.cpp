// The selector table: selectors to host bases and limits, and back.
#include "win16/far.h"
#include "win16/kernel/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace win16 {
namespace {

constexpr uint32_t kSelectorCount = 8192; // 13 index bits, as in a descriptor table
// The first indexes stay unused, so that every selector is at least 32: an instance handle is a
// selector, and LoadLibrary answers values below 32 as errors.
constexpr uint16_t kFirstIndex = 4;

struct Descriptor {
    uint8_t* base = nullptr;
    // Keeping the size instead of the limit lets a full 64 KB segment be stored and leaves 0 free
    // to mark an unused entry.
    uint32_t size = 0; // limit + 1; 0 = not present
    // Only the pointer is kept, so the string must outlive the selector.
    const char* owner = nullptr;
};

struct SelectorTable {
    // Full size from the start: a 16-bit selector shifted right by 3 is at most 8191, so no
    // selector can index past the end.
    std::vector<Descriptor> descriptors = std::vector<Descriptor>(kSelectorCount);
    // Taken from the front and returned at the back, so a freed index waits as long as possible
    // before single allocations use it again.
    std::deque<uint16_t> free_indexes;
    std::map<uintptr_t, uint16_t> by_base; // host base -> index, for FarFromHost
    uint32_t live = 0;

    SelectorTable()
    {
        for (uint16_t i = kFirstIndex; i < kSelectorCount; ++i)
            free_indexes.push_back(i);
    }
};

SelectorTable& Table()
{
    static SelectorTable table;
    return table;
}

constexpr WORD SelectorFromIndex(uint16_t index)
{
    // The low bits 7 mean local table and privilege level 3 on x86. Index 4 gives 0x27 and index
    // 8191 gives 0xFFFF.
    return static_cast<WORD>((index << 3) | 7);
}
constexpr uint16_t IndexFromSelector(WORD selector)
{
    return static_cast<uint16_t>(selector >> 3);
}

// The descriptor a selector names, or null when it is not a live selector.
const Descriptor* Lookup(WORD selector)
{
    // Without this test, 0x20 to 0x26 would all pass for selector 0x27.
    if ((selector & 7) != 7)
        return nullptr;
    const Descriptor& d = Table().descriptors[IndexFromSelector(selector)];
    return d.size ? &d : nullptr;
}

bool InBounds(const Descriptor& d, WORD offset, uint32_t length)
{
    // The sum is made in 32 bits, so offset 0xFFFF with length 1 gives 0x10000 and still fits a
    // full segment instead of wrapping to 0.
    return uint32_t{offset} + length <= d.size;
}

} // namespace

namespace {

uint32_t SelectorsFor(uint32_t size)
{
    return size <= kMaxSegmentSize ? 1 : (size + kMaxSegmentSize - 1) / kMaxSegmentSize;
}

// Points the descriptor at index at the part of a block of `size` bytes at `base` that the
// tile'th selector of the block maps.
void MapTile(uint16_t index, uint8_t* base, uint32_t size, uint32_t tile, const char* owner)
{
    SelectorTable& t = Table();
    // The tile must start inside the block, or size - start would wrap. For 0x18000 bytes, tile 0
    // maps 0x10000 bytes and tile 1 starts at 0x10000 and maps the remaining 0x8000.
    const uint32_t start = tile * kMaxSegmentSize;
    t.descriptors[index] = {base + start, std::min(size - start, kMaxSegmentSize), owner};
    t.by_base[reinterpret_cast<uintptr_t>(base + start)] = index;
}

void Unmap(uint16_t index)
{
    SelectorTable& t = Table();
    // The base is the key in by_base, so this must come before the descriptor is cleared.
    t.by_base.erase(reinterpret_cast<uintptr_t>(t.descriptors[index].base));
    t.descriptors[index] = {};
    t.free_indexes.push_back(index);
    --t.live;
}

bool IsFreeIndex(uint32_t index)
{
    // The index is 32 bits wide so that a run reaching past the table's end is answered as not
    // free.
    return index >= kFirstIndex && index < kSelectorCount && Table().descriptors[index].size == 0;
}

// Takes index off the free queue (it is free).
void Claim(uint16_t index)
{
    SelectorTable& t = Table();
    // Left in the queue, the index would later be handed out a second time by AllocSelector.
    t.free_indexes.erase(std::find(t.free_indexes.begin(), t.free_indexes.end(), index));
    ++t.live;
}

// The first of `count` consecutive free indexes, searched from the top of the table, where
// selectors are the least likely to have been used and freed (a stale far pointer keeps
// faulting); 0 when there is no such run.
uint16_t FreeRun(uint32_t count)
{
    uint32_t run = 0;
    for (uint32_t index = kSelectorCount - 1; index >= kFirstIndex; --index) {
        run = IsFreeIndex(index) ? run + 1 : 0;
        // The search goes downwards, so the index that completes the run is its lowest. In an
        // empty table a count of 3 passes 8191 and 8190 and answers 8189.
        if (run == count)
            return static_cast<uint16_t>(index);
    }
    return 0;
}

} // namespace

WORD AllocSelector(void* base, uint32_t size, const char* owner)
{
    SelectorTable& t = Table();
    // A size of 0 is refused because its descriptor would read as free.
    if (size == 0 || size > kMaxSegmentSize || t.free_indexes.empty())
        return 0;
    const uint16_t index = t.free_indexes.front();
    t.free_indexes.pop_front();
    ++t.live;
    MapTile(index, static_cast<uint8_t*>(base), size, 0, owner);
    return SelectorFromIndex(index);
}

WORD AllocHugeSelectors(void* base, uint32_t size, const char* owner)
{
    if (size <= kMaxSegmentSize)
        return AllocSelector(base, size, owner);
    const uint32_t count = SelectorsFor(size);
    const uint16_t first = FreeRun(count);
    // Nothing has been claimed yet, so a failure leaves the table as it was.
    if (!first)
        return 0;
    for (uint32_t tile = 0; tile < count; ++tile) {
        Claim(static_cast<uint16_t>(first + tile));
        MapTile(static_cast<uint16_t>(first + tile), static_cast<uint8_t*>(base), size, tile,
                owner);
    }
    return SelectorFromIndex(first);
}

void SetSelectorBase(WORD selector, void* base, uint32_t size)
{
    WIN16_CHECK(Lookup(selector) && size != 0 && size <= kMaxSegmentSize,
                "SetSelectorBase on selector %04X (size %u)", selector, size);
    const uint16_t index = IndexFromSelector(selector);
    SelectorTable& t = Table();
    const char* owner = t.descriptors[index].owner;
    // Left behind, the old base would make FarFromHost translate addresses in the old memory to
    // this selector.
    t.by_base.erase(reinterpret_cast<uintptr_t>(t.descriptors[index].base));
    MapTile(index, static_cast<uint8_t*>(base), size, 0, owner);
}

bool SetHugeSelectorsBase(WORD first, uint32_t old_size, void* base, uint32_t size)
{
    WIN16_CHECK(Lookup(first) && size != 0, "SetHugeSelectorsBase on selector %04X (size %u)",
                first, size);
    const uint16_t index = IndexFromSelector(first);
    // old_size must be the size the run was last mapped with: it alone tells how many selectors
    // belong to the block.
    const uint32_t had = SelectorsFor(old_size);
    const uint32_t needs = SelectorsFor(size);
    // All added indexes are tested before anything changes, so false leaves the old mapping whole;
    // GlobalReAlloc relies on this for locked blocks. Growing from 1 selector to 3 tests index + 1
    // and index + 2.
    for (uint32_t tile = had; tile < needs; ++tile) {
        if (!IsFreeIndex(index + tile))
            return false;
    }
    SelectorTable& t = Table();
    // Read before the remapping, because newly claimed descriptors have no owner of their own.
    const char* owner = t.descriptors[index].owner;
    // Shrinking from 3 selectors to 1 frees the last two. The first always stays, since needs is
    // at least 1, so the handle keeps its value.
    for (uint32_t tile = needs; tile < had; ++tile)
        Unmap(static_cast<uint16_t>(index + tile));
    for (uint32_t tile = 0; tile < needs; ++tile) {
        const auto at = static_cast<uint16_t>(index + tile);
        if (tile < had)
            t.by_base.erase(reinterpret_cast<uintptr_t>(t.descriptors[at].base));
        else
            Claim(at);
        MapTile(at, static_cast<uint8_t*>(base), size, tile, owner);
    }
    return true;
}

void FreeSelector(WORD selector)
{
    if (Lookup(selector))
        Unmap(IndexFromSelector(selector));
}

void FreeHugeSelectors(WORD first, uint32_t size)
{
    for (uint32_t tile = 0; tile < SelectorsFor(size); ++tile)
        FreeSelector(static_cast<WORD>(first + tile * 8));
}

void GeneralProtectionFault(DWORD far, uint32_t length, const char* what)
{
    const WORD selector = SelectorOf(far);
    const Descriptor* d = Lookup(selector);
    char limit[32];
    if (d)
        std::snprintf(limit, sizeof limit, "limit %04X", d->size - 1);
    else
        std::snprintf(limit, sizeof limit, "%s selector", selector == 0 ? "null" : "invalid");
    Fatal("General protection fault: %s: %u byte%s at %04X:%04X (%s%s%s)", what ? what : "access",
          length, length == 1 ? "" : "s", selector, OffsetOf(far), limit, d ? ", segment " : "",
          d ? d->owner : "");
}

void* ResolveFar(DWORD far, uint32_t length, const char* what)
{
    const Descriptor* d = Lookup(SelectorOf(far));
    // The pointer is used right after this call, so the code counts on Fatal not returning.
    if (!d || !InBounds(*d, OffsetOf(far), length))
        GeneralProtectionFault(far, length, what);
    return d->base + OffsetOf(far);
}

bool IsValidFar(DWORD far, uint32_t length)
{
    const Descriptor* d = Lookup(SelectorOf(far));
    return d && InBounds(*d, OffsetOf(far), length);
}

uint32_t FarBytesAvailable(DWORD far)
{
    const Descriptor* d = Lookup(SelectorOf(far));
    // At offset 0xF0 of a 0x100-byte segment the answer is 16; at or past the end, or for a dead
    // selector, it is 0.
    return d && OffsetOf(far) < d->size ? d->size - OffsetOf(far) : 0;
}

namespace {

// The selector whose segment holds [p, p + length), or 0.
WORD SegmentHolding(const void* p, uint32_t length)
{
    SelectorTable& t = Table();
    const auto address = reinterpret_cast<uintptr_t>(p);
    // This finds the first base above the address, and the entry before it is the only candidate.
    // With bases 0x1000 and 0x3000, address 0x1010 steps back to 0x1000, offset 0x10.
    auto it = t.by_base.upper_bound(address);
    if (it == t.by_base.begin())
        return 0;
    --it;
    const Descriptor& d = t.descriptors[it->second];
    const uintptr_t offset = address - it->first;
    // This refuses addresses in the gap after a segment, and also ranges that cross from one tile
    // of a large block into the next.
    if (offset + length > d.size)
        return 0;
    return SelectorFromIndex(it->second);
}

} // namespace

DWORD FarFromHost(const void* p, uint32_t length, const char* what)
{
    const WORD selector = SegmentHolding(p, length);
    if (!selector) {
        Fatal("General protection fault: %s: host address %p (%u bytes) lies in no segment",
              what ? what : "conversion", p, length);
    }
    // by_base holds live selectors only, so the lookup cannot be null.
    const Descriptor& d = *Lookup(selector);
    return MakeFar(selector, static_cast<WORD>(static_cast<const uint8_t*>(p) - d.base));
}

bool IsInSegment(const void* p, uint32_t length)
{
    return SegmentHolding(p, length) != 0;
}

uint32_t LiveSelectorCount()
{
    // Counts selectors, not blocks: a block with three tiles adds 3.
    return Table().live;
}

} // namespace win16
