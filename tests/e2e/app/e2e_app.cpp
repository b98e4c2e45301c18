// The end-to-end test's X11 program: the form on the X display, until it is closed.
//
//     e2e_app [--no-shm]
//
// It exits 0 when the form was closed (WM_DESTROY, then WM_QUIT), 2 when no display opened.
#include "form.h"

#include "win16/display.h"
#include "win16/module.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    win16::display::Options options;
    options.width = e2e::kDesktopWidth;
    options.height = e2e::kDesktopHeight;
    options.title = "win16 e2e";
    options.shared_memory = !(argc > 1 && std::strcmp(argv[1], "--no-shm") == 0);
    const win16::display::Started started = win16::display::Start(options);
    if (started.kind != win16::display::Kind::X11) {
        std::fprintf(stderr, "e2e_app: no display: %s\n", started.why.c_str());
        return 2;
    }
    const HINSTANCE app = win16::CreateApplicationInstance("E2EAPP", 0x400);
    const HWND form = e2e::CreateForm(app);
    MSG msg;
    while (GetMessage(&msg, HWND{}, 0, 0)) {
        if (IsWindow(form) && IsDialogMessage(form, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    e2e::UnregisterForm(app);
    win16::display::End();
    return 0;
}
