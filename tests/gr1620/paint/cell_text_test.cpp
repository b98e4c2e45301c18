// A cell's request and the answers the parent may give: the presets, text by buffer or by
// pointer (and pointers that designate nothing), colours, alignment, the margin strip of
// fClipMargin, a moved rectangle, and a cell the parent draws itself.
#include "gr1620/paint/cell_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

// Paints a grid whose parent answers each cell request through a shared notification block, and
// checks both the block as the parent received it and the text calls and pixels that followed. The
// text pointer in that block survives from one request to the next, while the other fields
// examined here are preset again each time. Tests change the record or the answer after the grid
// exists and then force a full paint. Received requests are indexed row by row, three to a row, so
// cell (1, 1) is number 4.
constexpr int16_t kTextY = kTop + (kRowHeight - kTextHeight) / 2;

// Wide enough to run past the cell's margins in the three alignments tested for it, and without
// spaces, so ink reaches both ends.
const char kLongText[] = "WWWWWWWWWWWWWWWWWWWWWWWW";

class CellTextTest : public CellTest {
protected:
    static bool IsCell(const win16::gdi::TraceRecord& r)
    {
        // The whole rectangle must match, so a cell that the parent has moved is not found by
        // this.
        return r.rect && *r.rect == RECT{kLeft, kTop, kRight, kBottom};
    }
    // The ExtTextOut that drew the cell (its text, and its background).
    static win16::gdi::TraceRecord CellText(const std::vector<win16::gdi::TraceRecord>& trace)
    {
        for (const auto& r : CallsOf(trace, "ExtTextOut")) {
            // Both options together mark the call that draws the text; the strips that blank a
            // margin use ETO_OPAQUE alone.
            if (IsCell(r) && r.Arg("options") == (ETO_OPAQUE | ETO_CLIPPED))
                return r;
        }
        ADD_FAILURE() << "the cell's text is not drawn";
        // The failure is already recorded; the empty record only lets the test run on.
        return {};
    }
    // The columns of the cell's row where a pixel has this colour.
    static std::vector<int16_t> ColumnsWith(HWND grid, COLORREF colour, int16_t from, int16_t to)
    {
        // Filled from left to right and with each column at most once, so front() and back() are
        // the outermost columns with ink.
        std::vector<int16_t> columns;
        const win16::gdi::Image row = Capture(grid, RECT{from, kTop, to, kBottom});
        for (int32_t x = 0; x < row.width; ++x) {
            for (int32_t y = 0; y < row.height; ++y) {
                if (row.At(x, y) == colour) {
                    columns.push_back(TruncateToInt16(from + x));
                    break;
                }
            }
        }
        return columns;
    }
};

TEST_F(CellTextTest, EveryRequestStartsFromThePresetsWhateverTheLastAnswerLeft)
{
    const HWND grid = MakeCellGrid([](TBNOTIFY&) {});
    // Replaces the answer installed by MakeCellGrid, which would reach only cell (1, 1). Here each
    // request leaves its changes behind, so any field that was not preset again would show up in
    // the next one.
    answer_ = [](TBNOTIFY& nb) {
        nb.lData = 77;
        nb.wAlign = TA_RIGHT;
        nb.fOwnerDrawn = 1;
        nb.hBitmap = WordToHandle<HBITMAP>(0x1234);
        nb.wCellFlags = 0xFFFF;
        nb.rcCell = RECT{1, 2, 3, 4};
    };
    // Read before the paint, to compare with the pointer in each request below.
    const LPSTR text = Block().lpszText;
    FullPaint(grid);
    const std::vector<Received> cells = ReceivedOf(TBN_GETCELL);
    ASSERT_FALSE(cells.empty());
    for (const Received& r : cells) {
        EXPECT_EQ(r.block.wCode, TBN_GETCELL);
        EXPECT_EQ(+r.block.lData, 0);
        EXPECT_EQ(r.block.wAlign, TA_LEFT);
        EXPECT_EQ(+r.block.fOwnerDrawn, 0);
        EXPECT_EQ(r.block.hBitmap, HBITMAP{});
        EXPECT_EQ(r.block.wCellFlags, 0);
        EXPECT_FALSE(IsNullHandle(r.block.hdcCell));
        EXPECT_TRUE(r.block.lpszText == text) << "the text pointer is not touched";
    }
    EXPECT_EQ(cells[4].block.rcCell, (RECT{kLeft, kTop, kRight, kBottom}))
        << "the cell's own rectangle, not the last answer's";
}

struct AlignCase {
    const char* name;
    UINT align;
    int16_t margin;
    int16_t x;
};

