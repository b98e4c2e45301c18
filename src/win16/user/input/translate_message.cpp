// TranslateMessage: key presses to characters on the US layout.
//
// A WM_KEYDOWN of a character key posts WM_CHAR, and a WM_SYSKEYDOWN posts WM_SYSCHAR, with the
// key message's lParam, to be retrieved next. The character follows the key state as of the
// key message (GetKeyState): Shift, Caps Lock for letters, Ctrl for the control characters.
// Cursor keys, Insert, Delete and the function keys make no character.
#include "win16/user/input/translate_message.h"
#include "win16/user/input/key_state.h"
#include "win16/user/message/application_queue.h"

#include <optional>

namespace win16::user {
namespace {

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct Punctuation {
    BYTE vk;
    char plain;
    char shifted;
    char control; // 0: none
};

constexpr Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':', 0},        {VK_OEM_PLUS, '=', '+', 0},   {VK_OEM_COMMA, ',', '<', 0},
    {VK_OEM_MINUS, '-', '_', 0x1F}, {VK_OEM_PERIOD, '.', '>', 0}, {VK_OEM_2, '/', '?', 0},
    {VK_OEM_3, '`', '~', 0},        {VK_OEM_4, '[', '{', 0x1B},   {VK_OEM_5, '\\', '|', 0x1C},
    {VK_OEM_6, ']', '}', 0x1D},     {VK_OEM_7, '\'', '"', 0},
};

struct Fixed {
    BYTE vk;
    char plain;
    char control; // 0: none
};

constexpr Fixed kFixed[] = {
    {VK_SPACE, ' ', ' '},    {VK_BACK, '\b', 0x7F}, {VK_TAB, '\t', 0}, {VK_RETURN, '\r', '\n'},
    {VK_ESCAPE, 0x1B, 0x1B}, {VK_MULTIPLY, '*', 0}, {VK_ADD, '+', 0},  {VK_SUBTRACT, '-', 0},
    {VK_DECIMAL, '.', 0},    {VK_DIVIDE, '/', 0},
};

} // namespace

std::optional<char> CharacterOf(BYTE vk, bool shift, bool caps, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl)
            return static_cast<char>(vk - 'A' + 1);
        return static_cast<char>((shift != caps) ? vk : vk + ('a' - 'A'));
    }
    if (vk >= '0' && vk <= '9') {
        if (ctrl)
            return std::nullopt;
        return shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return ctrl ? std::nullopt : std::optional<char>(static_cast<char>('0' + vk - VK_NUMPAD0));
    for (const Punctuation& p : kPunctuation) {
        if (p.vk == vk) {
            if (ctrl)
                return p.control ? std::optional<char>(p.control) : std::nullopt;
            return shift ? p.shifted : p.plain;
        }
    }
    for (const Fixed& f : kFixed) {
        if (f.vk == vk) {
            if (ctrl)
                return f.control ? std::optional<char>(f.control) : std::nullopt;
            return f.plain;
        }
    }
    return std::nullopt;
}

} // namespace win16::user

using namespace win16::user;

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) || msg->wParam > 0xFF)
        return FALSE;
    const bool sys = msg->message == WM_SYSKEYDOWN;
    // Alt with a key is a system character; Ctrl does not make control characters then.
    const bool ctrl = IsSyncDown(VK_CONTROL) && !sys;
    const auto ch = CharacterOf(static_cast<BYTE>(msg->wParam), IsSyncDown(VK_SHIFT),
                                IsSyncToggled(VK_CAPITAL), ctrl);
    if (!ch)
        return FALSE;
    MSG out = *msg;
    out.message = sys ? WM_SYSCHAR : WM_CHAR;
    out.wParam = static_cast<BYTE>(*ch);
    PostNext(out);
    return TRUE;
}
