// The cell cache's block: its records and a checked view of it. cell_cache.cpp tells how the
// block is laid out and used.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <cstddef>
#include <optional>
#include <span>

namespace gr1620::cache {

#pragma pack(push, 1)

// An index entry: the cell whose answer begins in the slot of the same number.
struct TBCACHEKEY {
    int16_t nCol; //   0  -1 with lRow -1: free
    int32_t lRow; //   2
};

// The first slot of a stored answer. The text begins in szText and runs on, byte for byte,
// into as many following slots as it needs; those hold nothing else.
struct TBCACHESLOT {
    int16_t cchText;      //   0  the text's length: written, never read back
    COLORREF rgbCellText; //   2
    COLORREF rgbCellBack; //   6
    UINT wAlign;          //  10
    UINT wCellFlags;      //  12
    HBITMAP hBitmap;      //  14
    char szText[34];      //  16
};

#pragma pack(pop)

static_assert(std::is_standard_layout_v<TBCACHEKEY> && std::is_trivially_copyable_v<TBCACHEKEY>);
static_assert(win16::LayoutIs<sizeof(TBCACHEKEY), 6>());
static_assert(win16::LayoutIs<offsetof(TBCACHEKEY, nCol), 0>());
static_assert(win16::LayoutIs<offsetof(TBCACHEKEY, lRow), 2>());

static_assert(std::is_standard_layout_v<TBCACHESLOT> && std::is_trivially_copyable_v<TBCACHESLOT>);
static_assert(win16::LayoutIs<sizeof(TBCACHESLOT), 50>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, cchText), 0>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, rgbCellText), 2>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, rgbCellBack), 6>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, wAlign), 10>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, wCellFlags), 12>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, hBitmap), 14>());
static_assert(win16::LayoutIs<offsetof(TBCACHESLOT, szText), 16>());

constexpr int16_t kMinCacheKB = 1;
constexpr int16_t kMaxCacheKB = 31;
constexpr int16_t kSlotsPerKB = 17;
constexpr int16_t kMaxCacheSlots = kSlotsPerKB * kMaxCacheKB;
constexpr uint32_t kBytesPerSlot = sizeof(TBCACHEKEY) + sizeof(TBCACHESLOT);
static_assert(kMaxCacheSlots == 527);
static_assert(kSlotsPerKB * kBytesPerSlot == 952, "of every 1024 bytes");

constexpr TBCACHEKEY kFreeKey{-1, -1};

// Texts this long or longer are served as the empty string: the text buffer is never filled
// from the cache beyond 256 bytes.
constexpr size_t kServedTextLimit = 256;

// The slots an answer with a text of `length` characters takes; at least one byte of the last
// is left over.
constexpr int32_t SlotsForText(size_t length)
{
    return static_cast<int32_t>((length + 67) / sizeof(TBCACHESLOT));
}

constexpr bool IsFree(const TBCACHEKEY& key)
{
    return key.nCol == kFreeKey.nCol && key.lRow == kFreeKey.lRow;
}

// The block as the record describes it, resolved once: valid until the next call that can
// re-enter the library, which may destroy the grid and free the block.
class CacheView {
public:
    // The record's block, or nothing when its fields do not describe one the cache can use: a
    // slot count outside 1 to kMaxCacheSlots, or a block pointer that does not designate that
    // many entries and slots. (The record is the application's to write.)
    static std::optional<CacheView> Of(const TABLEREC& rec);

    int16_t Slots() const { return slots_; }
    TBCACHEKEY& Key(int16_t k) const { return index_[k]; }
    TBCACHESLOT& Answer(int16_t k) const;
    // The bytes from the text of slot k's answer to the end of the data area.
    std::span<char> TextArea(int16_t k) const;

    // The first entry, from entry 0 up, that holds this cell; -1 when none does.
    int16_t Find(int16_t col, int32_t row) const;
    void FreeAll() const;

private:
    CacheView(TBCACHEKEY* index, BYTE* data, int16_t slots)
        : index_(index), data_(data), slots_(slots)
    {
    }

    TBCACHEKEY* index_;
    BYTE* data_;
    int16_t slots_;
};

} // namespace gr1620::cache
