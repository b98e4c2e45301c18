// The message box as a display shows it: a real modal window with the type's buttons, driven
// here by scripted input on a headless desktop told to draw its boxes.
#include "win16/user/user_fixture.h"

#include <functional>

namespace user_test {
namespace {

using harness::Script;

constexpr UINT kLooked = 9; // the owner's timer that looks at the box once it is up

// Screen coordinates, as scripted clicks need them. A window at {50, 50, 250, 150} gives (150,
// 100); an odd sum loses its half.
POINT Centre(HWND hwnd)
{
    const RECT rc = WindowRect(hwnd);
    return {static_cast<int16_t>((rc.left + rc.right) / 2),
            static_cast<int16_t>((rc.top + rc.bottom) / 2)};
}

// Holds up to 63 characters and the terminator, enough for the captions and button labels compared
// here. Longer text would be cut.
std::string TextOf(HWND hwnd)
{
    char buffer[64] = "";
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

// MessageBox doesn't return until the box is answered, so a test can't look at the box from its
// own next line. The owner's timer goes off inside the box's message loop instead, and its handler
// runs look_ while the box is up.
class MessageBoxWindowTest : public UserTest {
protected:
    void SetUp() override
    {
        // Without this the headless desktop records the box and answers it at once, with no window
        // to look at.
        desktop_.DrawMessageBoxes(true);
        owner_ = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200, 100);
        frame_class_.SetHandler(
            [this](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (msg != WM_TIMER)
                    return std::nullopt;
                // The timer would go off again every 10 ms. Stopping it before look_ runs makes
                // that a single look for each box.
                KillTimer(hwnd, kLooked);
                // The modal box has taken the activation from its owner, so the active window is
                // the box.
                box_ = GetActiveWindow();
                if (look_)
                    look_(box_);
                return 0;
            });
        desktop_.Pump();
    }

    // Shows a box; `look` runs once it is up, with the box, and schedules what the user does.
    int16_t Ask(UINT type, std::function<void(HWND)> look, const char* text = "Save the changes?")
    {
        // The callback and the timer must be in place before MessageBox, which blocks. The
        // callback has to schedule an answer, or the box stays open. It may capture a test's
        // locals by reference, since it runs before Ask returns.
        look_ = std::move(look);
        SetTimer(owner_, kLooked, 10, nullptr);
        return MessageBox(owner_, text, "Viewer", type);
    }

    void Press(const Script& script) { desktop_.Schedule(script); }

    HWND owner_{};
    HWND box_{};
    std::function<void(HWND)> look_;
};

TEST_F(MessageBoxWindowTest, BoxIsACaptionedWindowWithTheTypesButtonsAndItsOwnerDisabled)
{
    const int16_t answer = Ask(MB_YESNO | MB_DEFBUTTON2, [&](HWND box) {
        char name[16] = "";
        GetClassName(box, name, sizeof name);
        EXPECT_STREQ(name, "#32770");
        EXPECT_EQ(TextOf(box), "Viewer");
        EXPECT_EQ(GetParent(box), owner_);
        EXPECT_TRUE(AsDword(GetWindowLong(box, GWL_STYLE)) & WS_CAPTION);
        const POINT centre = Centre(box);
        // Half of the 640 x 480 screen. The tolerance of 1 is for a box with an odd width or
        // height, whose centre is rounded.
        EXPECT_NEAR(centre.x, 320, 1) << "centred on the screen";
        EXPECT_NEAR(centre.y, 240, 1);
        const HWND yes = GetDlgItem(box, IDYES);
        const HWND no = GetDlgItem(box, IDNO);
        EXPECT_EQ(TextOf(yes), "&Yes");
        EXPECT_EQ(TextOf(no), "&No");
        // A Yes/No box has no Cancel button, which is why Escape can't answer it.
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), HWND{});
        EXPECT_EQ(GetFocus(), no) << "the MB_DEFBUTTON2 button";
        EXPECT_TRUE(SendMessage(no, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        EXPECT_LT(WindowRect(yes).right, WindowRect(no).left) << "in a row, in the type's order";
        EXPECT_FALSE(IsWindowEnabled(owner_));
        // Yes is clicked although No is the default, so the answer shows that the mouse chose it.
        Press(Script().Click(Centre(yes)));
    });
    EXPECT_EQ(answer, IDYES);
    // When MessageBox returns the box is destroyed, and its owner is enabled and active again.
    EXPECT_FALSE(IsWindow(box_));
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetActiveWindow(), owner_);
    EXPECT_TRUE(desktop_.MessageBoxes().empty()) << "a drawn box is the user's, not a record";
}

struct AnswerCase {
    const char* name;
    UINT type;
    // A function rather than a finished script, because where the buttons are is known only once
    // the box exists.
    std::function<Script(HWND box)> user;
    int16_t answer;
};

// Takes the drawn boxes and the timer from MessageBoxWindowTest and adds one user action for each
// case.
class MessageBoxAnswerTest : public MessageBoxWindowTest,
                             public testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, TheUserAnswersWithTheMouseOrTheKeyboard)
{
    const AnswerCase& c = GetParam();
    EXPECT_EQ(Ask(c.type, [&](HWND box) { Press(c.user(box)); }), c.answer);
    EXPECT_FALSE(IsWindow(box_));
}