// Right is 200 - 2 - 1 = 197 and the centre is 99 / 2 + 101 = 150, with no margin in it. A margin
// of 7 moves the left position to 108 and the right one to 192.
const AlignCase kAligns[] = {
    {"Left", TA_LEFT, 2, kLeft + 2},
    {"Right", TA_RIGHT, 2, kRight - 2 - 1},
    {"Centre", TA_CENTER, 2, (kRight - kLeft) / 2 + kLeft},
    {"AnyOtherValueIsCentred", TA_BOTTOM, 2, (kRight - kLeft) / 2 + kLeft},
    {"LeftWithAWideMargin", TA_LEFT, 7, kLeft + 7},
    {"RightWithAWideMargin", TA_RIGHT, 7, kRight - 7 - 1},
};

class AlignTest : public CellTextTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, TheTextIsPlacedByItsAlignmentAndTheMargin)
{
    const HWND grid = MakeCellGrid([](TBNOTIFY& nb) {
        AnswerText(nb, "Mid");
        nb.wAlign = GetParam().align;
    });
    // The grid was created with its own margin, so the new one shows only after the full paint
    // that follows.
    Record(grid).cxTextMargin = GetParam().margin;
    const auto trace = Traced([grid] { FullPaint(grid); });

    const win16::gdi::TraceRecord text = CellText(trace);
    EXPECT_EQ(text.text, "Mid");
    EXPECT_EQ(text.Arg("x"), GetParam().x);
    // 18 + (18 - 16) / 2 = 19, the same for each alignment, even TA_BOTTOM.
    EXPECT_EQ(text.Arg("y"), kTextY);
    EXPECT_EQ(text.Arg("align"), GetParam().align) << "wAlign goes to SetTextAlign unchanged";

