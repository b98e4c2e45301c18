// The block behind a drop handle.
//
//   offset 0   WORD   offset of the first name from the start of the block
//          2   POINT  the drop point, client coordinates of the window dropped on
//          6   WORD   nonzero: the point lies outside that window's client area
//          8   names  each with its zero, in drop order, then one more zero
#pragma once

#include "win16/shell.h"

#include <string>
#include <vector>

namespace win16::shell {

#pragma pack(push, 1)
struct DropHeader {
    WORD first_name; // 0
    POINT pt;        // 2
    WORD non_client; // 6
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<DropHeader>);
static_assert(LayoutIs<sizeof(DropHeader), 8>());
static_assert(LayoutIs<offsetof(DropHeader, first_name), 0>());
static_assert(LayoutIs<offsetof(DropHeader, pt), 2>());
static_assert(LayoutIs<offsetof(DropHeader, non_client), 6>());

// A new drop block; null when the names do not fit one block.
HDROP MakeDrop(const std::vector<std::string>& paths, POINT pt, bool non_client);
// The names one after another, each with its zero, and a last zero.
std::string PackedNames(const std::vector<std::string>& paths);

} // namespace win16::shell
