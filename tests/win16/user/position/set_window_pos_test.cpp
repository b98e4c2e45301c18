// SetWindowPos and MoveWindow: the WINDOWPOS protocol and what follows from it.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

using SetWindowPosTest = UserTest;

TEST_F(SetWindowPosTest, HeightLeftInWindowPosChangingIsTheHeightTheWindowGets)
{
    // The frame's client area starts at the screen's origin, so the child's parent coordinates and
    // the screen rectangle checked below have the same numbers.
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 100, 50);
    // The handler returns nullopt even after editing the structure, so the message still goes on
    // to default processing; a value would end the handling here.
    child_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_WINDOWPOSCHANGING) {
            win16::FarPtr<WINDOWPOS> pos(AsDword(lParam));
            // Under SWP_NOSIZE the caller's cx and cy don't count, so the snap applies just to
            // calls that really set a size.
            if (!(pos->flags & SWP_NOSIZE))
                pos->cy = 36; // snap to whole rows of 18
        }
        return std::nullopt;
    });
    harness::MessageSpy spy(child);
    SetWindowPos(child, HWND{}, 10, 20, 120, 45, SWP_NOZORDER);
    // The caller asked for 45 rows, but the handler left 36: the bottom is 20 + 36 = 56, while the
    // width stays 120 as asked.
    EXPECT_EQ(WindowRect(child), (RECT{10, 20, 130, 56}));
    EXPECT_EQ(ClientRect(child), (RECT{0, 0, 120, 36}));
    EXPECT_THAT(spy.Names(), ElementsAre("WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE",
                                         "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"));
    // WM_SIZE packs the client width and height, so it too must report the snapped 36 and not the
    // requested 45.
    EXPECT_EQ(spy.Of(WM_SIZE).front().lParam, MAKELPARAM(120, 36));
    EXPECT_EQ(spy.Of(WM_MOVE).front().lParam, MAKELPARAM(10, 20));
}

TEST_F(SetWindowPosTest, ChangingCarriesTheCallersValuesAndChangedTheFinalOnes)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 100, 50);
    // Holds copies, because the handler goes on to change the structure and the checks run after
    // the call has returned.
    std::vector<WINDOWPOS> seen;
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED) {
            // The copy is taken before x is overwritten, so seen[0] keeps the caller's 3 and
            // seen[1] shows what became of the 7.
            seen.push_back(*win16::FarPtr<WINDOWPOS>(AsDword(lParam)));
            if (msg == WM_WINDOWPOSCHANGING)
                win16::FarPtr<WINDOWPOS>(AsDword(lParam))->x = 7;
        }
        return std::nullopt;
    });
    // The zero size is ignored under SWP_NOSIZE. WM_WINDOWPOSCHANGING still shows those zeros,
    // while WM_WINDOWPOSCHANGED has the real 100 x 50 filled in.
    SetWindowPos(child, HWND{}, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // An ASSERT, since the lines below index both entries and must not run if a message is
    // missing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].hwnd, child);
    EXPECT_EQ(seen[0].x, 3);
    EXPECT_EQ(seen[0].cx, 0) << "fields under SWP_NOSIZE keep the caller's values";
    EXPECT_EQ(seen[0].flags, SWP_NOSIZE | SWP_NOZORDER);
    // SWP_NOMOVE was not given, so the x written by the handler is obeyed; y was left alone and
    // stays 4.
    EXPECT_EQ(seen[1].x, 7);
    EXPECT_EQ(seen[1].y, 4);
    EXPECT_EQ(seen[1].cx, 100);
    EXPECT_EQ(seen[1].cy, 50);
}

// One combination of flags for the same SetWindowPos call. The rectangle is in screen coordinates
// and the sequence is the exact list of messages, in order.
struct FlagCase {
    const char* name;
    UINT flags;
    RECT expected;
    std::vector<std::string> sequence;
};

// UserTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class SetWindowPosFlagTest : public UserTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(SetWindowPosFlagTest, FlagsDecideWhatChangesAndWhatIsSent)
{
    const FlagCase& c = GetParam();
    const HWND parent = Frame();
    const HWND child = Child(parent, 10, 10, 50, 50);
    harness::MessageSpy spy(child);
    // Each case asks for the same place and size, so differences in the results come from the
    // flags alone. With SWP_NOMOVE the child stays at 10, 10 and gets 70 x 80, which gives {10,
    // 10, 80, 90}.
    SetWindowPos(child, HWND{}, 20, 30, 70, 80, c.flags);
    EXPECT_EQ(WindowRect(child), c.expected);
    EXPECT_THAT(spy.Names(), ElementsAreArray(c.sequence));
}

