/*
 * Maps X keysyms and pointer button numbers to virtual-key codes, keeping no state. VirtualKeyOf
 * works out letters, digits, function keys and keypad digits by offset, then searches the keypad
 * table, where Num Lock chooses the answer, and last the fixed table. Buttons get codes from the
 * same range as keys, so one table of held keys can serve both and IsMouseButton tells them apart.
 * Zero means there is no such key, and callers drop the event.
 */
#include "win16/backend/x11/x11_keys.h"

// Only the virtual-key constants; the backend calls nothing of USER.
#include "win16/user.h"

#include <X11/keysym.h>

namespace win16::backend::x11 {
namespace {

struct KeyPair {
    unsigned long keysym;
    BYTE vk;
};

// Several keysyms may share one virtual key: left and right Shift both give VK_SHIFT, so the side
// is lost. Punctuation is listed by its unshifted keysym only.
constexpr KeyPair kKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Pause, VK_PAUSE},
    {XK_Break, VK_CANCEL},
    {XK_Print, VK_SNAPSHOT},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    {XK_ISO_Level3_Shift, VK_MENU},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Home, VK_HOME},
    {XK_End, VK_END},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_Left, VK_LEFT},
    {XK_Right, VK_RIGHT},
    {XK_Up, VK_UP},
    {XK_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_KP_Separator, VK_SEPARATOR},
};

// The keypad's two faces: the key with Num Lock off, and with it on.
struct KeypadKey {
    unsigned long keysym;
    BYTE off;
    BYTE on;
};

// The unshifted keysym of a keypad key can be its cursor name even with Num Lock on, so the lock
// state has to choose the column: XK_KP_Home gives VK_HOME or VK_NUMPAD7.
constexpr KeypadKey kKeypad[] = {
    {XK_KP_Insert, VK_INSERT, VK_NUMPAD0}, {XK_KP_End, VK_END, VK_NUMPAD1},
    {XK_KP_Down, VK_DOWN, VK_NUMPAD2},     {XK_KP_Next, VK_NEXT, VK_NUMPAD3},
    {XK_KP_Left, VK_LEFT, VK_NUMPAD4},     {XK_KP_Begin, VK_CLEAR, VK_NUMPAD5},
    {XK_KP_Right, VK_RIGHT, VK_NUMPAD6},   {XK_KP_Home, VK_HOME, VK_NUMPAD7},
    {XK_KP_Up, VK_UP, VK_NUMPAD8},         {XK_KP_Prior, VK_PRIOR, VK_NUMPAD9},
    {XK_KP_Delete, VK_DELETE, VK_DECIMAL},
};

} // namespace

BYTE VirtualKeyOf(unsigned long keysym, bool num_lock)
{
    // Keysyms run in order within each range, so an offset is enough: XK_c is 2 past XK_a and
    // gives 'C'. Capitals give the same code.
    if (keysym >= XK_a && keysym <= XK_z)
        return static_cast<BYTE>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z)
        return static_cast<BYTE>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9)
        return static_cast<BYTE>('0' + (keysym - XK_0));
    if (keysym >= XK_F1 && keysym <= XK_F12)
        return static_cast<BYTE>(VK_F1 + (keysym - XK_F1));
    // A keymap that names the digit directly gets the numpad key whatever num_lock says.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return static_cast<BYTE>(VK_NUMPAD0 + (keysym - XK_KP_0));
    if (keysym == XK_KP_Decimal)
        return VK_DECIMAL;
    for (const KeypadKey& k : kKeypad) {
        if (k.keysym == keysym)
            return num_lock ? k.on : k.off;
    }
    for (const KeyPair& k : kKeys) {
        if (k.keysym == keysym)
            return k.vk;
    }
    return 0;
}

BYTE VirtualButtonOf(unsigned int button)
{
    // X numbers the middle button 2 and the right one 3, an order the virtual-key codes do not
    // follow, so each is named.
    switch (button) {
    case 1: return VK_LBUTTON;
    case 2: return VK_MBUTTON;
    case 3: return VK_RBUTTON;
    default: return 0;
    }
}

bool IsMouseButton(BYTE vk)
{
    return vk == VK_LBUTTON || vk == VK_MBUTTON || vk == VK_RBUTTON;
}

} // namespace win16::backend::x11
