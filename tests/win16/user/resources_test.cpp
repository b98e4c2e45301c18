// The system cursors, the system colours and message boxes.
#include "user_fixture.h"

namespace user_test {
namespace {

TEST(CursorTest, SystemCursorsHaveStableDistinctHandles)
{
    harness::Desktop desktop(100, 100);
    const WORD ids[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEWE, IDC_SIZENS};
    std::vector<HCURSOR> handles;
    for (WORD id : ids) {
        // The null instance asks for a system cursor instead of one from a module's resources.
        const HCURSOR h = LoadCursor(HINSTANCE{}, id);
        EXPECT_NE(h, HCURSOR{}) << id;
        EXPECT_EQ(LoadCursor(HINSTANCE{}, MAKEINTRESOURCE(id)), h)
            << "loading again answers the same";
        handles.push_back(h);
    }
    // adjacent_find compares neighbours only, so the handles are sorted first to bring any
    // duplicates together.
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
    // An unknown number and a string name both miss with the null instance, and the answer is a
    // null handle, not a fallback cursor.
    EXPECT_EQ(LoadCursor(HINSTANCE{}, WORD{1234}), HCURSOR{});
    EXPECT_EQ(LoadCursor(HINSTANCE{}, "NAMED"), HCURSOR{});
}

TEST(CursorTest, SetCursorAnswersThePreviousOneAndCursorPositionStaysOnTheScreen)
{
    harness::Desktop desktop(100, 80);
    const HCURSOR arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    const HCURSOR beam = LoadCursor(HINSTANCE{}, IDC_IBEAM);
    // The arrow is in place before anything has set a cursor.
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(SetCursor(beam), arrow);
    // A null handle hides the cursor, yet the call still answers the one it replaced.
    EXPECT_EQ(SetCursor(HCURSOR{}), beam);
    EXPECT_EQ(GetCursor(), HCURSOR{}) << "hidden";
    SetCursorPos(30, 40);
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{30, 40}));
    // Each coordinate is clamped separately to the 100 x 80 screen: -5 becomes 0 and 500 becomes
    // 79, the last row.
    SetCursorPos(-5, 500);
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{0, 79}));
    // A null pointer must be tolerated; there is no result to check beyond the call returning.
    GetCursorPos(nullptr);
}

TEST(SysColorTest, DefaultSchemeIsWindows31s)
{
    harness::Desktop desktop(100, 100);
    // The 21 entries cover indexes 0 to 20, so -1 and 21 below are the nearest values outside the
    // table.
    const std::pair<int16_t, COLORREF> expected[] = {
        {COLOR_SCROLLBAR, RGB(192, 192, 192)},
        {COLOR_BACKGROUND, RGB(192, 192, 192)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
        {COLOR_MENU, RGB(255, 255, 255)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
        {COLOR_MENUTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
        {COLOR_ACTIVEBORDER, RGB(192, 192, 192)},
        {COLOR_INACTIVEBORDER, RGB(192, 192, 192)},
        {COLOR_APPWORKSPACE, RGB(255, 255, 255)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(192, 192, 192)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    };
    for (const auto& [index, color] : expected)
        EXPECT_EQ(GetSysColor(index), color) << "COLOR_ index " << index;
    // Zero is also the value of black, so a caller can't tell a bad index from a black entry by
    // the result.
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(21), 0u);
}

TEST(SysColorTest, SetSysColorsChangesTheSchemeAndTellsTheWindowsUntilTheDesktopEnds)
{
    {
        // The inner scope ends this desktop before the fresh one is made, which is what shows that
        // changed colours don't outlive it.
        harness::Desktop desktop(100, 100);
        const HINSTANCE app = desktop.CreateInstance("APP");
        harness::WindowClass cls(app, "Listener");
        const HWND hwnd =
            CreateWindow("Listener", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app, LPVOID(0));
        harness::MessageSpy spy(hwnd);
        // The unknown index 99 sits in the middle on purpose: it must be skipped without stopping
        // COLOR_WINDOW after it from being set.
        const int16_t indexes[] = {COLOR_HIGHLIGHT, 99, COLOR_WINDOW};
        const COLORREF colors[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
        SetSysColors(3, indexes, colors);
        EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(7, 8, 9));
        // One message for the whole call, although two colours changed.
        EXPECT_EQ(spy.Count(WM_SYSCOLORCHANGE), 1u);
        // Without an index array there is nothing to set; the call just has to come back.
        SetSysColors(1, nullptr, colors);
    }
    harness::Desktop fresh(100, 100);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
}

// A MessageBox type and the button id it should answer when no answer has been queued.
struct BoxCase {
    const char* name;
    UINT type;
    int16_t answer;
};

class MessageBoxTest : public testing::TestWithParam<BoxCase> {
protected:
    // Built anew for each case, so the record list starts empty and the count of one below holds.
    harness::Desktop desktop_{100, 100};
};

TEST_P(MessageBoxTest, HeadlessBoxIsRecordedAndAnsweredWithItsDefaultButton)
{
    const BoxCase& c = GetParam();
    EXPECT_EQ(MessageBox(HWND{}, "Text", "Caption", c.type), c.answer);
    // Stops the test if nothing was recorded, because the next line takes a reference to the first
    // record.
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    const harness::MessageBoxRecord& box = desktop_.MessageBoxes()[0];
    EXPECT_EQ(box.text, "Text");
    EXPECT_EQ(box.caption, "Caption");
    EXPECT_EQ(box.type, c.type);
    EXPECT_EQ(box.answer, c.answer);
}

// MB_DEFBUTTON picks by position among the type's own buttons, so the second of MB_YESNO is IDNO.
// If that position doesn't exist, as with the third button of MB_OK, the first button answers.
// Icon bits don't affect the choice, and an unknown type answers IDOK.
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
    // The queued answer overrides the default IDYES for one box; the next MB_YESNO box falls back
    // to its default.
    desktop.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(MessageBox(owner, "Save?", "App", MB_YESNO), IDNO);
    // No window has this handle. The box is still answered and recorded, but with a null owner,
    // and the null caption becomes "Error".
    EXPECT_EQ(MessageBox(WordToHandle<HWND>(0x3333), nullptr, nullptr, MB_YESNO), IDYES);
    // Both boxes are recorded in call order, whether the answer was queued or the default.
    ASSERT_EQ(desktop.MessageBoxes().size(), 2u);
    EXPECT_EQ(desktop.MessageBoxes()[0].owner, owner);
    EXPECT_EQ(desktop.MessageBoxes()[1].owner, HWND{});
    EXPECT_EQ(desktop.MessageBoxes()[1].caption, "Error");
}

} // namespace
} // namespace user_test
