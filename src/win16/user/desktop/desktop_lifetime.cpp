// The desktop's lifetime.
#include "win16/user/desktop/desktop_lifetime.h"

#include "win16/gdi/raster/surface.h"
#include "win16/kernel/diagnostics.h"
#include "win16/user/input/system_queue.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/paint/window_dcs.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

// Windows created while the remaining ones are destroyed are destroyed too, a bounded number
// of times: an application that creates a window for every one destroyed would never end.
constexpr int kTeardownRounds = 64;

struct DesktopSize {
    int16_t width = kDefaultDesktopWidth;
    int16_t height = kDefaultDesktopHeight;
};

// Returned by reference because ResizeDesktop, StartDesktop and EndDesktop assign through it;
// until one of them does, it holds the default size.
DesktopSize& Size()
{
    static DesktopSize size;
    return size;
}

void DestroyRemainingWindows()
{
    for (int round = 0; round < kTeardownRounds; ++round) {
        const Window* desktop = ExistingDesktopWindow();
        if (!desktop || desktop->children_.empty())
            return;
        // Walks a copy, since destroying a window changes the list of children. The handlers may
        // also create windows, which the next round picks up.
        for (HWND h : std::vector<HWND>(desktop->children_))
            DestroyWindow(h);
    }
    // The list is checked only at the head of a round, so the last round must already find it
    // empty to avoid this.
    Fatal("windows keep being created while the desktop is torn down");
}

// Nothing of the old screen survives its remaking: every window draws itself again.
void RedrawEverything()
{
    // The desktop itself is skipped because ResizeDesktop has just painted its background.
    for (HWND h : Subtree(DesktopHandle())) {
        Window* w = LookupWindow(h);
        if (!w || IsDesktop(h) || !IsShown(*w))
            continue;
        InvalidateWindowRegion(*w, gdi::Region(gdi::Box{0, 0, w->ClientWidth(), w->ClientHeight()}),
                               Erase::Yes);
        // The two boxes differ only when the window has a frame outside its client area, and that
        // needs painting too.
        if (w->window_box_ != w->client_box_)
            w->ncpaint_pending_ = true;
    }
}

} // namespace

void ResizeDesktop(int16_t width, int16_t height)
{
    if (width < 1 || height < 1 || (width == Size().width && height == Size().height))
        return;
    Size() = {width, height};
    gdi::ResetScreen(width, height);
    Window& desktop = DesktopWindowRecord();
    desktop.window_box_ = desktop.client_box_ = {0, 0, width, height};
    SetCursorPosition(CursorPosition());
    UpdateOpenDCs();
    PaintDesktopBackground(gdi::Region(desktop.window_box_));
    RedrawEverything();
    FitWindowsToDesktop();
}

void StartDesktop(int16_t width, int16_t height, std::unique_ptr<backend::Backend> backend)
{
    EndDesktop();
    // Each dimension falls back on its own: 800 by 0 gives 800 by 480. This must follow
    // EndDesktop, which puts the size back to the default and removes the backend.
    Size() = {width > 0 ? width : kDefaultDesktopWidth,
              height > 0 ? height : kDefaultDesktopHeight};
    gdi::ResetScreen(Size().width, Size().height);
    backend::Install(std::move(backend));
    PaintDesktopBackground(gdi::Region(DesktopWindowRecord().window_box_));
}

void EndDesktop()
{
    // Windows go first, while their classes, instances and the queue still exist for the messages
    // that destruction sends.
    DestroyRemainingWindows();
    ResetClipboard();
    ResetCaret();
    ResetOpenDCs();
    ClearWindowTable();
    UnregisterApplicationClasses();
    FreeApplicationInstances();
    ResetQueue();
    ResetInput();
    ResetKeyState();
    ResetFocus();
    ResetActivation();
    ResetCapture();
    ResetTimers();
    ResetCursors();
    ResetSysColors();
    ResetDisplaySync();
    backend::Install(nullptr);
    // Back to 640 by 480, not to zero, although the screen below is emptied.
    Size() = {};
    gdi::ResetScreen(0, 0);
}

int16_t DesktopWidth()
{
    return Size().width;
}
int16_t DesktopHeight()
{
    return Size().height;
}

} // namespace win16::user
