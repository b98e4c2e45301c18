// The x11 backend end to end: the form runs as a program of its own on an X server, is clicked,
// typed into and dragged by xdotool through the server, and the window's pixels, dumped by xwd,
// must become exactly those of the same steps on the headless desktop.
#include "app/form.h"
#include "support/x_session.h"
#include "support/xwd_image.h"

#include "win16/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using win16::gdi::Image;

// How long the program may take to show what the steps so far lead to.
constexpr auto kSettle = std::chrono::seconds(5);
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

struct Difference {
    std::size_t pixels = 0;
    int32_t x = -1, y = -1;
};

Difference Compare(const Image& a, const Image& b)
{
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.pixels = static_cast<std::size_t>(-1);
        return d;
    }
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y))
                continue;
            if (d.pixels++ == 0)
                d = {1, x, y};
        }
    }
    return d;
}

struct Mode {
    const char* name;
    bool shared_memory;
};

class X11DisplayTest : public testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        std::string why;
        server_ = e2e::XServer::Start(XVFB_PROGRAM, e2e::kDesktopWidth, e2e::kDesktopHeight, &why);
        if (!server_)
            GTEST_SKIP() << "no X server for the end-to-end test: " << why;
    }

    void Tool(const std::vector<std::string>& argv)
    {
        const e2e::ToolResult result = e2e::RunTool(argv, server_->Display());
        ASSERT_EQ(result.status, 0) << argv[0] << " " << argv[1] << " failed";
    }

    // The root window, or once it is known the program's window.
    std::optional<Image> DumpScreen(std::string* why)
    {
        std::vector<std::string> argv = {XWD_PROGRAM, "-silent"};
        if (window_.empty())
            argv.emplace_back("-root");
        else
            argv.insert(argv.end(), {"-id", window_});
        const e2e::ToolResult dump = e2e::RunTool(argv, server_->Display());
        if (dump.status != 0) {
            *why = "xwd failed";
            return std::nullopt;
        }
        return e2e::ReadXwd(dump.out, why);
    }

    // Dumps the screen until it shows `expected`; on failure both images are written as PNG.
    void ExpectScreenBecomes(const Image& expected, const char* what)
    {
        const auto deadline = std::chrono::steady_clock::now() + kSettle;
        std::optional<Image> shown;
        std::string why;
        Difference d;
        do {
            shown = DumpScreen(&why);
            ASSERT_TRUE(shown) << why;
            d = Compare(*shown, expected);
            if (d.pixels == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        const std::string base = testing::TempDir() + "x11_" + GetParam().name + "_" + what;
        win16::gdi::WritePng(*shown, (base + "_x11.png").c_str());
        win16::gdi::WritePng(expected, (base + "_headless.png").c_str());
        ADD_FAILURE() << what << ": the X window differs from the headless desktop in " << d.pixels
                      << " pixels, the first at (" << d.x << ", " << d.y << "); see " << base
                      << "_x11.png and _headless.png";
    }

    std::unique_ptr<e2e::XServer> server_;
    std::string window_;
};

TEST_P(X11DisplayTest, ShowsTakesInputAndEndsAsTheHeadlessDesktop)
{
    const Image shown = HeadlessRendering(Steps::Shown);
    const Image typed = HeadlessRendering(Steps::Typed);
    const Image moved = HeadlessRendering(Steps::Moved);
    const Image resized = HeadlessRendering(Steps::Resized);
    ASSERT_GT(Compare(shown, typed).pixels, 0u) << "the steps must change the screen";
    ASSERT_GT(Compare(typed, moved).pixels, 0u);
    ASSERT_EQ(resized.width, kResizedWidth);

    std::vector<std::string> argv = {E2E_APP_PROGRAM};
    if (!GetParam().shared_memory)
        argv.emplace_back("--no-shm");
    std::optional<e2e::Process> program = e2e::Process::Spawn(argv, server_->Display());
    ASSERT_TRUE(program) << "cannot start " << E2E_APP_PROGRAM;
    ExpectScreenBecomes(shown, "shown");

    const auto at = [](POINT pt) {
        return std::vector<std::string>{std::to_string(pt.x), std::to_string(pt.y)};
    };
    const auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), XDOTOOL_PROGRAM);
        Tool(args);
    };
    auto edit = at(e2e::kEditPoint), button = at(e2e::kButtonPoint);
    xdotool({"mousemove", edit[0], edit[1], "click", "1"});
    xdotool({"type", "--delay", "20", kTyped});
    xdotool({"mousemove", button[0], button[1], "click", "1"});
    ExpectScreenBecomes(typed, "typed");

    auto from = at(e2e::kCaptionPoint), to = at(e2e::kMovedCaptionPoint);
    xdotool({"mousemove", from[0], from[1], "mousedown", "1", "mousemove", to[0], to[1], "mouseup",
             "1"});
    ExpectScreenBecomes(moved, "moved");

    // Resizing the X window resizes the desktop, which is drawn again at its new size.
    const e2e::ToolResult found =
        e2e::RunTool({XDOTOOL_PROGRAM, "search", "--name", "win16 e2e"}, server_->Display());
    ASSERT_EQ(found.status, 0) << "the program's window is found by its name";
    window_ = found.out.substr(0, found.out.find('\n'));
    xdotool({"windowsize", window_, std::to_string(kResizedWidth), std::to_string(kResizedHeight)});
    ExpectScreenBecomes(resized, "resized");

    xdotool({"key", "alt+F4"});
    EXPECT_EQ(program->Wait(kProgramEnd), 0) << "Alt+F4 closes the form and the program ends";
}

INSTANTIATE_TEST_SUITE_P(Frames, X11DisplayTest,
                         testing::Values(Mode{"SharedMemory", true}, Mode{"PlainPutImage", false}),
                         [](const testing::TestParamInfo<Mode>& mode) {
                             return std::string(mode.param.name);
                         });

} // namespace
