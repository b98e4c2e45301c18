// Message boxes on the headless desktop: recorded, and answered with the queued answers or the
// default button.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// A box type and the id it must return when no answer has been queued.
struct BoxCase {
    const char* name;
    UINT type;
    int16_t answer;
};

// Each case gets a desktop of its own, so its one box is the only record and no queued answer is
// left over from another case.
class MessageBoxTest : public testing::TestWithParam<BoxCase> {
protected:
    harness::Desktop desktop_{100, 100};
};

TEST_P(MessageBoxTest, HeadlessBoxIsRecordedAndAnsweredWithItsDefaultButton)
{
    const BoxCase& c = GetParam();
    EXPECT_EQ(MessageBox(HWND{}, "Text", "Caption", c.type), c.answer);
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    const harness::MessageBoxRecord& box = desktop_.MessageBoxes()[0];
    EXPECT_EQ(box.text, "Text");
    EXPECT_EQ(box.caption, "Caption");
    EXPECT_EQ(box.type, c.type);
    EXPECT_EQ(box.answer, c.answer);
}

// The last two cases are the fallbacks. MB_DEFBUTTON3 on a box with a single button falls back to
// that button, and 0x000E, which names no set of buttons, is answered as an OK box.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxTest,
    testing::Values(BoxCase{"Ok", MB_OK, IDOK}, BoxCase{"OkCancel", MB_OKCANCEL, IDOK},
                    BoxCase{"OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                    BoxCase{"AbortRetryIgnore", MB_ABORTRETRYIGNORE, IDABORT},
                    BoxCase{"AbortRetryIgnoreThird", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
                    BoxCase{"YesNoCancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
                    BoxCase{"YesNoSecond", MB_YESNO | MB_DEFBUTTON2, IDNO},
                    BoxCase{"RetryCancel", MB_RETRYCANCEL, IDRETRY},
                    BoxCase{"OkThirdButtonMissing", MB_OK | MB_DEFBUTTON3, IDOK},
                    BoxCase{"UnknownType", 0x000E, IDOK}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MessageBoxAnswerTest, QueuedAnswersComeFirstAndOwnersAreChecked)
{
    harness::Desktop desktop(100, 100);
    const HINSTANCE app = desktop.CreateInstance("APP");
    harness::WindowClass cls(app, "Owner");
    const HWND owner =
        CreateWindow("Owner", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app, LPVOID(0));
    // IDNO isn't the default of MB_YESNO, so getting it back shows that the queue was used. It
    // serves one box: the second, of the same type, gets its default IDYES.
    desktop.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(MessageBox(owner, "Save?", "App", MB_YESNO), IDNO);
    // An owner that isn't a window doesn't stop the box. The record holds a null owner instead,
    // and the null caption becomes "Error".
    EXPECT_EQ(MessageBox(WordToHandle<HWND>(0x3333), nullptr, nullptr, MB_YESNO), IDYES);
    ASSERT_EQ(desktop.MessageBoxes().size(), 2u);
    EXPECT_EQ(desktop.MessageBoxes()[0].owner, owner);
    EXPECT_EQ(desktop.MessageBoxes()[1].owner, HWND{});
    EXPECT_EQ(desktop.MessageBoxes()[1].caption, "Error");
}

} // namespace
} // namespace user_test
