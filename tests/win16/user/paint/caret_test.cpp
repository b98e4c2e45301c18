// The caret: its hide count, blinking on the clock, what it leaves on the screen, and the
// painting and destruction around it.
#include "win16/gdi.h"
#include "win16/harness.h"
#include "win16/user.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks the caret by reading pixels back from a 160 x 120 screen. The fixture puts a white window
// at the origin, MakeCaret gives a window a 2 x 6 caret at (10, 20), and CaretShows turns the
// pixels there into a yes or no. The tests hide, move, blink, paint over or destroy the caret and
// then look again. The caret is drawn by inverting what is under it, so tests on other
// backgrounds, or with other caret shapes, read single pixels with At instead.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255); // red inverted

// A white window at the screen's corner, so that a caret shows as black pixels at its client
// coordinates.
class CaretTest : public testing::Test {
protected:
    // The order of these members matters: the instance needs the desktop, the class needs the
    // instance, and hwnd_ is made by Window, which uses app_ and the registered class.
    harness::Desktop desktop_{160, 120};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass paper_{app_, "Paper", 0, 0, {}, SysColorBrushValue(COLOR_WINDOW)};
    HWND hwnd_ = Window(0, 0, 100, 80);

    // A null parent gives a top-level popup, another one a child placed in that parent's client
    // coordinates. The pump lets the window paint its background before a test reads pixels.
    HWND Window(int16_t x, int16_t y, int16_t cx, int16_t cy, HWND parent = {})
    {
        const DWORD style = (IsNullHandle(parent) ? WS_POPUP : WS_CHILD) | WS_VISIBLE;
        const HWND h =
            CreateWindow("Paper", "", style, x, y, cx, cy, parent, HMENU{}, app_, LPVOID(0));
        desktop_.Pump();
        return h;
    }

    static COLORREF At(int16_t x, int16_t y) { return win16::gdi::ScreenPixel(x, y); }

    // Whether a 2 x 6 caret at (10, 20) of the window's client area shows, checking all its
    // pixels and the white ones around it.
    static bool CaretShows()
    {
        // One pixel stands for the whole caret; the loop over x 10 to 11 and y 20 to 25 makes a
        // partly drawn caret a failure rather than a yes or no.
        const COLORREF inside = At(10, 20);
        for (int16_t y = 20; y < 26; ++y) {
            for (int16_t x = 10; x < 12; ++x)
                EXPECT_EQ(At(x, y), inside) << "(" << x << ", " << y << ")";
        }
        // Just past the left, right and bottom edges, so a caret drawn too large is caught.
        EXPECT_EQ(At(9, 20), kWhite);
        EXPECT_EQ(At(12, 25), kWhite);
        EXPECT_EQ(At(10, 26), kWhite);
        // Anything but black counts as not showing, so the answer has meaning only over a white
        // background.
        return inside == kBlack;
    }

    // Leaves the caret hidden: a new one starts with one hide in force, so the test has to call
    // ShowCaret itself.
    void MakeCaret(HWND owner)
    {
        CreateCaret(owner, HBITMAP{}, 2, 6);
        SetCaretPos(10, 20);
    }
};

TEST_F(CaretTest, ANewCaretIsHiddenUntilShown)
{
    MakeCaret(hwnd_);
    EXPECT_FALSE(CaretShows());
    ShowCaret(hwnd_);
    EXPECT_TRUE(CaretShows());
}

// Hiding is cumulative: a caret hidden n times shows again at the n-th ShowCaret, not before.
class CaretHideCountTest : public CaretTest, public testing::WithParamInterface<int> {};

TEST_P(CaretHideCountTest, ShowsOnlyWhenEveryHideHasBeenUndone)
{
    const int hides = GetParam();
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    ASSERT_TRUE(CaretShows());
    for (int i = 0; i < hides; ++i)
        HideCaret(hwnd_);
    // With 3 hides the loop runs for shown = 1 and 2 and the caret stays hidden; the third
    // ShowCaret, after the loop, brings it back. With 1 hide the loop does not run.
    for (int shown = 1; shown < hides; ++shown) {
        ShowCaret(hwnd_);
        EXPECT_FALSE(CaretShows()) << hides - shown << " of " << hides << " hides still in force";
    }
    ShowCaret(hwnd_);
    EXPECT_TRUE(CaretShows()) << "the last ShowCaret";
}

