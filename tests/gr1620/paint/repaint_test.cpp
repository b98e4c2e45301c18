// The two forms of repaint: the full one asks for every visible cell; the quick one scrolls the
// pixels by one row and asks for two rows, or repaints the old and the new current row. Also the
// repaint of one row or cell (TBM_REDRAWROW, TBM_REDRAWCELL).
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace grid_tests {
namespace {

using RepaintTest = PaintTest;

// Three columns of 100 fill the 300-pixel client area; the fourth starts past its right edge.
constexpr int16_t kCols = 6;
const std::initializer_list<int16_t> kWidths = {100, 100, 100, 100, 100, 100};
constexpr int16_t kVisibleCols = 3;

TEST_F(RepaintTest, AFullRepaintAsksOnceForEachVisibleCellRowByRow)
{
    const HWND grid = MakeGrid(100, kCols, kWidths);
    Record(grid).lTopRow = 20;
    FullPaint(grid);

    std::vector<RowCol> expected;
    for (int32_t row = 20; row < 20 + kVisibleRows; ++row) {
        for (int16_t col = 0; col < kVisibleCols; ++col)
            expected.push_back({row, col});
    }
    EXPECT_EQ(Requested(), expected);
    EXPECT_TRUE(ReceivedOf(TBN_PASTEND).empty());
}

struct ScrollCase {
    const char* name;
    int32_t top, row;         // painted before
    int32_t new_top, new_row; // what the row mover leaves in the record
    int16_t dy;
    RECT scrolled;
    std::vector<int32_t> rows; // asked for, in order
    int16_t staying, landing;  // three rows that stay: their slot before and after
};

const ScrollCase kScrolls[] = {
    // Down on the last whole row: the new last row, then the old one above it.
    {"Forward", 0, 4, 1, 5, -kRowHeight, {0, 0, kClientWidth, 4 * kRowHeight}, {5, 4}, 1, 0},
    // Up on the first row: the new first row, then the old one below it.
    {"Back",
     10,
     10,
     9,
     9,
     kRowHeight,
     {0, kRowHeight, kClientWidth, 5 * kRowHeight},
     {9, 10},
     1,
     2},
    // The view scrolls, the current row stays.
    {"ForwardKeepingTheCurrentRow",
     0,
     2,
     1,
     2,
     -kRowHeight,
     {0, 0, kClientWidth, 4 * kRowHeight},
     {5, 4},
     1,
     0},
};

class ScrollTest : public PaintTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, AOneRowScrollMovesThePixelsAndAsksForTwoRows)
{
    const ScrollCase& c = GetParam();
    const HWND grid = MakeGrid(100, kCols, kWidths);
    TABLEREC& rec = Record(grid);
    rec.lTopRow = c.top;
    rec.lCurRow = c.row;
    FullPaint(grid);
    const win16::gdi::Image staying = CaptureRows(grid, c.staying, 3);
    received_.clear();

    rec.lTopRow = c.new_top;
    rec.lCurRow = c.new_row;
    const auto trace = Traced([grid] { QuickPaint(grid); });

    const auto scrolls = CallsOf(trace, "ScrollDC");
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].Arg("dx"), 0);
    EXPECT_EQ(scrolls[0].Arg("dy"), c.dy);
    EXPECT_EQ(*scrolls[0].rect, c.scrolled);
    EXPECT_EQ(RequestedRows(), c.rows);
    EXPECT_EQ(Requested().size(), 2u * kVisibleCols);
    EXPECT_TRUE(CaptureRows(grid, c.landing, 3).pixels == staying.pixels)
        << "the rows that stay moved by a row";
    std::vector<WORD> reported{TBN_TOPROWCHANGED};
    if (c.row != c.new_row)
        reported.insert(reported.begin(), {TBN_ROWCHANGED, TBN_CELLCHANGED});
    EXPECT_EQ(CodesBeforeCells(Codes()), reported);
    ExpectPaintedStateIsCurrent(rec);
    ExpectRecordInvariants(rec);

    // Each row asked for is drawn in its own slot.
    for (const Received& r : ReceivedOf(TBN_GETCELL))
        EXPECT_EQ(r.block.rcCell.top, (r.block.lRow - c.new_top) * kRowHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTest, testing::ValuesIn(kScrolls), CaseName());

struct CurrentChange {
    const char* name;
    int32_t row;
    int16_t col;
    std::vector<int32_t> repainted;
};

// From the current cell (2, 1).
const CurrentChange kCurrentChanges[] = {
    {"RowDown", 3, 1, {2, 3}}, {"RowFarDown", 4, 1, {2, 4}}, {"RowUp", 0, 1, {2, 0}},
    {"ColumnOnly", 2, 2, {2}}, {"Nothing", 2, 1, {2}},       {"RowOutOfView", 40, 1, {2, 40}},
};

class CurrentChangeTest : public PaintTest, public testing::WithParamInterface<CurrentChange> {};

