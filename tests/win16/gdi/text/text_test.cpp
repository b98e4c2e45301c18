// Text: ExtTextOut's reference point for every alignment, its filled and clipped rectangles,
// extents equal to what is drawn, metrics and height rules of fonts, ANSI characters.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace gdi_test;

class TextTest : public GdiTest {
protected:
    // The metrics belong to the font selected at the moment of the call, so a test selects its
    // font first.
    TEXTMETRIC Metrics()
    {
        TEXTMETRIC tm{};
        GetTextMetrics(hdc_, &tm);
        return tm;
    }
    // The width is the low word of the packed extent; the height is in the high word.
    int16_t Width(const char* s)
    {
        return static_cast<int16_t>(
            LOWORD(GetTextExtent(hdc_, s, static_cast<int16_t>(std::strlen(s)))));
    }
};

struct AlignCase {
    const char* name;
    UINT align;
};

const AlignCase kAlignCases[] = {
    {"left_top", TA_LEFT | TA_TOP},
    {"right_top", TA_RIGHT | TA_TOP},
    {"center_top", TA_CENTER | TA_TOP},
    {"left_bottom", TA_LEFT | TA_BOTTOM},
    {"right_bottom", TA_RIGHT | TA_BOTTOM},
    {"center_bottom", TA_CENTER | TA_BOTTOM},
    {"left_baseline", TA_LEFT | TA_BASELINE},
    {"right_baseline", TA_RIGHT | TA_BASELINE},
    {"center_baseline", TA_CENTER | TA_BASELINE},
};

// Runs of an even and an odd width: the middle of an odd run lies between two pixels, and the
// extra pixel goes to the right of the reference point (the left edge is x - width / 2).
struct RunCase {
    const char* name;
    const char* text;
    // Checked against the measured width before anything is drawn, since it depends on the font.
    int parity; // of the run's width in the system font
};

// Both texts must have two characters: the test passes a count of 2 to ExtTextOut.
const RunCase kRunCases[] = {{"EvenWidth", "Hx", 0}, {"OddWidth", "Hi", 1}};

// Each alignment is combined with both runs, which makes 9 x 2 = 18 tests.
class TextAlignTest : public TextTest,
                      public testing::WithParamInterface<std::tuple<AlignCase, RunCase>> {};

// The text's cell, filled with the background in OPAQUE mode, sits where the alignment puts the
// reference point: at its left edge, right edge or middle, and at its top, bottom or baseline.
TEST_P(TextAlignTest, ReferencePointPlacesTheCell)
{
    const UINT align = std::get<0>(GetParam()).align;
    const RunCase& run = std::get<1>(GetParam());
    const char* text = run.text;
    const TEXTMETRIC tm = Metrics();
    const int16_t w = Width(text);
    // Stops here if the font gives another width, because the case would no longer cover the
    // rounding it is there for.
    ASSERT_EQ(w % 2, run.parity) << "width " << w;
    SetBkColor(hdc_, kRed);
    SetTextAlign(hdc_, align);
    win16::gdi::EnableTrace(hdc_);
    const int16_t x = 30, y = 24;
    ASSERT_TRUE(ExtTextOut(hdc_, x, y, 0, nullptr, text, 2, nullptr));
    int16_t left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so the whole mask is compared and the centre is
    // tested first; a plain bit test would take right-aligned text for centred.
    if ((align & TA_CENTER) == TA_CENTER)
        left = static_cast<int16_t>(x - w / 2);
    else if (align & TA_RIGHT)
        left = static_cast<int16_t>(x - w);
    int16_t top = y;
    // The same holds here: TA_BASELINE contains the bit of TA_BOTTOM. With y = 24, an ascent of 13
    // and a height of 16, the top is 11 for the baseline and 8 for the bottom.
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = static_cast<int16_t>(y - tm.tmAscent);
    else if (align & TA_BOTTOM)
        top = static_cast<int16_t>(y - tm.tmHeight);
    const RECT cell =
        Rect(left, top, static_cast<int16_t>(left + w), static_cast<int16_t>(top + tm.tmHeight));
    EXPECT_EQ(InkBounds(kWhite), cell);
    // The bounds alone would also match a filled cell without any glyphs.
    EXPECT_GT(CountPixels(kBlack, cell), 10) << "the glyphs are inside";
    const auto& trace = win16::gdi::TraceRecords();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_STREQ(trace[0].call, "ExtTextOut");
    EXPECT_EQ(trace[0].Arg("x"), x);
    EXPECT_EQ(trace[0].Arg("y"), y);
    EXPECT_EQ(trace[0].Arg("align"), static_cast<LONG>(align));
    EXPECT_EQ(trace[0].text, text);
    EXPECT_FALSE(trace[0].rect.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignTest,
                         testing::Combine(testing::ValuesIn(kAlignCases),
                                          testing::ValuesIn(kRunCases)),
                         [](const auto& param_info) {
                             // The parameter is a pair, so the name joins both parts, as in
                             // "left_top_EvenWidth".
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    std::get<1>(param_info.param).name;
                         });

TEST_F(TextTest, OpaqueOptionFillsTheRectangleWhateverTheMode)
{
    SetBkMode(hdc_, TRANSPARENT);
    SetBkColor(hdc_, kGreen);
    win16::gdi::EnableTrace(hdc_);
    const RECT rc = Rect(4, 4, 40, 30);
    // The text is empty, so whatever is painted comes from the option and the rectangle.
    ExtTextOut(hdc_, 6, 6, ETO_OPAQUE, &rc, "", 0, nullptr);
    EXPECT_TRUE(OnlyRectIs(rc, kGreen, kWhite));
    const auto& trace = win16::gdi::TraceRecords();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].Arg("options"), ETO_OPAQUE);
    EXPECT_EQ(trace[0].Arg("count"), 0);
    // The value is read in the next line, so the test must stop if there is none.
    ASSERT_TRUE(trace[0].rect.has_value());
    EXPECT_EQ(*trace[0].rect, rc);
    EXPECT_EQ(trace[0].Arg("bk_color"), static_cast<LONG>(kGreen));
}

