// gridview: the grid's demonstration program.
//
// It is an application of the platform like any other: an instance of its own, the grid module
// loaded at run time, a main window and a message loop. Where a display is available it shows
// its window there; on the headless desktop it plays the tour, writes the tour's screenshots
// and the log of the notifications its main window received, and says where they are.
#include "gridview/best_fit.h"
#include "gridview/options.h"
#include "gridview/session.h"
#include "gridview/tour.h"
#include "gridview/tour_input.h"

#include "win16/host.h"
#include "win16/module.h"
#include "win16/windows.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr WORD kHeapBytes = 1024;
// The tour's screen: a Super VGA display of the time, roomier than the default 640 x 480.
constexpr int16_t kTourWidth = 800;
constexpr int16_t kTourHeight = 600;

// The error in a message box, as the program's user sees it, and on the console.
int Fail(const std::string& text)
{
    std::fprintf(stderr, "gridview: %s\n", text.c_str());
    MessageBox(HWND{}, text.c_str(), "GridView", MB_OK | MB_ICONHAND);
    return 1;
}

// Says why an X display that is set is not used.
void ReportDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        std::printf("gridview: DISPLAY is %s, but this build has no X11 display backend yet: "
                    "playing the tour on the headless desktop instead.\n",
                    display);
    }
}

// The end of a Windows program: the main window closed, its WM_DESTROY posting WM_QUIT.
void CloseAndRunMessageLoop(HWND main)
{
    PostMessage(main, WM_CLOSE, 0, 0);
    MSG msg;
    while (GetMessage(&msg, HWND{}, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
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
    gridview::RunUntilIdle(); // the first paint brings the first screen's rows
    gridview::BestFitVisibleRows(session->app());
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
    if (!options->headless)
        ReportDisplay();
    win16::user::StartHeadlessDesktop(kTourWidth, kTourHeight);
    return PlayTour(*options, win16::CreateApplicationInstance("GRIDVIEW", kHeapBytes));
}
