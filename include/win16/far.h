// Far pointers and the selector table.
//
// A far pointer is a 32-bit value, selector in the high word and offset in the low word, into an
// emulated address space. The selector table plays the part of the protected-mode descriptor
// table: each live selector maps to a host base and a limit (the last valid offset). Every access
// through a far pointer is resolved here, and the offset plus the length of the access is checked
// against the limit. An access through selector 0, a freed or never-allocated selector, or past
// the limit is a general-protection fault: a diagnostic naming the selector, the offset, the
// length, the limit and what was being accessed, then a controlled stop. Host memory outside the
// segment is never touched.
//
// Selectors are (index << 3) | 7, like local-descriptor-table selectors at privilege 3. A freed
// selector goes to the back of a queue and is reused only after all the others, so that a stale
// far pointer faults for as long as possible instead of silently reaching a new block.
//
// Inside the process, code works with host pointers; at the 16-bit boundary (message parameters,
// record fields, export arguments) values are far addresses. FarFromHost converts back, for memory
// that lies inside a segment; anything else is a fault too.
#pragma once

#include "win16/types.h"

#include <cstdint>

namespace win16 {

constexpr uint32_t kMaxSegmentSize = 0x10000; // 64 KB: limits run up to 0xFFFF

// Makes a selector for size bytes (1 to 64 KB) at host base; 0 when the table is full. `owner`
// names the segment in fault diagnostics and must outlive it (a string literal).
WORD AllocSelector(void* base, uint32_t size, const char* owner);
// Gives the selector a new base and size (a block that grew or moved).
void SetSelectorBase(WORD selector, void* base, uint32_t size);
// Kills the selector: later accesses through it fault.
void FreeSelector(WORD selector);

// A block of more than 64 KB takes consecutive selectors, 8 apart: each maps the next 64 KB and
// the last the rest, so selector + 8 reaches offset 65,536 of the block (what a huge pointer's
// increment does). For 64 KB or less these are the single-selector calls. AllocHugeSelectors
// answers the first selector, or 0 when the table has no run of free selectors that long.
WORD AllocHugeSelectors(void* base, uint32_t size, const char* owner);
// A new base and size for a block's selectors; false, with nothing changed, when the block
// grows into more selectors than are free after its own.
bool SetHugeSelectorsBase(WORD first, uint32_t old_size, void* base, uint32_t size);
void FreeHugeSelectors(WORD first, uint32_t size);

// The host address of `length` bytes at `far`, checked; faults otherwise.
void* ResolveFar(DWORD far, uint32_t length, const char* what);
// Whether `length` bytes at `far` could be accessed, without faulting.
bool IsValidFar(DWORD far, uint32_t length);
// Bytes from `far` to the end of its segment; 0 for an invalid far pointer.
uint32_t FarBytesAvailable(DWORD far);
// The far address of `length` bytes at host `p`, which must lie inside one segment; faults
// otherwise.
DWORD FarFromHost(const void* p, uint32_t length, const char* what);
// Whether host `p` lies inside a live segment (non-faulting form of FarFromHost).
bool IsInSegment(const void* p, uint32_t length);
// Number of live selectors, for leak checks.
uint32_t LiveSelectorCount();

// The general-protection fault itself, for checks made elsewhere (a string that runs off the end
// of its segment, for example).
[[noreturn]] void GeneralProtectionFault(DWORD far, uint32_t length, const char* what);

constexpr DWORD MakeFar(WORD selector, WORD offset)
{
    return MAKELONG(offset, selector);
}
constexpr WORD SelectorOf(DWORD far)
{
    return HIWORD(far);
}
constexpr WORD OffsetOf(DWORD far)
{
    return LOWORD(far);
}

template <class T> struct FarElement {
    static constexpr uint32_t kSize = sizeof(T);
};
template <> struct FarElement<void> {
    static constexpr uint32_t kSize = 1;
};
template <> struct FarElement<const void> {
    static constexpr uint32_t kSize = 1;
};

// A typed far pointer: four bytes, trivially copyable, so it can live in packed records. It is
// byte-aligned itself, so that calling its members on a field of a packed record is a valid
// access wherever the field lies.
#pragma pack(push, 1)
template <class T> class FarPtr {
public:
    FarPtr() = default;
    constexpr explicit FarPtr(DWORD address) : address_(address) {}
    // A far pointer to host memory that lies inside a segment.
    static FarPtr FromHost(T* p, uint32_t count = 1, const char* what = "far pointer")
    {
        return FarPtr(FarFromHost(p, count * FarElement<T>::kSize, what));
    }
    template <class U>
    requires std::is_convertible_v<U*, T*>
    constexpr FarPtr(FarPtr<U> other) : address_(other.Address()) {}

    constexpr DWORD Address() const { return address_; }
    constexpr WORD Selector() const { return SelectorOf(address_); }
    constexpr WORD Offset() const { return OffsetOf(address_); }
    constexpr bool IsNull() const { return address_ == 0; }
    constexpr explicit operator bool() const { return address_ != 0; }

    // The host address of `count` elements, checked against the segment's limit.
    T* Get(uint32_t count = 1, const char* what = "far pointer") const
    {
        return static_cast<T*>(ResolveFar(address_, count * FarElement<T>::kSize, what));
    }
    bool IsValid(uint32_t count = 1) const
    {
        return IsValidFar(address_, count * FarElement<T>::kSize);
    }
    template <class U = T>
    requires(!std::is_void_v<U>) U& operator*() const { return *Get(); }
    T* operator->() const requires(!std::is_void_v<T>) { return Get(); }

    // Offset arithmetic stays within the segment, wrapping at 64 KB as 16-bit offsets do.
    constexpr FarPtr operator+(int32_t n) const
    {
        return FarPtr(
            MakeFar(Selector(), TruncateToWord(Offset() + int64_t{n} * FarElement<T>::kSize)));
    }

    friend constexpr bool operator==(FarPtr a, FarPtr b) { return a.address_ == b.address_; }

private:
    DWORD address_;
};
#pragma pack(pop)

static_assert(alignof(FarPtr<int>) == 1);
static_assert(sizeof(FarPtr<int>) == 4 && std::is_trivially_copyable_v<FarPtr<int>> &&
              std::is_standard_layout_v<FarPtr<int>>);

} // namespace win16

using LPSTR = win16::FarPtr<char>;
using LPCSTR = win16::FarPtr<const char>;
using LPVOID = win16::FarPtr<void>;