Script ClickOn(HWND box, int16_t id)
{
    return Script().Click(Centre(GetDlgItem(box, id)));
}

// The keyboard cases cover the dialog keys inside a real box. Tab moves from OK to Cancel before
// Return presses it. Escape and Alt+F4 give IDCANCEL where there is a Cancel button, and Alt+F4 on
// a lone OK gives IDOK.
INSTANTIATE_TEST_SUITE_P(
    Users, MessageBoxAnswerTest,
    testing::Values(
        AnswerCase{"ClickNo", MB_YESNOCANCEL, [](HWND box) { return ClickOn(box, IDNO); }, IDNO},
        AnswerCase{"ReturnPressesTheDefault", MB_YESNO | MB_DEFBUTTON2,
                   [](HWND) { return Script().Key(VK_RETURN); }, IDNO},
        AnswerCase{"TabThenReturn", MB_OKCANCEL,
                   [](HWND) { return Script().Key(VK_TAB).Key(VK_RETURN); }, IDCANCEL},
        AnswerCase{"EscapeCancels", MB_RETRYCANCEL, [](HWND) { return Script().Key(VK_ESCAPE); },
                   IDCANCEL},
        AnswerCase{"EscapeWithoutCancelDoesNothing", MB_YESNO,
                   [](HWND box) {
                       // The box must outlive Escape: 50 ms later the click on Yes still has to
                       // find it, and IDYES is the answer.
                       return Script().Key(VK_ESCAPE).Wait(50).Click(
                           Centre(GetDlgItem(box, IDYES)));
                   },
                   IDYES},
        AnswerCase{"Mnemonic", MB_ABORTRETRYIGNORE, [](HWND) { return Script().Type("i"); },
                   IDIGNORE},
        AnswerCase{"AltF4Cancels", MB_YESNOCANCEL,
                   [](HWND) { return Script().KeyDown(VK_MENU).Key(VK_F4).KeyUp(VK_MENU); },
                   IDCANCEL},
        AnswerCase{"AltF4ClosesALoneOk", MB_OK,
                   [](HWND) { return Script().KeyDown(VK_MENU).Key(VK_F4).KeyUp(VK_MENU); }, IDOK}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MessageBoxWindowTest, AnswerScheduledBeforeTheBoxComesUpReachesIt)
{
    // No timer and no look_ here: the key is scheduled before MessageBox is called, and the 20 ms
    // let it fall due while the box is up.
    desktop_.Schedule(Script().Wait(20).Key(VK_RETURN));
    EXPECT_EQ(MessageBox(owner_, "Save the changes?", "Viewer", MB_YESNO), IDYES);
}

TEST_F(MessageBoxWindowTest, IconIsDrawnBesideTheTextAndLongTextIsBrokenIntoLines)
{
    RECT one_line{};
    // The box with the short text is measured first, as the height that the broken text has to
    // exceed.
    Ask(MB_OK, [&](HWND box) {
        one_line = WindowRect(box);
        Press(Script().Key(VK_RETURN));
    });
    const std::string text =
        "The file could not be saved because the disk is full. Free some space and try again.";
    Ask(
        MB_OK | MB_ICONHAND,
        [&](HWND box) {
            const RECT rc = WindowRect(box);
            // The sum is 390, with 320 as half of the 640 pixel screen. Text on a single line
            // would make the box wider than that.
            EXPECT_LE(rc.right - rc.left, 12 + 32 + 12 + 320 + 12 + 2)
                << "margins, icon, text no wider than half the screen, border";
            EXPECT_GT(rc.bottom - rc.top, one_line.bottom - one_line.top) << "several lines";
            // A point inside the 32 x 32 icon, whose corner is at the margin of 12: 4 pixels in
            // from its left edge and halfway down. It is in the box's client coordinates, and
            // Pixel reads the screen, hence the conversion.
            POINT icon{12 + 4, 12 + 16};
            ClientToScreen(box, &icon);
            EXPECT_EQ(desktop_.Pixel(icon.x, icon.y), RGB(255, 0, 0)) << "the stop sign's disc";
            Press(Script().Key(VK_RETURN));
        },
        text.c_str());
}

TEST_F(MessageBoxWindowTest, TaskModalBoxWithoutOwnerDisablesTheOtherWindows)
{
    const HWND other = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 20, 200, 100);
    // Ask would pass owner_ as the owner, so the callback and the timer are set by hand. The timer
    // stays with owner_: a disabled window gets no mouse or keyboard input but still gets
    // WM_TIMER.
    look_ = [&](HWND) {
        EXPECT_FALSE(IsWindowEnabled(owner_));
        EXPECT_FALSE(IsWindowEnabled(other));
        Press(Script().Key(VK_RETURN));
    };
    SetTimer(owner_, kLooked, 10, nullptr);
    // With a null owner, MB_TASKMODAL is what disables the application's windows. Both must be
    // enabled again when the box returns.
    EXPECT_EQ(MessageBox(HWND{}, "Stop", "Viewer", MB_OK | MB_TASKMODAL), IDOK);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_TRUE(IsWindowEnabled(other));
}

} // namespace
} // namespace user_test