    // Where the ink lies, for the alignments that put it inside the cell's row.
    const std::vector<int16_t> inked = ColumnsWith(grid, kBlack, kLeft, kRight);
    // TA_BOTTOM takes y as the text's lower edge, which puts the letters above the cell, where
    // clipping removes them.
    if (GetParam().align == TA_LEFT || GetParam().align == TA_RIGHT) {
        ASSERT_FALSE(inked.empty());
    }
    if (GetParam().align == TA_LEFT) {
        EXPECT_GE(inked.front(), GetParam().x) << "the text starts at the margin";
    }
    // TA_RIGHT makes x the text's right edge, so with x = 197 the last ink can be in column 196 at
    // most.
    if (GetParam().align == TA_RIGHT) {
        EXPECT_LT(inked.back(), GetParam().x) << "the text ends margin + 1 from the right edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignTest, testing::ValuesIn(kAligns), CaseName());

struct MarginCase {
    const char* name;
    UINT align;
    std::vector<RECT> strips;
};

// The strip lies on the side towards which the text grows: columns 198 and 199 for left-aligned
// text, 101 and 102 for right-aligned. Centred text has both, the right one first, and that order
// is compared. An alignment outside the three gets none.
const MarginCase kMargins[] = {
    {"Left", TA_LEFT, {{kRight - 2, kTop, kRight, kBottom}}},
    {"Right", TA_RIGHT, {{kLeft, kTop, kLeft + 2, kBottom}}},
    {"Centre", TA_CENTER, {{kRight - 2, kTop, kRight, kBottom}, {kLeft, kTop, kLeft + 2, kBottom}}},
    {"OtherValue", TA_BOTTOM, {}},
};

class ClipMarginTest : public CellTextTest, public testing::WithParamInterface<MarginCase> {
protected:
    HWND MakeLongTextGrid()
    {
        return MakeCellGrid([](TBNOTIFY& nb) {
            AnswerText(nb, kLongText);
            nb.wAlign = GetParam().align;
            nb.rgbCellBack = kYellow;
        });
    }
};

TEST_P(ClipMarginTest, ALongTextStopsAtTheMarginOnTheFarSide)
{
    // First without clipping, to prove that the text does reach the strips; otherwise the yellow
    // found later would prove nothing.
    const HWND grid = MakeLongTextGrid();
    for (const RECT& strip : GetParam().strips)
        EXPECT_FALSE(AllOf(grid, strip, kYellow))
            << "without fClipMargin the text reaches " << strip;

    Record(grid).fClipMargin = 1;
    const auto trace = Traced([grid] { FullPaint(grid); });
    std::vector<RECT> blanked;
    for (const auto& r : CallsOf(trace, "ExtTextOut")) {
        // An opaque ExtTextOut with no text only fills its rectangle. Requiring exactly these
        // options and a place inside the cell separates the strips from the call that draws the
        // text.
        if (r.Arg("options") == ETO_OPAQUE && r.rect && r.rect->top == kTop &&
            r.rect->left >= kLeft && r.rect->right <= kRight && r.text.empty())
            blanked.push_back(*r.rect);
    }
    // Compared as a list, so an extra strip or another order fails too.
    EXPECT_EQ(blanked, GetParam().strips);
    for (const RECT& strip : GetParam().strips)
        EXPECT_TRUE(AllOf(grid, strip, kYellow)) << strip << " shows the cell's background";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipMarginTest, testing::ValuesIn(kMargins), CaseName());

TEST_F(CellTextTest, TheAnsweredColoursPaintTheCell)
{
    const HWND grid = MakeCellGrid([](TBNOTIFY& nb) {
        AnswerText(nb, "Red");
        nb.rgbCellText = kRed;
        nb.rgbCellBack = kYellow;
    });
    const auto trace = Traced([grid] { FullPaint(grid); });
    const win16::gdi::TraceRecord text = CellText(trace);
    EXPECT_EQ(text.Arg("text_color"), AsLong(kRed));
    EXPECT_EQ(text.Arg("bk_color"), AsLong(kYellow));
    // The top right corner lies clear of the short left-aligned word, so it shows the background
    // alone.
    EXPECT_EQ(Pixel(grid, kRight - 1, kTop + 1), kYellow);
    EXPECT_FALSE(ColumnsWith(grid, kRed, kLeft, kRight).empty());
}

// A block of the application's, holding a string.
class ApplicationString {
public:
    // With size 0 the block has one byte more than the text, and GHND zeroes it, which ends the
    // string. A size equal to the text's length leaves no room for that zero, which the pointer
    // tests rely on.
    explicit ApplicationString(const std::string& text, DWORD size = 0)
        : block_(GlobalAlloc(GHND, size ? size : static_cast<DWORD>(text.size() + 1))),
          far_(GlobalLock(block_).Address())
    {
        std::memcpy(far_.Get(static_cast<uint32_t>(text.size())), text.data(), text.size());
    }
    ~ApplicationString() { Free(); }
    // Can be called more than once: the handle is cleared, so the destructor does nothing after an
    // early call. The far pointer is left as it was, now pointing at freed memory.
    void Free()
    {
        if (IsNullHandle(block_))
            return;
        GlobalUnlock(block_);
        GlobalFree(block_);
        block_ = HGLOBAL{};
    }
    LPSTR Far() const { return far_; }

private:
    // Must stay declared before far_, because members are initialized in this order and far_ is
    // obtained by locking this block.
    HGLOBAL block_;
    LPSTR far_;
};

TEST_F(CellTextTest, ATextAnsweredByPointerIsDrawnAndStaysForLaterRequests)
{
    ApplicationString own("By pointer");
    const HWND grid = MakeCellGrid([](TBNOTIFY&) {});
    // Only cell (1, 1) answers; every later cell finds the pointer that answer left.
    answer_ = [&own](TBNOTIFY& nb) {
        if (nb.lRow == 1 && nb.nCol == 1)
            nb.lpszText = own.Far();
    };
    const auto trace = Traced([grid] { FullPaint(grid); });
    std::vector<std::string> drawn;
    for (const auto& r : TextCalls(trace))
        drawn.push_back(r.text);
    // Two cells remain in row 1 from column 1 on, and three rows of three follow: 11 texts. The
    // cells before them draw none, which shows that the pointer took effect only from the answer
    // on.
    const size_t from_the_cell_on = 2 + 3 * 3; // the rest of row 1, and rows 2 to 4
    EXPECT_EQ(drawn, std::vector<std::string>(from_the_cell_on, "By pointer"));

    // Only a new table points the block back at the library's buffer.
    EXPECT_TRUE(Block().lpszText == own.Far());
    CreateGrid(kChildGrid, 100, 60, kGridId + 1);
    EXPECT_FALSE(Block().lpszText == own.Far());
}

struct PointerCase {
    const char* name;
    // A function rather than a value, because the block it points into is created only when the
    // test runs.
    std::function<LPSTR(ApplicationString&)> pointer;
    std::string drawn;
};

const PointerCase kPointers[] = {
    {"Null", [](ApplicationString&) { return LPSTR(0); }, ""},
    {"FreedBlock",
     [](ApplicationString& s) {
         // Taken while the block still exists and returned after it is gone.
         const LPSTR far = s.Far();
         s.Free();
         return far;
     },
     ""},
    {"NoSegment", [](ApplicationString&) { return LPSTR(win16::MakeFar(0xFFF7, 0)); }, ""},
    {"NoZeroBeforeTheSegmentEnds", [](ApplicationString& s) { return s.Far() + 16; }, "QRST"},
};

class TextPointerTest : public CellTextTest, public testing::WithParamInterface<PointerCase> {};

TEST_P(TextPointerTest, APointerThatDesignatesNoStringLeavesTheCellWithoutIt)
{
    // Twenty bytes with no zero among them, in a block of twenty.
    ApplicationString own("ABCDEFGHIJKLMNOPQRST", 20);
    const LPSTR pointer = GetParam().pointer(own);
    const HWND grid = MakeCellGrid([pointer](TBNOTIFY& nb) {
        nb.lpszText = pointer;
        nb.rgbCellBack = kYellow;
    });
    const auto trace = Traced([grid] { FullPaint(grid); });
    // Only the beginning is compared, since an allocation may be rounded up and more bytes may
    // follow the twentieth.
    EXPECT_EQ(CellText(trace).text.substr(0, GetParam().drawn.size()), GetParam().drawn);
    EXPECT_LE(CellText(trace).text.size(), 20u);
    EXPECT_EQ(Pixel(grid, kRight - 1, kTop + 1), kYellow) << "the cell is drawn all the same";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPointerTest, testing::ValuesIn(kPointers), CaseName());

TEST_F(CellTextTest, ARectangleTheParentMovesIsTheOneDrawnIn)
{
    const HWND grid = MakeCellGrid([](TBNOTIFY& nb) {
        AnswerText(nb, "Moved");
        // The sum is an int, while the rectangle's fields are 16 bits wide.
        nb.rcCell.left = TruncateToInt16(nb.rcCell.left + 10);
        nb.rcCell.right = TruncateToInt16(nb.rcCell.right - 10);
    });
    Record(grid).fHorzLines = 1;
    const auto trace = Traced([grid] { FullPaint(grid); });
    const auto texts = TextCalls(trace);
    ASSERT_EQ(texts.size(), 1u);
    // With horizontal lines on, the bottom row of the cell belongs to the line, so the rectangle
    // ends at 35: here (111, 18) to (190, 35).
    EXPECT_EQ(*texts[0].rect, (RECT{kLeft + 10, kTop, kRight - 10, kBottom - 1}));
    EXPECT_EQ(texts[0].Arg("x"), kLeft + 10 + 2);
    EXPECT_EQ(Pixel(grid, kRight - 10, kTop + 3), kBlack) << "the vertical line moved with it";
    EXPECT_NE(Pixel(grid, kLeft + 5, kBottom - 1), kBlack) << "so did the horizontal one";
    EXPECT_EQ(Pixel(grid, kLeft + 10, kBottom - 1), kBlack);
    const std::vector<Received> cells = ReceivedOf(TBN_GETCELL);
    // Number 5 is cell (1, 2): it starts at 201 as usual, so the parent's change does not shift
    // the cells after it.
    EXPECT_EQ(cells[5].block.rcCell, (RECT{201, kTop, 300, kBottom - 1}))
        << "the next cell is at its own place";
}

TEST_F(CellTextTest, ACellTheParentDrawsItselfKeepsOnlyTheGridLines)
{
    const HWND grid = MakeCellGrid([](TBNOTIFY& nb) {
        // Made and deleted within the one answer, so repeated paints do not pile up brushes.
        const HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
        FillRect(nb.hdcCell, &nb.rcCell, green);
        DeleteObject(green);
        nb.fOwnerDrawn = 1;
        nb.wCellFlags = gr1620::kCellRaised | gr1620::kCellBoxChecked; // not drawn either
        AnswerText(nb, "Not drawn");
    });
    Record(grid).fHorzLines = 1;
    const auto trace = Traced([grid] { FullPaint(grid); });
    EXPECT_TRUE(TextCalls(trace).empty());
    // Solid green throughout means that no frame, box or background was painted over the parent's
    // drawing.
    EXPECT_TRUE(AllOf(grid, RECT{kLeft, kTop, kRight, kBottom - 1}, RGB(0, 200, 0)));
    EXPECT_EQ(Pixel(grid, kRight, kTop + 3), kBlack) << "the vertical line";
    // The line runs one pixel past the cell, through column 200, where it crosses the vertical
    // line.
    EXPECT_TRUE(AllOf(grid, RECT{kLeft, kBottom - 1, kRight + 1, kBottom}, kBlack))
        << "the horizontal line";
}

} // namespace
} // namespace grid_tests
