// Update regions and WM_PAINT.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Follows a window's update region as invalidation adds to it, validation takes from it and
// WM_PAINT uses it up. The fixture's frame is 200 x 100 at the screen's corner and already
// painted, so a test starts with nothing to repaint. Some tests read the region's bounds before
// the pump can paint; others set a spy, let the painting happen and look at which windows were
// asked and in what order.
class UpdateRegionTest : public UserTest {
protected:
    void SetUp() override
    {
        frame_ = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
        desktop_.Pump();
    }

    // Answers the bounding box in client coordinates, so a region of several pieces shows as one
    // rectangle and an empty one as all zeros. FALSE keeps the query from erasing the background.
    RECT UpdateRect(HWND hwnd)
    {
        RECT rc;
        GetUpdateRect(hwnd, &rc, FALSE);
        return rc;
    }

    HWND frame_{};
};

TEST_F(UpdateRegionTest, InvalidationAddsUpClippedToTheClientArea)
{
    EXPECT_FALSE(GetUpdateRect(frame_, nullptr, FALSE));
    const RECT a{10, 10, 20, 20};
    const RECT b{150, 50, 400, 400};
    InvalidateRect(frame_, &a, FALSE);
    InvalidateRect(frame_, &b, FALSE);
    EXPECT_TRUE(GetUpdateRect(frame_, nullptr, FALSE));
    // b is cut at the client area's 200 x 100, and the box then spans both pieces.
    EXPECT_EQ(UpdateRect(frame_), (RECT{10, 10, 200, 100}));
    // Exactly what was left of b. That a alone remains shows that the pieces are kept, not just
    // their box.
    const RECT part{150, 50, 200, 100};
    ValidateRect(frame_, &part);
    EXPECT_EQ(UpdateRect(frame_), (RECT{10, 10, 20, 20}));
    ValidateRect(frame_, nullptr);
    EXPECT_FALSE(GetUpdateRect(frame_, nullptr, FALSE));
    EXPECT_EQ(UpdateRect(frame_), (RECT{0, 0, 0, 0}));
}

TEST_F(UpdateRegionTest, PaintGoesToParentsBeforeChildrenAndStopsWhenValidated)
{
    const HWND child = Child(frame_, 10, 10, 50, 50);
    desktop_.Pump();
    InvalidateRect(frame_, nullptr, TRUE);
    EXPECT_TRUE(GetUpdateRect(child, nullptr, FALSE)) << "no WS_CLIPCHILDREN: the child too";
    harness::MessageSpy spy;
    desktop_.Pump();
    // Each window's WM_ERASEBKGND comes while it handles its WM_PAINT, so the paints are messages
    // 0 and 2.
    ASSERT_THAT(spy.Sequence(), ElementsAre(WM_PAINT, WM_ERASEBKGND, WM_PAINT, WM_ERASEBKGND));
    EXPECT_EQ(spy.Messages()[0].hwnd, frame_);
    EXPECT_EQ(spy.Messages()[2].hwnd, child);
    EXPECT_FALSE(GetUpdateRect(frame_, nullptr, FALSE)) << "DefWindowProc(WM_PAINT) validated";
}

TEST_F(UpdateRegionTest, ClipChildrenKeepsTheChildrenOutOfTheParentsInvalidation)
{
    const HWND clipping = Frame(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 100);
    const HWND child = Child(clipping, 10, 10, 50, 50);
    desktop_.Pump();
    InvalidateRect(clipping, nullptr, TRUE);
    EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
}

TEST_F(UpdateRegionTest, ChildGetsOnlyThePartOverIt)
{
    const HWND child = Child(frame_, 10, 10, 50, 50);
    desktop_.Pump();
    const RECT rc{0, 0, 20, 30};
    InvalidateRect(frame_, &rc, FALSE);
    // Shifted by the child's origin, {0, 0, 20, 30} becomes {-10, -10, 10, 20}, and clipping
    // brings the left and top to 0.
    EXPECT_EQ(UpdateRect(child), (RECT{0, 0, 10, 20}));
}