// The count becomes part of the test name, as in 3Hides, so a failure tells which case it was.
INSTANTIATE_TEST_SUITE_P(Hides, CaretHideCountTest, testing::Values(1, 2, 3, 5),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param) + "Hides";
                         });

TEST_F(CaretTest, TheCountDoesNotGoBelowZero)
{
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    // The count is already zero here. If these two calls took it to -2, the single HideCaret would
    // only bring it to -1 and the caret would stay visible.
    ShowCaret(hwnd_);
    ShowCaret(hwnd_);
    HideCaret(hwnd_);
    EXPECT_FALSE(CaretShows()) << "a single hide hides a caret shown more often than hidden";
}

TEST_F(CaretTest, OnlyTheOwnerOrNullShowsAndHides)
{
    // Starts at x = 110, clear of hwnd_, which ends at 100, so it cannot cover the pixels being
    // checked.
    const HWND other = Window(110, 0, 40, 40);
    MakeCaret(hwnd_);
    ShowCaret(other);
    EXPECT_FALSE(CaretShows());
    // Null stands for whichever window owns the caret, whereas a window that is not the owner is
    // ignored.
    ShowCaret(HWND{});
    EXPECT_TRUE(CaretShows());
    HideCaret(other);
    EXPECT_TRUE(CaretShows());
    HideCaret(HWND{});
    EXPECT_FALSE(CaretShows());
}

TEST_F(CaretTest, BlinksEveryBlinkTimeAsTheClockRuns)
{
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    desktop_.Advance(529);
    EXPECT_TRUE(CaretShows());
    desktop_.Advance(1);
    EXPECT_FALSE(CaretShows()) << "off after 530 ms";
    desktop_.Advance(530);
    EXPECT_TRUE(CaretShows()) << "on again after 1060 ms";
    // From 1060, with the caret on, seven more changes leave it off.
    desktop_.Advance(530 * 7);
    EXPECT_FALSE(CaretShows()) << "an odd number of blinks later";
}

TEST_F(CaretTest, BlinkingNeverKeepsThePumpBusyAndSendsNoMessage)
{
    harness::MessageSpy spy;
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    // Covers nine blinks, the last at 9 x 530 = 4770, and none of them may reach a window
    // procedure as WM_TIMER.
    desktop_.Advance(5000);
    desktop_.Pump();
    EXPECT_EQ(spy.Count(WM_TIMER), 0u);
    EXPECT_EQ(desktop_.Now(), 5000u) << "the pump does not move the clock";
}

TEST_F(CaretTest, MovingOrShowingRestartsTheBlinkWithTheCaretOn)
{
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    desktop_.Advance(400);
    // Away and back, because CaretShows looks only at (10, 20). The blink starts over at 400, so
    // at 800 the caret is still on; without the restart it would have gone off at 530.
    SetCaretPos(30, 20);
    SetCaretPos(10, 20);
    desktop_.Advance(400);
    EXPECT_TRUE(CaretShows()) << "400 ms after the move, not 800 after the showing";
    SetCaretBlinkTime(100);
    EXPECT_EQ(GetCaretBlinkTime(), 100u);
    // The shorter time applies to the caret already on the screen, which is off by 900.
    desktop_.Advance(100);
    EXPECT_FALSE(CaretShows());
}

TEST_F(CaretTest, SetCaretPosMovesAHiddenCaretToo)
{
    CreateCaret(hwnd_, HBITMAP{}, 2, 6);
    SetCaretPos(10, 20);
    POINT pt{};
    // Read back before the first ShowCaret, so the position has to be recorded even while nothing
    // is drawn.
    GetCaretPos(&pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 20);
    ShowCaret(hwnd_);
    EXPECT_TRUE(CaretShows());
}

