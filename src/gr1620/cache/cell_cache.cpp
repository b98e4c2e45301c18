// The cell cache: a grid's memory of its parent's answers to cell requests.
//
// A grid keeps no cell data and asks its parent for every cell it paints. With a cache
// (TB_STARTCACHE) it remembers each answer under the cell's column and row, and when it asks for
// that cell again it fills the notification block from its memory first and says so with
// lData = 1: the parent is still asked, but may leave the prefilled block as it is.
//
// The block. nCacheKB kilobytes (1 to 31), fixed, zeroed, locked for the grid's life. Every
// kilobyte pays for 17 index entries and 17 data slots, 17 × 6 + 17 × 50 = 952 bytes; the rest
// of each kilobyte is never touched. With s = nCacheSlots = 17 × nCacheKB:
//
//     0             6       12            6s           6s+50        6s+100        56s
//     +-------------+-------+- ... -------+------------+------------+- ... ------+- unused -+
//     | key 0       | key 1 |             | slot 0     | slot 1     |            |          |
//     | col  row    |       |             | answer ... | ...text    |            |          |
//     +-------------+-------+- ... -------+------------+------------+- ... ------+----------+
//
// A stored answer begins at the start of a slot with a 16-byte header (TBCACHESLOT: the text's
// length, both colours, the alignment, the flags, the bitmap), then the text and its zero, which
// run on into as many following slots as needed: n = (L + 67) / 50 slots for L characters, so
// one slot holds up to 32 characters and at least one byte of the last slot is always spare.
// Index entry k holds the cell whose answer begins in slot k, or (-1, -1), free, when none does;
// the entries of the slots an answer runs on into are free.
//
// The ring. nCacheNext is the slot where the next answer begins. An answer that would run past
// the last slot begins at slot 0 instead, leaving the tail as it was; nCacheNext then moves on
// past the answer. Writing an answer sets the entry of its first slot to the new key and frees
// the entries of the slots it runs on into, so an older answer is forgotten when a newer one is
// written over its first slot.
//
// The invariant: every entry that is not free describes an answer none of whose slots has been
// written since it was stored. It holds because writes only move forward from nCacheNext (and
// from 0 after a wrap): the first write to reach an older answer begins at or before that
// answer's first slot, and so either takes its entry or frees it. CheckCacheIndex
// (cache_check.h) verifies what can be seen of this in a block.
//
// Serving. While fCacheOn is set, the notification sender hands each TBN_GETCELL of the table
// to ServeFromCache (declared beside the sender, in core/notify.h). The index is searched
// linearly from entry 0 (at most 527 entries; nothing is hashed or timed).
// - Found: the block is prefilled from the answer (the colours only when wData is 0: a
//   highlighted cell and the text request of an edit keep the colours their requester set),
//   lData = 1, and the parent is asked. Nothing is stored.
// - Not found: lData = 0 and the parent is asked. Its answer is then stored, unless the parent
//   drew the cell itself (fOwnerDrawn exactly 1) or the request had a wData other than 0.
// A stored text of 256 characters or more is served as the empty string, so the text buffer is
// never filled from the cache beyond 256 bytes.
//
// What is left open, decided here:
// - An answer needing more slots than the cache has (a text of several hundred characters in a
//   small cache), or whose text cannot be read (its pointer designates no zero-terminated string
//   in one segment), is not stored.
// - An answer is stored only when the block still holds the request it answers (TBN_GETCELL of
//   the same column and row): a parent that made the grid notify again while answering, against
//   the rules, has left another notification's fields there.
// - The record is the application's to read and write. The block is used only while nCacheSlots
//   is 1 to 527 and lpCache designates that many entries and slots; otherwise requests go to
//   the parent with nothing served or stored. An nCacheNext outside the ring begins it again at
//   0. A served text goes into the text buffer only when it fits there whole, else the empty
//   string does. Nothing is ever written outside the block or the text buffer's segment.
#include "gr1620/cache/cache_block.h"
#include "gr1620/core/far_text.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"

