// What a brush paints with.
#pragma once

#include "win16/types.h"

#include <optional>

namespace win16::gdi {

// The colour a brush paints: a solid brush's colour, or a system colour for COLOR_x + 1.
// Nothing for a null brush or a handle that names no brush.
std::optional<COLORREF> BrushColor(HBRUSH brush);

} // namespace win16::gdi
