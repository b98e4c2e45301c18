// TB_STARTCACHE, TB_REFRESHCACHE and the freeing of the block: see cache_life.h.
#include "gr1620/cache/cache_life.h"

#include "gr1620/cache/cache_block.h"
#include "gr1620/core/record.h"

#include "win16/kernel.h"

#include <algorithm>

namespace gr1620::cache {
namespace {

constexpr int16_t kMade = 1;
constexpr int16_t kNoMemory = 0;
constexpr int16_t kAlreadyOn = -1;

void ClearCacheFields(TABLEREC& rec)
{
    rec.lpCache = win16::FarPtr<BYTE>(0);
    rec.fCacheOn = 0;
    rec.hCache = HGLOBAL{};
    rec.nCacheKB = 0;
    rec.nCacheSlots = 0;
    rec.nCacheNext = 0;
}

} // namespace

void FreeCache(TABLEREC& rec)
{
    // Freed by its handle, so that a record whose fCacheOn an application cleared does not leak
    // the block; but only when handle and pointer still name the same block, so that a handle
    // written over by the application frees nothing of anyone else's.
    const HGLOBAL block = rec.hCache;
    if (!IsNullHandle(block) && GlobalHandle(rec.lpCache.Selector()) == block) {
        GlobalUnlock(block);
        GlobalFree(block);
    }
    ClearCacheFields(rec);
}

} // namespace gr1620::cache

int16_t TB_STARTCACHE(HWND hwndGrid, int16_t nKB)
{
    using namespace gr1620::cache;
    TABLEREC* rec = gr1620::core::GridRecord(hwndGrid);
    if (!rec)
        return kNoMemory;
    if (rec->fCacheOn != 0)
        return kAlreadyOn;
    const int16_t kb = std::clamp(nKB, kMinCacheKB, kMaxCacheKB);
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, DWORD{1024} * kb);
    if (IsNullHandle(block))
        return kNoMemory;
    rec->hCache = block;
    rec->lpCache = win16::FarPtr<BYTE>(GlobalLock(block).Address());
    rec->fCacheOn = 1;
    rec->nCacheKB = kb;
    rec->nCacheSlots = static_cast<int16_t>(kSlotsPerKB * kb);
    rec->nCacheNext = 0;
    if (const auto cache = CacheView::Of(*rec))
        cache->FreeAll();
    return kMade;
}

int16_t TB_REFRESHCACHE(HWND hwndGrid)
{
    const TABLEREC* rec = gr1620::core::GridRecord(hwndGrid);
    if (rec && rec->fCacheOn != 0) {
        if (const auto cache = gr1620::cache::CacheView::Of(*rec))
            cache->FreeAll();
    }
    return 1;
}
