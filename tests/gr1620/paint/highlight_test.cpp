// Which cells are shown selected: the current cell, or every cell of the current row in
// row-select mode, in the highlight colours unless fHighlightCurrent is 0; the area right of the
// last column keeps rgbBack; the focus frame round the current cell or row while the grid has
// the focus.
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid_tests {
namespace {

// Neither colour is the default white or black nor the highlight's white on navy, so a cell
// painted in the wrong pair shows up both in the request and in the pixels.
constexpr COLORREF kBack = RGB(250, 245, 200);
constexpr COLORREF kText = RGB(40, 20, 90);

// Fixture for the selection tests: it prepares the record and leaves the painting to each test,
// which first sets its own flags. ExpectRequests then checks what the parent was asked, and
// CellArea with AllOf checks what reached the screen.
class HighlightTest : public PaintTest {
protected:
    // Columns of 50, 60 and 70, no text, table colours of their own, current cell (1, 1).
    HWND MakeHighlightGrid()
    {
        // Without text every pixel of a cell is its background, which lets a whole cell be
        // compared with one colour.
        answer_ = [](TBNOTIFY& nb) { AnswerText(nb, ""); };
        const HWND grid = MakeGrid(20, 3, {50, 60, 70});
        TABLEREC& rec = Record(grid);
        rec.rgbBack = kBack;
        rec.rgbText = kText;
        rec.lCurRow = 1;
        rec.nCurCol = 1;
        return grid;
    }

    // Every request of the paint: selected ones as `selected` says, with the colours expected.
    void ExpectRequests(const std::function<bool(const TBNOTIFY&)>& selected, COLORREF text,
                        COLORREF back)
    {
        for (const Received& r : ReceivedOf(TBN_GETCELL)) {
            SCOPED_TRACE(testing::Message() << (RowCol{r.block.lRow, r.block.nCol}));
            // wData tells the parent that a cell is selected, whatever its colours. The colours of
            // selected cells are therefore a parameter: white on navy normally, the table's own
            // when the highlight is off.
            if (selected(r.block)) {
                EXPECT_EQ(+r.block.wData, 1);
                EXPECT_EQ(+r.block.rgbCellText, text);
                EXPECT_EQ(+r.block.rgbCellBack, back);
            } else {
                EXPECT_EQ(+r.block.wData, 0);
                EXPECT_EQ(+r.block.rgbCellText, kText);
                EXPECT_EQ(+r.block.rgbCellBack, kBack);
            }
        }
    }

    static RECT CellArea(int16_t row, int16_t left, int16_t right)
    {
        // Right and bottom are exclusive: row 1 from 51 to 110 gives {51, 18, 110, 36}.
        return {left, TruncateToInt16(row * kRowHeight), right,
                TruncateToInt16((row + 1) * kRowHeight)};
    }
    // The row's three cells and the area right of them, without the vertical lines between.
    static bool RowAllOf(HWND grid, int16_t row, COLORREF colour)
    {
        // Widths 50, 60 and 70 put the vertical lines at x = 50, 110 and 180, and each next area
        // starts one pixel further on. Those three columns are left out because they hold the
        // line's colour.
        return AllOf(grid, CellArea(row, 0, 50), colour) &&
               AllOf(grid, CellArea(row, 51, 110), colour) &&
               AllOf(grid, CellArea(row, 111, 180), colour) &&
               AllOf(grid, CellArea(row, 181, kClientWidth), colour);
    }
};

TEST_F(HighlightTest, TheCurrentCellAloneIsSelectedInTheHighlightColours)
{
    const HWND grid = MakeHighlightGrid();
    FullPaint(grid);
    ExpectRequests([](const TBNOTIFY& b) { return b.lRow == 1 && b.nCol == 1; }, kWhite, kNavy);
    EXPECT_TRUE(AllOf(grid, CellArea(1, 51, 110), kNavy));
    EXPECT_TRUE(AllOf(grid, CellArea(1, 0, 50), kBack));
    EXPECT_TRUE(AllOf(grid, CellArea(1, 111, 180), kBack));
}

TEST_F(HighlightTest, RowSelectSelectsTheWholeCurrentRowButNotTheAreaRightOfIt)
{
    const HWND grid = MakeHighlightGrid();
    Record(grid).fRowSelect = 1;
    FullPaint(grid);
    // Only the row decides here; the current column stays 1 but no longer matters.
    ExpectRequests([](const TBNOTIFY& b) { return b.lRow == 1; }, kWhite, kNavy);
    for (RECT cell : {CellArea(1, 0, 50), CellArea(1, 51, 110), CellArea(1, 111, 180)})
        EXPECT_TRUE(AllOf(grid, cell, kNavy)) << cell;
    EXPECT_TRUE(AllOf(grid, CellArea(1, 181, kClientWidth), kBack));
    EXPECT_TRUE(AllOf(grid, CellArea(2, 0, 50), kBack));
}

struct NoHighlightCase {
    const char* name;
    int16_t row_select;
};

const NoHighlightCase kNoHighlight[] = {
    {"Cell", 0},
    {"RowSelect", 1},
};

class NoHighlightTest : public HighlightTest,
                        public testing::WithParamInterface<NoHighlightCase> {};

TEST_P(NoHighlightTest, TheSelectionKeepsTheTableColoursAndOnlyTheFocusFrameMarksIt)
{
    const HWND grid = MakeHighlightGrid();
    TABLEREC& rec = Record(grid);
    rec.fHighlightCurrent = 0;
    rec.fRowSelect = GetParam().row_select;
    // Painted without the focus first, to show that neither colour nor frame gives the selection
    // away.
    const auto unfocused = Traced([grid] { FullPaint(grid); });
    // The cells are still reported as selected, with wData 1, though they get the same colours as
    // the others.
    ExpectRequests(
        [&](const TBNOTIFY& b) { return b.lRow == 1 && (rec.fRowSelect || b.nCol == 1); }, kText,
        kBack);
    EXPECT_TRUE(RowAllOf(grid, 1, kBack)) << "nothing marks it";
    EXPECT_TRUE(CallsOf(unfocused, "DrawFocusRect").empty());

    rec.fHasFocus = 1;
    const auto focused = Traced([grid] { FullPaint(grid); });
    EXPECT_EQ(CallsOf(focused, "DrawFocusRect").size(), 1u);
    EXPECT_FALSE(RowAllOf(grid, 1, kBack)) << "the frame marks it";
}

INSTANTIATE_TEST_SUITE_P(Cases, NoHighlightTest, testing::ValuesIn(kNoHighlight), CaseName());

struct FrameCase {
    const char* name;
    int16_t row_select;
    int16_t horz;
    RECT frame;
};

// A horizontal line takes the row's last pixel row, y = 35, so the frame ends there instead of at
// 36. In row-select mode the frame runs on to the right edge of the client area, past the last
// column at 180.
const FrameCase kFrames[] = {
    {"Cell", 0, 0, {51, 18, 110, 36}},
    {"CellAboveTheLine", 0, 1, {51, 18, 110, 35}},
    {"Row", 1, 0, {0, 18, kClientWidth, 36}},
    {"RowAboveTheLine", 1, 1, {0, 18, kClientWidth, 35}},
};

class FocusFrameTest : public HighlightTest, public testing::WithParamInterface<FrameCase> {};

// The highlight is on, so the selected cell itself is drawn white on navy. The table's colours
// must be back in the DC before the frame is drawn, because the inversion depends on them.
TEST_P(FocusFrameTest, TheFrameGoesRoundTheCurrentCellOrRowInTheTableColours)
{
    const HWND grid = MakeHighlightGrid();
    TABLEREC& rec = Record(grid);
    rec.fRowSelect = GetParam().row_select;
    rec.fHorzLines = GetParam().horz;
    rec.fHasFocus = 1;
    const auto trace = Traced([grid] { FullPaint(grid); });

    const auto frame = std::find_if(trace.begin(), trace.end(), [](const auto& r) {
        return std::string(r.call) == "DrawFocusRect";
    });
    ASSERT_NE(frame, trace.end());
    EXPECT_EQ(*frame->rect, GetParam().frame);
    EXPECT_EQ(CallsOf(trace, "DrawFocusRect").size(), 1u);
    // The colours the DC holds when the frame is drawn.
    std::optional<LONG> back;
    std::optional<LONG> text;
    // Walks the calls up to the frame and keeps the last value of each colour. If a colour was
    // never set its optional stays empty and the comparison below fails.
    for (auto r = trace.begin(); r != frame; ++r) {
        if (std::string(r->call) == "SetBkColor")
            back = r->Arg("value");
        if (std::string(r->call) == "SetTextColor")
            text = r->Arg("value");
    }
    EXPECT_EQ(back, AsLong(kBack));
    EXPECT_EQ(text, AsLong(kText));
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusFrameTest, testing::ValuesIn(kFrames), CaseName());

} // namespace
} // namespace grid_tests
