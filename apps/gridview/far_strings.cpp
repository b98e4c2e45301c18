/*
 * Moves text between gridview's ordinary memory and far memory. The block is locked once and stays
 * so, which keeps the addresses given out good until the destructor. Its first 512 bytes are the
 * scratch buffer that a Scratch call overwrites; kept strings fill the rest upwards and are not
 * released singly.
 */
#include "gridview/far_strings.h"

#include <algorithm>
#include <cstring>

namespace gridview {

std::string ReadFarText(LPCSTR text, uint32_t most)
{
    std::string out;
    for (uint32_t i = 0; i < most; ++i) {
        const LPCSTR at = text + static_cast<int32_t>(i);
        if (!at.IsValid() || *at == '\0')
            break;
        out += *at;
    }
    return out;
}

FarStrings::FarStrings()
    : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kBytes)),
      base_(GlobalLock(block_).Address())
{
}

FarStrings::~FarStrings()
{
    GlobalUnlock(block_);
    GlobalFree(block_);
}

LPSTR FarStrings::Copy(WORD offset, std::string_view text, WORD room)
{
    if (base_.IsNull() || room == 0)
        return LPSTR(0);
    const auto length = static_cast<WORD>(std::min<std::size_t>(text.size(), room - 1u));
    const LPSTR at = base_ + offset;
    char* host = at.Get(length + 1u, "gridview's far strings");
    std::memcpy(host, text.data(), length);
    host[length] = '\0';
    return at;
}

LPCSTR FarStrings::Keep(std::string_view text)
{
    for (const auto& [kept, at] : copies_) {
        if (kept == text)
            return at;
    }
    // kept_ starts at 512 and this check holds it at 4096 or below, so the subtraction cannot
    // wrap; 3584 bytes serve the kept strings and their zeros.
    if (std::size_t{kBytes} - kept_ < text.size() + 1)
        return LPCSTR(0);
    const LPSTR at = Copy(kept_, text, static_cast<WORD>(text.size() + 1));
    kept_ = static_cast<WORD>(kept_ + text.size() + 1);
    copies_.emplace_back(text, at);
    return at;
}

LPCSTR FarStrings::Scratch(std::string_view text)
{
    return Copy(0, text, kScratchBytes);
}

} // namespace gridview
