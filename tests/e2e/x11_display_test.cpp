// The x11 backend end to end: the form runs as a program of its own on an X server, is clicked,
// typed into and dragged by xdotool through the server, and the window's pixels, dumped by xwd,
// must become exactly those of the same steps on the headless desktop.
#include "app/form.h"
#include "support/x_screen.h"

#include "win16/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using win16::gdi::Image;

constexpr auto kProgramEnd = std::chrono::seconds(5);
constexpr char kTyped[] = "hello x11";

enum class Steps { Shown, Typed, Moved, Resized };

constexpr int16_t kResizedWidth = 400;
constexpr int16_t kResizedHeight = 260;

// The headless desktop after the steps: the form shown; then a click in the edit, the text typed
// and a click on the button; then the form dragged by its caption; then the display resized.
Image HeadlessRendering(Steps steps)
{
    harness::Desktop desktop(e2e::kDesktopWidth, e2e::kDesktopHeight);
    const HINSTANCE app = desktop.CreateInstance("E2EAPP");
    const HWND form = e2e::CreateForm(app);
    desktop.SetMessageFilter([form](MSG* msg) { return IsDialogMessage(form, msg) != 0; });
    desktop.Pump();
    if (steps != Steps::Shown) {
        desktop.Click(e2e::kEditPoint);
        desktop.Type(kTyped);
        desktop.Click(e2e::kButtonPoint);
    }
    if (steps == Steps::Moved || steps == Steps::Resized)
        desktop.Drag(e2e::kCaptionPoint, e2e::kMovedCaptionPoint);
    if (steps == Steps::Resized)
        desktop.ResizeDisplay(kResizedWidth, kResizedHeight);
    Image image = win16::gdi::CaptureScreen();
    DestroyWindow(form);
    e2e::UnregisterForm(app);
    return image;
}

struct Mode {
    const char* name;
    bool shared_memory;
};

class X11DisplayTest : public e2e::XScreenTest, public testing::WithParamInterface<Mode> {
protected:
    void ExpectScreenBecomes(const Image& expected, const char* what) const
    {
        XScreenTest::ExpectScreenBecomes(expected, GetParam().name, what);
    }
};

TEST_P(X11DisplayTest, ShowsTakesInputAndEndsAsTheHeadlessDesktop)
{
    const Image shown = HeadlessRendering(Steps::Shown);
    const Image typed = HeadlessRendering(Steps::Typed);
    const Image moved = HeadlessRendering(Steps::Moved);
    const Image resized = HeadlessRendering(Steps::Resized);
    ASSERT_GT(e2e::Compare(shown, typed).pixels, 0u) << "the steps must change the screen";
    ASSERT_GT(e2e::Compare(typed, moved).pixels, 0u);
    ASSERT_EQ(resized.width, kResizedWidth);

    std::vector<std::string> argv = {E2E_APP_PROGRAM};
    if (!GetParam().shared_memory)
        argv.emplace_back("--no-shm");
    std::optional<e2e::Process> program = e2e::Process::Spawn(argv, server_->Display());
    ASSERT_TRUE(program) << "cannot start " << E2E_APP_PROGRAM;
    ExpectScreenBecomes(shown, "shown");

    const auto edit = e2e::At(e2e::kEditPoint), button = e2e::At(e2e::kButtonPoint);
    ASSERT_TRUE(screen_->Xdotool({"mousemove", edit[0], edit[1], "click", "1"}));
    ASSERT_TRUE(screen_->Xdotool({"type", "--delay", "20", kTyped}));
    ASSERT_TRUE(screen_->Xdotool({"mousemove", button[0], button[1], "click", "1"}));
    ExpectScreenBecomes(typed, "typed");

    const auto from = e2e::At(e2e::kCaptionPoint), to = e2e::At(e2e::kMovedCaptionPoint);
    ASSERT_TRUE(screen_->Xdotool({"mousemove", from[0], from[1], "mousedown", "1", "mousemove",
                                  to[0], to[1], "mouseup", "1"}));
    ExpectScreenBecomes(moved, "moved");

    // Resizing the X window resizes the desktop, which is drawn again at its new size.
    const e2e::ToolResult found =
        e2e::RunTool({XDOTOOL_PROGRAM, "search", "--name", "win16 e2e"}, server_->Display());
    ASSERT_EQ(found.status, 0) << "the program's window is found by its name";
    const std::string window = found.out.substr(0, found.out.find('\n'));
    screen_->DumpWindow(window);
    ASSERT_TRUE(screen_->Xdotool(
        {"windowsize", window, std::to_string(kResizedWidth), std::to_string(kResizedHeight)}));
    ExpectScreenBecomes(resized, "resized");

    ASSERT_TRUE(screen_->Xdotool({"key", "alt+F4"}));
    EXPECT_EQ(program->Wait(kProgramEnd), 0) << "Alt+F4 closes the form and the program ends";
}

INSTANTIATE_TEST_SUITE_P(Frames, X11DisplayTest,
                         testing::Values(Mode{"SharedMemory", true}, Mode{"PlainPutImage", false}),
                         [](const testing::TestParamInfo<Mode>& mode) {
                             return std::string(mode.param.name);
                         });

} // namespace
