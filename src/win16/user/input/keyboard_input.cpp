// Key events to keyboard messages.
//
// Keys go to the focus window: WM_KEYDOWN and WM_KEYUP, or WM_SYSKEYDOWN and WM_SYSKEYUP for
// Alt combinations (Alt without Ctrl) and F10. With no focus window the active window gets the
// WM_SYSKEY messages for every key; with neither, the event is dropped.
//
// lParam, as in Windows: bits 0-15 the repeat count (1), 16-23 the scan code of the US
// keyboard, 24 the extended-key flag (the grey cursor keys), 29 Alt held, 30 the key's
// previous state (1 for an auto-repeated press and always for a release), 31 released.
#include "win16/user/input/system_queue.h"

#include <array>
#include <cstring>

namespace win16::user {
namespace {

using Kind = backend::HardwareEvent::Kind;

struct ScanCodes {
    std::array<BYTE, 256> code{};
    std::array<bool, 256> extended{};

    void Row(const char* keys, BYTE first)
    {
        for (std::size_t i = 0; keys[i]; ++i)
            code[static_cast<BYTE>(keys[i])] = static_cast<BYTE>(first + i);
    }
    void Set(BYTE vk, BYTE scan, bool is_extended = false)
    {
        code[vk] = scan;
        extended[vk] = is_extended;
    }

    ScanCodes()
    {
        Row("1234567890", 0x02);
        Row("QWERTYUIOP", 0x10);
        Row("ASDFGHJKL", 0x1E);
        Row("ZXCVBNM", 0x2C);
        Set(VK_ESCAPE, 0x01);
        Set(VK_OEM_MINUS, 0x0C);
        Set(VK_OEM_PLUS, 0x0D);
        Set(VK_BACK, 0x0E);
        Set(VK_TAB, 0x0F);
        Set(VK_OEM_4, 0x1A);
        Set(VK_OEM_6, 0x1B);
        Set(VK_RETURN, 0x1C);
        Set(VK_CONTROL, 0x1D);
        Set(VK_OEM_1, 0x27);
        Set(VK_OEM_7, 0x28);
        Set(VK_OEM_3, 0x29);
        Set(VK_SHIFT, 0x2A);
        Set(VK_OEM_5, 0x2B);
        Set(VK_OEM_COMMA, 0x33);
        Set(VK_OEM_PERIOD, 0x34);
        Set(VK_OEM_2, 0x35);
        Set(VK_MULTIPLY, 0x37);
        Set(VK_MENU, 0x38);
        Set(VK_SPACE, 0x39);
        Set(VK_CAPITAL, 0x3A);
        for (BYTE f = 0; f < 10; ++f)
            Set(static_cast<BYTE>(VK_F1 + f), static_cast<BYTE>(0x3B + f));
        Set(VK_NUMLOCK, 0x45);
        Set(VK_SCROLL, 0x46);
        Set(VK_SUBTRACT, 0x4A);
        Set(VK_ADD, 0x4E);
        Set(VK_F11, 0x57);
        Set(VK_F12, 0x58);
        Set(VK_DIVIDE, 0x35, true);
        const BYTE pad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        for (BYTE d = 0; d < 10; ++d)
            Set(static_cast<BYTE>(VK_NUMPAD0 + d), pad[d]);
        Set(VK_DECIMAL, 0x53);
        Set(VK_HOME, 0x47, true);
        Set(VK_UP, 0x48, true);
        Set(VK_PRIOR, 0x49, true);
        Set(VK_LEFT, 0x4B, true);
        Set(VK_RIGHT, 0x4D, true);
        Set(VK_END, 0x4F, true);
        Set(VK_DOWN, 0x50, true);
        Set(VK_NEXT, 0x51, true);
        Set(VK_INSERT, 0x52, true);
        Set(VK_DELETE, 0x53, true);
    }
};

const ScanCodes& Scan()
{
    static const ScanCodes codes;
    return codes;
}

LPARAM KeyData(const QueuedEvent& q, bool alt_context)
{
    const BYTE vk = q.event.vk;
    const bool up = q.event.kind == Kind::KeyUp;
    DWORD data = 1;
    data |= DWORD{Scan().code[vk]} << 16;
    if (Scan().extended[vk])
        data |= DWORD{1} << 24;
    if (alt_context)
        data |= DWORD{1} << 29;
    if (up || q.was_down)
        data |= DWORD{1} << 30;
    if (up)
        data |= DWORD{1} << 31;
    return AsLong(data);
}

} // namespace

std::optional<InputMessage> CookKeyEvent(const QueuedEvent& q)
{
    const backend::HardwareEvent& e = q.event;
    const bool down = e.kind == Kind::KeyDown;
    HWND target = GetFocus();
    const bool no_focus = IsNullHandle(target);
    if (no_focus)
        target = GetActiveWindow();
    if (IsNullHandle(target))
        return std::nullopt;

    const bool alt = q.alt_down || e.vk == VK_MENU;
    const bool ctrl = (q.key_flags & MK_CONTROL) != 0;
    const bool sys = no_focus || e.vk == VK_F10 || (alt && !ctrl);
    InputMessage out;
    out.msg.hwnd = target;
    out.msg.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    out.msg.wParam = e.vk;
    out.msg.lParam = KeyData(q, alt && sys);
    out.msg.time = e.time;
    out.msg.pt = e.pt;
    out.vk = e.vk;
    out.down = down;
    return out;
}

} // namespace win16::user