TEST_F(CaretTest, HidingPutsBackExactlyThePixelsUnderIt)
{
    // A pattern under the caret: red and white halves.
    const HDC hdc = GetDC(hwnd_);
    // Red fills x 0 to 10, so of the caret's two columns 10 lies on red and 11 on white.
    const RECT left{0, 0, 11, 80};
    const HBRUSH red = CreateSolidBrush(kRed);
    FillRect(hdc, &left, red);
    DeleteObject(red);
    ReleaseDC(hwnd_, hdc);
    const RECT area{0, 0, 40, 40};
    // Taken before the caret exists. Comparing the whole 40 x 40 area also catches damage beyond
    // the caret itself.
    const win16::gdi::Image before = win16::gdi::CaptureScreen(area);

    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    EXPECT_EQ(At(10, 20), kCyan);
    EXPECT_EQ(At(11, 20), kBlack);
    HideCaret(hwnd_);
    EXPECT_EQ(win16::gdi::CaptureScreen(area).pixels, before.pixels);
}

TEST_F(CaretTest, PixelsPaintedOverAShownCaretAreNotUndone)
{
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    // Drawn over without hiding the caret first.
    const HDC hdc = GetDC(hwnd_);
    const RECT all{0, 0, 100, 80};
    FillRect(hdc, &all, SysColorBrushValue(COLOR_HIGHLIGHT));
    ReleaseDC(hwnd_, hdc);
    const COLORREF navy = GetSysColor(COLOR_HIGHLIGHT);
    // Going off by simply inverting again would turn the fresh navy into its inverse, so pixels
    // painted since the caret was drawn have to be left as they are.
    desktop_.Advance(530); // the caret blinks off
    EXPECT_EQ(At(10, 20), navy) << "no stale pixels where the caret was";
    desktop_.Advance(530);
    // The mask flips the three colour bytes and leaves the top byte zero: RGB(0, 0, 128) becomes
    // RGB(255, 255, 127).
    EXPECT_EQ(At(10, 20), navy ^ 0x00FFFFFF) << "and it inverts what is there now";
}

TEST_F(CaretTest, PaintingHidesTheCaretAndShowsItAfterwards)
{
    // Stays empty if no WM_PAINT arrives, which keeps a missing paint apart from a wrong colour.
    std::optional<COLORREF> during;
    paper_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        during = At(10, 20);
        EndPaint(hwnd, &ps);
        return 0;
    });
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    // TRUE asks for the background to be erased, so the pixels under the caret are rewritten while
    // it is hidden.
    InvalidateRect(hwnd_, nullptr, TRUE);
    desktop_.Pump();
    ASSERT_TRUE(during.has_value());
    EXPECT_EQ(*during, kWhite) << "hidden while the window paints";
    EXPECT_TRUE(CaretShows()) << "and back, not inverted twice, after the erase";
}

TEST_F(CaretTest, PaintingAnotherWindowLeavesTheCaretAlone)
{
    const HWND other = Window(110, 0, 40, 40);
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    PAINTSTRUCT ps;
    // BeginPaint hides the caret only when its owner is the window being painted.
    BeginPaint(other, &ps);
    EXPECT_TRUE(CaretShows());
    EndPaint(other, &ps);
    EXPECT_TRUE(CaretShows());
}

TEST_F(CaretTest, ACaretMadeDuringAPaintIsNotShownByItsEndPaint)
{
    MakeCaret(hwnd_);
    PAINTSTRUCT ps;
    BeginPaint(hwnd_, &ps);
    // The hide made by BeginPaint belonged to the caret replaced here. EndPaint must not undo the
    // new caret's own initial hide in its place.
    MakeCaret(hwnd_);
    EndPaint(hwnd_, &ps);
    EXPECT_FALSE(CaretShows());
}

TEST_F(CaretTest, ANewCaretReplacesTheOldOneAndRestoresItsPixels)
{
    const HWND other = Window(110, 0, 40, 40);
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    // There is one caret, so making it for another window first takes the old one off the screen.
    CreateCaret(other, HBITMAP{}, 2, 6);
    EXPECT_FALSE(CaretShows());
    ShowCaret(hwnd_);
    EXPECT_FALSE(CaretShows()) << "the first window owns no caret any more";
}

TEST_F(CaretTest, DestroyCaretRemovesIt)
{
    MakeCaret(hwnd_);
    ShowCaret(hwnd_);
    DestroyCaret();
    EXPECT_FALSE(CaretShows());
    ShowCaret(hwnd_);
    EXPECT_FALSE(CaretShows());
}

