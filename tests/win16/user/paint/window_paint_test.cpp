// Painting windows: the clip of window DCs, update regions, erasing and the frame.
#include "win16/gdi.h"
#include "win16/harness.h"
#include "win16/kernel.h"
#include "win16/user.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Fills windows with a solid colour and reads single screen pixels back to see where drawing was
// let through. Most tests create windows, pump so that their first paint is over, then draw,
// invalidate, hide or move something and look at pixels on both sides of an edge. Where the
// messages matter, a handler on the Plain class or a MessageSpy records them. Pixels are read in
// screen coordinates while drawing uses client coordinates, so the windows' positions enter the
// expected values.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class WindowPaintTest : public testing::Test {
protected:
    harness::Desktop desktop_{160, 120};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass plain_{app_, "Plain"};
    // Has a system colour as its background brush, so erasing leaves a visible trace; Plain is
    // registered without one.
    harness::WindowClass white_{app_, "White", 0, 0, {}, SysColorBrushValue(COLOR_WINDOW)};

    // Does not pump: the caller does so once all the windows of the test are made.
    HWND Window(const char* cls, DWORD style, int16_t x, int16_t y, int16_t cx, int16_t cy,
                HWND parent = {})
    {
        return CreateWindow(cls, "", style, x, y, cx, cy, parent, HMENU{}, app_, LPVOID(0));
    }

    // Fills the whole client area of a window through GetDC, whatever its clip lets through.
    static void FillClient(HWND hwnd, COLORREF color)
    {
        const HDC hdc = GetDC(hwnd);
        RECT rc;
        GetClientRect(hwnd, &rc);
        const HBRUSH brush = CreateSolidBrush(color);
        FillRect(hdc, &rc, brush);
        // The brush was passed to FillRect and never selected into the DC, so it can go before the
        // DC is released.
        DeleteObject(brush);
        ReleaseDC(hwnd, hdc);
    }

    static COLORREF At(int16_t x, int16_t y) { return win16::gdi::ScreenPixel(x, y); }
};

TEST_F(WindowPaintTest, ChildDCIsClippedToItsParentsClientArea)
{
    const HWND parent = Window("Plain", WS_POPUP | WS_VISIBLE, 10, 10, 50, 40);
    // The child's corner is at screen (40, 30) and its 60 x 60 would reach to (100, 90), but the
    // parent ends at x = 60 and y = 50. Right and bottom edges are exclusive, so (59, 49) is the
    // last pixel it may draw.
    const HWND child = Window("Plain", WS_CHILD | WS_VISIBLE, 30, 20, 60, 60, parent);
    desktop_.Pump();
    FillClient(child, kRed);
    EXPECT_EQ(At(40, 30), kRed) << "the child's own pixels";
    EXPECT_EQ(At(59, 49), kRed) << "last pixel inside the parent";
    EXPECT_NE(At(60, 30), kRed) << "right of the parent";
    EXPECT_NE(At(40, 50), kRed) << "below the parent";
}

TEST_F(WindowPaintTest, ParentDrawsOverChildrenUnlessItClipsThem)
{
    for (const DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
        const HWND parent = Window("Plain", WS_POPUP | WS_VISIBLE | clip, 0, 0, 100, 100);
        Window("Plain", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30, parent);
        desktop_.Pump();
        FillClient(parent, kBlue);
        EXPECT_EQ(At(10, 10), kBlue);
        // The child covers 20 to 49 both ways, so (30, 30) turns blue only when the parent lacks
        // WS_CLIPCHILDREN.
        EXPECT_EQ(At(30, 30) == kBlue, clip == 0) << "inside the child, style " << std::hex << clip;
        // Takes the child along, so that the second pass starts without windows of the first.
        DestroyWindow(parent);
    }
}

TEST_F(WindowPaintTest, SiblingsClipEachOtherOnlyWithClipSiblings)
{
    for (const DWORD clip : {DWORD{0}, WS_CLIPSIBLINGS}) {
        const HWND parent = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        // Children take their place below the ones made before them, as dialog controls do.
        Window("Plain", WS_CHILD | WS_VISIBLE, 25, 25, 50, 50, parent);
        // Covers 0 to 49 and the sibling before it 25 to 74, so they share 25 to 49. Point (10,
        // 10) is free in both passes, and (30, 30) lies in the shared square.
        const HWND lower = Window("Plain", WS_CHILD | WS_VISIBLE | clip, 0, 0, 50, 50, parent);
        desktop_.Pump();
        FillClient(lower, kRed);
        EXPECT_EQ(At(10, 10), kRed);
        EXPECT_EQ(At(30, 30) == kRed, clip == 0) << "under the higher sibling";
        DestroyWindow(parent);
    }
}

TEST_F(WindowPaintTest, HigherTopLevelWindowHidesTheOneBelow)
{
    const HWND below = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 60, 60);
    // The newer top-level window goes on top, the reverse of the children above. It covers 30 to
    // 89, so (40, 40) is hidden from the lower one although no clip style was passed.
    Window("Plain", WS_POPUP | WS_VISIBLE, 30, 30, 60, 60);
    desktop_.Pump();
    FillClient(below, kRed);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_NE(At(40, 40), kRed);
}