TEST_F(TextTest, ClippedOptionKeepsTheTextInsideTheRectangle)
{
    const char* text = "WWWWWWWW";
    const RECT rc = Rect(10, 10, 30, 20);
    SetBkColor(hdc_, kRed);
    // The text starts at (12, 8), two pixels right of the rectangle's left side and two above its
    // top. Columns 10 and 11 are therefore filled by ETO_OPAQUE, while the text has to be cut at
    // the top, right and bottom. All four sides of the ink together give the rectangle.
    ExtTextOut(hdc_, 12, 8, ETO_OPAQUE | ETO_CLIPPED, &rc, text, 8, nullptr);
    EXPECT_EQ(InkBounds(kWhite), rc) << "background and glyphs end at the rectangle";
    EXPECT_GT(CountPixels(kBlack, rc), 10);
    Paint(kWhite);
    ExtTextOut(hdc_, 12, 8, ETO_OPAQUE, &rc, text, 8, nullptr);
    const RECT ink = InkBounds(kWhite);
    EXPECT_GT(ink.right, rc.right) << "without ETO_CLIPPED the text runs on";
    EXPECT_LT(ink.top, rc.top) << "and its cells are filled outside the rectangle too";
}

// Glyphs wholly inside the clip are drawn unclipped, the others pixel row by pixel row: a clip
// rectangle cutting through the glyphs anywhere keeps exactly the pixels of the whole run.
TEST_F(TextTest, ClippingKeepsThePixelsOfTheWholeRunInsideTheRectangle)
{
    const char* text = "8g@Wj";
    SetBkMode(hdc_, TRANSPARENT);
    TextOut(hdc_, 3, 5, text, 5);
    // The unclipped run is the reference, kept row by row: pixel (x, y) is at y * kScreenWidth +
    // x.
    std::vector<COLORREF> whole;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            whole.push_back(Pixel(x, y));
    }
    // With nothing drawn, every comparison below would hold for a blank screen.
    ASSERT_GT(CountPixels(kBlack), 40);
    // Cuts at 2, 5, 8 and so on up to 38, so the edge falls at different places within the glyphs.
    for (int16_t cut = 2; cut < 40; cut += 3) {
        // For each cut: all that is right of it, all that is left of it, all below half of it, and
        // a window of 7 by 5 pixels that cuts on four sides.
        for (const RECT& rc :
             {Rect(cut, 0, 64, 48), Rect(0, 0, cut, 48),
              Rect(0, static_cast<int16_t>(cut / 2), 64, 48),
              Rect(cut, static_cast<int16_t>(cut / 3), static_cast<int16_t>(cut + 7),
                   static_cast<int16_t>(cut / 3 + 5))}) {
            Paint(kWhite);
            ExtTextOut(hdc_, 3, 5, ETO_CLIPPED, &rc, text, 5, nullptr);
            EXPECT_TRUE(ScreenIs([&](int x, int y) {
                return InRect(rc, x, y) ? whole[static_cast<size_t>(y * kScreenWidth + x)] : kWhite;
            })) << "clipped to "
                << rc;
        }
    }
}

