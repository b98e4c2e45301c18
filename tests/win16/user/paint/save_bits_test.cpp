// CS_SAVEBITS: the screen under a shown top-level window comes back when it is hidden, and the
// windows below are asked to repaint only where that cannot be trusted.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Covers a red window with a blue popup, hides the popup, then asks whether the window below has
// to repaint and whether its red is back. The cases vary the popup's class style, a move while it
// is shown and an invalidation beneath it. Both colours are drawn straight to the screen and no
// paint handler repeats them, so red that returns must have been saved. A separate test shows that
// a child window of such a class leaves the repainting to its parent.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The style and the next two flags say what is done, the last two what is expected. These are
// separate because the pixels can come back while a repaint is still owed, as in the last case.
struct SaveCase {
    const char* name;
    UINT class_style;
    bool move_while_shown;
    bool invalidate_below_while_covered;
    bool below_needs_paint; // after the hiding
    bool red_comes_back;
};

class SaveBitsTest : public UserTest, public testing::WithParamInterface<SaveCase> {
protected:
    static void Fill(HWND hwnd, COLORREF color)
    {
        const HDC hdc = GetDC(hwnd);
        const HBRUSH brush = CreateSolidBrush(color);
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect(hdc, &rc, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, hdc);
    }
};

TEST_P(SaveBitsTest, HidingTheWindowPutsBackWhatItCovered)
{
    const SaveCase& c = GetParam();
    harness::WindowClass popup_class{app_, "Popup", c.class_style};
    const HWND below = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
    desktop_.Pump();
    Fill(below, kRed);
    const HWND popup = CreateWindow("Popup", "", WS_POPUP | WS_VISIBLE, 40, 30, 80, 60, HWND{},
                                    HMENU{}, app_, LPVOID(0));
    desktop_.Pump();
    Fill(popup, kBlue);
    // (60, 50) lies under the popup at both of its positions, x from 40 or from 50, so the move
    // does not affect which pixel is checked.
    ASSERT_EQ(desktop_.Pixel(60, 50), kBlue);
    if (c.move_while_shown) {
        SetWindowPos(popup, HWND{}, 50, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        desktop_.Pump();
        // With the popup moved 10 to the right, this repaints the strip it uncovered, x 40 to 49.
        Fill(below, kRed);
        SetWindowPos(popup, HWND{}, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        desktop_.Pump();
    }
    // Drops what the earlier steps left to repaint, so an update region found later comes from the
    // rectangle below or from the hiding.
    ValidateRect(below, nullptr);
    if (c.invalidate_below_while_covered) {
        // Under the popup but clear of (60, 50), since right and bottom are exclusive.
        const RECT covered{50, 40, 60, 50};
        InvalidateRect(below, &covered, FALSE);
    }

    ShowWindow(popup, SW_HIDE);
    // Checked without pumping first, because painting would empty the update region.
    EXPECT_EQ(GetUpdateRect(below, nullptr, FALSE) != FALSE, c.below_needs_paint);
    EXPECT_EQ(desktop_.Pixel(60, 50) == kRed, c.red_comes_back);
    DestroyWindow(popup);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBitsTest,
    testing::Values(SaveCase{"SavedBitsComeBack", CS_SAVEBITS, false, false, false, true},
                    SaveCase{"WithoutTheStyleTheWindowBelowRepaints", 0, false, false, true, false},
                    SaveCase{"MovedWhileShownRepaints", CS_SAVEBITS, true, false, true, false},
                    SaveCase{"InvalidatedMeanwhileStillRepaints", CS_SAVEBITS, false, true, true,
                             true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(UserTest, ChildWindowsKeepNoBits)
{
    harness::WindowClass saver{app_, "Saver", CS_SAVEBITS};
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
    const HWND child = CreateWindow("Saver", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent,
                                    WordToHandle<HMENU>(1), app_, LPVOID(0));
    desktop_.Pump();
    ShowWindow(child, SW_HIDE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(parent, &update, FALSE));
    // The child's whole rectangle in the parent's coordinates: 50 x 50 at (10, 10) ends at (60,
    // 60).
    EXPECT_EQ(update, (RECT{10, 10, 60, 60}));
}

} // namespace
} // namespace user_test
