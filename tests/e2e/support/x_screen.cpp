/*
 * Judges a program on an X server by its pixels: steps go in through xdotool, a dump comes back
 * through xwd, and the dump is compared with an expected image. The program draws in a process of
 * its own, at its own pace, so the comparison is repeated until it matches or the time runs out.
 * The fixture starts the server first, then the screen object that keeps a reference to it.
 */
#include "support/x_screen.h"

#include "app/main_window.h"
#include "support/xwd_image.h"

#include <chrono>
#include <thread>

namespace e2e {
namespace {

// How long the program may take to show what the steps so far lead to.
constexpr auto kSettle = std::chrono::seconds(5);

} // namespace

Difference Compare(const win16::gdi::Image& a, const win16::gdi::Image& b)
{
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        // The position stays (-1, -1), as no single pixel is the first to differ.
        d.pixels = static_cast<std::size_t>(-1);
        return d;
    }
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y))
                continue;
            // Only the first difference sets the position: pixels differing at (3, 0) and (1, 2)
            // give {2, 3, 0}.
            if (d.pixels++ == 0)
                d = {1, x, y};
        }
    }
    return d;
}

std::vector<std::string> At(POINT pt)
{
    return {std::to_string(pt.x), std::to_string(pt.y)};
}

testing::AssertionResult XScreen::Xdotool(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv = {XDOTOOL_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    if (RunTool(argv, server_.Display()).status != 0)
        return testing::AssertionFailure() << "xdotool " << args.front() << " failed";
    return testing::AssertionSuccess();
}

std::optional<win16::gdi::Image> XScreen::Dump(std::string* why) const
{
    std::vector<std::string> argv = {XWD_PROGRAM, "-silent"};
    // Until DumpWindow names a window, the whole root window is dumped.
    if (window_.empty())
        argv.emplace_back("-root");
    else
        argv.insert(argv.end(), {"-id", window_});
    const ToolResult dump = RunTool(argv, server_.Display());
    if (dump.status != 0) {
        *why = "xwd failed";
        return std::nullopt;
    }
    return ReadXwd(dump.out, why);
}

testing::AssertionResult XScreen::Becomes(const win16::gdi::Image& expected,
                                          const std::string& png_base) const
{
    const auto deadline = std::chrono::steady_clock::now() + kSettle;
    std::optional<win16::gdi::Image> shown;
    std::string why;
    Difference d;
    do {
        shown = Dump(&why);
        // A failed dump ends the wait at once; only a differing image is tried again.
        if (!shown)
            return testing::AssertionFailure() << why;
        d = Compare(*shown, expected);
        if (d.pixels == 0)
            return testing::AssertionSuccess();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    // `shown` and `d` are still those of the last attempt, so the files match the message.
    win16::gdi::WritePng(*shown, (png_base + "_x11.png").c_str());
    win16::gdi::WritePng(expected, (png_base + "_headless.png").c_str());
    return testing::AssertionFailure()
           << "the X window differs from the headless desktop in " << d.pixels
           << " pixels, the first at (" << d.x << ", " << d.y << "); see " << png_base
           << "_x11.png and _headless.png";
}

void XScreenTest::SetUp()
{
    std::string why;
    server_ = XServer::Start(XVFB_PROGRAM, kDesktopWidth, kDesktopHeight, &why);
    // The skip returns from here, so `screen_` stays empty and the test body does not run.
    if (!server_)
        GTEST_SKIP() << "no X server for the end-to-end test: " << why;
    screen_.emplace(*server_);
}

void XScreenTest::ExpectScreenBecomes(const win16::gdi::Image& expected, const std::string& test,
                                      const char* what) const
{
    // Test "grid" and step "edited" give x11_grid_edited in the temporary directory, before
    // Becomes adds its suffixes.
    const std::string base = testing::TempDir() + "x11_" + test + "_" + what;
    EXPECT_TRUE(screen_->Becomes(expected, base)) << what;
}

} // namespace e2e