TEST_F(WindowPaintTest, BeginPaintDrawsOnlyWhereTheUpdateRegionIs)
{
    // Holds the rectangle of the latest paint; the window's first paint fills it too, and the
    // second overwrites it.
    std::optional<RECT> painted;
    plain_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        painted = ps.rcPaint;
        // Fills the whole client area on purpose, so that only the DC's clip can keep the paint
        // inside the update region.
        const RECT all{0, 0, 100, 100};
        const HBRUSH brush = CreateSolidBrush(kRed);
        FillRect(hdc, &all, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    });
    const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    desktop_.Pump();
    // Covers the red of the first paint, so any red found later comes from the second.
    FillClient(hwnd, kBlue);
    // Right and bottom are exclusive: the region is x = 10 to 29 and y = 20 to 24, which makes
    // (29, 24) its last pixel.
    const RECT part{10, 20, 30, 25};
    InvalidateRect(hwnd, &part, FALSE);
    desktop_.Pump();
    ASSERT_TRUE(painted.has_value());
    EXPECT_EQ(*painted, part);
    EXPECT_EQ(At(10, 20), kRed);
    EXPECT_EQ(At(29, 24), kRed);
    EXPECT_EQ(At(30, 24), kBlue) << "right of the update region";
    EXPECT_EQ(At(10, 25), kBlue) << "below the update region";
    // With no rectangle to fill, the call only tells whether an update region is left.
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE)) << "BeginPaint validated";
}

TEST_F(WindowPaintTest, EraseBackgroundComesOnlyAfterAnErasingInvalidation)
{
    const HWND hwnd = Window("White", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    desktop_.Pump();
    for (const BOOL erase : {FALSE, TRUE}) {
        // Repaints in red on each pass, so that white at (5, 5) can only come from this pass's
        // erase.
        FillClient(hwnd, kRed);
        // A new spy for each pass starts its counts at zero.
        harness::MessageSpy spy(hwnd);
        InvalidateRect(hwnd, nullptr, erase);
        desktop_.Pump();
        EXPECT_EQ(spy.Of(WM_PAINT).size(), 1u);
        EXPECT_EQ(spy.Of(WM_ERASEBKGND).size(), erase ? 1u : 0u) << "erase " << erase;
        EXPECT_EQ(At(5, 5), erase ? RGB(255, 255, 255) : kRed) << "the class brush erased";
    }
}

TEST_F(WindowPaintTest, EraseAnswerReachesPaintStruct)
{
    for (const LRESULT answer : {LRESULT{0}, LRESULT{1}}) {
        std::optional<BOOL> f_erase;
        // Replaces the handler of the pass before, and has to be in place before the window is
        // made, because the window's first paint is the one measured.
        plain_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (msg == WM_ERASEBKGND)
                return answer;
            if (msg != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            f_erase = ps.fErase;
            EndPaint(hwnd, &ps);
            return 0;
        });
        const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
        desktop_.Pump();
        ASSERT_TRUE(f_erase.has_value());
        // An answer of 0 means nobody erased, so fErase is set; an answer of 1 clears it.
        EXPECT_EQ(*f_erase != 0, answer == 0) << "fErase says the background is still to draw";
        // The handler refers to f_erase and answer, which end with this pass, so the window has to
        // go first.
        DestroyWindow(hwnd);
    }
}

TEST_F(WindowPaintTest, InvalidatingAParentReachesItsChildUnlessItClipsChildren)
{
    for (const DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
        const HWND parent = Window("Plain", WS_POPUP | WS_VISIBLE | clip, 0, 0, 100, 100);
        const HWND child = Window("Plain", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30, parent);
        // Finishes the paints that creation caused before the spy starts to record.
        desktop_.Pump();
        // Given no window, the spy records messages of both parent and child, which lets the test
        // see who painted first.
        harness::MessageSpy spy;
        InvalidateRect(parent, nullptr, TRUE);
        desktop_.Pump();
        const auto paints = spy.Of(WM_PAINT);
        ASSERT_FALSE(paints.empty());
        EXPECT_EQ(paints[0].hwnd, parent) << "the parent paints first";
        // With WS_CLIPCHILDREN the child gets no message at all; without it, it gets at least one.
        EXPECT_EQ(spy.Messages(child).empty(), clip != 0) << "style " << std::hex << clip;
        DestroyWindow(parent);
    }
}

