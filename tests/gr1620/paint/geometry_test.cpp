// Where cells, their text and the grid lines fall, with and without vertical and horizontal
// lines; the application's line pens; the last column stretched to the right edge; a column
// that starts on the right edge.
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace grid_tests {
namespace {

constexpr int16_t kRow = 1; // the row checked: its slot starts at y = 18
constexpr int16_t kTop = kRow * kRowHeight;

struct LinesCase {
    const char* name;
    int16_t vert;
    int16_t horz;
};

const LinesCase kLines[] = {
    {"Both", 1, 1},
    {"VerticalOnly", 1, 0},
    {"HorizontalOnly", 0, 1},
    {"None", 0, 0},
};

class GridLinesTest : public PaintTest, public testing::WithParamInterface<LinesCase> {
protected:
    // Columns of 50, 60 and 70 pixels, the current cell out of the way, and no text, so that
    // every pixel of a cell is its background.
    HWND MakeLinedGrid()
    {
        answer_ = [](TBNOTIFY& nb) { AnswerText(nb, ""); };
        const HWND grid = MakeGrid(20, 3, {50, 60, 70});
        TABLEREC& rec = Record(grid);
        rec.fVertLines = GetParam().vert;
        rec.fHorzLines = GetParam().horz;
        rec.lCurRow = 4;
        return grid;
    }

    // Cell c of the row checked: the boundaries fall at the same x with or without vertical
    // lines, which only take the cell's last pixel column.
    RECT ExpectedCell(int16_t c) const
    {
        const int16_t rights[] = {50, 110, 180};
        const int16_t left = c == 0 ? 0 : rights[c - 1] + 1;
        return {left, kTop, TruncateToInt16(rights[c] + (GetParam().vert ? 0 : 1)),
                TruncateToInt16(kTop + kRowHeight - GetParam().horz)};
    }

    static bool HasLine(const std::vector<win16::gdi::TraceRecord>& trace, int16_t x0, int16_t y0,
                        int16_t x1, int16_t y1)
    {
        return std::any_of(trace.begin(), trace.end(), [&](const win16::gdi::TraceRecord& r) {
            return std::string(r.call) == "LineTo" && r.Arg("from_x") == x0 &&
                   r.Arg("from_y") == y0 && r.Arg("x") == x1 && r.Arg("y") == y1;
        });
    }
};

TEST_P(GridLinesTest, EachCellItsTextAndItsLinesFallWhereTheGeometrySays)
{
    const HWND grid = MakeLinedGrid();
    const auto trace = Traced([grid] { FullPaint(grid); });

    std::vector<RECT> requested;
    for (const Received& r : ReceivedOf(TBN_GETCELL)) {
        if (r.block.lRow == kRow)
            requested.push_back(r.block.rcCell);
    }
    ASSERT_EQ(requested.size(), 3u);
    const auto texts = CallsOf(trace, "ExtTextOut");
    for (int16_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        const RECT cell = ExpectedCell(c);
        EXPECT_EQ(requested[c], cell);
        const auto text = std::find_if(texts.begin(), texts.end(),
                                       [&](const auto& r) { return r.rect && *r.rect == cell; });
        ASSERT_NE(text, texts.end()) << "the cell's text is drawn in its rectangle";
        EXPECT_EQ(text->Arg("x"), cell.left + 2) << "cxTextMargin from the left edge";
        EXPECT_EQ(text->Arg("y"), kTop + (kRowHeight - kTextHeight) / 2) << "centred in the row";
        EXPECT_EQ(text->Arg("options"), ETO_OPAQUE | ETO_CLIPPED);
        EXPECT_EQ(HasLine(trace, cell.right, cell.top, cell.right, cell.bottom),
                  GetParam().vert != 0)
            << "the vertical line on the right edge";
        EXPECT_EQ(
            HasLine(trace, cell.left, cell.bottom, TruncateToInt16(cell.right + 1), cell.bottom),
            GetParam().horz != 0)
            << "the horizontal line below the cell, on to the vertical line's pixel";
    }

    const int16_t line_row = kTop + kRowHeight - 1;
    EXPECT_EQ(Pixel(grid, 50, kTop + 3), GetParam().vert ? kBlack : kWhite);
    EXPECT_EQ(Pixel(grid, 20, line_row), GetParam().horz ? kBlack : kWhite);
    EXPECT_EQ(Pixel(grid, 180, line_row), GetParam().vert || GetParam().horz ? kBlack : kWhite)
        << "the last cell's corner";
    EXPECT_TRUE(AllOf(grid, RECT{181, kTop, kClientWidth, kTop + kRowHeight}, kWhite))
        << "the area right of the last column is filled down to the row's last pixel row";
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLinesTest, testing::ValuesIn(kLines), CaseName());

using GeometryTest = PaintTest;

TEST_F(GeometryTest, TheApplicationsLinePensDrawTheLinesAndAreGivenBack)
{
    answer_ = [](TBNOTIFY& nb) {
        AnswerText(nb, "");
        nb.wCellFlags = gr1620::kCellBoxEmpty; // drawn in the DC's own pen
    };
    const HWND grid = MakeGrid(20, 3, {50, 60, 70});
    TABLEREC& rec = Record(grid);
    const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    rec.fHorzLines = 1;
    rec.hpenVertLines = red;
    rec.hpenHorzLines = blue;
    rec.lCurRow = 4;
    FullPaint(grid);

    EXPECT_EQ(Pixel(grid, 50, kTop + 3), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(grid, 30, kTop + kRowHeight - 1), RGB(0, 0, 255));
    // The check box of the next row is drawn after these lines, with the DC's pen again.
    const int16_t inset = (kRowHeight - kTextHeight * 2 / 3) / 2;
    EXPECT_EQ(Pixel(grid, inset, 2 * kRowHeight + inset), kBlack);

    DestroyWindow(grid);
    LOGPEN pen{};
    EXPECT_EQ(GetObject(red, sizeof pen, &pen), sizeof pen) << "the pens stay the application's";
    EXPECT_EQ(GetObject(blue, sizeof pen, &pen), sizeof pen);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(GeometryTest, TheStretchedLastColumnReachesTheRightEdgeAndKeepsItsLargestWidth)
{
    const HWND grid = MakeGrid(20, 3, {50, 60, 70});
    Record(grid).fStretchLastCol = 1;
    auto last_cell = [this] { return ReceivedOf(TBN_GETCELL).back().block.rcCell; };
    auto resize = [grid](int16_t cx) {
        SetWindowPos(grid, HWND{}, 0, 0, cx, kGridHeight, SWP_NOMOVE | SWP_NOZORDER);
    };

    received_.clear();
    const auto trace = Traced([grid] { FullPaint(grid); });
    EXPECT_EQ(last_cell().right, kClientWidth);
    EXPECT_EQ(Widths(grid)[2], kClientWidth - 111) << "raised to fill";
    EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](const auto& r) {
        return std::string(r.call) == "ExtTextOut" && r.rect && r.rect->right == kClientWidth &&
               r.rect->left > 111;
    })) << "no area is left right of the last column";

    resize(202);
    received_.clear();
    FullPaint(grid);
    EXPECT_EQ(last_cell().right, 200);
    EXPECT_EQ(Widths(grid)[2], kClientWidth - 111) << "narrowing does not lower it";

    resize(402);
    received_.clear();
    FullPaint(grid);
    EXPECT_EQ(last_cell().right, 400);
    EXPECT_EQ(Widths(grid)[2], 400 - 111);
}

