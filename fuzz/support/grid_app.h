// A grid application for one fuzz input: a fresh headless desktop, an application instance with
// a parent window, the grid module loaded with LoadLibrary and its class registered for the
// instance with TB_INITTABLE, as an application does it. It reaches the library as an
// application does: the exports by name, the record and the notification block through the far
// addresses the grid hands out.
//
// Its end is the run's leak check: the parent goes (and the grids with it), the application
// frees what it made, the library is freed, and then the global blocks, GDI objects and DCs must
// be back where they were before the library was loaded.
//
// The library's code is kept mapped for the whole process (PinGridModule), so that each input
// loads and frees the module, with a fresh data segment and LibMain, without unmapping code that
// libFuzzer watches.
#pragma once

#include "gr1620.h"

#include "win16/harness.h"

#include <functional>
#include <optional>

namespace fuzz {

class GridApp {
public:
    // A notification as the parent receives it: the notifier's id, window and code.
    using NotificationHandler = std::function<void(WORD id, HWND control, WORD code)>;

    GridApp();
    ~GridApp();
    GridApp(const GridApp&) = delete;
    GridApp& operator=(const GridApp&) = delete;

    harness::Desktop& Desktop() { return desktop_; }
    HINSTANCE Instance() const { return app_; }
    HWND Parent() const { return parent_; }

    // A window of the grid class under the parent (a table, or a heading bar by its style).
    HWND CreateGridWindow(DWORD style, RECT rc, WORD id);
    // An export of the loaded module.
    template <class F> F* Export(const char* name) const
    {
        return reinterpret_cast<F*>(GetProcAddress(library_, name));
    }

    // The record of a table, at the far address its window long 4 holds (what TBQ_RECORD
    // answers, read without a message the grid's hook would show the parent); null when the
    // window holds none.
    static TABLEREC* Record(HWND table);
    // The library's notification block, through TBQ_NOTIFYBLOCK of the first grid made.
    TBNOTIFY& Block() const;
    win16::FarPtr<TBNOTIFY> BlockAddress() const { return block_; }

    // What the parent does with each WM_COMMAND; empty: nothing.
    void OnNotification(NotificationHandler handler) { handler_ = std::move(handler); }
    // What the parent answers to any other message; nothing leaves it to DefWindowProc.
    void OnMessage(harness::Handler handler) { other_ = std::move(handler); }

private:
    harness::Desktop desktop_{640, 480};
    HINSTANCE app_{};
    harness::WindowClass parent_class_;
    harness::Resources before_{};
    HINSTANCE library_{};
    HWND parent_{};
    win16::FarPtr<TBNOTIFY> block_{0};
    NotificationHandler handler_;
    harness::Handler other_;
};

} // namespace fuzz