TEST_F(UpdateRegionTest, HiddenWindowsTakeNoInvalidationAndGetNoPaint)
{
    const HWND hidden = Frame(WS_POPUP, 0, 0, 50, 50);
    InvalidateRect(hidden, nullptr, TRUE);
    EXPECT_FALSE(GetUpdateRect(hidden, nullptr, FALSE));
    harness::MessageSpy spy(hidden);
    desktop_.Pump();
    EXPECT_EQ(spy.Count(WM_PAINT), 0u);
}

TEST_F(UpdateRegionTest, ShowingInvalidatesTheWindowAndHidingWhatItCovered)
{
    // The style leaves out WS_VISIBLE, so the child starts hidden.
    const HWND child = Child(frame_, 20, 30, 40, 20, 1, WS_CHILD);
    desktop_.Pump();
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(UpdateRect(child), (RECT{0, 0, 40, 20}));
    desktop_.Pump();
    ShowWindow(child, SW_HIDE);
    // In the frame's coordinates: 40 x 20 at (20, 30) ends at (60, 50).
    EXPECT_EQ(UpdateRect(frame_), (RECT{20, 30, 60, 50}));
}

TEST_F(UpdateRegionTest, GrowingInvalidatesTheNewStripsOnlyUnlessTheClassRedrawsOnSize)
{
    const HWND child = Child(frame_, 0, 0, 40, 20);
    desktop_.Pump();
    // From 40 to 50 wide, which leaves only x 40 to 50 to paint.
    SetWindowPos(child, HWND{}, 0, 0, 50, 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(UpdateRect(child), (RECT{40, 0, 50, 20}));
    desktop_.Pump();
    SetWindowPos(child, HWND{}, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE)) << "shrinking leaves valid pixels";
    EXPECT_EQ(UpdateRect(frame_), (RECT{30, 0, 50, 20})) << "what it uncovered";

    // With these class styles a change of width or height invalidates the whole client area,
    // although the growth below is the same 10 pixels.
    harness::WindowClass redraw(app_, "Redraw", CS_HREDRAW | CS_VREDRAW);
    const HWND whole = CreateWindow("Redraw", "", WS_CHILD | WS_VISIBLE, 100, 0, 40, 20, frame_,
                                    HMENU{2}, app_, LPVOID(0));
    desktop_.Pump();
    SetWindowPos(whole, HWND{}, 0, 0, 50, 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(UpdateRect(whole), (RECT{0, 0, 50, 20}));
}

TEST_F(UpdateRegionTest, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded)
{
    harness::MessageSpy spy(frame_);
    UpdateWindow(frame_);
    EXPECT_EQ(spy.Count(WM_PAINT), 0u);
    InvalidateRect(frame_, nullptr, FALSE);
    // No pump runs here, so UpdateWindow itself has to deliver the WM_PAINT.
    UpdateWindow(frame_);
    EXPECT_EQ(spy.Count(WM_PAINT), 1u);
    EXPECT_FALSE(GetUpdateRect(frame_, nullptr, FALSE));
}

TEST_F(UpdateRegionTest, PaintFilterSelectsTheWindow)
{
    const HWND other = Frame(WS_POPUP | WS_VISIBLE, 300, 0, 50, 50);
    desktop_.Pump();
    InvalidateRect(frame_, nullptr, FALSE);
    InvalidateRect(other, nullptr, FALSE);
    MSG msg;
    // Both windows are waiting to be painted, and the window filter alone decides which one is
    // named.
    ASSERT_TRUE(PeekMessage(&msg, other, WM_PAINT, WM_PAINT, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
    // Painting is still owed, but WM_PAINT lies outside the requested message range.
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, WM_USER, WM_USER, PM_REMOVE)) << "outside the range";
}

} // namespace
} // namespace user_test
