// The row-heading bar: row for row with the table, its two repaint forms, and its clicks.
#include "gr1620/headings/heading_test.h"

namespace grid_tests {
namespace {

class RowBarTest : public HeadingTest {
protected:
    std::vector<int32_t> RequestedRows() const
    {
        std::vector<int32_t> rows;
        for (const Received& r : From(row_bar_, TBN_GETCELL))
            rows.push_back(+r.block.lRow);
        return rows;
    }
    LRESULT Click(UINT msg, int16_t y)
    {
        return SendMessage(row_bar_, msg, 0, MakePointLParam(3, y));
    }
};

TEST_F(RowBarTest, AOneRowScrollMovesThePixelsAndAsksForOneHeading)
{
    MakeGrid(50);
    SendMessage(grid_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{kVisibleRows}));
    EXPECT_EQ(+Heading(row_bar_).lPaintedTopRow, 1);
    received_.clear();
    SendMessage(grid_, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{0}));
}

TEST_F(RowBarTest, APartlyVisibleSlotIsRepaintedAfterAOneRowScroll)
{
    // Half a row more than the table shows: the scroll would leave a copy of the heading above.
    MakeGrid(50, 0, kVisibleRows * kRowHeight + kRowHeight / 2);
    SendMessage(grid_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{kVisibleRows, kVisibleRows + 1}));
}