// Every usable entry of the width array in use, each column one pixel wide: the row painter
// reads the spare entry after the last column as it advances, and never beyond the block; a
// stretched last column widens the last usable entry, never the spare.
TEST_F(GeometryTest, AFullArrayOfNarrowColumnsIsReadWithinItsBlock)
{
    constexpr int16_t kColumns = 200; // a new grid's capacity
    const HWND grid = MakeGrid(20, kColumns, {}, 452, kGridHeight);
    ASSERT_EQ(+Record(grid).nColCapacity, kColumns);
    std::fill_n(Widths(grid), kColumns, int16_t{1});

    FullPaint(grid);
    std::vector<int16_t> cols;
    for (const RowCol& c : Requested()) {
        if (c.row == 0)
            cols.push_back(c.col);
    }
    ASSERT_EQ(cols.size(), static_cast<std::size_t>(kColumns));
    EXPECT_EQ(cols.back(), kColumns - 1);
    EXPECT_EQ(Widths(grid)[kColumns], 0) << "the spare entry";

    Record(grid).fStretchLastCol = 1;
    received_.clear();
    FullPaint(grid);
    EXPECT_EQ(ReceivedOf(TBN_GETCELL).back().block.rcCell.right, 450);
    // The last column's left edge is the sum of the widths before it plus the line: 200.
    EXPECT_EQ(Widths(grid)[kColumns - 1], 450 - kColumns) << "raised to fill";
    EXPECT_EQ(Widths(grid)[kColumns], 0) << "the spare entry is not written";
}

struct EdgeCase {
    const char* name;
    int16_t first_width;
    std::vector<int16_t> cols;
};

// Columns of 150 (or 151), 149, 10 and 10 in a 300-pixel client area, with vertical lines: the
// third column starts at 150 + 149 + 1 = 300, or one pixel further.
const EdgeCase kEdges[] = {
    {"ColumnStartingOnTheRightEdgeIsRequested", 150, {0, 1, 2}},
    {"ColumnStartingPastItIsNot", 151, {0, 1}},
};

class RightEdgeTest : public PaintTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(RightEdgeTest, TheLastColumnRequestedIsTheOneThatStartsByTheRightEdge)
{
    const HWND grid = MakeGrid(20, 4, {GetParam().first_width, 149, 10, 10});
    FullPaint(grid);
    std::vector<int16_t> cols;
    for (const RowCol& c : Requested()) {
        if (c.row == 0)
            cols.push_back(c.col);
    }
    EXPECT_EQ(cols, GetParam().cols);
}

INSTANTIATE_TEST_SUITE_P(Cases, RightEdgeTest, testing::ValuesIn(kEdges), CaseName());

TEST_F(GeometryTest, TheFirstVisibleColumnStartsAtTheLeftEdge)
{
    const HWND grid = MakeGrid(20, 4, {50, 60, 70, 80});
    Record(grid).nLeftCol = 2;
    FullPaint(grid);
    const std::vector<Received> cells = ReceivedOf(TBN_GETCELL);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(+cells[0].block.nCol, 2);
    EXPECT_EQ(cells[0].block.rcCell, (RECT{0, 0, 70, kRowHeight}));
    EXPECT_EQ(cells[1].block.rcCell, (RECT{71, 0, 150, kRowHeight}));
}

} // namespace
} // namespace grid_tests
