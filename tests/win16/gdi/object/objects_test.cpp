// The object table: stock objects, creation and deletion with live counts, DeleteObject refused
// while selected, GetObject records, SelectObject's previous objects.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace gdi_test;
using ObjectTest = GdiTest;

// Upper-case hexadecimal padded to four digits, the form a handle takes in the application error
// text: 0x2A becomes 002A. A WORD never needs more than four digits, so the buffer has room to
// spare.
std::string HexWord(WORD w)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", w);
    return text;
}

TEST_F(ObjectTest, CreatingAndDeletingPensLeavesNoObjectBehind)
{
    std::vector<HPEN> pens;
    // The red value differs from pen to pen, so the count has to rise by 50 even if equal pens
    // were to share an entry.
    for (int i = 0; i < 50; ++i)
        pens.push_back(CreatePen(i % 2 ? PS_SOLID : PS_DOT, 1, RGB(i, 0, 0)));
    // Counting from the fixture's figure measures only what this test adds, whatever objects exist
    // already.
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects_before_ + 50);
    for (HPEN pen : pens)
        EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects_before_);
}

TEST_F(ObjectTest, HandlesAreNeverSystemColourValuesAndStaleHandlesStayDead)
{
    HBRUSH brush = CreateSolidBrush(kRed);
    // FillRect reads small words as a system colour index plus one. A real handle in that range
    // would be taken for a colour, so handles have to start above it.
    EXPECT_GT(HandleToWord(brush), win16::kSysColorCount + 1);
    DeleteObject(brush);
    HBRUSH next = CreateSolidBrush(kBlue);
    EXPECT_NE(next, brush) << "a freed handle is not handed out again at once";
    // If the new brush had been given the old value, this call would delete it through the stale
    // handle.
    EXPECT_FALSE(DeleteObject(brush));
    // For a live object a null buffer asks for the record size, so 0 here means that the handle is
    // dead.
    EXPECT_EQ(GetObject(brush, sizeof(LOGBRUSH), nullptr), 0);
    DeleteObject(next);
}

TEST_F(ObjectTest, StockObjectsAreFixedAndCannotBeDeleted)
{
    const HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), white);
    EXPECT_TRUE(DeleteObject(white)) << "ignored, but not an error";
    LOGBRUSH lb{};
    EXPECT_EQ(GetObject(white, sizeof lb, &lb), sizeof(LOGBRUSH));
    EXPECT_EQ(COLORREF{lb.lbColor}, kWhite);
    // Stock numbers run from 0 to 16 with a gap at 9. The three calls try the gap and the first
    // number beyond each end.
    EXPECT_EQ(GetStockObject(9), HGDIOBJ{});
    EXPECT_EQ(GetStockObject(-1), HGDIOBJ{});
    EXPECT_EQ(GetStockObject(17), HGDIOBJ{});
}

TEST_F(ObjectTest, StockObjectRecords)
{
    LOGPEN pen{};
    GetObject(GetStockObject(NULL_PEN), sizeof pen, &pen);
    EXPECT_EQ(pen.lopnStyle, PS_NULL);
    GetObject(GetStockObject(WHITE_PEN), sizeof pen, &pen);
    EXPECT_EQ(COLORREF{pen.lopnColor}, kWhite);
    LOGBRUSH brush{};
    GetObject(GetStockObject(NULL_BRUSH), sizeof brush, &brush);
    EXPECT_EQ(brush.lbStyle, BS_NULL);
    GetObject(GetStockObject(LTGRAY_BRUSH), sizeof brush, &brush);
    EXPECT_EQ(COLORREF{brush.lbColor}, RGB(192, 192, 192));
    LOGFONT font{};
    EXPECT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font), sizeof(LOGFONT));
    // A positive height measures the whole character cell. A negative one, as in the fonts created
    // further down, measures the characters without their internal leading.
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
}

