// The pictures of the icon column: small colour bitmaps made from pixels, as a program without
// resources makes them, and deleted with this object.
#pragma once

#include "gridview/table_model.h"

#include "win16/windows.h"

#include <array>

namespace gridview {

class Icons {
public:
    static constexpr int16_t kSize = 12;

    Icons();
    ~Icons();
    Icons(const Icons&) = delete;
    Icons& operator=(const Icons&) = delete;

    // The icon of an index below kIconCount, and its name; 0 and "" for another index.
    HBITMAP Bitmap(int index) const;
    static const char* Name(int index);

private:
    std::array<HBITMAP, kIconCount> bitmaps_{};
};

} // namespace gridview
