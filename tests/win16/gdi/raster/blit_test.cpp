// BitBlt and StretchBlt: copies, raster operations, monochrome and colour conversions, nearest
// neighbour stretching, mirroring, overlapping copies on the screen.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

#include <vector>

namespace {

using namespace gdi_test;

// A memory DC holding a bitmap, released at the end of the test.
class MemoryDC {
public:
    // Takes over the bitmap, so a caller can pass the result of a creation call straight in. The
    // bitmap that the DC held before is kept for the destructor.
    MemoryDC(HDC compatible, HBITMAP bitmap) : hdc_(CreateCompatibleDC(compatible)), bitmap_(bitmap)
    {
        old_ = SelectObject(hdc_, bitmap_);
    }
    ~MemoryDC()
    {
        // The DC has to let go of the bitmap before DeleteObject, which refuses an object that is
        // still selected and would leave it behind in the table.
        SelectObject(hdc_, old_);
        DeleteDC(hdc_);
        DeleteObject(bitmap_);
    }
    // A copy would delete the same DC and bitmap a second time.
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC hdc() const { return hdc_; }
    HBITMAP bitmap() const { return bitmap_; }

private:
    HDC hdc_;
    HBITMAP bitmap_;
    HBITMAP old_{};
};

// Rows of a monochrome bitmap, most significant bit first, each padded to a word.
HBITMAP Checkerboard4x2()
{
    static const uint8_t bits[] = {0xA0, 0x00, 0x50, 0x00}; // 1010, 0101
    return CreateBitmap(4, 2, 1, 1, bits);
}

// Pixel (x, y) is RGB(x * 16, y * 16, 100), so a test can work out the expected colour from the
// source position alone. Up to 16 pixels a side no channel wraps and no two pixels are equal: 15 *
// 16 = 240.
HBITMAP Gradient(int16_t w, int16_t h)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixels.push_back(RGB(x * 16, y * 16, 100));
    }
    return win16::gdi::CreateBitmapFromPixels(w, h, pixels.data());
}

using BlitTest = GdiTest;

TEST_F(BlitTest, MonochromeSourceTakesTheDestinationTextAndBackgroundColours)
{
    MemoryDC mono(hdc_, Checkerboard4x2());
    SetTextColor(hdc_, kRed);         // for 0 bits
    SetBkColor(hdc_, kBlue);          // for 1 bits
    SetTextColor(mono.hdc(), kGreen); // the source DC's colours do not matter
    SetBkColor(mono.hdc(), kGreen);
    // Tracing starts after the colours are set, so that the blit is the only record.
    win16::gdi::EnableTrace(hdc_);
    EXPECT_TRUE(BitBlt(hdc_, 10, 20, 4, 2, mono.hdc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        if (x < 10 || x >= 14 || y < 20 || y >= 22)
            return kWhite;
        // The rows are 1010 and 0101, so a 1 bit sits wherever column plus row, counted from the
        // corner of the block, is even.
        const bool one = ((x - 10) + (y - 20)) % 2 == 0;
        return one ? kBlue : kRed;
    }));
    const auto& trace = win16::gdi::TraceRecords();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_STREQ(trace[0].call, "BitBlt");
    // The record holds edges, not extents: 10 + 4 = 14 and 20 + 2 = 22, both exclusive.
    EXPECT_EQ(*trace[0].rect, Rect(10, 20, 14, 22));
    EXPECT_EQ(trace[0].Arg("rop"), static_cast<LONG>(SRCCOPY));
}

TEST_F(BlitTest, ColourSourceOnMonochromeIsWhiteWhereItMatchesTheSourceBackground)
{
    Paint(kBlack);
    const RECT rc = Rect(0, 0, 2, 2);
    FillRect(hdc_, &rc, HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPixel(hdc_, 0, 0, kRed);
    // The background colour of the source DC decides here, so it is set on the screen DC and not
    // on the monochrome one.
    SetBkColor(hdc_, kRed);
    MemoryDC mono(hdc_, CreateBitmap(3, 2, 1, 1, nullptr));
    // Row 0 of the source reads red, white, black. Only red equals the background colour and
    // becomes a 1 bit, which the monochrome DC reads back as white; the other two become 0 bits.
    BitBlt(mono.hdc(), 0, 0, 3, 2, hdc_, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono.hdc(), 0, 0), kWhite) << "the source background colour";
    EXPECT_EQ(GetPixel(mono.hdc(), 1, 0), kBlack) << "white is not the background colour here";
    EXPECT_EQ(GetPixel(mono.hdc(), 2, 0), kBlack);
}