#include <algorithm>

namespace gr1620::cache {
namespace {

// The stored text of slot k's answer, or the empty string from 256 characters on.
std::string_view ServedText(const CacheView& cache, int16_t k)
{
    const std::span<const char> area = cache.TextArea(k);
    const std::string_view head(area.data(), std::min(area.size(), kServedTextLimit));
    const size_t zero = head.find('\0');
    return zero == std::string_view::npos ? std::string_view{} : head.substr(0, zero);
}

void Prefill(const CacheView& cache, int16_t k, TBNOTIFY& nb)
{
    const TBCACHESLOT& answer = cache.Answer(k);
    if (nb.wData == 0) {
        nb.rgbCellText = answer.rgbCellText;
        nb.rgbCellBack = answer.rgbCellBack;
    }
    nb.wAlign = answer.wAlign;
    nb.wCellFlags = answer.wCellFlags;
    nb.hBitmap = answer.hBitmap;
    core::PutFarText(nb.lpszText, {ServedText(cache, k)});
    nb.wCode = TBN_GETCELL;
    nb.lData = 1;
}

void Store(TABLEREC& rec, const TBNOTIFY& nb, TBCACHEKEY key)
{
    const std::optional<CacheView> cache = CacheView::Of(rec);
    const std::optional<std::string_view> text = core::FarStringInSegment(nb.lpszText);
    if (!cache || !text)
        return;
    const int32_t n = SlotsForText(text->size());
    if (n > cache->Slots())
        return;
    int16_t at = rec.nCacheNext;
    if (at < 0 || at + n > cache->Slots())
        at = 0;

    TBCACHESLOT& answer = cache->Answer(at);
    answer.cchText = static_cast<int16_t>(text->size()); // below 527 × 50: n fits the cache
    answer.rgbCellText = nb.rgbCellText;
    answer.rgbCellBack = nb.rgbCellBack;
    answer.wAlign = nb.wAlign;
    answer.wCellFlags = nb.wCellFlags;
    answer.hBitmap = nb.hBitmap;
    // n slots hold the header, the text and its zero: TextArea(at) is at least that long.
    const std::span<char> stored = cache->TextArea(at);
    *std::copy(text->begin(), text->end(), stored.begin()) = '\0';

    cache->Key(at) = key;
    for (int32_t k = at + 1; k < at + n; ++k)
        cache->Key(static_cast<int16_t>(k)) = kFreeKey;
    rec.nCacheNext = static_cast<int16_t>(at + n);
}

bool StillHoldsRequest(const TBNOTIFY& nb, TBCACHEKEY key)
{
    return nb.wCode == TBN_GETCELL && nb.nCol == key.nCol && nb.lRow == key.lRow;
}

} // namespace

void ServeFromCache(const TABLEREC& rec, TBNOTIFY& nb)
{
    const std::optional<CacheView> cache = CacheView::Of(rec);
    if (!cache) {
        core::SendNotification(rec, TBN_GETCELL);
        return;
    }
    const TBCACHEKEY key{nb.nCol, nb.lRow};
    if (const int16_t found = cache->Find(key.nCol, key.lRow); found >= 0) {
        Prefill(*cache, found, nb);
        core::SendNotification(rec, TBN_GETCELL);
        return;
    }

    const int16_t requested_data = nb.wData;
    const HWND hwnd = rec.hwndTable;
    nb.lData = 0;
    core::SendNotification(rec, TBN_GETCELL);
    // The parent may have destroyed the grid, and the record and the block with it.
    if (!core::IsLive(hwnd, rec))
        return;
    if (nb.fOwnerDrawn == 1 || requested_data != 0 || !StillHoldsRequest(nb, key))
        return;
    // The record as its window holds it, to be written: the same record.
    Store(*core::RecordOf(hwnd), nb, key);
}

} // namespace gr1620::cache