TEST_F(ObjectTest, DeleteObjectIsRefusedWhileSelected)
{
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HPEN old = SelectObject(hdc_, pen);
    // The DC still draws with this pen, so the deletion has to wait until another pen takes its
    // place.
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(hdc_, old);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectTest, DeletingASelectedObjectIsReportedOnceAsAnApplicationError)
{
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HPEN old = SelectObject(hdc_, pen);
    // The capture spans both refused deletions, so that a second report would end up in the same
    // text.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
    const std::string report = testing::internal::GetCapturedStderr();
    // Comparing the whole text, not just a part of it, proves that the second refusal added
    // nothing. The handle is formatted at run time because its value depends on what the table
    // gives out.
    EXPECT_EQ(report, "win16: application error (reported once): DeleteObject(" +
                          HexWord(HandleToWord(pen)) +
                          "): the object is still selected into a DC\n");
    SelectObject(hdc_, old);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectTest, SavedStatesKeepTheirObjectsSelected)
{
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // Once the lambda returns, the DC has its old font back and only the saved state refers to the
    // new one. SaveDC has to run between the two selections for that.
    const int16_t level = [&] {
        HFONT old = SelectObject(hdc_, font);
        const int16_t saved = SaveDC(hdc_);
        SelectObject(hdc_, old);
        return saved;
    }();
    EXPECT_FALSE(DeleteObject(font)) << "still held by the saved state";
    // Restoring makes the font current again, which the next call shows by returning it as the
    // previous object. That same call takes it out of the DC, and only then can it be deleted.
    RestoreDC(hdc_, level);
    EXPECT_EQ(SelectObject(hdc_, HandleCast<HFONT>(GetStockObject(SYSTEM_FONT))), font);
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(ObjectTest, GetObjectCopiesAtMostTheRecord)
{
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    EXPECT_EQ(GetObject(pen, 0, nullptr), sizeof(LOGPEN)) << "a null buffer asks for the size";
    // The count passed below covers the guard bytes too, so a copy that trusted the count instead
    // of the record's size would overwrite them.
    struct {
        LOGPEN lp;
        uint8_t guard[4];
    } buffer;
    std::memset(&buffer, 0xAB, sizeof buffer);
    EXPECT_EQ(GetObject(pen, sizeof buffer, &buffer), sizeof(LOGPEN));
    EXPECT_EQ(buffer.lp.lopnStyle, PS_DOT);
    EXPECT_EQ(buffer.lp.lopnWidth.x, 1);
    EXPECT_EQ(COLORREF{buffer.lp.lopnColor}, RGB(1, 2, 3));
    EXPECT_EQ(buffer.guard[0], 0xAB);
    uint8_t small[4];
    std::memset(small, 0, sizeof small);
    // Two bytes hold just the style word, low byte first. Had the copy gone on, small[2] would be
    // the low byte of the width, which is 1, and not 0.
    EXPECT_EQ(GetObject(pen, 2, small), 2);
    EXPECT_EQ(small[0], PS_DOT);
    EXPECT_EQ(small[2], 0) << "nothing past the count";
    EXPECT_EQ(GetObject(pen, -1, small), 0);
    DeleteObject(pen);
}

TEST_F(ObjectTest, GetObjectOfBitmaps)
{
    HBITMAP mono = CreateBitmap(17, 5, 1, 1, nullptr);
    HBITMAP colour = CreateCompatibleBitmap(hdc_, 9, 4);
    BITMAP bm{};
    EXPECT_EQ(GetObject(mono, sizeof bm, &bm), sizeof(BITMAP));
    EXPECT_EQ(bm.bmType, 0);
    EXPECT_EQ(bm.bmWidth, 17);
    EXPECT_EQ(bm.bmHeight, 5);
    EXPECT_EQ(bm.bmWidthBytes, 4) << "17 bits round up to two words";
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 9);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // Nine pixels of 4 bytes make 36, which is already a whole number of words.
    EXPECT_EQ(bm.bmWidthBytes, 36);
    DeleteObject(mono);
    DeleteObject(colour);
}

TEST_F(ObjectTest, GetObjectOfFontsGivesTheLogFontAsCreated)
{
    // The braces clear the whole record, including the bytes of the face name behind its
    // terminator, which memcmp compares as well.
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    std::strcpy(lf.lfFaceName, "Courier New");
    HFONT font = CreateFontIndirect(&lf);
    LOGFONT out{};
    EXPECT_EQ(GetObject(font, sizeof out, &out), sizeof(LOGFONT));
    // The height has to come back as -11, so the table must keep the request itself and not the
    // measurements of the font chosen for it.
    EXPECT_EQ(std::memcmp(&lf, &out, sizeof lf), 0);
    DeleteObject(font);
}

