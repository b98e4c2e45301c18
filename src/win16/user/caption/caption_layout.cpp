/*
 * Derives the caption's boxes from a window's style bits and outer box, then finds a point's hit
 * code from that result alone. The title starts as the whole bar and loses a strip for each box
 * present.
 */
#include "win16/user/caption/caption.h"

#include "win16/user/position/nonclient_area.h"
#include "win16/user/window/window.h"

namespace win16::user {

std::optional<CaptionLayout> LayoutCaption(const Window& w)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a window with only a border must fail
    // here.
    if ((w.style_ & WS_CAPTION) != WS_CAPTION || (w.style_ & WS_MINIMIZE))
        return std::nullopt;
    const int16_t frame = FrameWidth(w.style_);
    const int16_t box = GetSystemMetrics(SM_CXSIZE);
    const gdi::Box& b = w.window_box_;
    CaptionLayout layout;
    layout.bar = {b.left + frame, b.top + frame, b.right - frame,
                  b.top + frame + GetSystemMetrics(SM_CYCAPTION) - 2};
    layout.title = layout.bar;
    if (w.style_ & WS_SYSMENU) {
        layout.system_menu =
            gdi::Box{layout.bar.left, layout.bar.top, layout.bar.left + box, layout.bar.bottom};
        layout.title.left += box;
    }
    if (w.style_ & WS_MAXIMIZEBOX) {
        layout.maximize = gdi::Box{layout.title.right - box, layout.bar.top, layout.title.right,
                                   layout.bar.bottom};
        layout.title.right -= box;
    }
    // Cut after maximize: with title.right 200 and box 18, maximize takes 182 to 200 and minimize
    // 164 to 182, or 182 to 200 without a maximize box.
    if (w.style_ & WS_MINIMIZEBOX) {
        layout.minimize = gdi::Box{layout.title.right - box, layout.bar.top, layout.title.right,
                                   layout.bar.bottom};
        layout.title.right -= box;
    }
    return layout;
}

int16_t CaptionHitAt(const CaptionLayout& layout, POINT pt)
{
    // Only x is tested, so the caller must already know that the point is in the caption's rows.
    const auto across = [&](const std::optional<gdi::Box>& box) {
        return box && pt.x >= box->left && pt.x < box->right;
    };
    if (across(layout.system_menu))
        return HTSYSMENU;
    if (across(layout.maximize))
        return HTZOOM;
    if (across(layout.minimize))
        return HTREDUCE;
    return HTCAPTION;
}

} // namespace win16::user
