// Keyboard input: key messages to the focus window, their lParam, the key state, and
// TranslateMessage's characters.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// One window has both the activation and the focus, so keys reach it without further setup.
class KeyboardTest : public UserTest {
protected:
    void SetUp() override
    {
        hwnd_ = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        SetFocus(hwnd_);
        desktop_.Pump();
    }

    // The characters a window receives while the script plays.
    std::string Typed(const harness::Script& script)
    {
        // The spy exists only while this call plays its script, so a string never holds characters
        // of an earlier call. Key state such as Caps Lock does carry over between calls.
        harness::MessageSpy spy(hwnd_);
        desktop_.Play(script);
        std::string out;
        // WM_SYSCHAR is not counted, so characters typed with Alt held do not appear.
        for (const harness::SpiedMessage& m : spy.Of(WM_CHAR))
            out += static_cast<char>(m.wParam);
        return out;
    }

    HWND hwnd_{};
};

struct CharCase {
    const char* name;
    // May be empty, for a key pressed alone.
    std::vector<BYTE> held; // pressed in order, released afterwards
    BYTE key;
    std::string expected;
};

class TranslateTest : public KeyboardTest, public testing::WithParamInterface<CharCase> {};

TEST_P(TranslateTest, KeyDownBecomesTheUsLayoutCharacter)
{
    const CharCase& c = GetParam();
    harness::Script script;
    // Modifiers go down before the key, because the character depends on the key state at its
    // WM_KEYDOWN. They come up afterwards, so no modifier stays held.
    for (BYTE vk : c.held)
        script.KeyDown(vk);
    script.Key(c.key);
    for (BYTE vk : c.held)
        script.KeyUp(vk);
    EXPECT_EQ(Typed(script), c.expected);
}

