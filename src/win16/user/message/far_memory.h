// Far memory for message parameters, and text moving between far and host memory.
//
// Messages carry far addresses: WM_CREATE a CREATESTRUCT, WM_WINDOWPOSCHANGING a WINDOWPOS,
// WM_SETTEXT a string. USER builds such records in its own data segment, as a stack: a
// FarScratch takes room when it is made and gives it back when it goes, so records of nested
// messages (a window created from inside WM_CREATE) stack up and unwind in order. Should the
// segment be full, a record gets a global block of its own instead.
#pragma once

#include "win16/types.h"

#include <string>
#include <string_view>

namespace win16::user {

class FarScratch {
public:
    // `bytes` zeroed bytes; `what` names them in fault diagnostics.
    FarScratch(uint32_t bytes, const char* what);
    ~FarScratch();
    FarScratch(const FarScratch&) = delete;
    FarScratch& operator=(const FarScratch&) = delete;

    DWORD Far() const { return far_; }
    void* Host() const { return host_; }
    template <class T> T& As() const { return *static_cast<T*>(host_); }

private:
    DWORD far_ = 0;
    void* host_ = nullptr;
    uint32_t bytes_ = 0;
    HGLOBAL block_{}; // when the segment was full
};

// A far string with its zero, copied into scratch memory.
class FarString {
public:
    explicit FarString(std::string_view text, const char* what);
    DWORD Far() const { return scratch_.Far(); }

private:
    FarScratch scratch_;
};

// The zero-terminated string at `far` ("" for a null pointer). A string that runs off the end
// of its segment is a general-protection fault.
std::string ReadFarString(DWORD far, const char* what);
// The text of a global block: its bytes up to the first zero, or all of them ("" for a handle
// that names no block).
std::string ReadBlockText(HGLOBAL block);
// A new moveable, shareable block holding the text and its zero; null when memory runs out.
HGLOBAL NewTextBlock(std::string_view text);
// Copies at most cch - 1 bytes of text and a zero into a host buffer; answers the bytes copied
// (0, writing nothing, when cch < 1).
int16_t CopyTruncated(std::string_view text, char* buffer, int16_t cch);

} // namespace win16::user
