// X keysyms to virtual keys: every key of the US keyboard by the keysym of its unshifted level,
// and the keypad's two faces.
#include "win16/backend/x11/x11_keys.h"

#include "win16/user.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using win16::backend::x11::VirtualKeyOf;

// Checks the tables that turn X keysyms and X button numbers into virtual keys. Each KeyCase row
// becomes one run of the parameterized test, named after the row; the button test calls its
// functions directly. The test opens no X display itself.
struct KeyCase {
    const char* name;
    unsigned long keysym;
    // Decides between the two meanings of a keypad keysym: XK_KP_Home is VK_HOME with false and
    // VK_NUMPAD7 with true.
    bool num_lock;
    // 0 is the answer for a keysym without a virtual key, as the Unknown and Accented rows expect.
    BYTE vk;
};

class X11KeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(X11KeyTest, KeysymIsTheKeyOfTheUsKeyboard)
{
    EXPECT_EQ(VirtualKeyOf(GetParam().keysym, GetParam().num_lock), GetParam().vk);
}

// The name of a row becomes the test's suffix, so it must be unique and hold only letters, digits
// or underscores. Left and right modifiers share one virtual key here, and XK_ISO_Left_Tab, which
// X reports for Shift+Tab, counts as plain VK_TAB.
INSTANTIATE_TEST_SUITE_P(
    Keys, X11KeyTest,
    testing::Values(
        KeyCase{"LowerA", XK_a, false, 'A'}, KeyCase{"UpperZ", XK_Z, false, 'Z'},
        KeyCase{"Digit", XK_7, false, '7'}, KeyCase{"F1", XK_F1, false, VK_F1},
        KeyCase{"F12", XK_F12, false, VK_F12}, KeyCase{"Return", XK_Return, false, VK_RETURN},
        KeyCase{"KeypadEnter", XK_KP_Enter, false, VK_RETURN},
        KeyCase{"BackTab", XK_ISO_Left_Tab, false, VK_TAB},
        KeyCase{"Escape", XK_Escape, false, VK_ESCAPE}, KeyCase{"Space", XK_space, false, VK_SPACE},
        KeyCase{"RightShift", XK_Shift_R, false, VK_SHIFT},
        KeyCase{"LeftControl", XK_Control_L, false, VK_CONTROL},
        KeyCase{"AltGr", XK_ISO_Level3_Shift, false, VK_MENU},
        KeyCase{"PageDown", XK_Next, false, VK_NEXT},
        KeyCase{"Delete", XK_Delete, false, VK_DELETE},
        KeyCase{"Semicolon", XK_semicolon, false, VK_OEM_1},
        KeyCase{"Apostrophe", XK_apostrophe, false, VK_OEM_7},
        KeyCase{"Grave", XK_grave, false, VK_OEM_3},
        KeyCase{"KeypadHomeNumLockOff", XK_KP_Home, false, VK_HOME},
        KeyCase{"KeypadHomeNumLockOn", XK_KP_Home, true, VK_NUMPAD7},
        KeyCase{"KeypadDeleteNumLockOn", XK_KP_Delete, true, VK_DECIMAL},
        KeyCase{"KeypadDigit", XK_KP_3, true, VK_NUMPAD3},
        KeyCase{"KeypadMultiply", XK_KP_Multiply, false, VK_MULTIPLY},
        KeyCase{"Unknown", XK_Hyper_L, false, 0}, KeyCase{"Accented", XK_eacute, false, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(X11ButtonTest, ButtonsOneToThreeAreLeftMiddleRight)
{
    using win16::backend::x11::VirtualButtonOf;
    EXPECT_EQ(VirtualButtonOf(1), VK_LBUTTON);
    EXPECT_EQ(VirtualButtonOf(2), VK_MBUTTON);
    EXPECT_EQ(VirtualButtonOf(3), VK_RBUTTON);
    EXPECT_EQ(VirtualButtonOf(4), 0) << "the wheel is no button";
    // IsMouseButton takes a virtual key, not an X button number.
    EXPECT_TRUE(win16::backend::x11::IsMouseButton(VK_RBUTTON));
    EXPECT_FALSE(win16::backend::x11::IsMouseButton(VK_SHIFT));
}

} // namespace