// A glyph wider than 32 pixels is drawn from its runs rather than from its row bits: drawn
// whole, it shows what its two clipped halves show together.
TEST_F(TextTest, AGlyphWiderThanAWordDrawsWholeAsItsClippedHalvesDo)
{
    // A negative height asks for the character height; 46 in bold makes the "W" wide enough, which
    // the ASSERT below confirms.
    HFONT font = CreateFont(-46, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT old = SelectObject(hdc_, font);
    SetBkMode(hdc_, TRANSPARENT);
    const RECT ink_area = Rect(0, 0, kScreenWidth, kScreenHeight);
    TextOut(hdc_, 2, 0, "W", 1);
    const RECT ink = InkBounds(kWhite, ink_area);
    ASSERT_GT(ink.right - ink.left, 32) << "the glyph is wider than a word of bits";
    std::vector<COLORREF> whole;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            whole.push_back(Pixel(x, y));
    }
    Paint(kWhite);
    // The halves meet at this column: it is excluded from the first and included in the second, so
    // no pixel is lost between them.
    const int16_t middle = static_cast<int16_t>((ink.left + ink.right) / 2);
    for (const RECT& half :
         {Rect(0, 0, middle, kScreenHeight), Rect(middle, 0, kScreenWidth, kScreenHeight)})
        ExtTextOut(hdc_, 2, 0, ETO_CLIPPED, &half, "W", 1, nullptr);
    // The screen was not cleared between the two halves, so it shows them together.
    EXPECT_TRUE(
        ScreenIs([&](int x, int y) { return whole[static_cast<size_t>(y * kScreenWidth + x)]; }));
    SelectObject(hdc_, old);
    DeleteObject(font);
}

TEST_F(TextTest, TransparentTextLeavesTheBackground)
{
    Paint(kBlue);
    SetBkMode(hdc_, TRANSPARENT);
    TextOut(hdc_, 2, 2, "Hello", 5);
    EXPECT_EQ(CountPixels(kWhite), 0);
    // The two counts add up to the whole screen, so no third colour appears, such as a blend at
    // the edge of a glyph.
    EXPECT_EQ(CountPixels(kBlue) + CountPixels(kBlack), kScreenWidth * kScreenHeight);
    EXPECT_GT(CountPixels(kBlack), 20);
}

struct ExtentCase {
    const char* name;
    const char* text;
    int16_t font; // stock font
};

// In the accented text the escape ends at "t", which is no hexadecimal digit, so the string has
// three characters.
const ExtentCase kExtentCases[] = {
    {"system_word", "Grid", SYSTEM_FONT},      {"system_spaces", "a b  c", SYSTEM_FONT},
    {"system_digits", "12345", SYSTEM_FONT},   {"var_font", "Quite long", ANSI_VAR_FONT},
    {"fixed_font", "fixed!", ANSI_FIXED_FONT}, {"accented", "\xe9t\xe9", SYSTEM_FONT},
};

class TextExtentTest : public TextTest, public testing::WithParamInterface<ExtentCase> {};

TEST_P(TextExtentTest, ExtentIsTheDrawnCell)
{
    const ExtentCase& c = GetParam();
    SelectObject(hdc_, GetStockObject(c.font));
    const auto n = static_cast<int16_t>(std::strlen(c.text));
    const DWORD extent = GetTextExtent(hdc_, c.text, n);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint(hdc_, c.text, n, &size));
    // Both calls must agree: one returns the extent packed in a DWORD, the other fills a SIZE.
    EXPECT_EQ(size.cx, LOWORD(extent));
    EXPECT_EQ(size.cy, HIWORD(extent));
    EXPECT_EQ(size.cy, Metrics().tmHeight);
    SetBkColor(hdc_, kRed);
    TextOut(hdc_, 0, 0, c.text, n);
    // Drawn at the origin, the cell has its right and bottom equal to the extent. The red
    // background makes spaces count as ink as well.
    EXPECT_EQ(InkBounds(kWhite), Rect(0, 0, size.cx, size.cy));
    SelectObject(hdc_, GetStockObject(SYSTEM_FONT));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextExtentTest, testing::ValuesIn(kExtentCases), CaseName());

