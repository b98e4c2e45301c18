// A program that never starts a desktop runs on one of the default size made at its first use
// of USER, with a screen of that size painted in the desktop's colour, as a started one has.
#include "win16/host.h"
#include "win16/user.h"
#include "win16/user/host/host_interface.h"

#include <gtest/gtest.h>

namespace {

TEST(ImplicitDesktop, HasAScreenOfItsSizeInTheBackgroundColour)
{
    win16::host::EndDesktop(); // whatever an earlier test left: no desktop at all
    ASSERT_EQ(win16::gdi::CaptureScreen().width, 0) << "an ended desktop leaves no screen";

    const HWND desktop = GetDesktopWindow();
    RECT rc;
    GetWindowRect(desktop, &rc);
    const win16::gdi::Image screen = win16::gdi::CaptureScreen();
    EXPECT_EQ(screen.width, rc.right);
    EXPECT_EQ(screen.height, rc.bottom);
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 480);
    EXPECT_EQ(screen.At(0, 0), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(screen.At(639, 479), GetSysColor(COLOR_BACKGROUND));
    win16::host::EndDesktop();
}

} // namespace
