// Bitmap objects: surfaces of their own, monochrome or of the screen's format.
#pragma once

#include "win16/gdi/object/object_table.h"

#include <memory>

namespace win16::gdi {

// Bytes per row in the Windows layout (BITMAP.bmWidthBytes): padded to a whole 16-bit word.
int32_t BitmapRowBytes(const Surface& s);
// A black bitmap of that size; null when the size is out of range.
std::unique_ptr<BitmapObject> MakeBitmap(int32_t width, int32_t height, bool monochrome);

} // namespace win16::gdi