TEST_F(TextTest, EmptyTextHasTheFontHeightAndNoWidth)
{
    EXPECT_EQ(GetTextExtent(hdc_, "", 0), MAKELONG(0, 16));
    // A null text is accepted as long as the count is 0; the height is still that of the font.
    EXPECT_EQ(GetTextExtent(hdc_, nullptr, 0), MAKELONG(0, 16));
    EXPECT_EQ(GetTextExtent(hdc_, nullptr, 3), 0u) << "a count without text";
    EXPECT_FALSE(TextOut(hdc_, 0, 0, nullptr, 3));
}

TEST_F(TextTest, UpdateCPDrawsAtTheCurrentPositionAndMovesIt)
{
    SetTextAlign(hdc_, TA_UPDATECP);
    MoveTo(hdc_, 5, 7);
    SetBkColor(hdc_, kRed);
    TextOut(hdc_, 40, 40, "ab", 2); // the coordinates are ignored
    const int16_t first = Width("ab");
    EXPECT_EQ(GetCurrentPosition(hdc_), MAKELONG(static_cast<WORD>(5 + first), 7));
    // Starts where "ab" ended, so the two cells join into one band from x = 5.
    TextOut(hdc_, 0, 0, "cd", 2);
    EXPECT_EQ(InkBounds(kWhite), Rect(5, 7, static_cast<int16_t>(5 + first + Width("cd")), 7 + 16));
    // Right-aligned, the run ends at the current position, which then moves left by the width of
    // the run instead of right.
    SetTextAlign(hdc_, TA_UPDATECP | TA_RIGHT);
    TextOut(hdc_, 0, 0, "ef", 2);
    EXPECT_EQ(GetCurrentPosition(hdc_),
              MAKELONG(static_cast<WORD>(5 + first + Width("cd") - Width("ef")), 7));
}

TEST_F(TextTest, CharacterWidthsGivenByTheCaller)
{
    // One entry per character, so the array must be at least as long as the count passed below.
    const int16_t dx[] = {12, 12, 12};
    SetBkColor(hdc_, kRed);
    ExtTextOut(hdc_, 2, 2, 0, nullptr, "III", 3, dx);
    EXPECT_EQ(InkBounds(kWhite).right, 2 + 36) << "the cells are the given widths";
    // Each glyph moved by the same 12 pixels: columns 12 apart are alike.
    for (int y = 2; y < 18; ++y) {
        // Compares the first cell with the second and the third, over columns 2 to 13 and the 16
        // rows of the line.
        for (int x = 2; x < 14; ++x) {
            EXPECT_EQ(Pixel(x, y), Pixel(x + 12, y)) << x << ", " << y;
            EXPECT_EQ(Pixel(x, y), Pixel(x + 24, y)) << x << ", " << y;
        }
    }
}

TEST_F(TextTest, SystemFontIsABoldVariablePitchFaceSixteenHigh)
{
    const TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, TMPF_FIXED_PITCH) << "set means variable";
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmFirstChar, 0x20);
    EXPECT_EQ(tm.tmLastChar, 0xFF);
    char face[LF_FACESIZE];
    EXPECT_EQ(GetTextFace(hdc_, sizeof face, face),
              static_cast<int16_t>(std::strlen("DejaVu Sans")));
    EXPECT_STREQ(face, "DejaVu Sans");
    // A buffer of 4 holds three characters and the null, which the result does not count.
    EXPECT_EQ(GetTextFace(hdc_, 4, face), 3) << "truncated to the buffer";
    EXPECT_STREQ(face, "Dej");
}

