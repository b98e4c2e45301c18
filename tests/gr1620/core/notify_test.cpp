// The key-state word that notifications carry: Ctrl and Shift as they are held now.
#include "gr1620/support/grid_test.h"

#include "gr1620/core/notify.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid_tests {
namespace {

// Each case presses a set of keys on the simulated desktop, compares the resulting word, then
// releases them and expects 0 again.
struct KeysCase {
    const char* name;
    std::vector<BYTE> held;
    int16_t word;
};

class KeyStateTest : public GridTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeyStateTest, CtrlIsOneAndShiftIsTwo)
{
    for (BYTE vk : GetParam().held)
        desktop_.KeyDown(vk);
    // EXPECT rather than ASSERT lets the test go on after a mismatch, so the keys are still
    // released.
    EXPECT_EQ(gr1620::core::KeyStateWord(), GetParam().word);
    for (BYTE vk : GetParam().held)
        desktop_.KeyUp(vk);
    EXPECT_EQ(gr1620::core::KeyStateWord(), 0);
}

// The two bits combine, 1 + 2 = 3 for both keys, while Alt and a letter add nothing.
INSTANTIATE_TEST_SUITE_P(Keys, KeyStateTest,
                         testing::Values(KeysCase{"None", {}, 0}, KeysCase{"Ctrl", {VK_CONTROL}, 1},
                                         KeysCase{"Shift", {VK_SHIFT}, 2},
                                         KeysCase{"Both", {VK_CONTROL, VK_SHIFT}, 3},
                                         KeysCase{"OtherKeysDoNotCount", {VK_MENU, 'A'}, 0}),
                         CaseName());

} // namespace
} // namespace grid_tests
