// SetWindowText, GetWindowText, GetWindowTextLength: the text travels by WM_SETTEXT,
// WM_GETTEXT and WM_GETTEXTLENGTH, in far memory, so a window that keeps its own text (an edit
// control) answers for it.
#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <cstring>

using namespace win16::user;

void SetWindowText(HWND hwnd, const char* text)
{
    if (!IsWindow(hwnd))
        return;
    const FarString far_text(text ? text : "", "window text");
    SendMessage(hwnd, WM_SETTEXT, 0, AsLong(far_text.Far()));
}

int16_t GetWindowText(HWND hwnd, char* buffer, int16_t cch)
{
    if (!buffer || cch < 1)
        return 0;
    buffer[0] = '\0';
    if (!IsWindow(hwnd))
        return 0;
    const FarScratch far_buffer(static_cast<uint32_t>(cch), "WM_GETTEXT buffer");
    SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(cch), AsLong(far_buffer.Far()));
    // What the window wrote is read up to its zero, within the buffer, whatever it answered.
    const auto* text = static_cast<const char*>(far_buffer.Host());
    const std::size_t n = strnlen(text, static_cast<std::size_t>(cch - 1));
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

int16_t GetWindowTextLength(HWND hwnd)
{
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
