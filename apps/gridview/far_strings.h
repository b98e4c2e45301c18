// gridview's own far memory: the strings it hands the grid by far address (a date separator, a
// currency symbol, an edit's text, mask and prompt). A program of Windows 3.1 kept them in its
// data segment; gridview keeps them in one global block, allocated and locked for its life.
#pragma once

#include "win16/windows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridview {

// The text of a far string, up to its zero, the end of its segment or `most` characters.
std::string ReadFarText(LPCSTR text, uint32_t most);

class FarStrings {
public:
    static constexpr WORD kBytes = 4096;

    FarStrings();
    ~FarStrings();
    FarStrings(const FarStrings&) = delete;
    FarStrings& operator=(const FarStrings&) = delete;

    // A far copy of `text` that lasts as long as this object, the same copy for the same text;
    // null when the block is full or could not be had.
    LPCSTR Keep(std::string_view text);
    // A far copy of `text` in the one scratch buffer (kScratchBytes, longer texts cut), valid
    // until the next call.
    LPCSTR Scratch(std::string_view text);

private:
    static constexpr WORD kScratchBytes = 512;

    LPSTR Copy(WORD offset, std::string_view text, WORD room);

    HGLOBAL block_{};
    LPSTR base_;
    WORD kept_ = kScratchBytes;
    std::vector<std::pair<std::string, LPCSTR>> copies_;
};

} // namespace gridview
