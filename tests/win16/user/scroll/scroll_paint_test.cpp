// Drawing the window scroll bars: the thumb where the position says, the arrows, the size box,
// redrawing at once when asked, and what the tracking loop shows while a bar is held.
#include "win16/user/scroll/scroll_bar_fixture.h"

#include "win16/gdi.h"

namespace user_test {
namespace {

using harness::Script;

// The default colours: COLOR_WINDOWFRAME, COLOR_SCROLLBAR, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,
// COLOR_BTNFACE.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kShaft = RGB(192, 192, 192);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kFace = RGB(192, 192, 192);

class ScrollPaintTest : public ScrollBarTest {
protected:
    COLORREF At(int16_t x, int16_t y) const { return desktop_.Pixel(x, y); }

    // Where the vertical bar's thumb is drawn: the row of its outline above the first row of
    // its raised face between the arrows (or -1).
    int16_t DrawnThumbTop() const
    {
        for (int16_t y = kArrow; y < kHeight - kArrow; ++y) {
            if (At(kBarX, y) == kHighlight)
                return static_cast<int16_t>(y - 1);
        }
        return -1;
    }

    // Checks that a thumb's square starts at `top` along the vertical bar, with the shaft on
    // both sides of it.
    void ExpectThumbAt(int16_t top) const
    {
        EXPECT_EQ(At(kBarX, top), kBlack) << "outline above, row " << top;
        EXPECT_EQ(At(kBarX, top + 1), kHighlight) << "raised face, row " << top + 1;
        EXPECT_EQ(At(kBarX, top + kThumb - 2), kShadow) << "shadow, row " << top + kThumb - 2;
        EXPECT_EQ(At(kBarX, top + kThumb - 1), kBlack) << "outline below";
        if (top > kArrow - 1) {
            EXPECT_EQ(At(kBarX, top - 1), kShaft) << "shaft above the thumb";
        }
        if (top + kThumb < kHeight - kArrow + 1) {
            EXPECT_EQ(At(kBarX, top + kThumb), kShaft) << "shaft below the thumb";
        }
    }
};

struct ThumbCase {
    const char* name;
    int16_t min, max, pos;
    int16_t top; // the thumb's first row in the fixture's window
};

class ThumbPlacementTest : public ScrollPaintTest, public testing::WithParamInterface<ThumbCase> {};

TEST_P(ThumbPlacementTest, ThumbIsDrawnWhereThePositionSays)
{
    const ThumbCase& c = GetParam();
    Bars();
    SetScrollRange(hwnd_, SB_VERT, c.min, c.max, TRUE);
    SetScrollPos(hwnd_, SB_VERT, c.pos, TRUE);
    ExpectThumbAt(c.top);
    EXPECT_EQ(c.top, ThumbTop(c.pos, c.min, c.max)) << "round((pos - min) * 151 / (max - min))";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbPlacementTest,
    testing::Values(ThumbCase{"AtTheMinimum", 0, 100, 0, 16},          // on the up arrow's line
                    ThumbCase{"AtTheMaximum", 0, 100, 100, 167},       // on the down arrow's line
                    ThumbCase{"Halfway", 0, 100, 50, 92},              // 75.5 rounds up
                    ThumbCase{"OneStep", 0, 100, 1, 18},               // 1.51
                    ThumbCase{"NegativeRange", -30, -10, -20, 92},     // halfway again
                    ThumbCase{"TwoPositions", 0, 1, 1, 167},           // a grid's smallest range
                    ThumbCase{"WidestRange", -32768, -1, -16384, 92}), // 75.502
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ScrollPaintTest, HorizontalThumbRunsAlongTheBottom)
{
    Bars(WS_HSCROLL);
    // The bar is 300 long: its thumb travels 251 pixels from x = 16.
    SetScrollPos(hwnd_, SB_HORZ, 40, TRUE);
    const int16_t left = 16 + 100; // 40% of 251, rounded
    EXPECT_EQ(At(left, kBarY), kBlack);
    EXPECT_EQ(At(left + 1, kBarY), kHighlight);
    EXPECT_EQ(At(left - 1, kBarY), kShaft);
    EXPECT_EQ(At(left + kThumb - 1, kBarY), kBlack);
    EXPECT_EQ(At(left + kThumb, kBarY), kShaft);
}

TEST_F(ScrollPaintTest, ArrowsAreRaisedButtonsWithATrianglePointingTheirWay)
{
    Bars();
    // The up arrow's face is rows 1..15; its triangle has its tip on row 6 and its base, seven
    // pixels wide, on row 9. The down arrow's is the same upside down.
    EXPECT_EQ(At(kBarX, 0), kBlack);
    EXPECT_EQ(At(284, 1), kHighlight);
    EXPECT_EQ(At(298, 15), kShadow);
    EXPECT_EQ(At(kBarX, 6), kBlack) << "tip";
    EXPECT_EQ(At(kBarX, 5), kFace) << "above the tip";
    EXPECT_EQ(At(kBarX - 1, 6), kFace) << "the tip is one pixel";
    EXPECT_EQ(At(kBarX - 3, 9), kBlack) << "base";
    EXPECT_EQ(At(kBarX + 3, 9), kBlack) << "base";
    EXPECT_EQ(At(kBarX + 4, 9), kFace) << "beside the base";
    EXPECT_EQ(At(kBarX, 192), kBlack) << "down arrow's tip";
    EXPECT_EQ(At(kBarX, 193), kFace);
    EXPECT_EQ(At(kBarX - 3, 189), kBlack) << "down arrow's base";
    EXPECT_EQ(At(kBarX - 1, 192), kFace);
    EXPECT_EQ(At(283, 100), kBlack) << "the outline between the client area and the bar";
}

TEST_F(ScrollPaintTest, SizeBoxFillsTheCornerWhereBothBarsMeet)
{
    Bars(WS_VSCROLL | WS_HSCROLL);
    for (const POINT pt : {POINT{284, 184}, POINT{291, 191}, POINT{298, 198}})
        EXPECT_EQ(At(pt.x, pt.y), kFace) << pt;
    EXPECT_EQ(At(291, 183), kBlack) << "the horizontal bar's outline runs under the vertical bar";
    EXPECT_EQ(At(283, 191), kBlack) << "and the vertical bar's beside the horizontal one";
}

TEST_F(ScrollPaintTest, RedrawIsAtOnceWhenAskedAndWithTheFrameOtherwise)
{
    Bars();
    SetScrollPos(hwnd_, SB_VERT, 50, TRUE);
    ExpectThumbAt(92); // no message loop needed
    SetScrollPos(hwnd_, SB_VERT, 100, FALSE);
    EXPECT_EQ(DrawnThumbTop(), 92) << "not asked to redraw";
    SetWindowPos(hwnd_, HWND{}, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    desktop_.Pump();
    ExpectThumbAt(167);
    SetScrollRange(hwnd_, SB_VERT, 0, 200, TRUE);
    ExpectThumbAt(ThumbTop(100, 0, 200)); // a new range moves the thumb too
}

TEST_F(ScrollPaintTest, HiddenWindowsAndHiddenBarsDrawNothing)
{
    Bars();
    ShowWindow(hwnd_, SW_HIDE);
    desktop_.Pump();
    const COLORREF before = At(kBarX, 92);
    SetScrollPos(hwnd_, SB_VERT, 50, TRUE);
    EXPECT_EQ(At(kBarX, 92), before);
    EXPECT_EQ(At(kBarX, 93), before);
}

TEST_F(ScrollPaintTest, HiddenBarGivesItsPixelsToTheClientArea)
{
    harness::WindowClass white(app_, "White", 0, 0, {}, SysColorBrushValue(COLOR_WINDOW));
    const HWND hwnd = CreateWindow("White", "", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0,
                                   0, kWidth, kHeight, HWND{}, HMENU{}, app_, LPVOID(0));
    desktop_.Pump();
    EXPECT_EQ(At(284, 100), kShaft);
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    desktop_.Pump();
    for (const int16_t x : {283, 284, 291, 298})
        EXPECT_EQ(At(x, 100), GetSysColor(COLOR_WINDOW)) << "x = " << x;
    EXPECT_EQ(At(299, 100), kBlack) << "the border";
}

TEST_F(ScrollPaintTest, BarsTooShortForAThumbShareTheirLengthBetweenTheArrows)
{
    for (int16_t height = 0; height <= 52; height += 4) {
        const HWND hwnd = Frame(WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 60, height);
        desktop_.Pump();
        SetScrollPos(hwnd, SB_VERT, 50, TRUE);
        const int16_t arrow = std::min<int16_t>(kArrow, height / 2);
        const bool thumb = height - 2 * arrow + 2 >= kThumb;
        int16_t faces = 0; // highlight rows beside the triangles: one per button
        for (int16_t y = 0; y < height; ++y)
            faces += At(45, y) == kHighlight;
        EXPECT_EQ(faces, (arrow >= 3 ? 2 : 0) + (thumb ? 1 : 0)) << "height " << height;
        if (height >= 4) {
            scrolls_.clear();
            desktop_.Click({51, static_cast<int16_t>(height - 2)});
            EXPECT_THAT(Codes(), ElementsAre(SB_LINEDOWN, SB_ENDSCROLL)) << "height " << height;
        }
        DestroyWindow(hwnd);
    }
}

TEST_F(ScrollPaintTest, HeldArrowLooksPressedWhileThePointerIsOnIt)
{
    Bars();
    std::vector<COLORREF> seen; // the top-left pixel of the down arrow's face
    on_scroll_ = [&](HWND, WPARAM code) {
        if (code == SB_LINEDOWN)
            seen.push_back(At(284, 184));
    };
    harness::WindowClass sampler(app_, "Sampler");
    sampler.SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_TIMER)
            return std::nullopt;
        KillTimer(hwnd, wParam);
        seen.push_back(At(284, 184));
        return 0;
    });
    const HWND clock =
        CreateWindow("Sampler", "", WS_POPUP, 400, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    SetTimer(clock, 1, 480, nullptr);
    Play(Script().Press(kDownArrow).Wait(420).Move({150, 100}).Wait(100).Release({150, 100}));
    EXPECT_THAT(seen, ElementsAre(kShadow, kShadow, kHighlight))
        << "pressed at the press and at the repeat; raised at 480 ms, the pointer gone";
    EXPECT_EQ(At(284, 184), kHighlight) << "raised after the release";
}

TEST_F(ScrollPaintTest, DraggedThumbFollowsThePointerUntilTheRelease)
{
    follow_ = false; // a window that moves the thumb only when told where it ends
    Bars();
    std::vector<int16_t> tops;
    on_scroll_ = [&](HWND, WPARAM code) {
        if (code == SB_THUMBTRACK)
            tops.push_back(DrawnThumbTop());
    };
    const int16_t grip = ThumbTop(0) + 8;
    Play(Script()
             .Press({kBarX, grip})
             .Wait(10)
             .Move({kBarX, static_cast<int16_t>(grip + 40)})
             .Wait(10)
             .Release({kBarX, static_cast<int16_t>(grip + 40)}));
    EXPECT_THAT(tops, ElementsAre(ThumbTop(0) + 40)) << "the thumb went with the pointer";
    ExpectThumbAt(ThumbTop(0)); // and back at the position, which nobody moved
}

} // namespace
} // namespace user_test