// WM_NCCALCSIZE is expected when the size changes or SWP_FRAMECHANGED asks for it, not for a plain
// move. The CHANGING and CHANGED pair comes even when nothing moves. The last argument turns the
// case's name into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetWindowPosFlagTest,
    testing::Values(FlagCase{"MoveAndSize",
                             SWP_NOZORDER,
                             {20, 30, 90, 110},
                             {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
                              "WM_MOVE", "WM_SIZE"}},
                    FlagCase{"NoSize",
                             SWP_NOZORDER | SWP_NOSIZE,
                             {20, 30, 70, 80},
                             {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_MOVE"}},
                    FlagCase{"NoMove",
                             SWP_NOZORDER | SWP_NOMOVE,
                             {10, 10, 80, 90},
                             {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
                              "WM_SIZE"}},
                    FlagCase{"Neither",
                             SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE,
                             {10, 10, 60, 60},
                             {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"}},
                    FlagCase{"FrameChanged",
                             SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED,
                             {10, 10, 60, 60},
                             {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SetWindowPosTest, NcCalcSizeOfAMoveCarriesOldAndNewRectangles)
{
    const HWND parent = Frame();
    // The border is one pixel wide, which makes the client rectangle differ from the window
    // rectangle, so the three rectangles can be told apart.
    const HWND child = Child(parent, 10, 10, 50, 50, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
    NCCALCSIZE_PARAMS seen{};
    WINDOWPOS pos{};
    child_class_.SetHandler(
        [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            // lParam points to NCCALCSIZE_PARAMS just when wParam is nonzero; otherwise it is a
            // single RECT, and reading the larger structure would run past it.
            if (msg == WM_NCCALCSIZE && wParam) {
                seen = *win16::FarPtr<NCCALCSIZE_PARAMS>(AsDword(lParam));
                // The WINDOWPOS behind lppos is copied while the message is being handled, so the
                // check of hwnd doesn't follow the pointer after the call.
                pos = *seen.lppos;
            }
            return std::nullopt;
        });
    SetWindowPos(child, HWND{}, 20, 30, 70, 80, SWP_NOZORDER);
    // In order: the proposed window rectangle, the old window rectangle and the old client
    // rectangle, which is the old window less one border pixel a side (10 + 1 to 60 - 1).
    EXPECT_EQ(seen.rgrc[0], (RECT{20, 30, 90, 110}));
    EXPECT_EQ(seen.rgrc[1], (RECT{10, 10, 60, 60}));
    EXPECT_EQ(seen.rgrc[2], (RECT{11, 11, 59, 59}));
    EXPECT_EQ(pos.hwnd, child);
    // The new client area is 70 - 2 by 80 - 2, so default processing still took the border off
    // after the handler had looked.
    EXPECT_EQ(ClientRect(child), (RECT{0, 0, 68, 78}));
}

TEST_F(SetWindowPosTest, ClientAreaAnsweredByTheWindowIsKeptInsideIt)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    child_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_NCCALCSIZE) {
            // The first rectangle of NCCALCSIZE_PARAMS lies at its start, so this cast fits both
            // forms of the message and wParam needs no check.
            RECT& rc = *win16::FarPtr<RECT>(AsDword(lParam));
            rc = {-100, -100, 1000, 1000};
            // Returning a value keeps default processing from replacing the oversized rectangle,
            // which is the answer under test.
            return 0;
        }
        return std::nullopt;
    });
    SetWindowPos(child, HWND{}, 0, 0, 60, 40, SWP_NOZORDER | SWP_NOMOVE);
    // The answer reaches far outside on all sides and is cut down to the window, leaving the full
    // 60 x 40.
    EXPECT_EQ(ClientRect(child), (RECT{0, 0, 60, 40}));
}

TEST_F(SetWindowPosTest, DescendantsMoveWithTheirParent)
{
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200);
    const HWND child = Child(parent, 10, 10, 100, 100);
    const HWND grandchild = Child(child, 5, 5, 10, 10);
    // Just the parent is moved. The child's corner becomes 50 + 10, 60 + 10 and the grandchild's
    // 60 + 5, 70 + 5, so offsets add up through both levels.
    SetWindowPos(parent, HWND{}, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(WindowRect(child), (RECT{60, 70, 160, 170}));
    EXPECT_EQ(WindowRect(grandchild), (RECT{65, 75, 75, 85}));
}

TEST_F(SetWindowPosTest, ZOrderFollowsInsertAfter)
{
    const HWND parent = Frame();
    const HWND a = Child(parent, 0, 0, 10, 10, 1);
    const HWND b = Child(parent, 0, 0, 10, 10, 2);
    const HWND c = Child(parent, 0, 0, 10, 10, 3);
    // Lists the children from the top down: GW_CHILD gives the topmost one and GW_HWNDNEXT the one
    // below it.
    auto order = [&] {
        std::vector<HWND> out;
        for (HWND h = GetWindow(parent, GW_CHILD); !IsNullHandle(h); h = GetWindow(h, GW_HWNDNEXT))
            out.push_back(h);
        return out;
    };
    // Children created later start out lower; the steps below each build on the order the previous
    // one left.
    ASSERT_THAT(order(), ElementsAre(a, b, c));
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(c, a, b));
    // The second argument names the window to be placed behind, so c goes directly below a.
    SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(a, c, b));
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(c, b, a));
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_THAT(order(), ElementsAre(c, b, a)) << "SWP_NOZORDER keeps the order";
    // All three children cover the same square, so the Z order alone decides the hit.
    EXPECT_EQ(ChildWindowFromPoint(parent, {5, 5}), c) << "the topmost child answers";
}

