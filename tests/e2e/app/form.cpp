/*
 * Runs a form window whose state is one shared text buffer, so it serves one form at a time.
 * Creation adds the controls; a click comes back to the window procedure as WM_COMMAND, which
 * fills the buffer and has the form repainted from it. Destroying the form posts the quit message
 * that ends the caller's message loop.
 */
#include "form.h"

#include <cstring>

namespace e2e {
namespace {

constexpr char kClassName[] = "E2eForm";
constexpr WORD kEditId = 101;
constexpr WORD kButtonId = 102;
constexpr int16_t kTextMax = 64;

// The text copied by the last press of the button, painted by the form.
char g_copied[kTextMax] = "";

void OnButton(HWND form)
{
    GetWindowText(GetDlgItem(form, kEditId), g_copied, kTextMax);
    // The sum fits: 6 characters of prefix, at most 63 copied and the ending zero make 70 of the
    // 72 bytes.
    char caption[kTextMax + 8] = "Form: ";
    std::strncat(caption, g_copied, kTextMax);
    SetWindowText(form, caption);
    // The caption is drawn with the frame.
    SetWindowPos(form, HWND{}, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // TRUE erases the background first. OnPaint draws in TRANSPARENT mode, so without the erase
    // the old text would show through the new one.
    InvalidateRect(form, nullptr, TRUE);
}

void OnPaint(HWND form)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(form, &ps);
    SetBkMode(hdc, TRANSPARENT);
    TextOut(hdc, 20, 70, g_copied, static_cast<int16_t>(std::strlen(g_copied)));
    EndPaint(form, &ps);
}

void OnCreate(HWND form, HINSTANCE app)
{
    CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 20,
                 20, 180, 24, form, WordToHandle<HMENU>(kEditId), app, LPVOID(0));
    CreateWindow("Button", "Copy", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 210, 20, 90,
                 24, form, WordToHandle<HMENU>(kButtonId), app, LPVOID(0));
}

LRESULT FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(hwnd, WordToHandle<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE)));
        return 0;
    case WM_COMMAND:
        // The edit reports through WM_COMMAND as well, so both the control id and the notification
        // code are checked.
        if (wParam == kButtonId && HIWORD(AsDword(lParam)) == BN_CLICKED)
            OnButton(hwnd);
        return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

HWND CreateForm(HINSTANCE app)
{
    g_copied[0] = '\0';
    return CreateMainWindow(app, kClassName, FormProc, "Form", 340, 200);
}

void UnregisterForm(HINSTANCE app)
{
    UnregisterClass(kClassName, app);
}

} // namespace e2e
