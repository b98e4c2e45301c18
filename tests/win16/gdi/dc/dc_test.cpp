// DCs: defaults, saved states, memory DCs, the window manager's DCs on the screen, and clipping
// by the visible region, the paint region and the application's clip together.
#include "win16/gdi/dc/screen_dc.h"
#include "win16/gdi/gdi_fixture.h"

namespace {

using namespace gdi_test;
using win16::gdi::Box;
using win16::gdi::Region;
using DCTest = GdiTest;

// Exercises the state, clip and lifetime of DCs through the Windows calls and through the
// win16::gdi calls that make and adjust surface DCs. The clipping tests mostly fill far more than
// should be visible and then compare every screen pixel with the area the clip should have let
// through. ExpectDefaults reads a DC's attributes and selects the expected stock objects to learn
// which ones were there, so a DC that passes is left unchanged. Whatever a test creates it also
// gives back, because the fixture compares object and DC counts at the end.
void ExpectDefaults(HDC hdc)
{
    EXPECT_EQ(GetTextColor(hdc), kBlack);
    EXPECT_EQ(GetBkColor(hdc), kWhite);
    EXPECT_EQ(GetBkMode(hdc), OPAQUE);
    EXPECT_EQ(GetTextAlign(hdc), TA_LEFT | TA_TOP | TA_NOUPDATECP);
    EXPECT_EQ(GetROP2(hdc), R2_COPYPEN);
    EXPECT_EQ(GetStretchBltMode(hdc), BLACKONWHITE);
    // The position comes back packed in one value, so 0 means x and y are both 0.
    EXPECT_EQ(GetCurrentPosition(hdc), 0u);
    // The default objects, as SelectObject hands them back.
    const HPEN pen = SelectObject(hdc, HandleCast<HPEN>(GetStockObject(BLACK_PEN)));
    const HBRUSH brush = SelectObject(hdc, HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const HFONT font = SelectObject(hdc, HandleCast<HFONT>(GetStockObject(SYSTEM_FONT)));
    EXPECT_EQ(pen, HandleCast<HPEN>(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(brush, HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(font, HandleCast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

TEST_F(DCTest, EveryKindOfDCStartsWithTheWindowsDefaults)
{
    // The fixture has already filled the screen through this DC, so this also shows that FillRect
    // leaves the selected brush alone.
    ExpectDefaults(hdc_);
    HDC memory = CreateCompatibleDC(HDC{});
    ExpectDefaults(memory);
    DeleteDC(memory);
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ExpectDefaults(display);
    DeleteDC(display);
    // Origin and visible region are both in screen coordinates.
    HDC window = win16::gdi::CreateSurfaceDC({10, 10}, Region(Box{10, 10, 20, 20}));
    ExpectDefaults(window);
    win16::gdi::ReleaseSurfaceDC(window);
}

TEST_F(DCTest, SettersReturnThePreviousValueAndRefuseBadModes)
{
    EXPECT_EQ(SetTextColor(hdc_, kRed), kBlack);
    EXPECT_EQ(SetTextColor(hdc_, kBlue), kRed);
    EXPECT_EQ(SetBkColor(hdc_, kGreen), kWhite);
    EXPECT_EQ(SetBkMode(hdc_, TRANSPARENT), OPAQUE);
    // A refused mode returns 0 and changes nothing: the next line still finds TRANSPARENT.
    EXPECT_EQ(SetBkMode(hdc_, 7), 0);
    EXPECT_EQ(GetBkMode(hdc_), TRANSPARENT);
    // TA_LEFT, TA_TOP and TA_NOUPDATECP are all 0, so TA_LEFT alone equals the full default.
    EXPECT_EQ(SetTextAlign(hdc_, TA_RIGHT | TA_BASELINE), TA_LEFT);
    EXPECT_EQ(GetTextAlign(hdc_), TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(SetROP2(hdc_, R2_XORPEN), R2_COPYPEN);
    // Raster operations run from 1 to 16; 0 and 17 are the nearest values outside.
    EXPECT_EQ(SetROP2(hdc_, 0), 0);
    EXPECT_EQ(SetROP2(hdc_, 17), 0);
    EXPECT_EQ(SetStretchBltMode(hdc_, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(hdc_, 9), 0);
    const HDC bad = WordToHandle<HDC>(0x2468);
    EXPECT_EQ(SetTextColor(bad, kRed), CLR_INVALID);
    EXPECT_EQ(GetBkMode(bad), 0);
}

TEST_F(DCTest, RestoreDCGoesBackToTheStateSaveDCNumbered)
{
    SetTextColor(hdc_, kRed);
    EXPECT_EQ(SaveDC(hdc_), 1);
    SetTextColor(hdc_, kGreen);
    MoveTo(hdc_, 3, 4);
    EXPECT_EQ(SaveDC(hdc_), 2);
    SetTextColor(hdc_, kBlue);
    EXPECT_EQ(SaveDC(hdc_), 3);
    // -1 pops only the newest state, level 3, which was saved with blue.
    EXPECT_TRUE(RestoreDC(hdc_, -1));
    EXPECT_EQ(GetTextColor(hdc_), kBlue);
    // Going to level 1 also discards level 2, with its green and its position (3, 4). Level 1 was
    // saved before MoveTo, hence the position 0 below.
    EXPECT_TRUE(RestoreDC(hdc_, 1));
    EXPECT_EQ(GetTextColor(hdc_), kRed);
    EXPECT_EQ(GetCurrentPosition(hdc_), 0u);
    EXPECT_FALSE(RestoreDC(hdc_, -1)) << "nothing is left saved";
    EXPECT_FALSE(RestoreDC(hdc_, 0));
    // Numbering starts again at 1 once the stack is empty.
    EXPECT_EQ(SaveDC(hdc_), 1);
    // A level above the top fails and must not pop anything, or the next restore would find no
    // state.
    EXPECT_FALSE(RestoreDC(hdc_, 2));
    EXPECT_TRUE(RestoreDC(hdc_, -1));
}

TEST_F(DCTest, RestoreDCBringsBackTheClip)
{
    const int16_t level = SaveDC(hdc_);
    IntersectClipRect(hdc_, 0, 0, 4, 4);
    RestoreDC(hdc_, level);
    // If the 4 by 4 clip survived the restore, only the corner would turn black.
    const RECT all = Rect(0, 0, kScreenWidth, kScreenHeight);
    FillRect(hdc_, &all, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(OnlyRectIs(all, kBlack, kWhite));
}

TEST_F(DCTest, MemoryDCsStartWithOneMonochromePixel)
{
    HDC memory = CreateCompatibleDC(hdc_);
    HBITMAP probe = CreateBitmap(2, 2, 1, 1, nullptr);
    // The default bitmap can only be reached by pushing it out with another one, which is what the
    // probe is for.
    const HBITMAP original = SelectObject(memory, probe);
    BITMAP bm{};
    GetObject(original, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Puts the default bitmap back, so that the next call sees the DC in its first state and the
    // probe is free to be deleted.
    SelectObject(memory, original);
    HBITMAP compatible = CreateCompatibleBitmap(memory, 8, 8);
    GetObject(compatible, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1) << "compatible with the monochrome bitmap it holds";
    DeleteObject(compatible);
    DeleteObject(probe);
    // Deleting the default bitmap must have no effect, since other memory DCs use the same one;
    // GetObject below still describes it.
    DeleteObject(original);
    EXPECT_EQ(GetObject(original, sizeof bm, &bm), sizeof(BITMAP))
        << "the shared default bitmap stays";
    DeleteDC(memory);
    EXPECT_EQ(CreateCompatibleDC(WordToHandle<HDC>(0x1357)), HDC{});
}

TEST_F(DCTest, DrawingIntoAMemoryDCChangesOnlyItsBitmap)
{
    HDC memory = CreateCompatibleDC(hdc_);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc_, 6, 5);
    HBITMAP old = SelectObject(memory, bitmap);
    const RECT rc = Rect(1, 1, 3, 4);
    FillRect(memory, &rc, HandleCast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(128, 128, 128));
    // A pixel the fill did not touch reads black in the new bitmap.
    EXPECT_EQ(GetPixel(memory, 0, 0), kBlack);
    EXPECT_EQ(GetPixel(memory, 6, 0), CLR_INVALID) << "outside the bitmap";
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite)) << "the screen is untouched";
    EXPECT_TRUE(win16::gdi::TakeDirty().size() <= 1) << "only the fixture's own fill";
    // The bitmap leaves the DC before it is deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(DCTest, ColoursOnMonochromeBitmapsBecomeBlackOrWhite)
{
    HDC memory = CreateCompatibleDC(hdc_);
    HBITMAP bitmap = CreateBitmap(4, 1, 1, 1, nullptr);
    HBITMAP old = SelectObject(memory, bitmap);
    // SetPixel returns the colour really stored, not the one asked for: light grey and yellow
    // become white, dark blue becomes black.
    EXPECT_EQ(SetPixel(memory, 0, 0, RGB(200, 200, 200)), kWhite);
    EXPECT_EQ(SetPixel(memory, 1, 0, RGB(0, 0, 128)), kBlack);
    EXPECT_EQ(SetPixel(memory, 2, 0, RGB(255, 255, 0)), kWhite);
    EXPECT_EQ(GetPixel(memory, 0, 0), kWhite);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(DCTest, ScreenDCsComeFromGetDCOfNoWindow)
{
    HDC second = GetDC(HWND{});
    EXPECT_NE(second, hdc_);
    EXPECT_FALSE(DeleteDC(second)) << "released, not deleted";
    // This succeeds only because the refused DeleteDC left the DC alive.
    EXPECT_EQ(ReleaseDC(HWND{}, second), 1);
    EXPECT_EQ(ReleaseDC(HWND{}, second), 0) << "already released";
    HDC memory = CreateCompatibleDC(hdc_);
    // A memory DC did not come from GetDC, so only DeleteDC ends it.
    EXPECT_EQ(ReleaseDC(HWND{}, memory), 0);
    DeleteDC(memory);
    EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), HDC{});
}

TEST_F(DCTest, SurfaceDCDrawsAtItsOriginClippedToItsVisibleRegion)
{
    // A window whose client corner is at (10, 8), of which (10, 8)-(30, 20) is visible except a
    // covering window at (20, 8)-(30, 14).
    Region visible(Box{10, 8, 30, 20});
    visible.Subtract(Box{20, 8, 30, 14});
    HDC hdc = win16::gdi::CreateSurfaceDC({10, 8}, visible);
    // Starts at negative coordinates and runs past the far edges, so the clip alone decides what
    // is drawn.
    const RECT client = Rect(-5, -5, 100, 100);
    FillRect(hdc, &client, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(ScreenIs([&](int x, int y) { return visible.Contains(x, y) ? kBlack : kWhite; }));
    EXPECT_EQ(GetPixel(hdc, 0, 0), kBlack) << "(0, 0) is the client corner";
    // (15, 0) plus the origin (10, 8) is screen (25, 8), inside the covering window.
    EXPECT_EQ(GetPixel(hdc, 15, 0), CLR_INVALID) << "covered";
    RECT box{};
    EXPECT_EQ(GetClipBox(hdc, &box), COMPLEXREGION);
    // The box is in the DC's coordinates: (10, 8)-(30, 20) less the origin. The cover does not
    // shrink it, because the strip below y 14 still spans the full width.
    EXPECT_EQ(box, Rect(0, 0, 20, 12));
    win16::gdi::ReleaseSurfaceDC(hdc);
}

TEST_F(DCTest, ClipIsVisibleRegionAndPaintRegionAndApplicationClip)
{
    HDC hdc = win16::gdi::CreateSurfaceDC({4, 4}, Region(Box{4, 4, 40, 40}));
    const Region paint(Box{0, 10, 64, 30}); // screen coordinates
    win16::gdi::SetDCPaintRegion(hdc, &paint);
    IntersectClipRect(hdc, 10, 0, 20, 100); // the DC's coordinates: screen x 14 to 24
    const RECT all = Rect(-100, -100, 100, 100);
    FillRect(hdc, &all, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Across, the application clip is narrowest: 14 to 24. Down, it reaches from 4 to 104 and the
    // visible region from 4 to 40, so the paint region decides: 10 to 30.
    EXPECT_TRUE(OnlyRectIs(Rect(14, 10, 24, 30), kBlack, kWhite));
    // The window moves: the application clip moves with it.
    Paint(kWhite);
    // The white repaint went through the fixture's own DC, so this DC's clip did not limit it.
    // With the origin at (0, 0) the stored application clip means screen x 10 to 20, and the new
    // visible region cuts y to 0 to 5.
    win16::gdi::SetDCPaintRegion(hdc, nullptr);
    win16::gdi::SetDCOrigin(hdc, {0, 0});
    win16::gdi::SetDCVisibleRegion(hdc, Region(Box{0, 0, 64, 5}));
    FillRect(hdc, &all, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(OnlyRectIs(Rect(10, 0, 20, 5), kBlack, kWhite));
    win16::gdi::ReleaseSurfaceDC(hdc);
}

TEST_F(DCTest, ApplicationClipRegionsCombine)
{
    HRGN rgn = CreateRectRgn(2, 2, 20, 20);
    EXPECT_EQ(SelectClipRgn(hdc_, rgn), SIMPLEREGION);
    SetRectRgn(rgn, 0, 0, 1, 1); // the DC took a copy
    EXPECT_EQ(ExcludeClipRect(hdc_, 5, 5, 10, 10), COMPLEXREGION);
    const RECT all = Rect(0, 0, kScreenWidth, kScreenHeight);
    FillRect(hdc_, &all, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        return InRect(Rect(2, 2, 20, 20), x, y) && !InRect(Rect(5, 5, 10, 10), x, y) ? kBlack
                                                                                     : kWhite;
    }));
    // The new rectangle lies wholly outside the present clip, so nothing is left.
    EXPECT_EQ(IntersectClipRect(hdc_, 30, 30, 40, 40), NULLREGION);
    // Starts with other values to show that GetClipBox writes an empty box too.
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetClipBox(hdc_, &box), NULLREGION);
    EXPECT_EQ(box, Rect(0, 0, 0, 0));
    EXPECT_EQ(SelectClipRgn(hdc_, HRGN{}), SIMPLEREGION) << "back to the whole screen";
    EXPECT_EQ(SelectClipRgn(hdc_, WordToHandle<HRGN>(0x6666)), ERROR);
    // Selecting a region acts like SelectClipRgn: the result is the kind of region, carried in a
    // handle, and not a previous object to be selected back.
    EXPECT_EQ(SelectObject(hdc_, HandleCast<HGDIOBJ>(rgn)), WordToHandle<HGDIOBJ>(SIMPLEREGION));
    SelectClipRgn(hdc_, HRGN{});
    DeleteObject(rgn);
}

TEST_F(DCTest, ClipFollowsANewScreenSize)
{
    // The DC was taken at the old size and is not fetched again; its clip box has to follow the
    // screen.
    win16::gdi::ResetScreen(8, 8);
    RECT box{};
    GetClipBox(hdc_, &box);
    EXPECT_EQ(box, Rect(0, 0, 8, 8));
    win16::gdi::ResetScreen(kScreenWidth, kScreenHeight);
    GetClipBox(hdc_, &box);
    EXPECT_EQ(box, Rect(0, 0, kScreenWidth, kScreenHeight));
}

TEST_F(DCTest, RegionCalls)
{
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    const RECT rb = Rect(5, 5, 15, 15);
    HRGN b = CreateRectRgnIndirect(&rb);
    // CombineRgn writes into an existing region, so the target has to be made first, even if
    // empty.
    HRGN c = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(c, a, b, RGN_AND), SIMPLEREGION);
    RECT box{};
    GetRgnBox(c, &box);
    EXPECT_EQ(box, Rect(5, 5, 10, 10));
    EXPECT_EQ(CombineRgn(c, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(c, 12, 12));
    // (12, 2) is within the bounds of the union but in neither square.
    EXPECT_FALSE(PtInRegion(c, 12, 2));
    EXPECT_EQ(CombineRgn(c, a, b, RGN_XOR), COMPLEXREGION);
    // (7, 7) lies in both squares, which XOR removes.
    EXPECT_FALSE(PtInRegion(c, 7, 7));
    EXPECT_TRUE(PtInRegion(c, 2, 2));
    EXPECT_EQ(CombineRgn(c, a, b, RGN_DIFF), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(c, 12, 12));
    EXPECT_EQ(CombineRgn(c, a, HRGN{}, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(a, c));
    // Moving the copy of a by (5, 5) gives exactly b.
    EXPECT_EQ(OffsetRgn(c, 5, 5), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(b, c));
    EXPECT_EQ(CombineRgn(c, a, b, 9), ERROR);
    // Only RGN_COPY gets by without a second source.
    EXPECT_EQ(CombineRgn(c, a, HRGN{}, RGN_AND), ERROR);
    SetRectRgn(c, 8, 8, 2, 2);
    GetRgnBox(c, &box);
    EXPECT_EQ(box, Rect(2, 2, 8, 8)) << "corners in either order";
    for (HRGN r : {a, b, c})
        DeleteObject(r);
}

} // namespace
