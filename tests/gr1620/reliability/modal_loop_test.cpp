// A parent that runs a modal loop while it handles the end of a cell edit that a click elsewhere
// caused: the click's activation takes the focus from the edit window, and the grid reports
// TBN_EDITDONE from inside the press's way to its window. The parent's loop reads the press and
// what follows: a loop waiting for the release lets the click reach the control it was meant
// for; a drag loop, which takes the capture, gets the press itself and drops where the mouse is
// released.
#include "gr1620/support/grid_test.h"

#include "win16/user.h"

#include <gmock/gmock.h>

namespace grid_tests {
namespace {

using testing::ElementsAre;

constexpr WORD kButtonId = 5;

class ModalLoopTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        MoveWindow(parent_, 0, 0, 340, 240, TRUE); // clear of the palette
        start_edit_ = Export<decltype(TB_STARTEDIT)>("TB_STARTEDIT");
        drag_start_ = Export<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
        ASSERT_TRUE(start_edit_ && drag_start_);
        grid_ = CreateGrid(kChildGrid, 240, 120);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, 20);
        SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
        palette_ = CreateWindow("Palette", "Tools", WS_POPUP | WS_VISIBLE | WS_BORDER, 350, 250,
                                200, 120, HWND{}, HMENU{}, app_, LPVOID(0));
        button_ = CreateWindow("Button", "Apply", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80,
                               24, palette_, WordToHandle<HMENU>(kButtonId), app_, LPVOID(0));
        ASSERT_TRUE(IsWindow(button_));
        SetActiveWindow(parent_);
        SetFocus(grid_);
        text_ = win16::InstanceBuffer<char>(app_, "modal loop text", 8);
        lstrcpy(text_, "abc");
        items_ = win16::InstanceBuffer<LPSTR>(app_, "modal loop items", 1);
        items_.Get(1)[0] = text_;
        ASSERT_EQ(start_edit_(grid_, text_, LPCSTR(0), LPCSTR(0), 0), 1);
        desktop_.Pump();
        ASSERT_NE(GetFocus(), grid_) << "the edit window has the focus";
    }

    void TearDown() override
    {
        DestroyWindow(palette_);
        GridTest::TearDown();
    }

    POINT ButtonPoint() const
    {
        POINT pt{20, 12};
        ClientToScreen(button_, &pt);
        return pt;
    }

    harness::WindowClass palette_class_{app_, "Palette"};
    decltype(TB_STARTEDIT)* start_edit_ = nullptr;
    decltype(TB_DRAGSTART)* drag_start_ = nullptr;
    HWND grid_{};
    HWND palette_{};
    HWND button_{};
    LPSTR text_{0};
    win16::FarPtr<LPSTR> items_{0};
};

TEST_F(ModalLoopTest, ALoopInTheEditDoneOfAClickElsewhereGetsTheClick)
{
    int loops_ended = 0;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        if (r.code != TBN_EDITDONE)
            return;
        MSG msg;
        for (;;) {
            if (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            if (msg.message == WM_LBUTTONUP)
                break;
        }
        ++loops_ended;
    };
    harness::MessageSpy button_spy(button_);
    harness::CommandSpy commands(palette_);
    const POINT at = ButtonPoint();
    desktop_.Move(at);
    desktop_.Play(harness::Script().Press(at).Wait(20).Release(at));

    EXPECT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    EXPECT_EQ(loops_ended, 1) << "the loop saw the release";
    EXPECT_EQ(button_spy.Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(button_spy.Count(WM_LBUTTONUP), 1u);
    EXPECT_THAT(commands.Notifications(),
                ElementsAre(harness::Notification{kButtonId, button_, BN_CLICKED}))
        << "the button was clicked once";
    EXPECT_EQ(GetActiveWindow(), palette_);
    EXPECT_EQ(GetFocus(), button_);
    EXPECT_EQ(GetCapture(), HWND{});
    ExpectRecordInvariants(Record(grid_));
}

TEST_F(ModalLoopTest, ADragLoopInTheEditDoneOfAClickElsewhereTakesThePressAndDrops)
{
    SendMessage(grid_, TBM_SETACCEPTDROPS, 1, 0);
    int16_t dropped = -1;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_EDITDONE)
            dropped = drag_start_(grid_, LoadCursor(HINSTANCE{}, IDC_CROSS), items_, 1);
    };
    harness::MessageSpy button_spy(button_);
    harness::CommandSpy commands(palette_);
    const POINT at = ButtonPoint();
    POINT cell{30, 30};
    ClientToScreen(grid_, &cell);
    desktop_.Move(at);
    desktop_.Play(harness::Script().Press(at).Wait(20).Move(cell).Wait(20).Release(cell));

    EXPECT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    EXPECT_EQ(dropped, 1) << "the release over the grid dropped there";
    ASSERT_EQ(ReceivedOf(TBN_DROP).size(), 1u);
    EXPECT_EQ(button_spy.Count(WM_LBUTTONDOWN), 0u)
        << "the press went to the grid, which held the capture (its drag loop takes it)";
    EXPECT_THAT(commands.Notifications(), ElementsAre()) << "the button was not clicked";
    EXPECT_EQ(GetCapture(), HWND{});
    ExpectRecordInvariants(Record(grid_));
}

} // namespace
} // namespace grid_tests
