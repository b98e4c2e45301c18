// What the end-to-end tests do with a program's screen on the X server: drive it with xdotool,
// dump it with xwd, and compare it with the headless rendering of the same steps.
#pragma once

#include "support/x_session.h"

#include "win16/host.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// How two images differ: the number of pixels and the first of them, in reading order; a size
// that differs counts as SIZE_MAX pixels.
struct Difference {
    std::size_t pixels = 0;
    int32_t x = -1, y = -1;
};
Difference Compare(const win16::gdi::Image& a, const win16::gdi::Image& b);

// A screen point as xdotool's two arguments.
std::vector<std::string> At(POINT pt);

class XScreen {
public:
    explicit XScreen(const XServer& server) : server_(server) {}

    // xdotool with these arguments, which must succeed.
    testing::AssertionResult Xdotool(const std::vector<std::string>& args) const;

    // From now on the dumps are of this X window (as xdotool names it), not the root window.
    void DumpWindow(std::string window) { window_ = std::move(window); }
    std::optional<win16::gdi::Image> Dump(std::string* why) const;

    // Dumps the screen until it shows `expected`, for a bounded time; on failure both images are
    // written as `png_base`_x11.png and _headless.png.
    testing::AssertionResult Becomes(const win16::gdi::Image& expected,
                                     const std::string& png_base) const;

private:
    const XServer& server_;
    std::string window_;
};

// A test with an X server of its own, of the applications' desktop size, and its screen; skipped
// where no server comes up.
class XScreenTest : public testing::Test {
protected:
    void SetUp() override;
    // The screen shows `expected`, the headless rendering after the steps called `what`; the
    // images of a failure are named after `test` and `what`.
    void ExpectScreenBecomes(const win16::gdi::Image& expected, const std::string& test,
                             const char* what) const;

    std::unique_ptr<XServer> server_;
    std::optional<XScreen> screen_;
};

} // namespace e2e
