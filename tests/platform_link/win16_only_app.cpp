// An application that is not a test: it links the platform alone, runs its own message loop on
// the default desktop, and ends through WM_CLOSE, WM_DESTROY and WM_QUIT as a Windows program
// does. Its exit code says whether the loop ended with the quit code it posted.
#include "win16/module.h"
#include "win16/windows.h"

namespace {

constexpr int16_t kQuitCode = 3;

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: PostMessage(hwnd, WM_CLOSE, 0, 0); return 0;
    case WM_DESTROY: PostQuitMessage(kQuitCode); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    const HINSTANCE app = win16::CreateApplicationInstance("LINKAPP", 0x400);
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = app;
    wc.lpszClassName = "LinkApp";
    if (!RegisterClass(&wc))
        return 1;
    const HWND hwnd = CreateWindow("LinkApp", "Platform only", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                   0, 200, 100, HWND{}, HMENU{}, app, LPVOID(0));
    if (!IsWindow(hwnd))
        return 1;
    MSG msg;
    while (GetMessage(&msg, HWND{}, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam == kQuitCode && !IsWindow(hwnd) ? 0 : 1;
}
