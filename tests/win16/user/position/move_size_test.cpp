// Moving and sizing a window by its caption and its frame: the commands the presses become, the
// drag rectangle, the tracking sizes, the cursors over the frame, and how the loop ends.
//
// The window is overlapped, 200 x 100 at (100, 100): its sizing frame is the 5 pixels inside
// x = 100..299, y = 100..199, and its caption the rows y = 105..123.
#include "win16/user/user_fixture.h"

#include "win16/gdi.h"
#include "win16/gdi_trace.h"

namespace user_test {
namespace {

using harness::Script;

// Plays mouse and keyboard scripts against one sizable window and checks where it ends up, which
// system commands were sent and what was drawn on the way. SetUp installs a handler that answers
// WM_GETMINMAXINFO from limits_ before it creates the window, so a test changes the tracking sizes
// just by setting that field. Expected rectangles follow from the distance between press and
// release, applied to the whole window, to the edges held or to neither.
constexpr POINT kCaption{180, 110};
// Right and bottom are exclusive, so this is 200 x 100.
constexpr RECT kPlace{100, 100, 300, 200};

class MoveSizeTest : public UserTest {
protected:
    void SetUp() override
    {
        frame_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                // With limits_ empty the message is left alone and the default sizes hold. The
                // field is read at each message, so a test can set it after the window exists.
                if (msg != WM_GETMINMAXINFO || !limits_)
                    return std::nullopt;
                // lParam carries a far pointer to the structure, and the sizes are written into it
                // in place.
                win16::FarPtr<MINMAXINFO> info(AsDword(lParam));
                info->ptMinTrackSize = limits_->first;
                info->ptMaxTrackSize = limits_->second;
                return 0;
            });
        hwnd_ = Frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, kPlace.left, kPlace.top, 200, 100);
        desktop_.Pump();
    }

    HWND hwnd_{};
    // The smallest tracking size first, the largest second.
    std::optional<std::pair<POINT, POINT>> limits_;
};

