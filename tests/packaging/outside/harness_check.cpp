// A test program outside the project, on the installed harness: a click on a window of its own
// reaches it, and the grid module loads beside it through WIN16_LIBRARY_PATH. Exit code 0 when
// both hold.
#include "gr1620.h"
#include "win16/harness.h"

#include <cstdio>

int main()
{
    harness::Desktop desktop(320, 200);
    const HINSTANCE app = desktop.CreateInstance("OUTSIDE");
    harness::WindowClass frame(app, "Frame");
    const HWND hwnd = CreateWindow("Frame", "Outside", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80,
                                   HWND{}, HMENU{}, app, LPVOID(0));
    harness::MessageSpy spy(hwnd);
    desktop.Click({40, 40});
    const HINSTANCE grid = LoadLibrary("GR1620");
    const bool clicked = spy.Count(WM_LBUTTONDOWN) == 1 && spy.Count(WM_LBUTTONUP) == 1;
    const bool loaded =
        HandleToWord(grid) >= HINSTANCE_ERROR && GetProcAddress(grid, "TB_INITTABLE") != nullptr;
    std::printf("harness_check: click %s, grid module %s\n", clicked ? "taken" : "lost",
                loaded ? "loaded" : "missing");
    if (loaded)
        FreeLibrary(grid);
    return clicked && loaded ? 0 : 1;
}
