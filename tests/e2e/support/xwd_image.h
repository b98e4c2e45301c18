// Screen images in the X Window Dump format, as `xwd` writes them, read into COLORREF pixels.
#pragma once

#include "win16/host.h"

#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// True-colour Z-pixmap dumps of 16, 24 or 32 bits a pixel; nothing for anything else, with the
// reason in `why`.
std::optional<win16::gdi::Image> ReadXwd(std::string_view bytes, std::string* why);

} // namespace e2e