TEST_P(CurrentChangeTest, AQuickPaintRepaintsAtMostTheOldAndTheNewCurrentRow)
{
    const HWND grid = MakeGrid(100, kCols, kWidths);
    TABLEREC& rec = Record(grid);
    rec.lCurRow = 2;
    rec.nCurCol = 1;
    FullPaint(grid);
    received_.clear();

    rec.lCurRow = GetParam().row;
    rec.nCurCol = GetParam().col;
    const auto trace = Traced([grid] { QuickPaint(grid); });
    EXPECT_TRUE(CallsOf(trace, "ScrollDC").empty());
    EXPECT_EQ(RequestedRows(), GetParam().repainted);
    ExpectPaintedStateIsCurrent(rec);

    // The highlight moved with the current cell: the screen is what a full repaint shows.
    const win16::gdi::Image quick = CaptureClient(grid);
    FullPaint(grid);
    EXPECT_TRUE(CaptureClient(grid).pixels == quick.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentChangeTest, testing::ValuesIn(kCurrentChanges), CaseName());

struct FarRowCase {
    const char* name;
    int32_t top;
    int32_t far_row; // the current row of the last paint, out of the window
    int32_t row;     // the new current row
    int16_t far_top; // where the far row's cell is placed
};

// 32770 rows below the first lie 589860 pixels down, which is 36 in 16 bits: the third slot.
const FarRowCase kFarRows[] = {
    {"BelowWrappingIntoTheWindow", 0, 32770, 1, 5 * kRowHeight},
    {"FarBelow", 0, 5'000'000, 1, 5 * kRowHeight},
    {"FarAbove", 5'000'000, 0, 5'000'001, -kRowHeight},
    {"JustBelow", 0, 7, 1, 7 * kRowHeight},
};

class FarRowTest : public PaintTest, public testing::WithParamInterface<FarRowCase> {};

TEST_P(FarRowTest, ARowFarOutsideTheWindowIsPaintedOutsideIt)
{
    const FarRowCase& c = GetParam();
    const HWND grid = MakeGrid(10'000'000, kCols, kWidths);
    TABLEREC& rec = Record(grid);
    rec.lTopRow = c.top;
    rec.lCurRow = c.far_row;
    FullPaint(grid);
    received_.clear();

    rec.lCurRow = c.row;
    QuickPaint(grid);
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{c.far_row, c.row}));
    const std::vector<Received> far = ReceivedOf(TBN_GETCELL);
    ASSERT_FALSE(far.empty());
    EXPECT_EQ(far[0].block.rcCell.top, c.far_top);
    EXPECT_EQ(far[0].block.rcCell.bottom, c.far_top + kRowHeight);

    const win16::gdi::Image quick = CaptureClient(grid);
    FullPaint(grid);
    EXPECT_TRUE(CaptureClient(grid).pixels == quick.pixels) << "nothing landed in the window";
}

INSTANTIATE_TEST_SUITE_P(Cases, FarRowTest, testing::ValuesIn(kFarRows), CaseName());

struct UnshowableCase {
    const char* name;
    std::function<void(TABLEREC&)> change;
};

// Changes a quick paint cannot show by scrolling one row: it repaints everything instead.
const UnshowableCase kUnshowable[] = {
    {"JumpOfSeveralRows", [](TABLEREC& r) { r.lTopRow = 3; }},
    {"JumpBack", [](TABLEREC& r) { r.lTopRow = 0; }},
    {"NewFirstColumn", [](TABLEREC& r) { r.nLeftCol = 1; }},
    {"ForwardPastTheEnd", [](TABLEREC& r) { r.lTopRow = 96; }},
    {"NeverPainted",
     [](TABLEREC& r) {
         r.lTopRow = r.lCurRow = 0;
         r.lPaintedTopRow = -1;
     }},
};

class UnshowableChangeTest : public PaintTest,
                             public testing::WithParamInterface<UnshowableCase> {};

TEST_P(UnshowableChangeTest, AQuickPaintRepaintsEverything)
{
    const HWND grid = MakeGrid(100, kCols, kWidths);
    TABLEREC& rec = Record(grid);
    rec.lTopRow = rec.lPaintedTopRow = 95;
    rec.lCurRow = 95;
    FullPaint(grid);
    GetParam().change(rec);
    received_.clear();
    const auto trace = Traced([grid] { QuickPaint(grid); });

    EXPECT_TRUE(CallsOf(trace, "ScrollDC").empty());
    EXPECT_EQ(RequestedRows().size(),
              static_cast<size_t>(std::min<int32_t>(kVisibleRows, rec.lRowCount - rec.lTopRow)));
    const win16::gdi::Image quick = CaptureClient(grid);
    FullPaint(grid);
    EXPECT_TRUE(CaptureClient(grid).pixels == quick.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnshowableChangeTest, testing::ValuesIn(kUnshowable), CaseName());

struct RedrawCase {
    const char* name;
    UINT message;
    WPARAM column;
    int32_t row;
    std::vector<RowCol> requested;
};

// The grid shows rows 10 to 14, and row 15 in part below them.
const RedrawCase kRedraws[] = {
    {"Row", TBM_REDRAWROW, 0, 12, {{12, 0}, {12, 1}, {12, 2}}},
    {"RowBelowTheLastWhole", TBM_REDRAWROW, 0, 15, {{15, 0}, {15, 1}, {15, 2}}},
    {"RowAbove", TBM_REDRAWROW, 0, 9, {}},
    {"RowFarBelow", TBM_REDRAWROW, 0, 16, {}},
    {"RowPastTheLast", TBM_REDRAWROW, 0, 12, {}},
    {"Cell", TBM_REDRAWCELL, 2, 11, {{11, 2}}},
    {"CellZeroIsTheRow", TBM_REDRAWCELL, 0, 11, {{11, 0}, {11, 1}, {11, 2}}},
    {"CellOutOfView", TBM_REDRAWCELL, 4, 11, {}},
    {"CellNegative", TBM_REDRAWCELL, 0xFFFF, 11, {{11, 0}, {11, 1}, {11, 2}}},
};

class RedrawTest : public PaintTest, public testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawTest, RepaintsTheRowOrCellAtItsPlace)
{
    const RedrawCase& c = GetParam();
    const HWND grid = MakeGrid(std::string(c.name) == "RowPastTheLast" ? 12 : 100, kCols, kWidths);
    TABLEREC& rec = Record(grid);
    rec.lTopRow = 10;
    rec.lCurRow = 10;
    FullPaint(grid);
    const std::vector<Received> full = ReceivedOf(TBN_GETCELL);
    received_.clear();

