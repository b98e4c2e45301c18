// gridview: the grid's demonstration program.
//
// It is an application of the platform like any other: an instance of its own, the grid module
// loaded at run time, a main window and a message loop. On an X display it shows its window
// there for the user; on the headless desktop (no display, or --headless) it plays the tour,
// writes the tour's screenshots and the log of the notifications its main window received, and
// says where they are.
#include "gridview/best_fit.h"
#include "gridview/options.h"
#include "gridview/session.h"
#include "gridview/tour.h"
#include "gridview/tour_input.h"

#include "win16/display.h"
#include "win16/host.h"
#include "win16/module.h"
#include "win16/windows.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr WORD kHeapBytes = 1024;
// The desktop: a Super VGA screen of the time, roomier than the default 640 x 480.
constexpr int16_t kDesktopWidth = 800;
constexpr int16_t kDesktopHeight = 600;

// The error in a message box, as the program's user sees it, and on the console.
int Fail(const std::string& text)
{
    std::fprintf(stderr, "gridview: %s\n", text.c_str());
    MessageBox(HWND{}, text.c_str(), "GridView", MB_OK | MB_ICONHAND);
    return 1;
}

void RunMessageLoop()
{
    MSG msg;
    while (GetMessage(&msg, HWND{}, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// The end of a Windows program: the main window closed, its WM_DESTROY posting WM_QUIT.
void CloseAndRunMessageLoop(HWND main)
{
    PostMessage(main, WM_CLOSE, 0, 0);
    RunMessageLoop();
}

// The columns fitted to the first screen, once its paint has brought its rows.
void FitColumnsToTheFirstScreen(gridview::App& app)
{
    gridview::RunUntilIdle();
    gridview::BestFitVisibleRows(app);
}

// On a display: the user's until the main window is closed.
int RunOnDisplay(const gridview::Options& options, HINSTANCE instance)
{
    std::string error;
    std::unique_ptr<gridview::Session> session =
        gridview::Session::Start(instance, options, "", &error);
    if (!session)
        return Fail(error);
    FitColumnsToTheFirstScreen(session->app());
    RunMessageLoop();
    return 0;
}

int PlayTour(const gridview::Options& options, HINSTANCE instance)
{
    std::error_code ec;
    std::filesystem::create_directories(options.out_dir, ec);
    if (ec)
        return Fail("cannot make " + options.out_dir + ": " + ec.message());
    const std::string log_path = options.out_dir + "/notifications.log";
    std::string error;
    std::unique_ptr<gridview::Session> session =
        gridview::Session::Start(instance, options, log_path, &error);
    if (!session)
        return Fail(error);
    FitColumnsToTheFirstScreen(session->app());
    const gridview::TourResult tour = gridview::PlayTour(session->app(), options.out_dir);
    CloseAndRunMessageLoop(session->app().main);
    const long notifications = session->app().log->Lines();
    if (!tour.error.empty())
        return Fail("the tour stopped: " + tour.error);
    std::printf("gridview: the tour's %zu screenshots are in %s/ (", tour.screenshots.size(),
                options.out_dir.c_str());
    for (std::size_t i = 0; i < tour.screenshots.size(); ++i)
        std::printf("%s%s", i ? ", " : "",
                    std::filesystem::path(tour.screenshots[i]).filename().c_str());
    std::printf("),\ngridview: the log of the %ld notifications and steps is %s\n", notifications,
                log_path.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<gridview::Options> options = gridview::ParseOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "gridview: %s\n%s", error.c_str(), gridview::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", gridview::Usage());
        return 0;
    }
    win16::display::Options display;
    display.width = kDesktopWidth;
    display.height = kDesktopHeight;
    display.title = "GridView";
    display.headless = options->headless;
    const win16::display::Started started = win16::display::Start(display);
    const HINSTANCE instance = win16::CreateApplicationInstance("GRIDVIEW", kHeapBytes);
    int code;
    if (started.kind == win16::display::Kind::X11) {
        code = RunOnDisplay(*options, instance);
    } else {
        if (!options->headless)
            std::printf("gridview: no X display (%s): the tour plays on the headless desktop.\n",
                        started.why.c_str());
        code = PlayTour(*options, instance);
    }
    win16::display::End();
    return code;
}