TEST_F(TextTest, FixedFontsHaveOneAdvance)
{
    for (int16_t font : {ANSI_FIXED_FONT, OEM_FIXED_FONT, SYSTEM_FIXED_FONT}) {
        SelectObject(hdc_, GetStockObject(font));
        const TEXTMETRIC tm = Metrics();
        EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << font;
        EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth) << font;
        // The narrowest and the widest letters measure the same in a fixed font.
        EXPECT_EQ(Width("iiii"), Width("WWWW")) << font;
        EXPECT_EQ(Width("iiii"), 4 * tm.tmAveCharWidth) << font;
        char face[LF_FACESIZE];
        GetTextFace(hdc_, sizeof face, face);
        EXPECT_STREQ(face, "DejaVu Sans Mono");
    }
    SelectObject(hdc_, GetStockObject(SYSTEM_FONT));
    // Back in the system font the same strings differ, so the comparison in the loop can tell the
    // two kinds apart.
    EXPECT_LT(Width("iiii"), Width("WWWW"));
}

struct HeightCase {
    const char* name;
    int16_t height;
};

const HeightCase kHeightCases[] = {
    {"cell_9", 9},  {"cell_13", 13},  {"cell_16", 16},  {"cell_24", 24},  {"cell_40", 40},
    {"char_8", -8}, {"char_11", -11}, {"char_13", -13}, {"char_20", -20}, {"default", 0},
};

class FontHeightTest : public TextTest, public testing::WithParamInterface<HeightCase> {};

