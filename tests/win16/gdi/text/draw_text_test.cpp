// DrawText: alignment in the rectangle, line breaks, word breaks, prefixes, measuring, clipping.
#include "win16/gdi/gdi_fixture.h"

#include <cstring>

namespace {

using namespace gdi_test;

class DrawTextTest : public GdiTest {
protected:
    // The base class sets up first, because hdc_ is used right after it.
    void SetUp() override
    {
        GdiTest::SetUp();
        SetBkColor(hdc_, kRed); // the cells of the text show where each line went
    }
    // Measures with the font selected in hdc_ at the time of the call, so expected positions
    // follow the font. An '&' counts as a character here, which the prefix test relies on.
    int16_t Width(const char* s)
    {
        return static_cast<int16_t>(
            LOWORD(GetTextExtent(hdc_, s, static_cast<int16_t>(std::strlen(s)))));
    }
    // Takes the rectangle by value because DrawText gets a pointer it can write through; the
    // caller's rectangle stays as it was. The count of -1 means that the string ends at its null.
    int16_t Draw(const char* s, RECT rc, UINT format) { return DrawText(hdc_, s, -1, &rc, format); }
};

struct PlacementCase {
    const char* name;
    UINT format;
};

// DT_LEFT and DT_TOP are zero, so left and top are simply the absence of the other bits.
// DT_SINGLELINE is in every case because vertical alignment has no effect without it.
const PlacementCase kPlacementCases[] = {
    {"left_top", DT_LEFT | DT_SINGLELINE},
    {"center", DT_CENTER | DT_SINGLELINE},
    {"right", DT_RIGHT | DT_SINGLELINE},
    {"vcenter", DT_LEFT | DT_VCENTER | DT_SINGLELINE},
    {"bottom_right", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
    {"center_vcenter", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
};

class DrawTextPlacementTest : public DrawTextTest,
                              public testing::WithParamInterface<PlacementCase> {};

TEST_P(DrawTextPlacementTest, OneLineSitsWhereTheFormatSays)
{
    const UINT format = GetParam().format;
    const RECT rc = Rect(3, 2, 60, 40);
    const int16_t w = Width("Cell");
    // The result is the height of the line, the same wherever the line is placed.
    EXPECT_EQ(Draw("Cell", rc, format), 16);
    int16_t left = rc.left;
    if (format & DT_CENTER)
        left = static_cast<int16_t>(rc.left + (rc.right - rc.left - w) / 2);
    else if (format & DT_RIGHT)
        left = static_cast<int16_t>(rc.right - w);
    int16_t top = rc.top;
    if (format & DT_VCENTER)
        top = static_cast<int16_t>(rc.top + (rc.bottom - rc.top - 16) / 2);
    else if (format & DT_BOTTOM)
        top = static_cast<int16_t>(rc.bottom - 16);
    EXPECT_EQ(InkBounds(kWhite),
              Rect(left, top, static_cast<int16_t>(left + w), static_cast<int16_t>(top + 16)));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextPlacementTest, testing::ValuesIn(kPlacementCases),
                         CaseName());

TEST_F(DrawTextTest, LineBreaksStartLinesOneCellApart)
{
    const RECT rc = Rect(0, 0, 64, 48);
    // CR LF counts as one break, so there are three lines of 16 and they fill the rectangle
    // exactly.
    EXPECT_EQ(Draw("ab\ncd\r\nef", rc, DT_RIGHT), 48);
    for (int line = 0; line < 3; ++line) {
        const RECT band =
            Rect(0, static_cast<int16_t>(line * 16), 64, static_cast<int16_t>(line * 16 + 16));
        const RECT ink = InkBounds(kWhite, band);
        EXPECT_EQ(ink.top, band.top) << line;
        EXPECT_EQ(ink.bottom, band.bottom) << line;
        EXPECT_EQ(ink.right, 64) << "each line aligned on its own: " << line;
    }
    Paint(kWhite);
    // The lines are "ab", an empty one that still takes its 16 pixels, and "cd".
    EXPECT_EQ(Draw("ab\r\rcd\n", rc, DT_LEFT), 48)
        << "CR CR is two breaks; a final break adds no line";
}

TEST_F(DrawTextTest, SingleLineIgnoresBreaksAndVerticalAlignmentNeedsIt)
{
    const RECT rc = Rect(0, 0, 64, 48);
    // Two lines would return 32.
    EXPECT_EQ(Draw("a\nb", rc, DT_SINGLELINE), 16);
    Paint(kWhite);
    Draw("a", rc, DT_VCENTER); // without DT_SINGLELINE: top
    EXPECT_EQ(InkBounds(kWhite).top, 0);
}

TEST_F(DrawTextTest, WordBreakWrapsAtSpacesWithinTheWidth)
{
    const int16_t two_words = Width("aaa bbb");
    // Two pixels more than the first two words need: too little for a third word, so "ccc" wraps.
    const RECT rc = Rect(0, 0, static_cast<int16_t>(two_words + 2), 48);
    EXPECT_EQ(Draw("aaa bbb ccc", rc, DT_WORDBREAK), 32);
    EXPECT_EQ(InkBounds(kWhite, Rect(0, 0, 64, 16)), Rect(0, 0, two_words, 16))
        << "the space at the break is dropped";
    EXPECT_EQ(InkBounds(kWhite, Rect(0, 16, 64, 32)), Rect(0, 16, Width("ccc"), 32));
    Paint(kWhite);
    const RECT narrow = Rect(0, 0, 4, 48);
    // DT_NOCLIP is needed for the check that follows: clipped at x = 4, a whole word and a broken
    // one would have the same right edge.
    EXPECT_EQ(Draw("aaa bbb", narrow, DT_WORDBREAK | DT_NOCLIP), 32)
        << "a word wider than the line stays whole";
    EXPECT_EQ(InkBounds(kWhite, Rect(0, 0, 64, 16)).right, Width("aaa"));
}

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing)
{
    // The height of 1 is too small on purpose: the bottom is worked out from the top, 5 + 16 = 21,
    // and not from the old bottom.
    RECT one = Rect(5, 5, 60, 6);
    EXPECT_EQ(DrawText(hdc_, "Measure", -1, &one, DT_CALCRECT | DT_SINGLELINE), 16);
    EXPECT_EQ(one, Rect(5, 5, static_cast<int16_t>(5 + Width("Measure")), 21))
        << "one line: the right side follows it";
    RECT several = Rect(5, 5, 60, 6);
    EXPECT_EQ(DrawText(hdc_, "one\ntwo\nthree", -1, &several, DT_CALCRECT), 48);
    EXPECT_EQ(several, Rect(5, 5, 60, 53)) << "several: the width stays, the bottom follows";
    RECT empty = Rect(5, 5, 60, 60);
    EXPECT_EQ(DrawText(hdc_, "", -1, &empty, DT_CALCRECT), 0);
    // No text leaves an empty rectangle at the top left corner, so the old right and bottom are
    // not kept.
    EXPECT_EQ(empty, Rect(5, 5, 5, 5));
    // Checked once for all three calls: the whole screen is still white.
    EXPECT_TRUE(OnlyRectIs({}, kBlack, kWhite));
}

TEST_F(DrawTextTest, PrefixUnderlinesTheNextCharacter)
{
    // Without the red cells, the ink is just the glyphs and the underline.
    SetBkMode(hdc_, TRANSPARENT);
    const RECT rc = Rect(0, 0, 64, 20);
    Draw("Hi", rc, DT_LEFT);
    const int16_t plain_right = InkBounds(kWhite).right;
    Paint(kWhite);
    Draw("&Hi", rc, DT_LEFT);
    const int16_t h = Width("H");
    // Below the baseline: a line under H only.
    int underline_rows = 0;
    for (int16_t y = 13; y < 16; ++y) {
        // A row is part of the underline when it is black over the full width of H; such a row
        // must then have nothing black to the right of H.
        if (CountPixels(kBlack, Rect(0, y, h, static_cast<int16_t>(y + 1))) == h) {
            ++underline_rows;
            EXPECT_EQ(CountPixels(kBlack, Rect(h, y, 64, static_cast<int16_t>(y + 1))), 0);
        }
    }
    EXPECT_GE(underline_rows, 1);
    EXPECT_EQ(InkBounds(kWhite).right, plain_right) << "the '&' itself is not drawn";
    // Starts again from a copy, because DT_CALCRECT writes its result into the rectangle. The left
    // side is 0, so the right side is the measured width.
    RECT calc = rc;
    DrawText(hdc_, "a&&b", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, Width("a&b"));
    calc = rc;
    // With DT_NOPREFIX both '&' count; without it the pair stands for one.
    DrawText(hdc_, "a&&b", -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(calc.right, Width("a&&b"));
}

TEST_F(DrawTextTest, TextIsClippedToTheRectangleUnlessNoClip)
{
    const RECT rc = Rect(10, 10, 20, 20);
    Draw("WWW", rc, DT_LEFT);
    // The text is wider than the rectangle and its 16 rows would reach y = 26, so the ink ends at
    // the rectangle on the right and at the bottom.
    EXPECT_EQ(InkBounds(kWhite), rc);
    Paint(kWhite);
    Draw("WWW", rc, DT_LEFT | DT_NOCLIP);
    EXPECT_EQ(InkBounds(kWhite), Rect(10, 10, static_cast<int16_t>(10 + Width("WWW")), 26));
}

TEST_F(DrawTextTest, TabsExpandToEightAverageCharacters)
{
    TEXTMETRIC tm{};
    GetTextMetrics(hdc_, &tm);
    RECT rc = Rect(0, 0, 200, 20);
    DrawText(hdc_, "a\tb", -1, &rc, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // "a" ends before the first tab stop, so "b" starts exactly at that stop and adds its own
    // width.
    EXPECT_EQ(rc.right, 8 * tm.tmAveCharWidth + Width("b"));
}

TEST_F(DrawTextTest, TheDCAlignmentAndPositionDoNotApply)
{
    // If these settings applied, the text would be placed from (50, 40) and the current position
    // would move.
    SetTextAlign(hdc_, TA_RIGHT | TA_BOTTOM | TA_UPDATECP);
    MoveTo(hdc_, 50, 40);
    Draw("x", Rect(2, 2, 60, 40), DT_LEFT);
    EXPECT_EQ(InkBounds(kWhite), Rect(2, 2, static_cast<int16_t>(2 + Width("x")), 18));
    EXPECT_EQ(GetCurrentPosition(hdc_), MAKELONG(50, 40));
}

TEST_F(DrawTextTest, CountLimitsTheText)
{
    RECT rc = Rect(0, 0, 64, 20);
    DrawText(hdc_, "abcdef", 3, &rc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rc.right, Width("abc"));
    // Without a rectangle the call returns 0.
    EXPECT_EQ(DrawText(hdc_, "abc", 3, nullptr, 0), 0);
}

} // namespace
