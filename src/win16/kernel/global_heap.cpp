// The global heap: blocks of up to 64 KB, each with a selector of its own, and larger blocks
// with a run of consecutive selectors, one for each 64 KB.
//
// A block's handle carries the value of its (first) selector, so GlobalLock is a lookup and the
// far pointer it returns is selector:0. Blocks never move while a far pointer is in use: a far
// pointer goes through the selector table, so when GlobalReAlloc moves a block's host memory the
// selector is simply given the new base.
#include "win16/host.h"
#include "win16/kernel.h"
#include "win16/kernel/diagnostics.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace win16 {
namespace {

// A lock count that reached its ceiling no longer knows how many locks are outstanding, so it
// stays there: the block is locked for good, as Windows keeps a block whose count overflowed.
constexpr uint16_t kMaxLockCount = 0xFFFF;

// The largest block of 386 enhanced mode: 16 MB less 64 KB.
constexpr DWORD kMaxBlockSize = 0xFF0000;

struct Block {
    std::unique_ptr<uint8_t[]> memory;
    uint32_t size = 0;
    uint16_t locks = 0;
    UINT flags = 0;
};

struct GlobalHeap {
    std::unordered_map<WORD, Block> blocks; // selector -> block
    uint64_t bytes = 0;
};

GlobalHeap& Heap()
{
    static GlobalHeap heap;
    return heap;
}

Block* Find(HGLOBAL h)
{
    auto& blocks = Heap().blocks;
    auto it = blocks.find(HandleToWord(h));
    return it == blocks.end() ? nullptr : &it->second;
}

std::unique_ptr<uint8_t[]> NewMemory(uint32_t size, bool zero)
{
    // A zero-byte block still gets one byte of backing, so its selector has a base.
    const uint32_t n = size ? size : 1;
    auto memory = std::make_unique_for_overwrite<uint8_t[]>(n);
    if (zero)
        std::memset(memory.get(), 0, n);
    return memory;
}

} // namespace

uint32_t GlobalLiveBlocks()
{
    return static_cast<uint32_t>(Heap().blocks.size());
}
uint64_t GlobalLiveBytes()
{
    return Heap().bytes;
}

uint16_t GlobalLockCount(HGLOBAL h)
{
    const Block* b = Find(h);
    return b ? b->locks : 0;
}

} // namespace win16

using namespace win16;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes)
{
    if (bytes > kMaxBlockSize)
        return HGLOBAL{};
    Block block;
    block.memory = NewMemory(bytes, flags & GMEM_ZEROINIT);
    block.size = bytes;
    block.flags = flags;
    const WORD selector = AllocHugeSelectors(block.memory.get(), bytes ? bytes : 1, "global block");
    if (!selector)
        return HGLOBAL{};
    Heap().bytes += bytes;
    Heap().blocks.emplace(selector, std::move(block));
    return WordToHandle<HGLOBAL>(selector);
}

// A block that grows past its selectors takes the ones after them. When another block has
// those, an unlocked block moves to a new run and answers its new handle; a locked one, whose
// far pointers are in use, fails the call and stays as it was.
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags)
{
    Block* b = Find(h);
    if (!b || bytes > kMaxBlockSize)
        return HGLOBAL{};
    if (flags & GMEM_MODIFY) {
        b->flags = (b->flags & ~GMEM_DISCARDABLE) | (flags & GMEM_DISCARDABLE);
        return h;
    }
    auto memory = NewMemory(bytes, false);
    const uint32_t old_backing = b->size ? b->size : 1;
    const uint32_t new_backing = bytes ? bytes : 1;
    WORD selector = HandleToWord(h);
    if (!SetHugeSelectorsBase(selector, old_backing, memory.get(), new_backing)) {
        if (b->locks > 0)
            return HGLOBAL{};
        selector = AllocHugeSelectors(memory.get(), new_backing, "global block");
        if (!selector)
            return HGLOBAL{};
        FreeHugeSelectors(HandleToWord(h), old_backing);
        auto node = Heap().blocks.extract(HandleToWord(h));
        node.key() = selector;
        b = &Heap().blocks.insert(std::move(node)).position->second;
    }
    std::memcpy(memory.get(), b->memory.get(), std::min(b->size, bytes));
    if ((flags & GMEM_ZEROINIT) && bytes > b->size)
        std::memset(memory.get() + b->size, 0, bytes - b->size);
    Heap().bytes = Heap().bytes - b->size + bytes;
    b->memory = std::move(memory);
    b->size = bytes;
    return WordToHandle<HGLOBAL>(selector);
}

LPVOID GlobalLock(HGLOBAL h)
{
    Block* b = Find(h);
    if (!b || b->size == 0)
        return LPVOID(0);
    // Only moveable blocks count locks; a fixed block is always in place.
    if ((b->flags & GMEM_MOVEABLE) && b->locks < kMaxLockCount)
        ++b->locks;
    return LPVOID(MakeFar(HandleToWord(h), 0));
}

BOOL GlobalUnlock(HGLOBAL h)
{
    Block* b = Find(h);
    if (!b)
        return FALSE;
    if (!(b->flags & GMEM_MOVEABLE))
        return TRUE;
    if (b->locks == 0)
        ReportApplicationError("GlobalUnlock(%04X): the block is not locked", HandleToWord(h));
    else if (b->locks < kMaxLockCount)
        --b->locks;
    return b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL h)
{
    auto& blocks = Heap().blocks;
    auto it = blocks.find(HandleToWord(h));
    if (it == blocks.end()) {
        ReportApplicationError("GlobalFree(%04X): the handle names no block", HandleToWord(h));
        return h;
    }
    FreeHugeSelectors(HandleToWord(h), it->second.size ? it->second.size : 1);
    Heap().bytes -= it->second.size;
    blocks.erase(it);
    return HGLOBAL{};
}

DWORD GlobalSize(HGLOBAL h)
{
    const Block* b = Find(h);
    return b ? b->size : 0;
}

DWORD win16::FirstSegmentSize(HGLOBAL h)
{
    return std::min<DWORD>(GlobalSize(h), kMaxSegmentSize);
}

HGLOBAL GlobalHandle(WORD selector)
{
    return Find(WordToHandle<HGLOBAL>(selector)) ? WordToHandle<HGLOBAL>(selector) : HGLOBAL{};
}
