// What USER hands a display at each look at the queue, and what it takes from it: the painted
// parts of the screen, the cursor, a new desktop size, the end of the session.
#include "win16/user/fake_display.h"

#include "win16/gdi.h"
#include "win16/gdi/raster/surface.h"
#include "win16/harness.h"
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using DisplaySyncTest = DisplayTest;

TEST_F(DisplaySyncTest, ThePaintedPartsOfTheScreenArePresentedAtTheNextLook)
{
    // This look takes the background painted at the start, so that the next frame holds the box
    // alone.
    Look();
    ASSERT_EQ(traffic_.frames.size(), 1u) << "the desktop's background, painted at its start";
    EXPECT_EQ(traffic_.frames[0].width, 320);
    EXPECT_EQ(traffic_.frames[0].height, 200);
    const HDC hdc = GetDC(HWND{});
    const RECT box{10, 20, 30, 25};
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(hdc, &box, red);
    DeleteObject(red);
    ReleaseDC(HWND{}, hdc);
    // Drawing marks the screen as painted but doesn't call the display. The frame goes out when
    // the queue is looked at.
    EXPECT_EQ(traffic_.frames.size(), 1u) << "nothing is shown before the application looks";
    Look();
    ASSERT_EQ(traffic_.frames.size(), 2u);
    const PresentedFrame& frame = traffic_.frames[1];
    ASSERT_EQ(frame.painted.size(), 1u);
    EXPECT_EQ(frame.painted[0], box);
    // The channels are the other way round from a COLORREF: RGB(255, 0, 0) is 0x000000FF, while
    // the frame has red in the third byte.
    EXPECT_EQ(frame.At(10, 20), 0x00FF0000u) << "0x00rrggbb";
    // The right edge of a RECT is exclusive, so column 30 is the first one not filled, just as
    // column 9 is the last one before the box.
    EXPECT_EQ(frame.At(30, 20), frame.At(9, 20)) << "past the box the background";
    Look();
    EXPECT_EQ(traffic_.frames.size(), 2u) << "nothing painted since, nothing presented";
}

TEST_F(DisplaySyncTest, TheCursorIsShownWhenItChanges)
{
    Look();
    ASSERT_EQ(traffic_.cursors.size(), 1u) << "the arrow, at the first look";
    EXPECT_EQ(traffic_.cursors[0], (POINT{0, 0})) << "the arrow's hot spot is its tip";
    // The two looks that follow must add one entry between them: the second finds the same cursor
    // and doesn't show it again.
    SetCursor(LoadCursor(HINSTANCE{}, IDC_IBEAM));
    Look();
    Look();
    ASSERT_EQ(traffic_.cursors.size(), 2u) << "once for each change";
    EXPECT_NE(traffic_.cursors[1], (POINT{0, 0}));
    // A null cursor reaches the display as a null image, which FakeDisplay records as nullopt
    // rather than as a hot spot.
    SetCursor(HCURSOR{});
    Look();
    ASSERT_EQ(traffic_.cursors.size(), 3u);
    EXPECT_EQ(traffic_.cursors[2], std::nullopt) << "hidden";
}

TEST_F(DisplaySyncTest, TheDesktopTakesTheSizeTheDisplayAsksFor)
{
    Look();
    // FakeDisplay hands the size over once and clears it. The one look that takes it both resizes
    // the desktop and presents it, so the second frame already has the new dimensions.
    traffic_.resize = SIZE{400, 300};
    Look();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 400);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 300);
    ASSERT_EQ(traffic_.frames.size(), 2u);
    EXPECT_EQ(traffic_.frames[1].width, 400);
    EXPECT_EQ(traffic_.frames[1].height, 300);
}

// Windows that write down what they are asked when the session ends, in the order they are asked.
// The handler puts each message in heard_, and a test picks the window that says no through
// refuser_. The base constructor has already started the desktop and set app_ when class_ is
// registered with it.
class EndSessionTest : public DisplayTest {
protected:
    harness::WindowClass class_{app_, "Session"};
    std::vector<std::pair<HWND, UINT>> heard_;
    std::optional<HWND> refuser_;

    EndSessionTest()
    {
        class_.SetHandler(
            [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
                if (msg == WM_QUERYENDSESSION) {
                    heard_.emplace_back(hwnd, msg);
                    // An empty refuser_ equals no handle, so all windows agree unless a test names
                    // one.
                    return refuser_ == hwnd ? FALSE : TRUE;
                }
                if (msg == WM_ENDSESSION) {
                    // The wParam says whether the session really ends. Recording FALSE as WM_NULL
                    // lets the expected lists tell the two apart without a third field.
                    heard_.emplace_back(hwnd, wParam ? WM_ENDSESSION : WM_NULL);
                    return 0;
                }
                return std::nullopt;
            });
    }
    HWND Window()
    {
        return CreateWindow("Session", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, HWND{},
                            HMENU{}, app_, LPVOID(0));
    }
};

TEST_F(EndSessionTest, ClosingTheDisplayEndsTheSessionWhenNoWindowRefuses)
{
    const HWND first = Window();
    const HWND second = Window();
    traffic_.end_session = true;
    // Look returns the wParam of the WM_QUIT it met, here 0. Without one it would return nullopt.
    EXPECT_EQ(Look(), WPARAM{0}) << "WM_QUIT for the application's loop";
    // The window created last is asked first, and both have answered WM_QUERYENDSESSION before
    // either is told WM_ENDSESSION.
    EXPECT_THAT(heard_,
                ElementsAre(std::pair{second, WM_QUERYENDSESSION},
                            std::pair{first, WM_QUERYENDSESSION}, std::pair{second, WM_ENDSESSION},
                            std::pair{first, WM_ENDSESSION}));
}

TEST_F(EndSessionTest, AWindowThatRefusesKeepsTheSessionGoing)
{
    const HWND first = Window();
    const HWND second = Window();
    // The window asked last is the one that refuses, so the other has already agreed and has to be
    // told that the session goes on.
    refuser_ = first;
    traffic_.end_session = true;
    // No WM_QUIT was retrieved, so an application's loop would keep running.
    EXPECT_EQ(Look(), std::nullopt);
    // WM_ENDSESSION with wParam FALSE (recorded as WM_NULL) to the window that agreed.
    EXPECT_THAT(heard_,
                ElementsAre(std::pair{second, WM_QUERYENDSESSION},
                            std::pair{first, WM_QUERYENDSESSION}, std::pair{second, WM_NULL}));
    EXPECT_TRUE(IsWindow(first) && IsWindow(second));
}

// The headless desktop has no display: what GDI records as painted stays for whoever asks.
TEST(HeadlessDisplayTest, NothingIsPresentedAndThePaintedRecordStays)
{
    // This test makes its own harness desktop instead of using DisplayTest, whose FakeDisplay
    // reports that it has a display.
    harness::Desktop desktop(100, 100);
    desktop.Pump();
    const HDC hdc = GetDC(HWND{});
    PatBlt(hdc, 5, 5, 10, 10, DSTINVERT);
    ReleaseDC(HWND{}, hdc);
    desktop.Pump();
    desktop.Advance(10);
    // TakeDirty takes the record, so it comes last: the pumping and the 10 ms of time before it
    // must have left the record alone.
    EXPECT_FALSE(win16::gdi::TakeDirty().empty());
}

} // namespace
} // namespace user_test
