// The 16-bit types of the Windows 3.1 interface, exactly as wide as they were.
//
// `int`, `UINT`, `BOOL` and `WPARAM` are 16 bits; `LONG`, `DWORD`, `LPARAM` and `LRESULT` are
// 32 bits. Handles are 16-bit strong types, so a pen cannot be passed where a window is wanted,
// and they stay two bytes wide inside packed records. Conversions between widths go through the
// named helpers below instead of scattered casts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using BOOL = int16_t;
using LONG = int32_t;
using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using ATOM = uint16_t;
using COLORREF = uint32_t; // 0x00bbggrr

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// ---------------------------------------------------------------------------------------------
// Words and longs

constexpr WORD LOWORD(DWORD l)
{
    return static_cast<WORD>(l & 0xFFFF);
}
constexpr WORD HIWORD(DWORD l)
{
    return static_cast<WORD>(l >> 16);
}
constexpr BYTE LOBYTE(WORD w)
{
    return static_cast<BYTE>(w & 0xFF);
}
constexpr BYTE HIBYTE(WORD w)
{
    return static_cast<BYTE>(w >> 8);
}
constexpr DWORD MAKELONG(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return static_cast<LPARAM>(MAKELONG(low, high));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high)
{
    return static_cast<LRESULT>(MAKELONG(low, high));
}

// A 16-bit word read as the signed value it carries (0xFFFF is -1).
constexpr int16_t SignedWord(WORD w)
{
    return static_cast<int16_t>(w);
}
// The sign extension of a 16-bit signed value into 32 bits, as results carry it.
constexpr LONG SignExtendWord(WORD w)
{
    return static_cast<LONG>(SignedWord(w));
}
// The low 16 bits of a wider value, as a 16-bit interface truncates it.
constexpr WORD TruncateToWord(int64_t v)
{
    return static_cast<WORD>(static_cast<uint64_t>(v) & 0xFFFF);
}
constexpr int16_t TruncateToInt16(int64_t v)
{
    return SignedWord(TruncateToWord(v));
}
// A wider value brought into 16 bits by stopping at the ends of the range instead of wrapping.
constexpr int16_t SaturateToInt16(int64_t v)
{
    return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}
// A 32-bit value reinterpreted between its signed and unsigned readings.
constexpr LONG AsLong(DWORD d)
{
    return static_cast<LONG>(d);
}
constexpr DWORD AsDword(LONG l)
{
    return static_cast<DWORD>(l);
}

// Coordinates packed into an lParam: x low word, y high word, each signed.
constexpr int16_t GET_X_LPARAM(LPARAM l)
{
    return SignedWord(LOWORD(AsDword(l)));
}
constexpr int16_t GET_Y_LPARAM(LPARAM l)
{
    return SignedWord(HIWORD(AsDword(l)));
}
constexpr LPARAM MakePointLParam(int16_t x, int16_t y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// ---------------------------------------------------------------------------------------------
// Handles: 16-bit values, 0 meaning none.

enum class HANDLE : uint16_t {};
enum class HWND : uint16_t {};
enum class HINSTANCE : uint16_t {};
enum class HMODULE : uint16_t {};
enum class HGLOBAL : uint16_t {};
enum class HTASK : uint16_t {};
enum class HDC : uint16_t {};
enum class HGDIOBJ : uint16_t {};
enum class HPEN : uint16_t {};
enum class HBRUSH : uint16_t {};
enum class HFONT : uint16_t {};
enum class HBITMAP : uint16_t {};
enum class HRGN : uint16_t {};
enum class HCURSOR : uint16_t {};
enum class HICON : uint16_t {};
enum class HMENU : uint16_t {};
enum class HDROP : uint16_t {};

template <class H>
concept Handle = std::is_enum_v<H> && std::is_same_v<std::underlying_type_t<H>, uint16_t>;

// The 16-bit value of a handle, for message parameters and results (zero-extended there).
template <Handle H> constexpr WORD HandleToWord(H h)
{
    return static_cast<WORD>(h);
}
template <Handle H> constexpr H WordToHandle(WORD w)
{
    return static_cast<H>(w);
}
// A handle between two kinds that share one value in Windows (an HDROP is an HGLOBAL, a pen is
// a GDI object).
template <Handle To, Handle From> constexpr To HandleCast(From h)
{
    return static_cast<To>(static_cast<WORD>(h));
}
template <Handle H> constexpr bool IsNullHandle(H h)
{
    return static_cast<WORD>(h) == 0;
}

// ---------------------------------------------------------------------------------------------
// Geometry: 16-bit coordinates; right and bottom are exclusive.

#pragma pack(push, 1)
struct POINT {
    int16_t x;
    int16_t y;
};
struct SIZE {
    int16_t cx;
    int16_t cy;
};
struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};
#pragma pack(pop)

static_assert(sizeof(POINT) == 4 && sizeof(SIZE) == 4 && sizeof(RECT) == 8);

constexpr bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
constexpr bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// ---------------------------------------------------------------------------------------------
// Record layout checks: a failing check names both numbers in the compiler's message.

namespace win16 {
template <std::size_t Actual, std::size_t Expected> constexpr bool LayoutIs()
{
    static_assert(Actual == Expected, "record layout differs from the interface");
    return true;
}
} // namespace win16
