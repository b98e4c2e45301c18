// KERNEL: the global heap, strings on far memory, modules and instances.
#pragma once

#include "win16/far.h"
#include "win16/types.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// ---------------------------------------------------------------------------------------------
// Global heap. Each block has a selector of its own; its handle carries the same value. A block
// of more than 64 KB has consecutive selectors, 8 apart, each for the next 64 KB (the far
// pointer GlobalLock answers reaches the first 64 KB). Blocks are at most 16 MB less 64 KB; a
// larger request answers 0.

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Resizes a block; its handle and selector stay, its host memory may move. 0 on failure. A
// block that grows into more selectors than are free after its own moves to a new run of
// selectors and answers its new handle when it is unlocked, and fails while it is locked.
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags);
namespace win16 {
// The bytes of a block that the far pointer GlobalLock answers reaches: the whole block, or the
// first 64 KB of a larger one. What reads a block through that pointer reads no further.
DWORD FirstSegmentSize(HGLOBAL h);
} // namespace win16
// Far pointer to byte 0 of the block (null for an invalid handle); counts a lock of a moveable
// block. A count that reaches 65,535 stays there: the block is locked for good.
LPVOID GlobalLock(HGLOBAL h);
// FALSE once the lock count is 0; nonzero while the block is still locked, and always for a
// fixed block, which has no lock count.
BOOL GlobalUnlock(HGLOBAL h);
// 0 on success, the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL h);
DWORD GlobalSize(HGLOBAL h);
// The handle of the block a selector belongs to (0 if none).
HGLOBAL GlobalHandle(WORD selector);

// ---------------------------------------------------------------------------------------------
// Strings on far memory. Every access is checked against the segment: a string that runs off
// its segment, or a copy that would overrun the destination's segment, is a general-protection
// fault rather than a silent overwrite, and nothing is written before the check. Strings are
// bytes of the ANSI character set (code page 1252).

namespace win16 {
// A string where Windows takes an LPCSTR: a far string, or a host string. A host string that
// lies inside a segment is checked like the far string it is; a null pointer of either kind
// reads as the empty string.
class StringSource {
public:
    StringSource(const char* s) : host_(s) {}
    template <class T>
    requires std::is_same_v < std::remove_const_t<T>,
    char > StringSource(FarPtr<T> s) : far_(s.Address()) {}
    static StringSource Far(DWORD address) { return StringSource(LPCSTR(address)); }

    // The host pointer, or null for a far string.
    const char* host() const { return host_; }
    DWORD far() const { return far_; }
    bool IsNull() const { return !host_ && !far_; }

private:
    const char* host_ = nullptr;
    DWORD far_ = 0;
};
} // namespace win16

// Lengths above 32767 come back wrapped, as the 16-bit int of the interface carries them.
int16_t lstrlen(win16::StringSource s);
// dst, or a host destination (checked like a far one when it lies inside a segment).
LPSTR lstrcpy(LPSTR dst, win16::StringSource src);
char* lstrcpy(char* dst, win16::StringSource src);
LPSTR lstrcat(LPSTR dst, win16::StringSource src);
char* lstrcat(char* dst, win16::StringSource src);
// -1, 0 or 1. The order: first the strings compared byte by byte with the letters folded to
// lower case; where that finds them equal, the first difference of case decides, the lower-case
// letter first ("a" < "A" < "b"). 0 only for identical strings.
int16_t lstrcmp(win16::StringSource a, win16::StringSource b);
// -1, 0 or 1: the first step of lstrcmp alone, so strings that differ only in case are equal.
int16_t lstrcmpi(win16::StringSource a, win16::StringSource b);