TEST_F(BlitTest, MonochromeToMonochromeCopiesTheBits)
{
    MemoryDC a(hdc_, Checkerboard4x2());
    MemoryDC b(hdc_, CreateBitmap(4, 2, 1, 1, nullptr));
    // A text colour on the destination matters when bits turn into colours. Between two monochrome
    // bitmaps it must change nothing.
    SetTextColor(b.hdc(), kRed);
    BitBlt(b.hdc(), 0, 0, 4, 2, a.hdc(), 0, 0, SRCCOPY);
    EXPECT_EQ(win16::gdi::CaptureBitmap(b.bitmap()).pixels,
              win16::gdi::CaptureBitmap(a.bitmap()).pixels);
}

TEST_F(BlitTest, ColourBitmapsCopyExactly)
{
    MemoryDC src(hdc_, Gradient(8, 6));
    BitBlt(hdc_, 3, 4, 8, 6, src.hdc(), 0, 0, SRCCOPY);
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        return x >= 3 && x < 11 && y >= 4 && y < 10 ? RGB((x - 3) * 16, (y - 4) * 16, 100) : kWhite;
    }));
    // A part of the source, and a source that runs off its bitmap: only what exists is copied.
    Paint(kWhite);
    // From (5, 3) the 8 by 6 source has 3 columns and 3 rows left, so the remainder of the 20 by
    // 20 area keeps its white.
    BitBlt(hdc_, 0, 0, 20, 20, src.hdc(), 5, 3, SRCCOPY);
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        return x < 3 && y < 3 ? RGB((x + 5) * 16, (y + 3) * 16, 100) : kWhite;
    }));
}

// The expected pixel is worked out by plain bit arithmetic on source and destination, apart from
// the blitting code under test.
struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF (*result)(COLORREF s, COLORREF d);
};

// Inverting a COLORREF also sets its unused top byte, so those results are masked to 24 bits.
// MERGECOPY combines the source with the brush, and its constant has to match the brush that the
// test selects.
const RopCase kRopCases[] = {
    {"srccopy", SRCCOPY, [](COLORREF s, COLORREF) { return s; }},
    {"srcinvert", SRCINVERT, [](COLORREF s, COLORREF d) { return s ^ d; }},
    {"srcand", SRCAND, [](COLORREF s, COLORREF d) { return s & d; }},
    {"srcpaint", SRCPAINT, [](COLORREF s, COLORREF d) { return s | d; }},
    {"notsrccopy", NOTSRCCOPY, [](COLORREF s, COLORREF) { return ~s & 0xFFFFFF; }},
    {"srcerase", SRCERASE, [](COLORREF s, COLORREF d) { return s & ~d & 0xFFFFFF; }},
    {"dstinvert", DSTINVERT, [](COLORREF, COLORREF d) { return ~d & 0xFFFFFF; }},
    {"mergecopy", MERGECOPY, [](COLORREF s, COLORREF) { return s & RGB(0x33, 0x66, 0x99); }},
};

class BlitRopTest : public GdiTest, public testing::WithParamInterface<RopCase> {};

TEST_P(BlitRopTest, CombinesSourceDestinationAndBrushPerPixel)
{
    const RopCase& c = GetParam();
    MemoryDC src(hdc_, Gradient(8, 6));
    // Every channel has both set and clear bits, so operations that treat the destination
    // differently give different colours.
    const COLORREF dest = RGB(0x5A, 0xC3, 0x0F);
    Paint(dest);
    HBRUSH brush = CreateSolidBrush(RGB(0x33, 0x66, 0x99));
    HBRUSH old = SelectObject(hdc_, brush);
    BitBlt(hdc_, 1, 1, 8, 6, src.hdc(), 0, 0, c.rop);
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        // The block starts at (1, 1) rather than in the corner, so a write one pixel too far on
        // any side is noticed.
        if (x < 1 || x >= 9 || y < 1 || y >= 7)
            return dest;
        return c.result(RGB((x - 1) * 16, (y - 1) * 16, 100), dest);
    }));
    SelectObject(hdc_, old);
    DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlitRopTest, testing::ValuesIn(kRopCases), CaseName());