// An empty expected string means that the key gives no WM_CHAR at all. Control with a letter gives
// its control code: 'C' is 0x43, and its low five bits are 0x03. Control with a digit gives
// nothing. Keys such as Return and Escape do give characters, while arrows, Delete, Home and F2 do
// not.
INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateTest,
    testing::Values(
        CharCase{"Letter", {}, 'A', "a"}, CharCase{"ShiftedLetter", {VK_SHIFT}, 'Q', "Q"},
        CharCase{"Digit", {}, '7', "7"}, CharCase{"ShiftedDigit", {VK_SHIFT}, '2', "@"},
        CharCase{"ShiftedZero", {VK_SHIFT}, '0', ")"}, CharCase{"Space", {}, VK_SPACE, " "},
        CharCase{"ShiftedSpace", {VK_SHIFT}, VK_SPACE, " "},
        CharCase{"Minus", {}, VK_OEM_MINUS, "-"},
        CharCase{"Underscore", {VK_SHIFT}, VK_OEM_MINUS, "_"},
        CharCase{"Colon", {VK_SHIFT}, VK_OEM_1, ":"}, CharCase{"Quote", {VK_SHIFT}, VK_OEM_7, "\""},
        CharCase{"Return", {}, VK_RETURN, "\r"}, CharCase{"Back", {}, VK_BACK, "\b"},
        CharCase{"Tab", {}, VK_TAB, "\t"}, CharCase{"Escape", {}, VK_ESCAPE, "\x1b"},
        CharCase{"ControlLetter", {VK_CONTROL}, 'C', "\x03"},
        CharCase{"ControlDigit", {VK_CONTROL}, '5', ""},
        CharCase{"NumericPad", {}, VK_NUMPAD4, "4"}, CharCase{"Arrow", {}, VK_LEFT, ""},
        CharCase{"Delete", {}, VK_DELETE, ""}, CharCase{"Home", {}, VK_HOME, ""},
        CharCase{"FunctionKey", {}, VK_F2, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(KeyboardTest, CapsLockInvertsTheShiftOfLettersOnly)
{
    // Caps Lock stays on for the next line, where it cancels Shift and gives "a". The third line
    // switches it off, so the order of the three matters.
    EXPECT_EQ(Typed(harness::Script().Key(VK_CAPITAL).Key('A').Key('1')), "A1");
    EXPECT_EQ(Typed(harness::Script().KeyDown(VK_SHIFT).Key('A').KeyUp(VK_SHIFT)), "a");
    EXPECT_EQ(Typed(harness::Script().Key(VK_CAPITAL).Key('A')), "a") << "toggled off again";
}

TEST_F(KeyboardTest, TypedTextArrivesAsItsCharacters)
{
    EXPECT_EQ(Typed(harness::Script().Type("Hello, World! 42 {x}")), "Hello, World! 42 {x}");
    // With Caps Lock on, plain letter keys give capitals, so the script's Type has to choose Shift
    // the other way round for the text to arrive unchanged.
    desktop_.Key(VK_CAPITAL);
    EXPECT_EQ(Typed(harness::Script().Type("MiXed")), "MiXed") << "Caps Lock on";
}

TEST_F(KeyboardTest, CharacterComesRightAfterItsKeyDownWithTheSameData)
{
    harness::MessageSpy spy(hwnd_);
    desktop_.Key('B');
    EXPECT_THAT(spy.Names(), ElementsAre("WM_KEYDOWN", "WM_CHAR", "WM_KEYUP"));
    // WM_CHAR copies the lParam of the key down it was made from, including the scan code and
    // repeat count.
    EXPECT_EQ(spy.Messages()[1].lParam, spy.Messages()[0].lParam);
}

struct KeyDataCase {
    const char* name;
    BYTE vk;
    // The low word is the repeat count, the next byte the scan code, and bit 24 marks an extended
    // key. For the left arrow 0x014B0001 is extended, scan code 0x4B, count 1.
    DWORD down_data; // lParam of the WM_KEYDOWN
};

class KeyDataTest : public KeyboardTest, public testing::WithParamInterface<KeyDataCase> {};

TEST_P(KeyDataTest, LParamCarriesRepeatScanCodeAndTransitionBits)
{
    const KeyDataCase& c = GetParam();
    harness::MessageSpy spy(hwnd_);
    // The second KeyDown without a release between plays the auto-repeat. It arrives as a message
    // of its own, with the count still 1.
    desktop_.Play(harness::Script().KeyDown(c.vk).KeyDown(c.vk).KeyUp(c.vk));
    const auto downs = spy.Of(WM_KEYDOWN);
    const auto ups = spy.Of(WM_KEYUP);
    ASSERT_EQ(downs.size(), 2u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(AsDword(downs[0].lParam), c.down_data);
    // Bit 30 tells the previous state and bit 31 the transition. For 'A' the three messages carry
    // 0x001E0001, 0x401E0001 and 0xC01E0001.
    EXPECT_EQ(AsDword(downs[1].lParam), c.down_data | 0x40000000u) << "auto-repeat: was down";
    EXPECT_EQ(AsDword(ups[0].lParam), c.down_data | 0xC0000000u) << "release: was down, released";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDataTest,
                         testing::Values(KeyDataCase{"A", 'A', 0x001E0001},
                                         KeyDataCase{"Digit1", '1', 0x00020001},
                                         KeyDataCase{"Return", VK_RETURN, 0x001C0001},
                                         KeyDataCase{"Space", VK_SPACE, 0x00390001},
                                         KeyDataCase{"LeftArrow", VK_LEFT, 0x014B0001},
                                         KeyDataCase{"Delete", VK_DELETE, 0x01530001},
                                         KeyDataCase{"F1", VK_F1, 0x003B0001}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(KeyboardTest, AltCombinationsAndF10AreSystemKeys)
{
    harness::MessageSpy spy(hwnd_);
    desktop_.Play(harness::Script().KeyDown(VK_MENU).Key('X').KeyUp(VK_MENU).Key(VK_F10));
    // In order: Alt down, X down, its character, X up, Alt up, then F10 down and up. F10 is a
    // system key even with no Alt, and gives no character.
    EXPECT_THAT(spy.Names(),
                ElementsAre("WM_SYSKEYDOWN", "WM_SYSKEYDOWN", "WM_SYSCHAR", "WM_SYSKEYUP",
                            "WM_SYSKEYUP", "WM_SYSKEYDOWN", "WM_SYSKEYUP"));
    const auto x_down = spy.Messages()[1];
    EXPECT_EQ(x_down.wParam, 'X');
    // Bit 29 is set while Alt is down. It tells a real Alt combination from the other system keys.
    EXPECT_NE(AsDword(x_down.lParam) & 0x20000000u, 0u) << "Alt held";
    EXPECT_EQ(spy.Messages()[2].wParam, 'x');
    EXPECT_EQ(AsDword(spy.Messages()[5].lParam) & 0x20000000u, 0u) << "F10 without Alt";
}

TEST_F(KeyboardTest, KeysGoToTheFocusWindow)
{
    const HWND child = Child(hwnd_, 0, 0, 10, 10);
    SetFocus(child);
    // Watches all windows, so a key that also reached the parent would raise the count above 1.
    harness::MessageSpy spy;
    desktop_.Key('K');
    EXPECT_EQ(spy.Count(WM_KEYDOWN), 1u);
    EXPECT_EQ(spy.Of(WM_KEYDOWN).front().hwnd, child);
}

TEST_F(KeyboardTest, WithoutFocusTheActiveWindowGetsSystemKeys)
{
    SetFocus(HWND{});
    ASSERT_EQ(GetActiveWindow(), hwnd_);
    harness::MessageSpy spy(hwnd_);
    desktop_.Key('K');
    // The key turns into its system form so that it does not act as ordinary typing in a window
    // without the focus. Bit 29 stays clear, as Alt is not held.
    EXPECT_THAT(spy.Names(), ElementsAre("WM_SYSKEYDOWN", "WM_SYSCHAR", "WM_SYSKEYUP"));
    EXPECT_EQ(AsDword(spy.Messages()[0].lParam) & 0x20000000u, 0u);
}

TEST_F(KeyboardTest, AsyncKeyStateShowsAHeldKeyAndAPressSinceTheLastCall)
{
    EXPECT_EQ(GetAsyncKeyState('G'), 0);
    desktop_.KeyDown('G');
    // Stored once, because each call clears the "pressed since" bit. Two separate calls could not
    // test both bits.
    const int16_t held = GetAsyncKeyState('G');
    EXPECT_NE(held & 0x8000, 0) << "down";
    EXPECT_NE(held & 1, 0) << "pressed since the last call";
    EXPECT_EQ(GetAsyncKeyState('G') & 1, 0) << "the press is reported once";
    EXPECT_NE(GetAsyncKeyState('G') & 0x8000, 0) << "still held";
    desktop_.KeyUp('G');
    // The release sets no bit of its own, and the press was already reported, so the result is 0.
    EXPECT_EQ(GetAsyncKeyState('G'), 0);
    desktop_.Key('G');
    EXPECT_EQ(GetAsyncKeyState('G'), 1) << "pressed and released since the last call";
}

TEST_F(KeyboardTest, AsyncStateChangesWhenTheKeyIsPressedKeyStateWhenItsMessageIsRetrieved)
{
    // Schedule only lines up the press. It takes effect when the queue is read below.
    desktop_.Schedule(harness::Script().KeyDown(VK_SHIFT));
    MSG msg;
    // PM_NOREMOVE brings the event in but leaves its message waiting, which is the moment when the
    // two key states differ.
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_NOREMOVE));
    // The down bit is the sign bit of the 16-bit result, so a held key reads as negative.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0) << "the message is not retrieved yet";
    ASSERT_TRUE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0) << "down as of the message";
    // Key codes out of range answer 0 and must not index outside the key table.
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(1000), 0);
}

TEST_F(KeyboardTest, KeyStateToggleBitFollowsPresses)
{
    desktop_.Key(VK_CAPITAL);
    // Exactly 1: the toggle bit is set and the down bit is clear, since Key has also released it.
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    desktop_.Key(VK_CAPITAL);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
}

struct AlphaCase {
    unsigned char ch;
    BOOL alpha_numeric;
    BOOL alpha;
};

TEST(CharClassTest, AnsiLettersAndDigits)
{
    // The accented letters from 0xC0 to 0xFF count as letters, except 0xD7 and 0xF7, the
    // multiplication and division signs between them. 0xBF lies just below the range, and 0 ends
    // it with a non-letter.
    const AlphaCase cases[] = {
        {'a', TRUE, TRUE},    {'Z', TRUE, TRUE},  {'5', TRUE, FALSE},   {' ', FALSE, FALSE},
        {'_', FALSE, FALSE},  {0xC0, TRUE, TRUE}, {0xE9, TRUE, TRUE},   {0xD7, FALSE, FALSE},
        {0xF7, FALSE, FALSE}, {0xFF, TRUE, TRUE}, {0xBF, FALSE, FALSE}, {0, FALSE, FALSE},
    };
    for (const AlphaCase& c : cases) {
        // Where char is signed, codes from 0x80 up become negative here, so the functions must not
        // use the argument directly as an index. The message prints the number, as the character
        // may not be printable.
        EXPECT_EQ(IsCharAlphaNumeric(static_cast<char>(c.ch)), c.alpha_numeric) << int{c.ch};
        EXPECT_EQ(IsCharAlpha(static_cast<char>(c.ch)), c.alpha) << int{c.ch};
    }
}

} // namespace
} // namespace user_test