// wsprintf: the Windows 3.1 subset `%[-][#][0][width][.precision][l]type` with the types
// c, d, i, u, x, X, s and `%%`. Without `l` an argument is a 16-bit value (truncated and, for
// %d, sign-extended); with `l` it is 32 bits. `%s` takes a far string or a host string (a number
// there is read as a far address). The output is at most 1024 bytes plus the zero; the result is
// the number of bytes stored, the zero not counted. The format may be a far string too.
namespace win16 {
constexpr int kWsprintfLimit = 1024;

class WsprintfArg {
public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> WsprintfArg(T v)
        : number_(static_cast<int64_t>(v))
    {
    }
    WsprintfArg(const char* s) : is_string_(true), string_(s) {}
    template <class T>
    WsprintfArg(FarPtr<T> p) : is_string_(true), string_(StringSource::Far(p.Address()))
    {
    }

    bool is_string() const { return is_string_; }
    int64_t number() const { return number_; }
    StringSource string() const { return string_; }

private:
    bool is_string_ = false;
    int64_t number_ = 0;
    StringSource string_ = nullptr;
};

// Expands fmt into out, which must hold kWsprintfLimit + 1 bytes (a far or in-segment output is
// checked for the bytes actually stored, before any is written).
int16_t FormatWsprintf(char* out, StringSource fmt, const WsprintfArg* args, size_t count);
int16_t FormatWsprintf(LPSTR out, StringSource fmt, const WsprintfArg* args, size_t count);
} // namespace win16

template <class... Args> int16_t wsprintf(char* out, win16::StringSource fmt, Args... args)
{
    const win16::WsprintfArg list[] = {win16::WsprintfArg(args)..., win16::WsprintfArg(0)};
    return win16::FormatWsprintf(out, fmt, list, sizeof...(Args));
}
template <class... Args> int16_t wsprintf(LPSTR out, win16::StringSource fmt, Args... args)
{
    const win16::WsprintfArg list[] = {win16::WsprintfArg(args)..., win16::WsprintfArg(0)};
    return win16::FormatWsprintf(out, fmt, list, sizeof...(Args));
}

// ---------------------------------------------------------------------------------------------
// Modules and instances.
//
// A module is a system module (KERNEL, USER, GDI, SHELL), a loadable library, or an application.
// An instance handle is the selector of the instance's data segment, as in Windows: the far
// addresses of an application's buffers lie in that segment. A module handle is the selector of
// the module's database, so the two never share a value, and, as in Windows, the calls below
// that name a module accept either. win16/module.h has the library protocol and the
// application instances.

using FARPROC = void (*)();

inline const char* MAKEINTRESOURCE(WORD id)
{
    return reinterpret_cast<const char*>(uintptr_t{id});
}
inline bool IS_INTRESOURCE(const char* p)
{
    return (reinterpret_cast<uintptr_t>(p) >> 16) == 0;
}

// LoadLibrary results below this are errors.
constexpr UINT HINSTANCE_ERROR = 32;
// The exit types WEP receives.
constexpr int16_t WEP_FREE_DLL = 0;
constexpr int16_t WEP_SYSTEM_EXIT = 1;

// The instance of a library (>= 32), or an error below 32: 0 out of memory, 2 file not found,
// 11 not a library file, 20 invalid library (its initialisation failed, or the library is not
// the module its file name says). The file name is reduced to its module name (path and
// extension stripped, only letters, digits and '_'), so no path can steer the lookup outside
// the platform's library folders: the program's folder, then those of WIN16_LIBRARY_PATH. A
// loaded module only counts one more use.
HINSTANCE LoadLibrary(const char* file);
// Counts a use less; at the last, WEP runs and the library is unloaded. System modules stay.
void FreeLibrary(HINSTANCE instance);
// By module name, or by file name (path and extension stripped); case-insensitive.
HMODULE GetModuleHandle(const char* name);
// By name (case-insensitive) or, with MAKEINTRESOURCE, by ordinal. Null when absent.
FARPROC GetProcAddress(HMODULE module, const char* name);
FARPROC GetProcAddress(HINSTANCE instance, const char* name);
// The module of an instance (0 if none).
HMODULE GetModuleOfInstance(HINSTANCE instance);
// The module's usage count: loads not yet freed, or an application's instances. 0 if none.
int16_t GetModuleUsage(HINSTANCE instance);
int16_t GetModuleUsage(HMODULE module);