struct CarryCase {
    const char* name;
    POINT from;   // the child's place in the parent's client area before the move
    POINT to;     // and after
    UINT extra;   // flags besides SWP_NOZORDER | SWP_NOSIZE
    RECT update;  // the child's update rectangle afterwards ({} = nothing invalid)
    POINT red_at; // a client point that must show the carried pixels (x < 0: none)
};

class CarryBitsTest : public UserTest, public testing::WithParamInterface<CarryCase> {};

// The child is painted red and then moved in its parent (300 x 200): what was on the screen
// comes along, and only what was not, or went out of sight, is invalid.
TEST_P(CarryBitsTest, MoveCarriesTheClientPixelsAndInvalidatesTheRest)
{
    const CarryCase& c = GetParam();
    const HWND parent = Frame();
    const HWND child =
        Child(parent, static_cast<int16_t>(c.from.x), static_cast<int16_t>(c.from.y), 50, 50);
    // Finishes the painting left from creation, so the update rectangle read later comes from the
    // move.
    desktop_.Pump();
    // Drawing through GetDC leaves the update region alone. It is clipped to what is visible, so a
    // child at x = 280 gets red in its first 20 columns only.
    const HDC hdc = GetDC(child);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT all{0, 0, 50, 50};
    FillRect(hdc, &all, red);
    ReleaseDC(child, hdc);
    DeleteObject(red);

    SetWindowPos(child, HWND{}, static_cast<int16_t>(c.to.x), static_cast<int16_t>(c.to.y), 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE | c.extra);
    RECT update{};
    // FALSE asks for no background erasing, which could paint over the carried pixels before they
    // are read.
    GetUpdateRect(child, &update, FALSE);
    EXPECT_EQ(update, c.update);
    if (c.red_at.x >= 0) {
        const POINT at =
            ScreenPoint(child, static_cast<int16_t>(c.red_at.x), static_cast<int16_t>(c.red_at.y));
        EXPECT_EQ(desktop_.Pixel(at.x, at.y), RGB(255, 0, 0));
    }
}