TEST_F(RowBarTest, AFullRepaintStopsAtTheLastRowWithoutPastEnd)
{
    MakeGrid(3);
    SendMessage(row_bar_, TBM_SETBKCOLOR, 0, RGB(10, 200, 30));
    RepaintBar(row_bar_);
    EXPECT_EQ(RequestedRows(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(From(row_bar_, TBN_PASTEND).empty());
    EXPECT_EQ(PixelOf(row_bar_, 5, 3 * kRowHeight + 4), RGB(10, 200, 30));
    const std::vector<Received> requests = From(row_bar_, TBN_GETCELL);
    EXPECT_EQ(+requests[1].block.rcCell.top, kRowHeight);
    EXPECT_EQ(+requests[1].block.wAlign, TA_CENTER);
    EXPECT_EQ(requests[1].id, kRowBarId);
}

TEST_F(RowBarTest, ButtonFaceHeadingsAreRaisedAndHaveNoSeparator)
{
    MakeGrid(20, TBS_BUTTONFACE);
    RepaintBar(row_bar_);
    EXPECT_EQ(+From(row_bar_, TBN_GETCELL)[0].block.wCellFlags, gr1620::kCellRaised);
    EXPECT_EQ(PixelOf(row_bar_, 5, 0), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(row_bar_, 5, kRowHeight - 1), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(RowBarTest, AnOwnerDrawnHeadingStillGetsItsSeparator)
{
    MakeGrid(20);
    answer_ = [](const Received&, TBNOTIFY& nb) { nb.fOwnerDrawn = 1; };
    RepaintBar(row_bar_);
    EXPECT_EQ(PixelOf(row_bar_, 5, kRowHeight - 1), RGB(0, 0, 0));
}

TEST_F(RowBarTest, ClicksNameTheRowUnderThePointer)
{
    MakeGrid(20);
    rec_->lTopRow = 4;
    Click(WM_LBUTTONDOWN, kRowHeight * 2 + 3);
    Click(WM_RBUTTONUP, 1);
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0].code, TBN_LBUTTON);
    EXPECT_EQ(+received_[0].block.lRow, 6);
    EXPECT_EQ(+received_[0].block.lData, 1);
    EXPECT_EQ(+received_[0].block.nCol, 0);
    EXPECT_EQ(received_[1].code, TBN_RBUTTON);
    EXPECT_EQ(+received_[1].block.lRow, 4);
    EXPECT_EQ(+received_[1].block.lData, 0);
}

TEST_F(RowBarTest, ClicksBelowTheLastRowOrWithoutRowsSendNothing)
{
    MakeGrid(2);
    Click(WM_LBUTTONDOWN, kRowHeight * 2 + 1);
    EXPECT_TRUE(received_.empty());
    SendMessage(grid_, TBM_SETROWCOUNT, 0, 0);
    ASSERT_EQ(+rec_->lTopRow, -1);
    Click(WM_LBUTTONDOWN, 1);
    EXPECT_TRUE(received_.empty());
}

TEST_F(RowBarTest, SettersChangeTheBarWithoutRepaintingIt)
{
    MakeGrid(20);
    EXPECT_EQ(SendMessage(row_bar_, TBM_SETHORZLINES, 0, 0), 0);
    EXPECT_EQ(SendMessage(row_bar_, TBM_SETFRAMEDEPTH, 3, 0), 3);
    EXPECT_EQ(SendMessage(row_bar_, TBM_SETTEXTCOLOR, 0, RGB(9, 9, 9)), RGB(9, 9, 9));
    EXPECT_FALSE(GetUpdateRect(row_bar_, nullptr, FALSE));
    EXPECT_EQ(SendMessage(row_bar_, TBM_GETNOTIFYBLOCK, 0, 0), AsLong(block_.Address()));
}

constexpr COLORREF kTeal = RGB(0, 128, 128);

TEST_F(RowBarTest, RequestsCarryTheBarsPresetsAndAMovedRectangleIsIgnored)
{
    MakeGrid(20);
    SendMessage(row_bar_, TBM_SETTEXTCOLOR, 0, RGB(1, 2, 3));
    SendMessage(row_bar_, TBM_SETBKCOLOR, 0, kTeal);
    // Fields a row heading request leaves alone keep what was there before.
    Block().nCol = 42;
    Block().lData = 4242;
    answer_ = [](const Received&, TBNOTIFY& nb) { nb.rcCell = RECT{20, 5, 40, 9}; };
    const auto trace = Traced([this] { RepaintBar(row_bar_); });

    const std::vector<Received> requests = From(row_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), size_t{kVisibleRows});
    for (int16_t i = 0; i < kVisibleRows; ++i) {
        const TBNOTIFY& b = requests[i].block;
        EXPECT_EQ(+b.lRow, i);
        EXPECT_EQ(+b.wData, 1);
        EXPECT_EQ(+b.nCol, 42);
        ExpectHeadingPresets(b, RGB(1, 2, 3), kTeal, 4242);
        EXPECT_TRUE(RECT{b.rcCell} == (RECT{0, static_cast<int16_t>(i * kRowHeight), kLeft,
                                            static_cast<int16_t>((i + 1) * kRowHeight)}))
            << "row " << i;
    }
    // The second heading is drawn where the bar put it, not where the parent moved it.
    const std::vector<win16::gdi::TraceRecord> texts = CallsOf(trace, "ExtTextOut");
    const auto second = std::find_if(texts.begin(), texts.end(), [](const auto& r) {
        return r.text == "H" && r.rect && r.rect->top == kRowHeight;
    });
    ASSERT_NE(second, texts.end());
    EXPECT_TRUE(*second->rect == (RECT{0, kRowHeight, kLeft, 2 * kRowHeight}));
    EXPECT_EQ(second->Arg("x"), kLeft / 2);
    EXPECT_EQ(PixelOf(row_bar_, 3, kRowHeight + 5), kTeal);
}

// Where a row heading's text goes: the right edge less one for TA_RIGHT, the middle for
// TA_CENTER, and for every other value the left edge plus the frame depth and one, after a
// bitmap when there is one (drawn the frame depth and two in from the edge). Vertically the text
// is centred in the table's row height.
struct RowTextCase {
    const char* name;
    UINT align;
    int16_t depth;
    int16_t bitmap_width; // 0: no bitmap
    int16_t x;
};

const RowTextCase kRowTexts[] = {
    {"Left", TA_LEFT, 2, 0, 3},
    {"LeftByTheFrameDepth", TA_LEFT, 5, 0, 6},
    {"AnyOtherValueIsLeft", TA_BOTTOM, 2, 0, 3},
    {"Right", TA_RIGHT, 2, 0, 59},
    {"Centred", TA_CENTER, 2, 0, 30},
    {"LeftAfterABitmap", TA_LEFT, 2, 6, 2 * 4 + 6 + 3},
    {"CentredRightOfABitmap", TA_CENTER, 2, 6, (60 - 14) / 2 + 14},
};

class RowTextTest : public RowBarTest, public testing::WithParamInterface<RowTextCase> {};

TEST_P(RowTextTest, TheTextIsPlacedByTheAnswersAlignment)
{
    const RowTextCase& c = GetParam();
    MakeGrid(20);
    SendMessage(row_bar_, TBM_SETFRAMEDEPTH, static_cast<WPARAM>(c.depth), 0);
    const HBITMAP bitmap = RedBitmap(c.bitmap_width);
    answer_ = [&c, bitmap](const Received&, TBNOTIFY& nb) {
        nb.wAlign = c.align;
        nb.hBitmap = bitmap;
    };
    const auto trace = Traced([this] { RepaintBar(row_bar_); });

    const std::vector<win16::gdi::TraceRecord> texts = CallsOf(trace, "ExtTextOut");
    const auto first =
        std::find_if(texts.begin(), texts.end(), [](const auto& r) { return r.text == "H"; });
    ASSERT_NE(first, texts.end());
    const auto text_left =
        static_cast<int16_t>(c.bitmap_width ? 2 * (c.depth + 2) + c.bitmap_width : 0);
    EXPECT_EQ(first->Arg("x"), c.x);
    EXPECT_EQ(first->Arg("y"), (kRowHeight - Heading(row_bar_).nTextHeight) / 2);
    EXPECT_EQ(first->Arg("align"), LONG{c.align}) << "wAlign goes to SetTextAlign unchanged";
    EXPECT_EQ(first->Arg("options"), LONG{ETO_OPAQUE | ETO_CLIPPED});
    EXPECT_TRUE(*first->rect == (RECT{text_left, 0, kLeft, kRowHeight}));
    if (c.bitmap_width) {
        EXPECT_EQ(PixelOf(row_bar_, static_cast<int16_t>(c.depth + 2), 9), RGB(255, 0, 0));
        DeleteObject(bitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowTextTest, testing::ValuesIn(kRowTexts), CaseName());

// What goes round a row heading: a raised frame for wCellFlags 1 (the TBS_BUTTONFACE preset), a
// sunken one for any other value but 0, else the separator line on its last pixel row while
// fHorzLines is on. The frame's right edge is the bar's last pixel column.
struct RowFrameCase {
    const char* name;
    DWORD style;
    int16_t flags; // the answer's wCellFlags; -1 leaves the preset
    WPARAM horz_lines;
    COLORREF top, bottom, right;
};

const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kLight = RGB(255, 255, 255);

const RowFrameCase kRowFrames[] = {
    {"Separator", 0, -1, 1, kTeal, RGB(0, 0, 0), kTeal},
    {"NoSeparatorWithoutLines", 0, -1, 0, kTeal, kTeal, kTeal},
    {"ButtonFaceIsRaised", TBS_BUTTONFACE, -1, 1, kLight, kShadow, kShadow},
    {"RaisedInsteadOfTheSeparator", 0, 1, 1, kLight, kShadow, kShadow},
    {"Sunken", 0, 2, 1, kShadow, kLight, kLight},
    {"AnyOtherValueIsSunken", TBS_BUTTONFACE, 0x30, 0, kShadow, kLight, kLight},
    {"ButtonFaceCleared", TBS_BUTTONFACE, 0, 1, kTeal, RGB(0, 0, 0), kTeal},
};

class RowFrameTest : public RowBarTest, public testing::WithParamInterface<RowFrameCase> {};

TEST_P(RowFrameTest, AHeadingGetsItsFrameOrItsSeparator)
{
    const RowFrameCase& c = GetParam();
    MakeGrid(20, c.style);
    ASSERT_EQ(GetSysColor(COLOR_BTNSHADOW), kShadow);
    SendMessage(row_bar_, TBM_SETBKCOLOR, 0, kTeal);
    SendMessage(row_bar_, TBM_SETHORZLINES, c.horz_lines, 0);
    answer_ = [&c](const Received&, TBNOTIFY& nb) {
        lstrcpy(nb.lpszText, "");
        if (c.flags >= 0)
            nb.wCellFlags = static_cast<UINT>(c.flags);
    };
    RepaintBar(row_bar_);
    const int16_t y = kRowHeight; // the second heading
    EXPECT_EQ(PixelOf(row_bar_, 10, y), c.top) << "top";
    EXPECT_EQ(PixelOf(row_bar_, 10, y + kRowHeight - 1), c.bottom) << "bottom";
    // Both outlines of a frame lie inside the bar: its right edge is one pixel in.
    EXPECT_EQ(PixelOf(row_bar_, kLeft - 1, y + kRowHeight / 2), c.right) << "right";
    EXPECT_EQ(PixelOf(row_bar_, kLeft - 2, y + kRowHeight / 2), c.right) << "right, inner";
}

INSTANTIATE_TEST_SUITE_P(Cases, RowFrameTest, testing::ValuesIn(kRowFrames), CaseName());

TEST_F(RowBarTest, AQuickRepaintFillsASlotPastTheLastRowWithoutAskingForIt)
{
    MakeGrid(kVisibleRows);
    SendMessage(row_bar_, TBM_SETBKCOLOR, 0, kTeal);
    rec_->lTopRow = 1;
    ASSERT_FALSE(GetUpdateRect(row_bar_, nullptr, FALSE));
    SendMessage(row_bar_, WM_PAINT, 0, 0);
    EXPECT_TRUE(RequestedRows().empty());
    EXPECT_EQ(PixelOf(row_bar_, 3, (kVisibleRows - 1) * kRowHeight + 3), kTeal);
    EXPECT_EQ(PixelOf(row_bar_, 3, (kVisibleRows - 1) * kRowHeight - 3), RGB(255, 255, 255))
        << "only the uncovered slot is filled";
    EXPECT_EQ(+Heading(row_bar_).lPaintedTopRow, 1);
}

// A bar that is not linked, or whose table has no rows, shows its background; one whose table
// suspends painting draws nothing. None of them asks for a heading or records a painted top row.
struct RowBlankCase {
    const char* name;
    void (*make)(HWND grid, HWND bar, TABLEREC& rec);
    bool fills;
};

const RowBlankCase kRowBlanks[] = {
    {"Unlinked", [](HWND, HWND bar, TABLEREC&) { SendMessage(bar, WM_USER, TBQ_LINK, 0); }, true},
    {"NoRows", [](HWND grid, HWND, TABLEREC&) { SendMessage(grid, TBM_SETROWCOUNT, 0, 0); }, true},
    {"Suspended", [](HWND, HWND, TABLEREC& rec) { rec.fRedraw = 0; }, false},
};

class RowBlankTest : public RowBarTest, public testing::WithParamInterface<RowBlankCase> {};

TEST_P(RowBlankTest, ShowsTheBackgroundOrNothingAndAsksForNoHeading)
{
    MakeGrid(20);
    GetParam().make(grid_, row_bar_, *rec_);
    rec_->lTopRow = 2;
    SendMessage(row_bar_, TBM_SETBKCOLOR, 0, kTeal);
    received_.clear();
    RepaintBar(row_bar_);
    EXPECT_TRUE(RequestedRows().empty());
    EXPECT_FALSE(GetUpdateRect(row_bar_, nullptr, FALSE)) << "validated";
    EXPECT_EQ(PixelOf(row_bar_, 3, 3) == kTeal, GetParam().fills);
    EXPECT_EQ(PixelOf(row_bar_, kLeft - 1, kVisibleRows * kRowHeight - 1) == kTeal,
              GetParam().fills);
    EXPECT_EQ(+Heading(row_bar_).lPaintedTopRow, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowBlankTest, testing::ValuesIn(kRowBlanks), CaseName());

// Every button message: its code, lData 1 for a press or a double click and 0 for a release,
// the key state in wData, whatever the x.
struct RowClickCase {
    const char* name;
    UINT msg;
    WORD code;
    int32_t pressed;
};

const RowClickCase kRowClicks[] = {
    {"LeftDown", WM_LBUTTONDOWN, TBN_LBUTTON, 1},
    {"LeftUp", WM_LBUTTONUP, TBN_LBUTTON, 0},
    {"DoubleClick", WM_LBUTTONDBLCLK, TBN_LDBLCLK, 1},
    {"RightDown", WM_RBUTTONDOWN, TBN_RBUTTON, 1},
    {"RightUp", WM_RBUTTONUP, TBN_RBUTTON, 0},
};

class RowClickTest : public RowBarTest, public testing::WithParamInterface<RowClickCase> {};

TEST_P(RowClickTest, ReportsTheRowWithTheKeysThatAreDown)
{
    MakeGrid(20);
    rec_->lTopRow = 3;
    desktop_.KeyDown(VK_SHIFT);
    SendMessage(row_bar_, GetParam().msg, 0, MakePointLParam(-40, kRowHeight - 1));
    desktop_.KeyUp(VK_SHIFT);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].code, GetParam().code);
    EXPECT_EQ(received_[0].control, row_bar_);
    EXPECT_EQ(received_[0].id, kRowBarId);
    EXPECT_EQ(+received_[0].block.lRow, 3);
    EXPECT_EQ(+received_[0].block.nCol, 0);
    EXPECT_EQ(+received_[0].block.lData, GetParam().pressed);
    EXPECT_EQ(+received_[0].block.wData, gr1620::kKeyStateShift);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowClickTest, testing::ValuesIn(kRowClicks), CaseName());

} // namespace
} // namespace grid_tests
