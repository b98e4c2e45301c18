// The end-to-end test's X11 program: the form, or with --grid the grid window, on the X display,
// until it is closed.
//
//     e2e_app [--grid] [--no-shm]
//
// It exits 0 when the window was closed (WM_DESTROY, then WM_QUIT), 2 when no display opened, 3
// when the grid module did not load.
#include "form.h"
#include "grid_window.h"

#include "win16/display.h"
#include "win16/module.h"

#include <cstdio>
#include <cstring>

namespace {

bool HasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    win16::display::Options options;
    options.width = e2e::kDesktopWidth;
    options.height = e2e::kDesktopHeight;
    options.title = "win16 e2e";
    options.shared_memory = !HasOption(argc, argv, "--no-shm");
    const win16::display::Started started = win16::display::Start(options);
    if (started.kind != win16::display::Kind::X11) {
        std::fprintf(stderr, "e2e_app: no display: %s\n", started.why.c_str());
        return 2;
    }
    const bool grid = HasOption(argc, argv, "--grid");
    const HINSTANCE app = win16::CreateApplicationInstance("E2EAPP", 0x400);
    const HWND window = grid ? e2e::CreateGridWindow(app) : e2e::CreateForm(app);
    if (!IsWindow(window)) {
        std::fprintf(stderr, "e2e_app: the grid module does not load\n");
        win16::display::End();
        return 3;
    }
    MSG msg;
    while (GetMessage(&msg, HWND{}, 0, 0)) {
        // The form is a dialog to its keys; the grid takes Return and the characters itself.
        if (!grid && IsWindow(window) && IsDialogMessage(window, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (grid)
        e2e::EndGridWindow(app);
    else
        e2e::UnregisterForm(app);
    win16::display::End();
    return 0;
}