TEST_F(CaretTest, DestroyingTheOwnerDestroysTheCaret)
{
    const HWND child = Window(0, 0, 50, 50, hwnd_);
    // The child sits at its parent's client origin, so (10, 20) is the same screen pixel for both
    // and CaretShows still applies.
    MakeCaret(child);
    ShowCaret(child);
    EXPECT_TRUE(CaretShows());
    DestroyWindow(child);
    desktop_.Pump();
    EXPECT_FALSE(CaretShows());
    // Lets three blink times pass, to see that no blink draws the caret once its owner is gone.
    desktop_.Advance(530 * 3);
    EXPECT_FALSE(CaretShows());
}

TEST_F(CaretTest, AHiddenOwnerShowsNoCaret)
{
    const HWND child = Window(0, 0, 50, 50, hwnd_);
    MakeCaret(child);
    ShowCaret(child);
    ShowWindow(child, SW_HIDE);
    desktop_.Pump();
    // An even number of blink times brings the caret back to its on phase, so what keeps it away
    // is the hidden owner and not the blink. No HideCaret was called, so showing the child again
    // is enough.
    desktop_.Advance(530 * 2);
    EXPECT_FALSE(CaretShows());
    ShowWindow(child, SW_SHOW);
    desktop_.Pump();
    desktop_.Advance(530 * 2);
    EXPECT_TRUE(CaretShows());
}

TEST_F(CaretTest, IsClippedToTheOwnersVisibleClientArea)
{
    // 11 pixels wide, columns 0 to 10, so the caret's second column at 11 falls outside.
    // CaretShows would fail on such a half caret, hence the single pixels.
    const HWND child = Window(0, 0, 11, 50, hwnd_);
    MakeCaret(child);
    SetCaretPos(10, 20);
    ShowCaret(child);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(11, 20), kWhite) << "outside the child";
}

TEST_F(CaretTest, ZeroSizeTakesTheBorderWidth)
{
    // Width and height both become one pixel here, as the white neighbours to the right and below
    // show.
    CreateCaret(hwnd_, HBITMAP{}, 0, 0);
    SetCaretPos(10, 20);
    ShowCaret(hwnd_);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(11, 20), kWhite);
    EXPECT_EQ(At(10, 21), kWhite);
}

TEST_F(CaretTest, AGreyCaretInvertsEveryOtherPixel)
{
    // kGrayCaret goes where a bitmap handle would and selects the pattern; the size still comes
    // from the arguments. The inverted pixels form a checkerboard.
    CreateCaret(hwnd_, win16::kGrayCaret, 2, 2);
    SetCaretPos(10, 20);
    ShowCaret(hwnd_);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(11, 20), kWhite);
    EXPECT_EQ(At(10, 21), kWhite);
    EXPECT_EQ(At(11, 21), kBlack);
}

TEST_F(CaretTest, ABitmapCaretInvertsByItsBitsAndTakesItsSize)
{
    // Two rows of three: white, black, black, then all white. White bits invert the screen and
    // black ones leave it alone.
    const COLORREF bits[] = {kWhite, kBlack, kBlack, kWhite, kWhite, kWhite};
    const HBITMAP bitmap = win16::gdi::CreateBitmapFromPixels(3, 2, bits);
    // The 50 x 50 is ignored in favour of the bitmap's 3 x 2.
    CreateCaret(hwnd_, bitmap, 50, 50);
    SetCaretPos(10, 20);
    ShowCaret(hwnd_);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(11, 20), kWhite);
    EXPECT_EQ(At(12, 20), kWhite);
    EXPECT_EQ(At(12, 21), kBlack);
    EXPECT_EQ(At(13, 20), kWhite) << "three pixels wide";
    EXPECT_EQ(At(10, 22), kWhite) << "two pixels high";
    // The caret goes before the bitmap it was made from.
    DestroyCaret();
    DeleteObject(bitmap);
}

TEST_F(CaretTest, CallsWithoutACaretOrWindowDoNothing)
{
    SetCaretPos(5, 5);
    ShowCaret(hwnd_);
    HideCaret(hwnd_);
    DestroyCaret();
    // No window has this handle, so no caret is made and the ShowCaret with null has nothing to
    // show.
    CreateCaret(HWND{0x7777}, HBITMAP{}, 2, 6);
    ShowCaret(HWND{});
    EXPECT_FALSE(CaretShows());
}

} // namespace
