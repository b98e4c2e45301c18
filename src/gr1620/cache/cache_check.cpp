// The cell cache's invariants, checked: see cache_check.h.
#include "gr1620/cache/cache_check.h"

#include "gr1620/cache/cache_block.h"

#include "win16/kernel.h"

#include <algorithm>
#include <string_view>

namespace gr1620::cache {
namespace {

std::string Entry(int16_t k, const char* what)
{
    return "entry " + std::to_string(k) + ": " + what;
}

// Measures the text by its terminator and works out from that length which slots the answer must
// own. With 32 characters SlotsForText gives (32 + 67) / 50 = 1, so only slot k; with 33 it gives
// 2, and slot k + 1 must be free as well.
std::string CheckAnswer(const CacheView& cache, int16_t k)
{
    const std::span<const char> area = cache.TextArea(k);
    const auto zero = std::find(area.begin(), area.end(), '\0');
    if (zero == area.end())
        return Entry(k, "its text runs past the data area");
    const size_t length = static_cast<size_t>(zero - area.begin());
    // A negative cchText becomes a huge size_t here, so it fails the comparison too.
    if (static_cast<size_t>(cache.Answer(k).cchText) != length)
        return Entry(k, "the length in its header is not its text's");
    // One past the answer's last slot, so equal to Slots() is still in range; an answer does not
    // wrap round to slot 0.
    const int32_t end = k + SlotsForText(length);
    if (end > cache.Slots())
        return Entry(k, "its answer needs slots past the ring");
    for (int32_t j = k + 1; j < end; ++j) {
        if (!IsFree(cache.Key(static_cast<int16_t>(j))))
            return Entry(k, "a slot its text runs on into has an entry") + " (" +
                   std::to_string(j) + ")";
    }
    return {};
}

// The order matters: the kilobyte range and the slot count are settled first, which keeps the tail
// scan below inside the block.
std::string CheckBlock(const TABLEREC& rec)
{
    if (rec.nCacheKB < kMinCacheKB || rec.nCacheKB > kMaxCacheKB)
        return "nCacheKB is " + std::to_string(rec.nCacheKB);
    if (rec.nCacheSlots != kSlotsPerKB * rec.nCacheKB)
        return "nCacheSlots is " + std::to_string(rec.nCacheSlots);
    const DWORD bytes = DWORD{1024} * static_cast<DWORD>(rec.nCacheKB);
    if (GlobalSize(rec.hCache) != bytes)
        return "hCache is not a block of nCacheKB kilobytes";
    if (rec.lpCache.Address() != win16::MakeFar(HandleToWord(rec.hCache), 0))
        return "lpCache does not designate hCache's block";
    // A value equal to nCacheSlots passes: with 1 KB, 0 to 17 are accepted though the last slot is
    // 16.
    if (rec.nCacheNext < 0 || rec.nCacheNext > rec.nCacheSlots)
        return "nCacheNext is outside the ring: " + std::to_string(rec.nCacheNext);
    const BYTE* block = rec.lpCache.Get(bytes, "cell cache");
    // With 1 KB the index and slots take 17 * 56 = 952 bytes, leaving 72 that must be zero.
    const BYTE* unused =
        block + std::size_t{kBytesPerSlot} * static_cast<uint32_t>(rec.nCacheSlots);
    if (std::any_of(unused, block + bytes, [](BYTE b) { return b != 0; }))
        return "a byte beyond the index and the slots was written";
    return {};
}

} // namespace

// Returns the first fault found, or an empty string when the record and its block agree.
std::string CheckCacheIndex(const TABLEREC& rec)
{
    if (rec.fCacheOn == 0) {
        const bool all_zero = rec.lpCache.IsNull() && IsNullHandle(rec.hCache) &&
                              rec.nCacheKB == 0 && rec.nCacheSlots == 0 && rec.nCacheNext == 0;
        return all_zero ? std::string{} : "a cache field is set without a cache";
    }
    if (std::string fault = CheckBlock(rec); !fault.empty())
        return fault;
    const std::optional<CacheView> cache = CacheView::Of(rec);
    if (!cache)
        return "the block cannot be used";
    for (int16_t k = 0; k < cache->Slots(); ++k) {
        // A free entry's slot is not examined, since it may hold the middle of an earlier answer's
        // text.
        if (IsFree(cache->Key(k)))
            continue;
        if (std::string fault = CheckAnswer(*cache, k); !fault.empty())
            return fault;
    }
    return {};
}

} // namespace gr1620::cache
