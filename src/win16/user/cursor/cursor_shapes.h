// The shapes of the cursors USER owns: the system cursors and its cursor resource.
#pragma once

#include "win16/host.h"
#include "win16/user.h"

#include <optional>

namespace win16::user {

// USER's cursor resource 100: the refusal ("no drop") cursor, a slashed circle.
constexpr WORD kRefusalCursor = 100;

// The shape of a system cursor (an IDC_ number) or of USER's cursor resource (kRefusalCursor);
// nothing for any other number.
std::optional<CursorShape> DrawCursorShape(WORD id);

} // namespace win16::user
