// The selector table: selectors to host bases and limits, and back.
#include "win16/far.h"
#include "win16/kernel/diagnostics.h"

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
    uint32_t size = 0; // limit + 1; 0 = not present
    const char* owner = nullptr;
};

struct SelectorTable {
    std::vector<Descriptor> descriptors = std::vector<Descriptor>(kSelectorCount);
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
    return static_cast<WORD>((index << 3) | 7);
}
constexpr uint16_t IndexFromSelector(WORD selector)
{
    return static_cast<uint16_t>(selector >> 3);
}

// The descriptor a selector names, or null when it is not a live selector.
const Descriptor* Lookup(WORD selector)
{
    if ((selector & 7) != 7)
        return nullptr;
    const Descriptor& d = Table().descriptors[IndexFromSelector(selector)];
    return d.size ? &d : nullptr;
}

bool InBounds(const Descriptor& d, WORD offset, uint32_t length)
{
    return uint32_t{offset} + length <= d.size;
}

} // namespace

WORD AllocSelector(void* base, uint32_t size, const char* owner)
{
    SelectorTable& t = Table();
    if (size == 0 || size > kMaxSegmentSize || t.free_indexes.empty())
        return 0;
    const uint16_t index = t.free_indexes.front();
    t.free_indexes.pop_front();
    t.descriptors[index] = {static_cast<uint8_t*>(base), size, owner};
    t.by_base[reinterpret_cast<uintptr_t>(base)] = index;
    ++t.live;
    return SelectorFromIndex(index);
}

void SetSelectorBase(WORD selector, void* base, uint32_t size)
{
    SelectorTable& t = Table();
    WIN16_CHECK(Lookup(selector) && size != 0 && size <= kMaxSegmentSize,
                "SetSelectorBase on selector %04X (size %u)", selector, size);
    Descriptor& d = t.descriptors[IndexFromSelector(selector)];
    t.by_base.erase(reinterpret_cast<uintptr_t>(d.base));
    d.base = static_cast<uint8_t*>(base);
    d.size = size;
    t.by_base[reinterpret_cast<uintptr_t>(base)] = IndexFromSelector(selector);
}

void FreeSelector(WORD selector)
{
    SelectorTable& t = Table();
    if (!Lookup(selector))
        return;
    const uint16_t index = IndexFromSelector(selector);
    t.by_base.erase(reinterpret_cast<uintptr_t>(t.descriptors[index].base));
    t.descriptors[index] = {};
    t.free_indexes.push_back(index);
    --t.live;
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
    return d && OffsetOf(far) < d->size ? d->size - OffsetOf(far) : 0;
}

namespace {

// The selector whose segment holds [p, p + length), or 0.
WORD SegmentHolding(const void* p, uint32_t length)
{
    SelectorTable& t = Table();
    const auto address = reinterpret_cast<uintptr_t>(p);
    auto it = t.by_base.upper_bound(address);
    if (it == t.by_base.begin())
        return 0;
    --it;
    const Descriptor& d = t.descriptors[it->second];
    const uintptr_t offset = address - it->first;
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
    const Descriptor& d = *Lookup(selector);
    return MakeFar(selector, static_cast<WORD>(static_cast<const uint8_t*>(p) - d.base));
}

bool IsInSegment(const void* p, uint32_t length)
{
    return SegmentHolding(p, length) != 0;
}

uint32_t LiveSelectorCount()
{
    return Table().live;
}

} // namespace win16
