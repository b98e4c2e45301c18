#include "gridview/drop_list.h"

#include <string>

namespace gridview {
namespace {

// A far string's text, read up to its zero (within its segment) or 255 characters.
std::string TextAt(LPSTR text)
{
    constexpr uint32_t kMost = 255;
    std::string out;
    for (uint32_t i = 0; i < kMost && (text + static_cast<int32_t>(i)).IsValid(); ++i) {
        const char c = *(text + static_cast<int32_t>(i));
        if (c == '\0')
            break;
        out += c;
    }
    return out;
}

} // namespace

void OnDrop(App& app, const TBNOTIFY& nb)
{
    const int16_t count = nb.wData;
    const win16::FarPtr<LPSTR> items(AsDword(nb.lData));
    if (count <= 0 || !items.IsValid(static_cast<uint32_t>(count)))
        return;
    const LPSTR* list = items.Get(static_cast<uint32_t>(count), "the dropped items");
    for (int16_t i = 0; i < count; ++i)
        app.dropped.push_back(TextAt(list[i]));
    const auto rows = static_cast<int32_t>(app.dropped.size());
    SendMessage(app.drop_grid, TBM_SETROWCOUNT, 0, rows);
    SendMessage(app.drop_grid, TBM_SETCURROW, 0, rows - 1);
}

} // namespace gridview