    EXPECT_EQ(SendMessage(grid, c.message, c.column, c.row), 0);
    EXPECT_EQ(Requested(), c.requested);
    for (const Received& r : ReceivedOf(TBN_GETCELL)) {
        const auto same = std::find_if(full.begin(), full.end(), [&](const Received& f) {
            return f.block.lRow == r.block.lRow && f.block.nCol == r.block.nCol;
        });
        if (same != full.end())
            EXPECT_TRUE(same->block.rcCell == r.block.rcCell) << "at the cell's normal place";
        else
            EXPECT_EQ(r.block.rcCell.top, (r.block.lRow - 10) * kRowHeight);
    }
    EXPECT_EQ(Codes().size(), c.requested.size()) << "a repaint of a row reports nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, RedrawTest, testing::ValuesIn(kRedraws), CaseName());

// A WM_PAINT dispatched for the frame alone, with nothing invalid in the client area: the frame
// is drawn (WM_NCPAINT) and the message does not come back, where a grid that took it for a quick
// repaint through a DC of its own left the frame waiting and was sent WM_PAINT forever.
struct FrameOnlyCase {
    const char* name;
    DWORD style;
    std::function<void(HWND grid, HWND parent)> change;
};

const FrameOnlyCase kFrameOnly[] = {
    // A bordered grid with a horizontal bar, one row high: rows taller than its client area
    // leave it no client area at all.
    {"RowsNoLongerFit", kChildGrid | WS_HSCROLL,
     [](HWND grid, HWND) { SendMessage(grid, TBM_SETROWPADDING, 12, 0); }},
    // A top-level grid redraws its caption when it is activated again.
    {"TopLevelGridActivated", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
     [](HWND grid, HWND parent) {
         SetActiveWindow(parent);
         SetActiveWindow(grid);
     }},
    // Found by fuzzing: a sibling that covered only the grid's left border goes away.
    {"BorderUncovered", kChildGrid,
     [](HWND grid, HWND parent) {
         const auto app = WordToHandle<HINSTANCE>(GetWindowWord(parent, GWW_HINSTANCE));
         harness::WindowClass cover_class(app, "Cover");
         RECT rc{};
         GetWindowRect(grid, &rc);
         POINT corner{rc.left, rc.top};
         ScreenToClient(parent, &corner);
         const HWND cover = CreateWindow(
             "Cover", "", WS_CHILD | WS_VISIBLE, static_cast<int16_t>(corner.x - 6),
             static_cast<int16_t>(corner.y + 5), 7, 20, parent, HMENU{}, app, LPVOID(0));
         UpdateWindow(cover);
         DestroyWindow(cover);
         ASSERT_FALSE(GetUpdateRect(grid, nullptr, FALSE)) << "nothing of the client area";
     }},
};

class FrameOnlyPaintTest : public PaintTest, public testing::WithParamInterface<FrameOnlyCase> {};

TEST_P(FrameOnlyPaintTest, DrawsTheFrameAndEnds)
{
    const FrameOnlyCase& c = GetParam();
    const HWND grid = CreateGrid(c.style, 200, 36);
    ASSERT_TRUE(IsWindow(grid));
    SendMessage(grid, TBM_SETCOLCOUNT, 2, 0);
    SendMessage(grid, TBM_SETROWCOUNT, 0, 50);
    desktop_.Pump();
    harness::MessageSpy spy(grid);

    c.change(grid, parent_);
    desktop_.Pump();

    EXPECT_GE(spy.Count(WM_NCPAINT), 1U);
    EXPECT_LE(spy.Count(WM_PAINT), 2U);
    EXPECT_FALSE(GetUpdateRect(grid, nullptr, FALSE));
    DestroyWindow(grid); // a top-level grid goes before the library, as a child does
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameOnlyPaintTest, testing::ValuesIn(kFrameOnly), CaseName());

} // namespace
} // namespace grid_tests
