// The row height (TBM_SETROWPADDING, TBM_SETROWHEIGHT and the snap they run again) and the
// measures of the cells' font (TBM_GETAVECHARWIDTH, TBM_GETTEXTWIDTH, TBM_GETDC).
#include "gr1620/messages/dimension_fixture.h"

#include <gtest/gtest.h>

namespace grid_tests {
namespace {

using MetricsTest = DimensionTest;

// The grid asked for 100 pixels at creation: a one-pixel border and 98 pixels of client, which
// every new row height is snapped from again.
struct RowHeightCase {
    const char* name;
    UINT msg;
    // The word as it is sent: 0xFFFE carries -2 and 0xFFFB carries -5, and the answer gives them
    // back sign-extended to 32 bits.
    WPARAM value;
    LRESULT answer;
    int16_t row_height;
    int16_t padding;
    int16_t visible_rows;
};

// A padding is added to the font's 16 pixels: 16 + 5 = 21, and 98 / 21 leaves 4 whole rows; 16 - 2
// = 14 leaves 7. A height set directly leaves the padding at 2 and the text height at 16, so the
// two can disagree until the height is next worked out from the font.
const RowHeightCase kRowHeights[] = {
    {"PaddingOfFive", TBM_SETROWPADDING, 5, 5, 21, 5, 4},
    {"NoPadding", TBM_SETROWPADDING, 0, 0, 16, 0, 6},
    {"NegativePadding", TBM_SETROWPADDING, 0xFFFE, -2, 14, -2, 7},
    {"HeightOfThirty", TBM_SETROWHEIGHT, 30, 30, 30, 2, 3},
    {"HeightOfOne", TBM_SETROWHEIGHT, 1, 1, 1, 2, 98},
    // A row height below 1 counts as 1 wherever the grid divides by it.
    {"HeightOfZero", TBM_SETROWHEIGHT, 0, 0, 0, 2, 98},
    {"NegativeHeight", TBM_SETROWHEIGHT, 0xFFFB, -5, -5, 2, 98},
};

// Each case makes its own grid instead of calling MakeGrid, which would enlarge the client area to
// ten rows and so lose the 98 pixels the table is reckoned from.
class RowHeightTest : public DimensionTest, public testing::WithParamInterface<RowHeightCase> {};

TEST_P(RowHeightTest, TheHeightIsSnappedAgainForTheNewRows)
{
    const RowHeightCase& c = GetParam();
    grid_ = CreateGrid(kChildGrid | WS_VSCROLL, 200, 100);
    rec_ = &Record(grid_);
    // The padding rows of the table hold only for a system font 16 pixels high, so another height
    // stops the test here.
    ASSERT_EQ(FontHeight(HFONT{}), 16);
    // More rows than the 98 that can ever be visible here, so that the largest first row is the
    // count less the visible rows in every case.
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 1000);
    rec_->hwndRowHeading = parent_; // any window: only its update region is looked at
    // Both update regions are emptied first, so that what is invalid at the end comes from the
    // message under test.
    ValidateRect(grid_, nullptr);
    ValidateRect(parent_, nullptr);
    EXPECT_EQ(SendMessage(grid_, c.msg, c.value, 0), c.answer);
    // The unary plus hands the macro a copy of the value instead of a reference into the record.
    EXPECT_EQ(+rec_->nRowHeight, c.row_height);
    EXPECT_EQ(+rec_->nRowPadding, c.padding);
    EXPECT_EQ(+rec_->nTextHeight, 16);
    EXPECT_EQ(+rec_->nVisibleRows, c.visible_rows);
    const int16_t row = std::max<int16_t>(c.row_height, 1);
    // The 2 is the border above and below. For a height of 21, 98 % 21 is 14, so 84 pixels of rows
    // remain and the window is 86 high; for 30 it is 92.
    EXPECT_EQ(WindowHeight(grid_), 2 + 98 - 98 % row) << "whole rows of the 98 asked for";
    EXPECT_EQ(SendMessage(grid_, TBM_GETROWHEIGHT, 0, 0), c.row_height);
    EXPECT_EQ(SendMessage(grid_, TBM_GETVISIBLEROWS, 0, 0), c.visible_rows);
    EXPECT_EQ(+rec_->lMaxTopRow, 1000 - c.visible_rows) << "the resize's range rule ran";
    EXPECT_TRUE(IsInvalid(grid_));
    EXPECT_TRUE(IsInvalid(parent_)) << "the row-heading bar is repainted too";
    // The parent was only borrowed as a bar, so its handle is taken out before the grid is torn
    // down.
    rec_->hwndRowHeading = HWND{};
}

INSTANTIATE_TEST_SUITE_P(Heights, RowHeightTest, testing::ValuesIn(kRowHeights), CaseName());

TEST_F(MetricsTest, ANewFontReplacesARowHeightSetAlone)
{
    MakeGrid();
    SendMessage(grid_, TBM_SETROWPADDING, 4, 0);
    SendMessage(grid_, TBM_SETROWHEIGHT, 40, 0);
    EXPECT_EQ(+rec_->nRowHeight, 40);
    // A null font means the system font again. The height of 40 is dropped for 16 + 4 = 20, which
    // shows that the padding outlived the TBM_SETROWHEIGHT in between.
    SendMessage(grid_, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(+rec_->nRowHeight, 16 + 4) << "the font's height and the padding";
    ExpectRecordInvariants(*rec_);
}

TEST_F(MetricsTest, ThePaddingIsMeasuredAgainstTheGridsFont)
{
    MakeGrid();
    const HFONT tall =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    // The font has to be in place before the padding is sent, because the message adds the padding
    // to the height of the font the grid has at that moment.
    SendMessage(grid_, WM_SETFONT, HandleToWord(tall), FALSE);
    SendMessage(grid_, TBM_SETROWPADDING, 3, 0);
    EXPECT_EQ(+rec_->nRowHeight, FontHeight(tall) + 3);
    // The grid goes before its font, since it would otherwise hold a deleted handle.
    DestroyWindow(grid_);
    DeleteObject(tall);
}

TEST_F(MetricsTest, TheTextWidthIsTheExtentInTheGridsFont)
{
    MakeGrid();
    const FarText hello("Hello, grid");
    const FarText empty("");
    const HDC screen = GetDC(HWND{});
    // A fresh screen context has the system font selected, the one a grid without a font of its
    // own measures with; 11 is the length of the string.
    const WORD system_width = LOWORD(GetTextExtent(screen, "Hello, grid", 11));
    ReleaseDC(HWND{}, screen);
    ASSERT_GT(system_width, 0);
    // Counted after the screen context is released, so that a difference can come only from the
    // three messages.
    const harness::Resources before = harness::Resources::Now();
    EXPECT_EQ(SendMessage(grid_, TBM_GETTEXTWIDTH, 0, hello.Address()), system_width);
    EXPECT_EQ(SendMessage(grid_, TBM_GETTEXTWIDTH, 0, empty.Address()), 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETTEXTWIDTH, 0, 0), 0) << "a null string is empty";
    EXPECT_EQ(harness::Resources::Now().device_contexts, before.device_contexts) << "released";

    const HFONT tall =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    SendMessage(grid_, WM_SETFONT, HandleToWord(tall), FALSE);
    const LRESULT tall_width = SendMessage(grid_, TBM_GETTEXTWIDTH, 0, hello.Address());
    EXPECT_GT(tall_width, system_width);
    // GetTextExtent packs the height into the high word; the answer must carry the width alone.
    EXPECT_EQ(HIWORD(AsDword(tall_width)), 0);
    DestroyWindow(grid_);
    DeleteObject(tall);
}

TEST_F(MetricsTest, TheAverageWidthIsTheGridsFonts)
{
    MakeGrid();
    EXPECT_EQ(SendMessage(grid_, TBM_GETAVECHARWIDTH, 0, 0), SystemFontAveCharWidth());
    const HFONT tall =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    const HDC screen = GetDC(HWND{});
    SelectObject(screen, tall);
    TEXTMETRIC tm{};
    GetTextMetrics(screen, &tm);
    ReleaseDC(HWND{}, screen);
    SendMessage(grid_, WM_SETFONT, HandleToWord(tall), FALSE);
    EXPECT_EQ(SendMessage(grid_, TBM_GETAVECHARWIDTH, 0, 0), tm.tmAveCharWidth);
    DestroyWindow(grid_);
    DeleteObject(tall);
}

TEST_F(MetricsTest, TheDeviceContextHasTheGridsFontAndIsTheCallersToRelease)
{
    MakeGrid();
    const HFONT tall =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    SendMessage(grid_, WM_SETFONT, HandleToWord(tall), FALSE);
    const harness::Resources before = harness::Resources::Now();
    const LRESULT answer = SendMessage(grid_, TBM_GETDC, 0, 0);
    ASSERT_NE(answer, 0);
    EXPECT_EQ(HIWORD(AsDword(answer)), 0) << "a handle, zero-extended";
    const HDC hdc = WordToHandle<HDC>(LOWORD(AsDword(answer)));
    // Exactly one context more is held while the caller has it, and the count falls back only with
    // the caller's ReleaseDC.
    EXPECT_EQ(harness::Resources::Now().device_contexts, before.device_contexts + 1);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    EXPECT_EQ(tm.tmHeight, FontHeight(tall));
    EXPECT_EQ(ReleaseDC(grid_, hdc), 1);
    EXPECT_EQ(harness::Resources::Now().device_contexts, before.device_contexts);
    DestroyWindow(grid_);
    DeleteObject(tall);
}

} // namespace
} // namespace grid_tests
