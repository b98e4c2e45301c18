// The grid end to end on the x11 backend: the grid application runs as a program of its own on an
// X server; xdotool clicks a cell, types over it, ends the edit with Return and scrolls with the
// scroll bar's arrow and the wheel, and the window's pixels, dumped by xwd, must become exactly
// those of the same steps on the headless desktop.
#include "app/grid_window.h"
#include "app/main_window.h"
#include "support/x_screen.h"

#include "win16/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using win16::gdi::Image;

constexpr auto kProgramEnd = std::chrono::seconds(5);
constexpr char kTyped[] = "42";
constexpr int16_t kEditedCol = 1;
constexpr int32_t kEditedRow = 5; // still on the screen after the scrolling

enum class Steps { Shown, Edited, Scrolled };

// What the headless desktop shows after the steps, and where the user aims.
struct Rendering {
    Image image;
    POINT cell{};
    POINT down_arrow{};
};

// The grid window shown; then a click on a cell, the text typed and Return; then a click on the
// down arrow and a notch of the wheel towards the user.
Rendering HeadlessRendering(Steps steps)
{
    harness::Desktop desktop(e2e::kDesktopWidth, e2e::kDesktopHeight);
    const HINSTANCE app = desktop.CreateInstance("E2EAPP");
    const HWND window = e2e::CreateGridWindow(app);
    EXPECT_TRUE(IsWindow(window)) << "the grid module loads";
    desktop.Pump();
    Rendering r;
    r.cell = e2e::GridCellPoint(window, kEditedCol, kEditedRow);
    r.down_arrow = e2e::GridDownArrowPoint(window);
    if (steps != Steps::Shown) {
        desktop.Click(r.cell);
        desktop.Type(kTyped);
        desktop.Key(VK_RETURN);
    }
    if (steps == Steps::Scrolled) {
        desktop.Click(r.down_arrow);
        desktop.Wheel(r.cell, -1);
    }
    r.image = win16::gdi::CaptureScreen();
    DestroyWindow(window);
    e2e::EndGridWindow(app);
    return r;
}

class X11GridTest : public e2e::XScreenTest {
protected:
    void ExpectScreenBecomes(const Image& expected, const char* what) const
    {
        XScreenTest::ExpectScreenBecomes(expected, "grid", what);
    }
};

TEST_F(X11GridTest, EditsAndScrollsAsTheHeadlessDesktop)
{
    const Rendering shown = HeadlessRendering(Steps::Shown);
    const Rendering edited = HeadlessRendering(Steps::Edited);
    const Rendering scrolled = HeadlessRendering(Steps::Scrolled);
    ASSERT_GT(e2e::Compare(shown.image, edited.image).pixels, 0u) << "the edit changes the screen";
    ASSERT_GT(e2e::Compare(edited.image, scrolled.image).pixels, 0u) << "so does the scrolling";

    std::optional<e2e::Process> program =
        e2e::Process::Spawn({E2E_APP_PROGRAM, "--grid"}, server_->Display());
    ASSERT_TRUE(program) << "cannot start " << E2E_APP_PROGRAM;
    ExpectScreenBecomes(shown.image, "shown");

    const auto cell = e2e::At(shown.cell);
    ASSERT_TRUE(screen_->Xdotool({"mousemove", cell[0], cell[1], "click", "1"}));
    ASSERT_TRUE(screen_->Xdotool({"type", "--delay", "20", kTyped}));
    ASSERT_TRUE(screen_->Xdotool({"key", "Return"}));
    ExpectScreenBecomes(edited.image, "edited");

    // Button 5 is a notch of the wheel towards the user.
    const auto arrow = e2e::At(shown.down_arrow);
    ASSERT_TRUE(screen_->Xdotool({"mousemove", arrow[0], arrow[1], "click", "1"}));
    ASSERT_TRUE(screen_->Xdotool({"mousemove", cell[0], cell[1], "click", "5"}));
    ExpectScreenBecomes(scrolled.image, "scrolled");

    ASSERT_TRUE(screen_->Xdotool({"key", "alt+F4"}));
    EXPECT_EQ(program->Wait(kProgramEnd), 0) << "Alt+F4 closes the window and the program ends";
}

} // namespace
