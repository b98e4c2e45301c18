// The screen surface: its size and format for backends, and the record of painted rectangles.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

namespace {

using namespace gdi_test;
using win16::gdi::Box;
using SurfaceTest = GdiTest;

TEST_F(SurfaceTest, ScreenIsThirtyTwoBitXrgb)
{
    // A COLORREF has red in its low byte, so this colour is 0x00563412 as a number, while the
    // surface holds red in the high byte of the three.
    SetPixel(hdc_, 3, 2, RGB(0x12, 0x34, 0x56));
    const win16::gdi::ScreenView view = win16::gdi::Screen();
    EXPECT_EQ(view.width, kScreenWidth);
    EXPECT_EQ(view.height, kScreenHeight);
    // The stride counts bytes but pixels is indexed by pixel; rows without padding let the next
    // line use the width.
    EXPECT_EQ(view.stride, kScreenWidth * 4);
    EXPECT_EQ(view.pixels[2 * kScreenWidth + 3], 0x00123456u);
}

TEST_F(SurfaceTest, DirtyRectanglesCoverWhatWasPaintedAndAreTakenOnce)
{
    // Empties the record, so that what is taken later comes from the paints below.
    win16::gdi::TakeDirty();
    const RECT a = Rect(2, 3, 10, 8);
    FillRect(hdc_, &a, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetPixel(hdc_, 40, 40, kRed);
    const RECT off = Rect(100, 100, 120, 120);
    FillRect(hdc_, &off, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::vector<Box> dirty = win16::gdi::TakeDirty();
    ASSERT_EQ(dirty.size(), 2u) << "nothing for a fill outside the screen";
    EXPECT_EQ(dirty[0], (Box{2, 3, 10, 8}));
    EXPECT_EQ(dirty[1], (Box{40, 40, 41, 41}));
    EXPECT_TRUE(win16::gdi::TakeDirty().empty());
}

TEST_F(SurfaceTest, ManyPaintsCollapseIntoTheirBounds)
{
    win16::gdi::TakeDirty();
    // The pixels run on from row to row; with 64 columns, 200 of them end in the fourth row, so
    // the bounds are 4 high.
    for (int i = 0; i < 200; ++i)
        SetPixel(hdc_, i % kScreenWidth, i / kScreenWidth, kBlack);
    const std::vector<Box> dirty = win16::gdi::TakeDirty();
    // How the paints are merged is left open: the list must stay short and its union must be
    // exact.
    EXPECT_LE(dirty.size(), 64u);
    Box all;
    for (const Box& b : dirty)
        all = win16::gdi::BoundsOf(all, b);
    EXPECT_EQ(all, (Box{0, 0, kScreenWidth, 4}));
}

TEST_F(SurfaceTest, ResetScreenMakesABlackScreenOfTheNewSize)
{
    win16::gdi::ResetScreen(5, 3);
    EXPECT_EQ(win16::gdi::Screen().width, 5);
    EXPECT_EQ(win16::gdi::ScreenPixel(4, 2), kBlack);
    EXPECT_TRUE(win16::gdi::TakeDirty().empty());
    // The screen is shared state, so its usual size is put back.
    win16::gdi::ResetScreen(kScreenWidth, kScreenHeight);
}

} // namespace
