// The screen and the cursor pushed down to the display; the device's requests pulled up.
//
// GDI records the rectangles painted on the screen; they go to the display with the screen's
// pixels at the next look at the queue, so a display shows every frame a message loop lets it
// see, and a handler that paints for a long time is shown when it returns to its loop. The
// cursor is sent only when it changes.
#include "win16/user/desktop/display_sync.h"

#include "win16/backend/backend.h"
#include "win16/gdi/raster/surface.h"
#include "win16/host.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/window/window.h"

#include <vector>

namespace win16::user {
namespace {

struct Shown {
    bool any_cursor = false;
    HCURSOR cursor{};
};

Shown& Last()
{
    static Shown shown;
    return shown;
}

void PresentCursor(backend::Backend& display)
{
    const HCURSOR cursor = GetCursor();
    if (Last().any_cursor && Last().cursor == cursor)
        return;
    Last() = {true, cursor};
    const std::optional<CursorShape> shape = CursorImage(cursor);
    if (!shape) {
        display.ShowCursor(nullptr);
        return;
    }
    const backend::CursorImage image{shape->hotspot, shape->and_mask, shape->xor_mask};
    display.ShowCursor(&image);
}

void PresentScreen(backend::Backend& display)
{
    const std::vector<gdi::Box> painted = gdi::TakeDirty();
    if (painted.empty())
        return;
    std::vector<RECT> rects;
    rects.reserve(painted.size());
    for (const gdi::Box& b : painted)
        rects.push_back(gdi::RectFromBox(b));
    const gdi::ScreenView screen = gdi::Screen();
    display.Present({screen.pixels, TruncateToInt16(screen.width), TruncateToInt16(screen.height),
                     screen.stride, rects});
}

// Ending the session as Windows ends it: every top-level window is asked, and if none refuses,
// each is told the session ends and the application's loop gets WM_QUIT. A refusal tells the
// windows already asked that it goes on.
void EndSession()
{
    const std::vector<HWND> windows = DesktopWindowRecord().children_;
    std::vector<HWND> asked;
    for (HWND h : windows) {
        if (!IsWindow(h))
            continue;
        if (!SendMessage(h, WM_QUERYENDSESSION, 0, 0)) {
            for (HWND a : asked)
                SendMessage(a, WM_ENDSESSION, FALSE, 0);
            return;
        }
        asked.push_back(h);
    }
    for (HWND h : asked)
        SendMessage(h, WM_ENDSESSION, TRUE, 0);
    PostQuitMessage(0);
}

} // namespace

void SyncDisplay()
{
    backend::Backend& device = backend::Current();
    if (const std::optional<SIZE> size = device.TakeDesktopResize())
        ResizeDesktop(size->cx, size->cy);
    if (device.TakeEndSessionRequest())
        EndSession();
    if (!device.HasDisplay())
        return;
    PresentCursor(device);
    PresentScreen(device);
}

void ResetDisplaySync()
{
    Last() = {};
}

} // namespace win16::user