TEST_F(ObjectTest, InvalidCreationsAreRefused)
{
    EXPECT_EQ(CreatePen(99, 1, 0), HPEN{});
    EXPECT_EQ(CreatePenIndirect(nullptr), HPEN{});
    // Style 2 is BS_HATCHED, a brush kind that is refused here.
    const LOGBRUSH hatched{2, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&hatched), HBRUSH{});
    EXPECT_EQ(CreateFontIndirect(nullptr), HFONT{});
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 1, nullptr), HBITMAP{});
    EXPECT_EQ(CreateBitmap(4, 4, 4, 1, nullptr), HBITMAP{}) << "four planes";
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), HBITMAP{}) << "not the screen's format";
    // This would take 32767 * 32767 * 4 = 4,294,705,156 bytes, more than a signed 32-bit number
    // holds, so the size has to be worked out in a wider type before it is compared with a limit.
    EXPECT_EQ(CreateBitmap(32767, 32767, 1, 32, nullptr), HBITMAP{}) << "too large";
    EXPECT_EQ(CreateCompatibleBitmap(WordToHandle<HDC>(0x4321), 4, 4), HBITMAP{});
}

TEST_F(ObjectTest, ZeroSizedBitmapsAreOnePixelMonochrome)
{
    // Only the width is zero, yet the height of 10 is dropped too and the screen's 32 bits give
    // way to 1.
    HBITMAP bitmap = CreateCompatibleBitmap(hdc_, 0, 10);
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(bitmap);
}

TEST_F(ObjectTest, SelectObjectReturnsThePreviousObjectOfTheKind)
{
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    // A new DC starts with the stock black pen and white brush, which are therefore the first
    // previous objects.
    EXPECT_EQ(SelectObject(hdc_, pen), HandleCast<HPEN>(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(SelectObject(hdc_, brush), HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // With an untyped handle the kind comes from the object itself, so a pen replaces the pen and
    // leaves the brush alone.
    EXPECT_EQ(SelectObject(hdc_, HandleCast<HGDIOBJ>(GetStockObject(NULL_PEN))),
              HandleCast<HGDIOBJ>(pen));
    EXPECT_EQ(SelectObject(hdc_, HandleCast<HFONT>(brush)), HFONT{}) << "a brush is not a font";
    // FillRect accepts a colour index plus one in place of a brush, but SelectObject needs a real
    // object.
    EXPECT_EQ(SelectObject(hdc_, WordToHandle<HBRUSH>(COLOR_WINDOW + 1)), HBRUSH{});
    EXPECT_EQ(SelectObject(hdc_, HandleCast<HGDIOBJ>(hdc_)), HGDIOBJ{}) << "a DC is not selectable";
    EXPECT_EQ(SelectObject(WordToHandle<HDC>(0x1234), pen), HPEN{});
    // The red brush is still selected, since the refused calls changed nothing, and has to leave
    // the DC before it can be deleted. The pen already left when NULL_PEN came in.
    SelectObject(hdc_, HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(ObjectTest, BitmapsGoOnlyIntoMemoryDCsOneAtATime)
{
    HBITMAP bitmap = CreateCompatibleBitmap(hdc_, 4, 4);
    EXPECT_EQ(SelectObject(hdc_, bitmap), HBITMAP{}) << "not into a screen DC";
    HDC first = CreateCompatibleDC(hdc_);
    HDC second = CreateCompatibleDC(hdc_);
    // A memory DC starts out with a bitmap of its own. It is kept because selecting it again is
    // how the DC lets go of the new one.
    const HBITMAP original = SelectObject(first, bitmap);
    EXPECT_NE(original, HBITMAP{});
    EXPECT_EQ(SelectObject(second, bitmap), HBITMAP{}) << "already in another DC";
    EXPECT_EQ(SelectObject(first, bitmap), bitmap) << "again into the same DC";
    EXPECT_FALSE(DeleteObject(bitmap));
    SelectObject(first, original);
    EXPECT_NE(SelectObject(second, bitmap), HBITMAP{});
    DeleteDC(second);
    DeleteDC(first);
    EXPECT_TRUE(DeleteObject(bitmap)) << "deleting a DC lets go of its bitmap";
}

TEST_F(ObjectTest, TheTableRefusesObjectsWhenFullAndRecovers)
{
    std::vector<HBRUSH> brushes;
    // The loop ends only when creation returns a null handle, so the test does not depend on the
    // exact size of the table.
    for (HBRUSH b = CreateSolidBrush(kRed); !IsNullHandle(b); b = CreateSolidBrush(kRed))
        brushes.push_back(b);
    EXPECT_GT(brushes.size(), 10000u);
    // Pens and brushes share one table, so brushes alone can use up the room for a pen.
    EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), HPEN{});
    for (HBRUSH b : brushes)
        DeleteObject(b);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(pen, HPEN{});
    DeleteObject(pen);
}

} // namespace
