// The desktops of programs that are not tests: the one made at the first use of USER when a
// program never starts one, of the default size, and the one a program starts for itself with
// StartHeadlessDesktop. Each has a screen of its size painted in the desktop's colour.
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

namespace {

TEST(HeadlessDesktopOfAProgram, HasTheSizeItAskedForAndTakesScriptedInput)
{
    win16::user::StartHeadlessDesktop(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    const win16::gdi::Image screen = win16::gdi::CaptureScreen();
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 600);
    EXPECT_EQ(screen.At(799, 599), GetSysColor(COLOR_BACKGROUND));
    EXPECT_TRUE(win16::user::IsHeadlessDesktop());
    EXPECT_TRUE(win16::user::ScheduleDeviceEvent(win16::user::DeviceEvent{}));
    win16::user::StartHeadlessDesktop(0, 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640) << "size 0 is the default";
    EXPECT_FALSE(win16::user::HasScheduledInput()) << "a fresh desktop has no input ahead";
    win16::host::EndDesktop();
}

} // namespace