TEST_F(BlitTest, SourceInvertTwiceRestores)
{
    MemoryDC src(hdc_, Gradient(8, 6));
    Paint(RGB(1, 2, 3));
    // SRCINVERT is an XOR, so the second call cancels the first: d ^ s ^ s is d.
    BitBlt(hdc_, 5, 5, 8, 6, src.hdc(), 0, 0, SRCINVERT);
    BitBlt(hdc_, 5, 5, 8, 6, src.hdc(), 0, 0, SRCINVERT);
    EXPECT_TRUE(ScreenIs([](int, int) { return RGB(1, 2, 3); }));
}

TEST_F(BlitTest, OverlappingCopiesOnTheScreenReadThePixelsAsTheyWere)
{
    // Every pixel holds its own coordinates, so a wrong one tells where it was copied from.
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            SetPixel(hdc_, x, y, RGB(x, y, 7));
    }
    // Source and destination overlap, shifted right and down. A plain forward copy in place would
    // go wrong: (6, 4) needs the old (3, 2), which by then already holds (0, 0).
    BitBlt(hdc_, 3, 2, 40, 30, hdc_, 0, 0, SRCCOPY);
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        const bool moved = x >= 3 && x < 43 && y >= 2 && y < 32;
        return moved ? RGB(x - 3, y - 2, 7) : RGB(x, y, 7);
    }));
}

TEST_F(BlitTest, BlitsRespectTheDestinationClip)
{
    MemoryDC src(hdc_, Gradient(8, 6));
    IntersectClipRect(hdc_, 0, 0, 4, 3);
    BitBlt(hdc_, 0, 0, 8, 6, src.hdc(), 0, 0, SRCCOPY);
    EXPECT_TRUE(
        ScreenIs([](int x, int y) { return x < 4 && y < 3 ? RGB(x * 16, y * 16, 100) : kWhite; }));
}

TEST_F(BlitTest, RefusedWithoutASourceWhereOneIsNeeded)
{
    EXPECT_FALSE(BitBlt(hdc_, 0, 0, 4, 4, HDC{}, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(hdc_, 0, 0, 4, 4, HDC{}, 0, 0, BLACKNESS)) << "needs no source";
    EXPECT_TRUE(OnlyRectIs(Rect(0, 0, 4, 4), kBlack, kWhite));
    // Here the source is valid and it is the destination handle that names no DC.
    EXPECT_FALSE(BitBlt(WordToHandle<HDC>(0x2222), 0, 0, 4, 4, hdc_, 0, 0, SRCCOPY));
}

TEST_F(BlitTest, StretchingUpRepeatsEachPixel)
{
    MemoryDC src(hdc_, Gradient(4, 3));
    // Each pixel becomes a block 3 wide and 2 high, so x / 3 and y / 2 lead back to the source:
    // column 11 shows source column 3.
    EXPECT_TRUE(StretchBlt(hdc_, 0, 0, 12, 6, src.hdc(), 0, 0, 4, 3, SRCCOPY));
    EXPECT_TRUE(ScreenIs(
        [](int x, int y) { return x < 12 && y < 6 ? RGB(x / 3 * 16, y / 2 * 16, 100) : kWhite; }));
}

TEST_F(BlitTest, StretchingDownKeepsBlackLinesUnderBlackOnWhite)
{
    // A white bitmap with one black line in every other column: halved, it keeps the black
    // under BLACKONWHITE and loses it under COLORONCOLOR.
    std::vector<COLORREF> pixels(8 * 4, kWhite);
    for (int y = 0; y < 4; ++y) {
        for (int x = 1; x < 8; x += 2)
            pixels[static_cast<size_t>(y * 8 + x)] = kBlack;
    }
    MemoryDC src(hdc_, win16::gdi::CreateBitmapFromPixels(8, 4, pixels.data()));
    // No mode has been set, so this relies on BLACKONWHITE being a new DC's default. Each
    // destination column merges a white column with a black one by AND, which leaves black.
    StretchBlt(hdc_, 0, 0, 4, 4, src.hdc(), 0, 0, 8, 4, SRCCOPY);
    EXPECT_TRUE(OnlyRectIs(Rect(0, 0, 4, 4), kBlack, kWhite));
    SetStretchBltMode(hdc_, COLORONCOLOR);
    // COLORONCOLOR drops columns instead of merging them, and the white ones remain. The result
    // covers the black block from the step before, so a call that drew nothing would fail.
    StretchBlt(hdc_, 0, 0, 4, 4, src.hdc(), 0, 0, 8, 4, SRCCOPY);
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite));
    SetStretchBltMode(hdc_, WHITEONBLACK);
    // WHITEONBLACK merges by OR and the result is white, which could not be seen on the white
    // screen.
    Paint(kRed);
    StretchBlt(hdc_, 0, 0, 4, 4, src.hdc(), 0, 0, 8, 4, SRCCOPY);
    EXPECT_TRUE(OnlyRectIs(Rect(0, 0, 4, 4), kWhite, kRed));
}