// A positive height is the cell (tmHeight); a negative one the character height (tmHeight
// less the internal leading); 0 the default of 16.
TEST_P(FontHeightTest, HeightRules)
{
    // The height is the only thing that varies by parameter; the same rule is tried on three
    // faces.
    const int16_t h = GetParam().height;
    for (const char* face : {"Arial", "Courier New", "Times New Roman"}) {
        HFONT font = CreateFont(h, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        HFONT old = SelectObject(hdc_, font);
        // Read after the font is selected, or the metrics would be those of the previous one.
        const TEXTMETRIC tm = Metrics();
        if (h > 0)
            EXPECT_EQ(tm.tmHeight, h) << face;
        else if (h < 0)
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -h) << face;
        else
            EXPECT_EQ(tm.tmHeight, 16) << face;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << face;
        EXPECT_EQ(HIWORD(GetTextExtent(hdc_, "x", 1)), tm.tmHeight) << face;
        // Each turn puts the old font back first, so that the new one is no longer in use when it
        // is deleted.
        SelectObject(hdc_, old);
        DeleteObject(font);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FontHeightTest, testing::ValuesIn(kHeightCases), CaseName());

TEST_F(TextTest, FaceNamesMapToDejaVuFamilies)
{
    struct {
        const char* asked;
        // Matters when the name does not settle the face: an empty or unknown name falls back on
        // pitch and family, while "Courier New" gets its face with 0 here.
        BYTE pitch_and_family;
        const char* face;
    } const cases[] = {
        {"Courier New", 0, "DejaVu Sans Mono"}, {"Times New Roman", 0, "DejaVu Serif"},
        {"MS Sans Serif", 0, "DejaVu Sans"},    {"", FIXED_PITCH | FF_MODERN, "DejaVu Sans Mono"},
        {"", FF_ROMAN, "DejaVu Serif"},         {"No Such Face 123", FF_MODERN, "DejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                c.pitch_and_family, c.asked);
        HFONT old = SelectObject(hdc_, font);
        char face[LF_FACESIZE];
        GetTextFace(hdc_, sizeof face, face);
        EXPECT_STREQ(face, c.face) << c.asked;
        SelectObject(hdc_, old);
        DeleteObject(font);
    }
}

TEST_F(TextTest, WeightAndStyleChooseTheFace)
{
    // Draws the same word with the given weight and style, checks the metrics and returns the
    // number of black pixels. It clears the screen and puts the font back each time, so the calls
    // do not depend on each other.
    auto ink_of = [&](int16_t weight, BYTE italic) {
        HFONT font =
            CreateFont(-13, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        HFONT old = SelectObject(hdc_, font);
        const TEXTMETRIC tm = Metrics();
        Paint(kWhite);
        TextOut(hdc_, 0, 0, "Weight", 6);
        const int ink = CountPixels(kBlack);
        EXPECT_EQ(tm.tmWeight, weight);
        EXPECT_EQ(tm.tmItalic != 0, italic != 0);
        SelectObject(hdc_, old);
        DeleteObject(font);
        return ink;
    };
    // Holds whichever argument is evaluated first. More black pixels at the same size show that
    // the bold face was really used.
    EXPECT_GT(ink_of(FW_BOLD, 0), ink_of(FW_NORMAL, 0));
    // Called for the checks inside; the amount of ink is not compared.
    ink_of(FW_NORMAL, 1);
}

TEST_F(TextTest, UnderlinedFontsDrawALineUnderTheCell)
{
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT old = SelectObject(hdc_, font);
    const TEXTMETRIC tm = Metrics();
    EXPECT_NE(tm.tmUnderlined, 0);
    SetBkMode(hdc_, TRANSPARENT);
    TextOut(hdc_, 3, 0, "ooo", 3);
    // The underline must be as long as the advance of the text, not just as long as its ink.
    const int16_t w = Width("ooo");
    // Some row below the baseline is black across the whole extent and nowhere else.
    bool found = false;
    // Rows are counted from the top of the cell at y = 0, so tmAscent is the first row below the
    // baseline. Equal counts for the extent and for the full row mean that the line fills the one
    // and does not go beyond it.
    for (int y = tm.tmAscent; y < tm.tmHeight && !found; ++y)
        found = CountPixels(kBlack, Rect(3, static_cast<int16_t>(y), static_cast<int16_t>(3 + w),
                                         static_cast<int16_t>(y + 1))) == w &&
                CountPixels(kBlack, Rect(0, static_cast<int16_t>(y), kScreenWidth,
                                         static_cast<int16_t>(y + 1))) == w;
    EXPECT_TRUE(found);
    SelectObject(hdc_, old);
    DeleteObject(font);
}

// Text bytes are the ANSI code page: 0xE9 is é, an e with an accent above it.
TEST_F(TextTest, AnsiCharactersAboveTheAsciiRangeDrawTheirGlyphs)
{
    SetBkMode(hdc_, TRANSPARENT);
    TextOut(hdc_, 0, 0, "e", 1);
    // The plain letter is the reference for the accented one: same bottom, same width, higher top.
    const RECT e = InkBounds(kWhite);
    Paint(kWhite);
    TextOut(hdc_, 0, 0, "\xe9", 1);
    const RECT e_acute = InkBounds(kWhite);
    EXPECT_EQ(e_acute.bottom, e.bottom) << "the same letter";
    // The accent must rise at least three rows above the plain letter.
    EXPECT_LT(e_acute.top + 2, e.top) << "with an accent above";
    EXPECT_EQ(Width("\xe9"), Width("e"));
    // 0x80 is the euro sign in the code page, 0x81 is undefined and shows the missing-glyph box.
    auto drawing_of = [&](const char* s) {
        // Clears the screen first, otherwise the captures would hold the characters drawn before.
        Paint(kWhite);
        TextOut(hdc_, 0, 0, s, 1);
        return win16::gdi::CaptureScreen(Rect(0, 0, 20, 16)).pixels;
    };
    // The euro sign must have a glyph of its own, neither the missing-glyph box nor a plain "C".
    EXPECT_NE(drawing_of("\x80"), drawing_of("\x81"));
    EXPECT_NE(drawing_of("\x80"), drawing_of("C"));
    EXPECT_EQ(drawing_of("\x81"), drawing_of("\x8d")) << "both undefined: the same box";
}

TEST_F(TextTest, TextOnAMonochromeBitmapTakesBlackOrWhite)
{
    HDC memory = CreateCompatibleDC(hdc_);
    HBITMAP bitmap = CreateBitmap(40, 16, 1, 1, nullptr);
    HBITMAP old = SelectObject(memory, bitmap);
    SetBkColor(memory, RGB(250, 250, 0)); // light: white
    SetTextColor(memory, RGB(0, 0, 160)); // dark: black
    TextOut(memory, 0, 0, "Mono", 4);
    int black = 0, white = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) {
            const COLORREF c = GetPixel(memory, static_cast<int16_t>(x), static_cast<int16_t>(y));
            // The comparison adds 1 or 0. A pixel of another colour would count in neither sum,
            // and the total below would fall short of 640.
            black += c == kBlack;
            white += c == kWhite;
        }
    }
    EXPECT_EQ(black + white, 40 * 16);
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 200);
    // The bitmap has to be out of the memory DC before it is deleted, and the DC goes last.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

} // namespace