TEST_F(MoveSizeTest, DraggingTheCaptionMovesTheWindowOnceAtTheRelease)
{
    harness::MessageSpy spy(hwnd_);
    // The pointer travels (50, 30), and so does every edge of the window.
    desktop_.Drag(kCaption, {230, 140});
    EXPECT_EQ(WindowRect(hwnd_), (RECT{150, 130, 350, 230}));
    // The low bits of the command carry the hit code of the part that was pressed, and lParam the
    // point of the press.
    EXPECT_THAT(SysCommands(spy), ElementsAre(SC_MOVE | HTCAPTION));
    EXPECT_EQ(spy.Of(WM_SYSCOMMAND)[0].lParam, MakePointLParam(kCaption.x, kCaption.y));
    EXPECT_EQ(spy.Count(WM_WINDOWPOSCHANGING), 1u) << "the window moves when the drag ends";
    EXPECT_EQ(spy.Count(WM_MOVE), 1u);
    EXPECT_EQ(spy.Count(WM_SIZE), 0u);
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(MoveSizeTest, ClickOnTheCaptionLeavesTheWindowWhereItIs)
{
    harness::MessageSpy spy(hwnd_);
    desktop_.Click(kCaption);
    EXPECT_EQ(WindowRect(hwnd_), kPlace);
    EXPECT_EQ(spy.Count(WM_WINDOWPOSCHANGING), 0u);
}

TEST_F(MoveSizeTest, EscapeLeavesTheWindowAndTheScreenAsTheyWere)
{
    // Taken before the press, so that any strip of the drag rectangle left behind shows up as a
    // difference.
    const win16::gdi::Image before = win16::gdi::CaptureScreen();
    // Escape comes while the button is still down; the release after it must not move the window
    // either.
    desktop_.Play(Script()
                      .Press(kCaption)
                      .Move({230, 140})
                      .Move({260, 160})
                      .Key(VK_ESCAPE)
                      .Release({260, 160}));
    EXPECT_EQ(WindowRect(hwnd_), kPlace);
    EXPECT_EQ(win16::gdi::CaptureScreen().pixels, before.pixels) << "the drag rectangle is gone";
}

// The drag rectangle is the screen inverted in a frame as thick as the window's sizing border,
// drawn where the window would go and taken away before it moves on.
TEST_F(MoveSizeTest, DragRectangleFollowsThePointerAndIsTakenAway)
{
    win16::gdi::EnableTraceAll();
    desktop_.Play(Script()
                      .Press(kCaption)
                      .Wait(10)
                      .Move({190, 115})
                      .Wait(10)
                      .Move({200, 120})
                      .Release({200, 120}));
    // The records are collected before tracing is switched off.
    const std::vector<win16::gdi::TraceRecord> trace = win16::gdi::TakeTrace();
    win16::gdi::EnableTraceAll(false);
    std::vector<RECT> inverted;
    for (const win16::gdi::TraceRecord& r : trace) {
        // Inverting the same strip twice restores the screen, so showing and removing the
        // rectangle look alike in the trace.
        if (std::string_view(r.call) == "PatBlt" && r.Arg("rop") == AsLong(DSTINVERT))
            inverted.push_back(*r.rect);
    }
    // Two positions (halfway and at the end), each shown and taken away: four strips each time.
    ASSERT_EQ(inverted.size(), 16u);
    // Halfway the pointer has moved (10, 5), so the rectangle is 110, 105 to 310, 205 and its top
    // strip 5 rows high.
    EXPECT_EQ(inverted[0], (RECT{110, 105, 310, 110})) << "the top strip, halfway";
    // The side strips run only between the top and the bottom one. A corner covered by two strips
    // would be inverted twice and vanish.
    EXPECT_EQ(inverted[3], (RECT{305, 110, 310, 200})) << "the right strip, halfway";
    EXPECT_EQ(inverted[4], inverted[0]) << "taken away before the next";
    // Strips 0 to 3 show the first position and 4 to 7 remove it; 8 to 11 show the second, moved
    // by (20, 10), and 12 to 15 remove it.
    EXPECT_EQ(inverted[8], (RECT{120, 110, 320, 115})) << "the top strip at the end";
    EXPECT_EQ(inverted[12], inverted[8]);
}

struct EdgeCase {
    const char* name;
    POINT press;
    // SC_SIZE plus a number for the edge: 1 left, 2 right, 3 top, 6 bottom. A corner is the sum of
    // its two edges, such as 3 + 2 = 5 for the top right.
    WPARAM command;
    RECT sized; // after a drag by (+20, +10)
};

class SizeEdgeTest : public MoveSizeTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(SizeEdgeTest, DraggingTheFrameMovesTheEdgesItHolds)
{
    const EdgeCase& c = GetParam();
    harness::MessageSpy spy(hwnd_);
    // Moves both ways in each case, so an edge that is not held shows that it ignores the other
    // direction: Left goes from x = 100 to 120 and the top stays at 100.
    desktop_.Drag(c.press,
                  {static_cast<int16_t>(c.press.x + 20), static_cast<int16_t>(c.press.y + 10)});
    EXPECT_THAT(SysCommands(spy), ElementsAre(c.command));
    EXPECT_EQ(WindowRect(hwnd_), c.sized);
    EXPECT_EQ(spy.Count(WM_SIZE), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SizeEdgeTest,
    testing::Values(EdgeCase{"Left", {101, 150}, SC_SIZE + 1, {120, 100, 300, 200}},
                    EdgeCase{"Right", {298, 150}, SC_SIZE + 2, {100, 100, 320, 200}},
                    EdgeCase{"Top", {200, 101}, SC_SIZE + 3, {100, 110, 300, 200}},
                    EdgeCase{"TopLeft", {101, 101}, SC_SIZE + 4, {120, 110, 300, 200}},
                    EdgeCase{"TopRight", {298, 101}, SC_SIZE + 5, {100, 110, 320, 200}},
                    EdgeCase{"Bottom", {200, 198}, SC_SIZE + 6, {100, 100, 300, 210}},
                    EdgeCase{"BottomLeft", {101, 198}, SC_SIZE + 7, {120, 100, 300, 210}},
                    EdgeCase{"BottomRight", {298, 198}, SC_SIZE + 8, {100, 100, 320, 210}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MoveSizeTest, SizingStopsAtTheDefaultTrackingSizes)
{
    // The pointer moves (-150, -90), which would leave 50 x 10, so both limits take effect.
    desktop_.Drag({298, 198}, {148, 108});
    EXPECT_EQ(WindowRect(hwnd_), (RECT{100, 100, 200, 127})) << "100 x 27 at the least";
    desktop_.Drag({101, 150}, {250, 150});
    EXPECT_EQ(WindowRect(hwnd_), (RECT{100, 100, 200, 127})) << "the right edge stays put";
}

TEST_F(MoveSizeTest, SizingStopsAtTheTrackingSizesTheWindowAnswers)
{
    limits_ = {{150, 80}, {250, 150}};
    // Adding (200, 200) would make 400 x 300; the largest size cuts it to 250 x 150.
    desktop_.Drag({298, 198}, {498, 398});
    EXPECT_EQ(WindowRect(hwnd_), (RECT{100, 100, 350, 250})) << "250 x 150 at the most";
    // Moving the top left corner by (150, 100) would leave 100 x 50. The smallest size is measured
    // back from the fixed corner: 350 - 150 = 200 and 250 - 80 = 170.
    desktop_.Drag({101, 101}, {251, 201});
    EXPECT_EQ(WindowRect(hwnd_), (RECT{200, 170, 350, 250}))
        << "150 x 80 at the least, the bottom right corner fixed";
}

TEST_F(MoveSizeTest, MoveFromTheKeyboardStartsInTheCaptionAndEndsWithReturn)
{
    // Scheduled beforehand, because SendMessage runs the whole move loop and returns only when the
    // loop has ended.
    desktop_.Schedule(Script().Wait(10).Move({230, 135}).Wait(10).Key(VK_RETURN));
    SendMessage(hwnd_, WM_SYSCOMMAND, SC_MOVE, 0);
    // The pointer went to the middle of the caption, (200, 115), and moved by (30, 20).
    EXPECT_EQ(WindowRect(hwnd_), (RECT{130, 120, 330, 220}));
}

TEST_F(MoveSizeTest, MaximizedWindowIsNotMovedIconOnlyMoved)
{
    ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
    desktop_.Drag({300, 10}, {350, 60});
    // The maximized window is the 640 x 480 screen with the 5 pixel frame pushed outside on each
    // side.
    EXPECT_EQ(WindowRect(hwnd_), (RECT{-5, -5, 645, 485}));
    ShowWindow(hwnd_, SW_SHOWMINIMIZED);
    desktop_.Drag({30, 440}, {130, 400});
    // The icon moved by (100, -40) from (16, 424) and is still 32 x 32.
    EXPECT_EQ(WindowRect(hwnd_), (RECT{116, 384, 148, 416}));
    // The command is sent directly to the icon, as for a drag of the bottom right corner.
    SendMessage(hwnd_, WM_SYSCOMMAND, SC_SIZE + 8, MakePointLParam(140, 410));
    EXPECT_EQ(WindowRect(hwnd_), (RECT{116, 384, 148, 416})) << "an icon keeps its size";
}

TEST_F(MoveSizeTest, WindowDestroyedDuringTheLoopEndsIt)
{
    SetTimer(hwnd_, 1, 50, nullptr);
    // Takes the place of the handler from SetUp. The timer fires during the script's 100 ms wait,
    // while the button is down and the move loop is running.
    frame_class_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_TIMER)
            DestroyWindow(hwnd);
        return std::nullopt;
    });
    desktop_.Play(
        Script().Press(kCaption).Move({200, 130}).Wait(100).Move({220, 150}).Release({220, 150}));
    // Getting here at all shows that the loop ended without its window; the capture must be free
    // as well.
    EXPECT_FALSE(IsWindow(hwnd_));
    EXPECT_EQ(GetCapture(), HWND{});
}

struct CursorCase {
    const char* name;
    POINT pt;
    WORD cursor;
};

class FrameCursorTest : public MoveSizeTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(FrameCursorTest, SizingFrameShowsTheSizingCursors)
{
    // Moves the pointer with no button pressed, so the cursor comes from the position alone.
    desktop_.Move(GetParam().pt);
    EXPECT_EQ(desktop_.CurrentCursor().cursor, LoadCursor(HINSTANCE{}, GetParam().cursor));
}

// Opposite edges share a cursor, and so do diagonally opposite corners: top left with bottom
// right, top right with bottom left.
INSTANTIATE_TEST_SUITE_P(Points, FrameCursorTest,
                         testing::Values(CursorCase{"Left", {101, 150}, IDC_SIZEWE},
                                         CursorCase{"Right", {298, 150}, IDC_SIZEWE},
                                         CursorCase{"Top", {200, 101}, IDC_SIZENS},
                                         CursorCase{"Bottom", {200, 198}, IDC_SIZENS},
                                         CursorCase{"TopLeft", {101, 101}, IDC_SIZENWSE},
                                         CursorCase{"BottomRight", {298, 198}, IDC_SIZENWSE},
                                         CursorCase{"TopRight", {298, 101}, IDC_SIZENESW},
                                         CursorCase{"BottomLeft", {101, 198}, IDC_SIZENESW},
                                         CursorCase{"Caption", kCaption, IDC_ARROW}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
} // namespace user_test
