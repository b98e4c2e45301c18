// The window table: handles to window records.
//
// Handles are even 16-bit values handed out in rising order and reused only after the counter
// wraps, so that a stale handle keeps naming no window for as long as possible.
#include "win16/gdi/raster/surface.h"
#include "win16/user/class/class_table.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/paint/window_dcs.h"
#include "win16/user/window/window.h"

#include <memory>
#include <optional>
#include <vector>

namespace win16::user {
namespace {

constexpr WORD kFirstHandle = 0x0100;
constexpr WORD kLastHandle = 0xFF00;
constexpr WORD kHandleStep = 4;

constexpr size_t kSlots = (kLastHandle - kFirstHandle) / kHandleStep + 1;

// A slot for every handle, so that finding a window (which every message and call does) is
// indexing, not hashing.
struct WindowTable {
    std::vector<std::unique_ptr<Window>> windows = std::vector<std::unique_ptr<Window>>(kSlots);
    WORD next = kFirstHandle;
    HWND desktop{};

    static std::optional<size_t> SlotOf(WORD h)
    {
        if (h < kFirstHandle || h > kLastHandle || (h - kFirstHandle) % kHandleStep != 0)
            return std::nullopt;
        return (h - kFirstHandle) / kHandleStep;
    }
};

WindowTable& Table()
{
    static WindowTable table;
    return table;
}

WORD NextFreeHandle(WindowTable& t)
{
    for (;;) {
        const WORD h = t.next;
        t.next = h >= kLastHandle ? kFirstHandle : static_cast<WORD>(h + kHandleStep);
        if (!t.windows[*WindowTable::SlotOf(h)])
            return h;
    }
}

} // namespace

Window* LookupWindow(HWND hwnd)
{
    const std::optional<size_t> slot = WindowTable::SlotOf(HandleToWord(hwnd));
    return slot ? Table().windows[*slot].get() : nullptr;
}

Window& NewWindowRecord()
{
    WindowTable& t = Table();
    const WORD h = NextFreeHandle(t);
    auto record = std::make_unique<Window>();
    record->hwnd_ = WordToHandle<HWND>(h);
    Window& w = *record;
    t.windows[*WindowTable::SlotOf(h)] = std::move(record);
    return w;
}

void FreeWindowRecord(HWND hwnd)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    UnlinkWindow(*w);
    if (w->class_)
        --w->class_->windows_;
    Table().windows[*WindowTable::SlotOf(HandleToWord(hwnd))].reset();
}

Window& DesktopWindowRecord()
{
    WindowTable& t = Table();
    if (Window* existing = LookupWindow(t.desktop))
        return *existing;
    Window& w = NewWindowRecord();
    w.class_ = &DesktopClass();
    ++w.class_->windows_;
    w.proc_ = w.class_->proc_;
    w.style_ = WS_VISIBLE | WS_CLIPCHILDREN;
    w.window_box_ = w.client_box_ = {0, 0, DesktopWidth(), DesktopHeight()};
    t.desktop = w.hwnd_;
    // A desktop nobody started (a program that never mentions one) gets its screen now, as
    // StartDesktop gives a started one.
    if (gdi::ScreenSurface().width == 0) {
        gdi::ResetScreen(DesktopWidth(), DesktopHeight());
        PaintDesktopBackground(gdi::Region(w.window_box_));
    }
    return w;
}

HWND DesktopHandle()
{
    return DesktopWindowRecord().hwnd_;
}

Window* ExistingDesktopWindow()
{
    return LookupWindow(Table().desktop);
}

bool IsDesktop(HWND hwnd)
{
    return !IsNullHandle(hwnd) && hwnd == Table().desktop;
}

void ClearWindowTable()
{
    WindowTable& t = Table();
    for (std::unique_ptr<Window>& w : t.windows) {
        if (w && w->class_)
            --w->class_->windows_;
        w.reset();
    }
    t.next = kFirstHandle;
    t.desktop = HWND{};
}

} // namespace win16::user
