// The "Button" class: clicks by mouse and keyboard, the pressed look, the dialog code, drawing.
#include "win16/user/controls/controls_fixture.h"

namespace controls_test {
namespace {

// Plays mouse and keyboard input to a push button and checks three outcomes: the notifications its
// parent receives, who has capture and focus, and the pixels on the screen. The pressed look is
// read from a single bevel pixel, so a press can be followed step by step without a picture to
// compare. A spy on the parent is set up after the preparations, so that it records just the input
// under test.
class ButtonTest : public ControlsTest {
protected:
    HWND button_ = Button(5, "OK");

    // The top-left pixel inside the frame: the highlight at rest, the shadow when pressed.
    COLORREF Bevel() const { return Pixel(button_, 1, 1); }
    static COLORREF Highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }
    static COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }

    // The button is 80 wide and starts at 10, so x 120 lies beyond it, at 130, 65 on the screen. A
    // second button at 100, 50 would cover that point.
    POINT Outside() const { return At(button_, 120, 15); }
};

TEST_F(ButtonTest, AClickSendsBnClickedWithTheButtonInLParam)
{
    harness::CommandSpy spy(parent_);
    desktop_.Click(Centre(button_));
    EXPECT_THAT(spy.Notifications(), ElementsAre(Note(5, button_, BN_CLICKED)));
    EXPECT_EQ(GetFocus(), button_);
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(ButtonTest, APressTakesTheCaptureAndTheFocusAndShowsPressed)
{
    EXPECT_EQ(Bevel(), Highlight());
    desktop_.Press(Centre(button_));
    EXPECT_EQ(GetCapture(), button_);
    EXPECT_EQ(GetFocus(), button_);
    EXPECT_EQ(Bevel(), Shadow());
    // The press sets both bits at once, since it also gives the button the focus.
    EXPECT_EQ(SendMessage(button_, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    desktop_.Release(Centre(button_));
    EXPECT_EQ(Bevel(), Highlight());
}

// Leaving the button lifts the pressed look but keeps the capture. Without the capture the release
// outside would go to another window and the press would not end.
TEST_F(ButtonTest, APressReleasedOutsideSendsNothing)
{
    harness::CommandSpy spy(parent_);
    desktop_.Press(Centre(button_));
    desktop_.Move(Outside());
    EXPECT_EQ(Bevel(), Highlight()) << "not pressed while the pointer is away";
    EXPECT_EQ(GetCapture(), button_) << "but still tracking";
    desktop_.Release(Outside());
    EXPECT_TRUE(spy.Notifications().empty());
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(ButtonTest, ComingBackBeforeTheReleaseClicks)
{
    harness::CommandSpy spy(parent_);
    desktop_.Press(Centre(button_));
    desktop_.Move(Outside());
    desktop_.Move(Centre(button_));
    EXPECT_EQ(Bevel(), Shadow());
    desktop_.Release(Centre(button_));
    EXPECT_THAT(spy.Notifications(), ElementsAre(Note(5, button_, BN_CLICKED)));
}

// The click comes with the key's release. The second KeyDown stands for auto-repeat and must not
// add another click.
TEST_F(ButtonTest, SpaceReleasedWithTheFocusClicks)
{
    SetFocus(button_);
    harness::CommandSpy spy(parent_);
    desktop_.KeyDown(VK_SPACE);
    EXPECT_EQ(Bevel(), Shadow());
    EXPECT_TRUE(spy.Notifications().empty()) << "the press alone does nothing";
    desktop_.KeyDown(VK_SPACE); // auto-repeat
    desktop_.KeyUp(VK_SPACE);
    EXPECT_THAT(spy.Notifications(), ElementsAre(Note(5, button_, BN_CLICKED)));
    EXPECT_EQ(Bevel(), Highlight());
}

TEST_F(ButtonTest, LosingTheFocusWhileSpaceIsDownCancelsTheClick)
{
    const HWND other = Button(6, "Other", BS_PUSHBUTTON, 100, 50);
    SetFocus(button_);
    harness::CommandSpy spy(parent_);
    desktop_.KeyDown(VK_SPACE);
    // The release now goes to the other button, which saw no press. The spy is on the common
    // parent, so it would hear a click from either one.
    SetFocus(other);
    desktop_.KeyUp(VK_SPACE);
    EXPECT_TRUE(spy.Notifications().empty());
    EXPECT_EQ(Bevel(), Highlight());
}

TEST_F(ButtonTest, OtherKeysDoNothing)
{
    SetFocus(button_);
    harness::CommandSpy spy(parent_);
    desktop_.Key(VK_RETURN);
    desktop_.Type("a");
    EXPECT_TRUE(spy.Notifications().empty());
}

// The second press of a double click may arrive as a message of its own kind and has to count as a
// press too; otherwise fast clicking would lose clicks.
TEST_F(ButtonTest, EachClickOfADoubleClickCounts)
{
    harness::CommandSpy spy(parent_);
    desktop_.DoubleClick(Centre(button_));
    EXPECT_EQ(spy.Notifications().size(), 2u);
}

TEST_F(ButtonTest, ADisabledButtonTakesNoClick)
{
    EnableWindow(button_, FALSE);
    desktop_.Pump();
    harness::CommandSpy spy(parent_);
    desktop_.Click(Centre(button_));
    EXPECT_TRUE(spy.Notifications().empty());
    EXPECT_NE(GetFocus(), button_);
}

// Disabling has to drop the capture at once, with no pump in between; a disabled window that kept
// it would go on taking the mouse.
TEST_F(ButtonTest, DisablingDuringAPressEndsIt)
{
    harness::CommandSpy spy(parent_);
    desktop_.Press(Centre(button_));
    EnableWindow(button_, FALSE);
    EXPECT_EQ(GetCapture(), HWND{});
    desktop_.Release(Centre(button_));
    EXPECT_TRUE(spy.Notifications().empty());
}

TEST_F(ButtonTest, TellsTheDialogManagerWhetherItIsTheDefault)
{
    const HWND def = Button(6, "Default", BS_DEFPUSHBUTTON, 100, 50);
    EXPECT_EQ(SendMessage(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // The old default is demoted before the new one is promoted, so two defaults do not exist at
    // the same time. Both dialog codes must follow the style change.
    SendMessage(def, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessage(button_, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

// Walks in from the left edge at row 10. The plain button has one column of frame and then
// highlight, the default button two. Bevel therefore suits a plain button only.
TEST_F(ButtonTest, TheDefaultButtonHasAThickerFrame)
{
    const HWND def = Button(6, "Default", BS_DEFPUSHBUTTON, 100, 50);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    EXPECT_EQ(Pixel(button_, 0, 10), frame);
    EXPECT_EQ(Pixel(button_, 1, 10), Highlight());
    EXPECT_EQ(Pixel(def, 0, 10), frame);
    EXPECT_EQ(Pixel(def, 1, 10), frame);
    EXPECT_EQ(Pixel(def, 2, 10), Highlight());
}

TEST_F(ButtonTest, SetStatePushesAndReleasesWithoutAClick)
{
    harness::CommandSpy spy(parent_);
    SendMessage(button_, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(Bevel(), Shadow());
    // The focus bit is absent here, because the message changes the look without moving the focus.
    EXPECT_EQ(SendMessage(button_, BM_GETSTATE, 0, 0), BST_PUSHED);
    SendMessage(button_, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(Bevel(), Highlight());
    EXPECT_TRUE(spy.Notifications().empty());
}

TEST_F(ButtonTest, DrawsItsTextOnTheFaceAndAFocusRectangleWithTheFocus)
{
    // Leaves out 4 pixels on each side of the 80 by 30 button, which gives 72 by 22 pixels of
    // plain face when there is no text.
    const RECT face{4, 4, 76, 26}; // inside the frame and the bevels
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF face_colour = GetSysColor(COLOR_BTNFACE);
    // The low threshold proves that text was drawn without depending on the exact shapes of the
    // font.
    EXPECT_GT(CountColour(button_, face, text), 10) << "the text is drawn in the text colour";
    SetWindowText(button_, "");
    // There is no pump after SetWindowText, so the new text must already be on the screen when it
    // returns.
    EXPECT_EQ(CountColour(button_, face, text), 0);
    EXPECT_EQ(CountColour(button_, face, face_colour), 72 * 22);
    SetWindowText(button_, "OK");
    // Taken after the text is back, so that the focus rectangle is the one difference in the next
    // count.
    const int without_focus = CountColour(button_, face, face_colour);
    SetFocus(button_);
    desktop_.Pump();
    EXPECT_LT(CountColour(button_, face, face_colour), without_focus)
        << "the dotted focus rectangle replaces some of the face";
    EnableWindow(button_, FALSE);
    desktop_.Pump();
    EXPECT_EQ(CountColour(button_, face, text), 0) << "grey when disabled";
    EXPECT_GT(CountColour(button_, face, GetSysColor(COLOR_GRAYTEXT)), 10);
}

TEST_F(ButtonTest, AParentThatDestroysTheButtonOnItsClickIsSurvived)
{
    // The capture ends before BN_CLICKED, while the button still exists to hold it.
    std::optional<HWND> capture_during;
    // In WM_COMMAND the high word of lParam is the notification code and the low word the
    // control's handle. The button is destroyed inside its own click, so once the notification
    // returns it must not use its window again.
    parent_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_COMMAND && HIWORD(AsDword(lParam)) == BN_CLICKED) {
            capture_during = GetCapture();
            DestroyWindow(WordToHandle<HWND>(LOWORD(AsDword(lParam))));
        }
        return std::nullopt;
    });
    desktop_.Click(Centre(button_));
    EXPECT_FALSE(IsWindow(button_));
    EXPECT_EQ(capture_during, HWND{});
}

TEST_F(ButtonTest, MakesNoLeaks)
{
    // The fixture's own objects are already part of this snapshot, so any difference comes from
    // the temporary button. The pump before the second snapshot lets the parent repaint the
    // uncovered area.
    const harness::Resources before = harness::Resources::Now();
    const HWND b = Button(9, "Temp", BS_DEFPUSHBUTTON, 100, 100);
    desktop_.Click(Centre(b));
    DestroyWindow(b);
    desktop_.Pump();
    EXPECT_EQ(harness::Resources::Now(), before);
}

} // namespace
} // namespace controls_test