TEST_F(BlitTest, OppositeSignsMirror)
{
    MemoryDC src(hdc_, Gradient(4, 3));
    // A width of -4 from 10 covers columns 6 to 9 and reverses them: source column 0 lands in
    // column 9 and column 3 in column 6.
    StretchBlt(hdc_, 10, 0, -4, 3, src.hdc(), 0, 0, 4, 3, SRCCOPY);
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        return x >= 6 && x < 10 && y < 3 ? RGB((9 - x) * 16, y * 16, 100) : kWhite;
    }));
    Paint(kWhite);
    // Now the source is reversed instead. From row 3 with height -3 it covers rows 2 down to 0, so
    // destination row 0 shows source row 2.
    StretchBlt(hdc_, 0, 0, 4, 3, src.hdc(), 0, 3, 4, -3, SRCCOPY);
    EXPECT_TRUE(ScreenIs(
        [](int x, int y) { return x < 4 && y < 3 ? RGB(x * 16, (2 - y) * 16, 100) : kWhite; }));
}

TEST_F(BlitTest, MonochromeStretchTakesTheColoursToo)
{
    MemoryDC mono(hdc_, Checkerboard4x2());
    SetTextColor(hdc_, kRed);
    SetBkColor(hdc_, kGreen);
    StretchBlt(hdc_, 0, 0, 8, 4, mono.hdc(), 0, 0, 4, 2, SRCCOPY);
    EXPECT_TRUE(ScreenIs([](int x, int y) {
        if (x >= 8 || y >= 4)
            return kWhite;
        // Every bit is now a 2 by 2 block, so halving the coordinates gives back its place in the
        // pattern. Even sums are 1 bits and take the green background colour.
        return (x / 2 + y / 2) % 2 == 0 ? kGreen : kRed;
    }));
}

TEST_F(BlitTest, BitmapBitsInTheWindowsLayout)
{
    // Two pixels a row, colour: bytes blue, green, red, unused.
    static const uint8_t colour_bits[] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0,
                                          0x00, 0xFF, 0x00, 0, 0x10, 0x20, 0x30, 0};
    MemoryDC colour(hdc_, CreateBitmap(2, 2, 1, 32, colour_bits));
    EXPECT_EQ(GetPixel(colour.hdc(), 0, 0), kRed);
    EXPECT_EQ(GetPixel(colour.hdc(), 1, 0), kBlue);
    EXPECT_EQ(GetPixel(colour.hdc(), 0, 1), kGreen);
    // The bytes 0x10, 0x20, 0x30 are blue, green, red in memory, so they come out as RGB in the
    // opposite order.
    EXPECT_EQ(GetPixel(colour.hdc(), 1, 1), RGB(0x30, 0x20, 0x10));
    // Monochrome rows of 17 pixels take two words each.
    static const uint8_t mono_bits[] = {0x80, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00};
    // With 4 bytes a row, the second row starts at byte 4. The top bit of byte 2 is pixel 16 of
    // row 0, and the low bit of byte 5 is pixel 15 of row 1.
    MemoryDC mono(hdc_, CreateBitmap(17, 2, 1, 1, mono_bits));
    EXPECT_EQ(GetPixel(mono.hdc(), 0, 0), kWhite);
    EXPECT_EQ(GetPixel(mono.hdc(), 1, 0), kBlack);
    EXPECT_EQ(GetPixel(mono.hdc(), 16, 0), kWhite);
    EXPECT_EQ(GetPixel(mono.hdc(), 15, 1), kWhite);
    EXPECT_EQ(GetPixel(mono.hdc(), 0, 1), kBlack);
}

} // namespace