// At x = 280 in a parent 300 wide, 20 columns are in sight, so {20, 0, 50, 50} is invalid. Coming
// back, the same columns are invalid because they had no pixels on the screen to carry. In the
// overlapping case, client point 45, 45 lands on screen point 65, 60, outside the old place, so
// red there must have been copied.
INSTANTIATE_TEST_SUITE_P(
    Moves, CarryBitsTest,
    testing::Values(
        CarryCase{"InsideTheParent", {10, 10}, {40, 30}, 0, {}, {3, 3}},
        CarryCase{"OverlappingItsOldPlace", {10, 10}, {20, 15}, 0, {}, {45, 45}},
        CarryCase{
            "NoCopyBitsRepaintsAll", {10, 10}, {40, 30}, SWP_NOCOPYBITS, {0, 0, 50, 50}, {-1, -1}},
        CarryCase{"PartlyOutOfTheParent", {10, 10}, {280, 10}, 0, {20, 0, 50, 50}, {19, 49}},
        CarryCase{"BackFromPartlyOut", {280, 10}, {10, 10}, 0, {20, 0, 50, 50}, {0, 0}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SetWindowPosTest, CarriedBitsCoverTheChildrenThatMoveAlong)
{
    const HWND parent = Frame();
    const HWND middle = Child(parent, 10, 10, 100, 100, 1);
    const HWND inner = CreateWindow("Child", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, middle,
                                    WordToHandle<HMENU>(2), app_, LPVOID(0));
    desktop_.Pump();
    SetWindowPos(middle, HWND{}, 50, 40, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    // A null rectangle is enough here, since just the yes or no answer matters.
    EXPECT_FALSE(GetUpdateRect(middle, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(inner, nullptr, FALSE));
    // Now 300 - 250 = 50 columns of the middle window show. The inner child spans x = 260 to 290
    // and stays whole.
    SetWindowPos(middle, HWND{}, 250, 40, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(middle, &update, FALSE));
    EXPECT_EQ(update, (RECT{50, 0, 100, 100})) << "what the parent's edge cuts off";
    EXPECT_FALSE(GetUpdateRect(inner, nullptr, FALSE)) << "the inner child stays in sight";
}

TEST_F(SetWindowPosTest, MoveWindowRepaintsAtOnceWhenAsked)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 50, 50);
    desktop_.Pump();
    harness::MessageSpy spy(child);
    // No pump follows, so the paint must happen inside the call. WM_ERASEBKGND comes after
    // WM_PAINT because erasing is part of BeginPaint.
    MoveWindow(child, 5, 5, 60, 60, TRUE);
    EXPECT_THAT(NamesWithout(spy, child, {}),
                ElementsAre("WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
                            "WM_MOVE", "WM_SIZE", "WM_PAINT", "WM_ERASEBKGND"));
    // Drops the first call's messages, so the count of zero speaks for the second call alone.
    spy.Clear();
    MoveWindow(child, 6, 6, 60, 60, FALSE);
    EXPECT_EQ(spy.Count(WM_PAINT), 0u);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(child, &update, FALSE)) << "no repaint asked: nothing invalid";
}

TEST_F(SetWindowPosTest, ScreenAndClientCoordinatesConvertThroughTheClientOrigin)
{
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE | WS_CAPTION, 100, 50, 300, 200);
    const HWND child = Child(parent, 10, 20, 100, 100);
    POINT pt{3, 4};
    ClientToScreen(child, &pt);
    // Across: frame 100, border 1, child 10, point 3. Down: frame 50, 20 for the border and
    // caption, child 20, point 4.
    EXPECT_EQ(pt, (POINT{100 + 1 + 10 + 3, 50 + 20 + 20 + 4}));
    ScreenToClient(child, &pt);
    EXPECT_EQ(pt, (POINT{3, 4}));
    // Points outside the client area convert too. Between child and parent just the child's offset
    // remains: -5 + 10 = 5 and -5 + 20 = 15.
    POINT far_left{-5, -5};
    ClientToScreen(child, &far_left);
    ScreenToClient(parent, &far_left);
    EXPECT_EQ(far_left, (POINT{5, 15}));
}

TEST_F(SetWindowPosTest, WindowFromPointFindsTheDeepestShownEnabledWindow)
{
    const HWND parent = Frame(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200);
    const HWND child = Child(parent, 10, 10, 100, 100, 1);
    const HWND hidden = Child(child, 0, 0, 50, 50, 2, WS_CHILD);
    const HWND disabled = Child(child, 50, 50, 50, 50, 3, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    // WindowFromPoint takes screen coordinates: the child covers 110 to 210, the hidden grandchild
    // its first 50 pixels and the disabled one the last 50, both ways.
    EXPECT_EQ(WindowFromPoint({115, 115}), child) << "the hidden grandchild is passed over";
    EXPECT_EQ(WindowFromPoint({165, 165}), child) << "the disabled grandchild is passed over";
    EXPECT_EQ(WindowFromPoint({250, 250}), parent);
    EXPECT_EQ(WindowFromPoint({5, 5}), GetDesktopWindow());
    EXPECT_EQ(WindowFromPoint({-1, 5}), HWND{});
    // ChildWindowFromPoint takes client coordinates and, unlike WindowFromPoint, does answer with
    // hidden and disabled children. A point on no child gives the parent itself, and one outside
    // the parent gives null.
    EXPECT_EQ(ChildWindowFromPoint(child, {5, 5}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(child, {55, 55}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(parent, {150, 150}), parent);
    EXPECT_EQ(ChildWindowFromPoint(parent, {250, 5}), HWND{});
}

} // namespace
} // namespace user_test
