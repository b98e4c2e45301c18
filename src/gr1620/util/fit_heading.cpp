// TB_FITHEADINGTOTABLE: a heading bar placed against its grid and sized to it.
//
// The column-heading bar goes above the grid, its left edge on the grid's, and is made as wide
// as needed for its client area to be as wide as the grid's; the row-heading bar goes to the
// left of the grid, its top edge on the grid's, its client area as high as the grid's. `nGap`
// pixels separate bar and grid. Bars are children of the grid's parent, so the corner is worked
// out on the screen and then brought into the parent's client coordinates.
#include "gr1620.h"

#include "gr1620/core/record.h"

#include "win16/user.h"

namespace {

constexpr int16_t kColumnBar = 0;
constexpr int16_t kRowBar = 1;

struct Frame {
    RECT window; // screen coordinates
    RECT client;
};

Frame FrameOf(HWND hwnd)
{
    Frame f{};
    GetWindowRect(hwnd, &f.window);
    GetClientRect(hwnd, &f.client);
    return f;
}

int16_t Width(const RECT& rc)
{
    return TruncateToInt16(int32_t{rc.right} - rc.left);
}
int16_t Height(const RECT& rc)
{
    return TruncateToInt16(int32_t{rc.bottom} - rc.top);
}

void PlaceBar(HWND grid, HWND bar, POINT corner, int16_t cx, int16_t cy)
{
    ScreenToClient(GetParent(grid), &corner);
    SetWindowPos(bar, HWND{}, corner.x, corner.y, cx, cy, SWP_NOZORDER);
}

} // namespace

int16_t TB_FITHEADINGTOTABLE(HWND hwndGrid, int16_t nWhich, int16_t nGap)
{
    const TABLEREC* rec = gr1620::core::GridRecord(hwndGrid);
    if (!rec)
        return 0;
    const Frame grid = FrameOf(hwndGrid);
    if (nWhich == kColumnBar && !IsNullHandle(rec->hwndColHeading)) {
        const HWND hwndBar = rec->hwndColHeading;
        const Frame bar = FrameOf(hwndBar);
        const int16_t cx =
            TruncateToInt16(int32_t{Width(bar.window)} + Width(grid.client) - Width(bar.client));
        const int16_t cy = Height(bar.window);
        const POINT corner{grid.window.left, TruncateToInt16(int32_t{grid.window.top} - cy - nGap)};
        PlaceBar(hwndGrid, hwndBar, corner, cx, cy);
    } else if (nWhich == kRowBar && !IsNullHandle(rec->hwndRowHeading)) {
        const HWND hwndBar = rec->hwndRowHeading;
        const Frame bar = FrameOf(hwndBar);
        const int16_t cx = Width(bar.window);
        const int16_t cy =
            TruncateToInt16(int32_t{Height(bar.window)} + Height(grid.client) - Height(bar.client));
        const POINT corner{TruncateToInt16(int32_t{grid.window.left} - cx - nGap), grid.window.top};
        PlaceBar(hwndGrid, hwndBar, corner, cx, cy);
    }
    return 1;
}