TEST_F(WindowPaintTest, HidingAWindowRepaintsWhatItCovered)
{
    const HWND below = Window("White", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    const HWND above = Window("Plain", WS_POPUP | WS_VISIBLE, 20, 20, 40, 40);
    desktop_.Pump();
    FillClient(above, kRed);
    // Makes sure the red was really on the screen, or the white found after hiding would prove
    // nothing.
    ASSERT_EQ(At(30, 30), kRed);
    // Starts after the first paints, so the single WM_PAINT counted is the one the hiding caused.
    harness::MessageSpy spy(below);
    ShowWindow(above, SW_HIDE);
    desktop_.Pump();
    EXPECT_EQ(spy.Of(WM_PAINT).size(), 1u);
    EXPECT_EQ(At(30, 30), RGB(255, 255, 255)) << "the window below erased the uncovered part";
}

TEST_F(WindowPaintTest, DesktopShowsItsColourWhereNoWindowIs)
{
    const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    desktop_.Pump();
    FillClient(hwnd, kRed);
    DestroyWindow(hwnd);
    // The pixel is read only after pumping, when the uncovered desktop has had its chance to be
    // redrawn.
    desktop_.Pump();
    EXPECT_EQ(At(10, 10), GetSysColor(COLOR_BACKGROUND));
}

TEST_F(WindowPaintTest, BorderAndCaptionAreDrawnAroundTheClientArea)
{
    const HWND hwnd = CreateWindow("White", "Title", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10,
                                   100, 60, HWND{}, HMENU{}, app_, LPVOID(0));
    // An inactive caption has another colour, so the check of the caption bar needs the window
    // active.
    SetActiveWindow(hwnd);
    desktop_.Pump();
    RECT client;
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // SM_CYCAPTION already includes the border line above the bar and the line below it. With a
    // metric of 20 the client area starts at y = 30, the top border is row 10 and the line under
    // the caption row 29.
    EXPECT_EQ(origin.y, 10 + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(At(10, 40), GetSysColor(COLOR_WINDOWFRAME)) << "left border";
    // The window is 100 wide from x = 10, so its last column is 109.
    EXPECT_EQ(At(109, 40), GetSysColor(COLOR_WINDOWFRAME)) << "right border";
    EXPECT_EQ(At(50, 10), GetSysColor(COLOR_WINDOWFRAME)) << "top border";
    EXPECT_EQ(At(12, 12), GetSysColor(COLOR_ACTIVECAPTION)) << "caption bar";
    EXPECT_EQ(At(50, origin.y - 1), GetSysColor(COLOR_WINDOWFRAME)) << "line under the caption";
    EXPECT_EQ(At(50, origin.y), GetSysColor(COLOR_WINDOW)) << "client area erased";
}

TEST_F(WindowPaintTest, PensOfADestroyedWindowLeaveNoObjects)
{
    const harness::Resources before = harness::Resources::Now();
    // Set before the window is created, because the pen is made in WM_CREATE. The pen is static so
    // that it lives from one message to the next, which suits one window at a time.
    plain_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        static HPEN pen;
        if (msg == WM_CREATE)
            pen = CreatePen(PS_DOT, 1, kRed);
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(hwnd, &ps);
            // The old pen is kept and selected back before EndPaint, so that no DC still holds the
            // pen when WM_DESTROY deletes it.
            const HPEN old = SelectObject(hdc, pen);
            MoveTo(hdc, 0, 5);
            LineTo(hdc, 30, 5);
            SelectObject(hdc, old);
            EndPaint(hwnd, &ps);
            return 0;
        }
        if (msg == WM_DESTROY)
            DeleteObject(pen);
        return std::nullopt;
    });
    const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    desktop_.Pump();
    EXPECT_EQ(At(0, 5), kRed) << "the dotted line was drawn";
    // Compares the GDI objects alone, since the window still exists; after DestroyWindow
    // everything counted must be back to the start.
    EXPECT_EQ(harness::Resources::Now().gdi_objects, before.gdi_objects + 1) << "the pen";
    DestroyWindow(hwnd);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(WindowPaintTest, ScreenWrittenAsPngReadsBackTheSamePixels)
{
    const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 5, 5, 30, 20);
    desktop_.Pump();
    FillClient(hwnd, kRed);
    const std::string path = testing::TempDir() + "window_paint_screen.png";
    // The rectangle starts at (0, 0), so image and screen coordinates agree. The window covers x =
    // 5 to 34 and y = 5 to 24, which puts (4, 4) just outside it and (34, 24) on its last pixel.
    ASSERT_TRUE(desktop_.WritePng(path.c_str(), RECT{0, 0, 40, 30}));
    const auto image = win16::gdi::ReadPng(path.c_str());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 40);
    ASSERT_EQ(image->height, 30);
    EXPECT_EQ(image->At(5, 5), kRed);
    EXPECT_EQ(image->At(4, 4), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(desktop_.Pixel(34, 24), kRed);
}

TEST_F(WindowPaintTest, OpenDCFollowsItsWindowWhenItMoves)
{
    const HWND hwnd = Window("Plain", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
    desktop_.Pump();
    // Taken before the move and used after it: the same client rectangle has to land at 50 to 69
    // on the screen, not at 0 to 19.
    const HDC hdc = GetDC(hwnd);
    MoveWindow(hwnd, 50, 50, 20, 20, TRUE);
    desktop_.Pump();
    const RECT rc{0, 0, 20, 20};
    const HBRUSH brush = CreateSolidBrush(kRed);
    FillRect(hdc, &rc, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(At(55, 55), kRed);
    EXPECT_NE(At(5, 5), kRed);
}

} // namespace
