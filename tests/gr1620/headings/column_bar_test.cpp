// The column-heading bar: its headings follow the table's columns, its clicks, and the resizing
// of a column by dragging a boundary.
#include "gr1620/headings/heading_test.h"

#include "win16/gdi_trace.h"

namespace grid_tests {
namespace {

class ColumnBarTest : public HeadingTest {
protected:
    LRESULT Mouse(UINT msg, int16_t x, int16_t y = 10)
    {
        return SendMessage(col_bar_, msg, 0, MakePointLParam(x, y));
    }
    int16_t Width(WPARAM col) const
    {
        return static_cast<int16_t>(SendMessage(grid_, TBM_GETCOLWIDTH, col, 0));
    }
    // The pointer on the right boundary of column 0 and the resize allowed.
    void ArmOnFirstBoundary()
    {
        SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
        Mouse(WM_MOUSEMOVE, kWidths[0] + 2);
        ASSERT_EQ(+Heading(col_bar_).nResizeState, 1);
    }
};

TEST_F(ColumnBarTest, HeadingsStartAtTheFirstVisibleColumnAfterAHorizontalScroll)
{
    MakeGrid(20, 0, kVisibleRows * kRowHeight, WS_HSCROLL);
    SendMessage(grid_, WM_HSCROLL, SB_LINERIGHT, 0);
    desktop_.Pump();
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(+requests[0].block.nCol, 1);
    EXPECT_EQ(+requests[0].block.rcCell.left, 0);
    EXPECT_EQ(+requests[0].block.rcCell.right, kWidths[1]);
    EXPECT_EQ(requests[0].id, kColumnBarId);
    EXPECT_EQ(+requests[0].block.lRow, 0);
}

TEST_F(ColumnBarTest, ButtonFaceHeadingsAreInsetAndFramedOverTheFullHeight)
{
    MakeGrid(20, TBS_BUTTONFACE);
    RepaintBar(col_bar_);
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(+requests[0].block.rcCell.top, 2);
    EXPECT_EQ(+requests[0].block.rcCell.bottom, kBarHeight - 2);
    EXPECT_EQ(+requests[0].block.wCellFlags, gr1620::kCellRaised);
    // The raised frame: light at the top left, shadow at the bottom right, over the full height.
    const int16_t x = 0, y = 0;
    EXPECT_EQ(PixelOf(col_bar_, x + 5, y), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(col_bar_, 5, y + kBarHeight - 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(col_bar_, 30, y + kBarHeight / 2 - 6), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ColumnBarTest, AnyOtherFrameFlagGivesASunkenFrame)
{
    MakeGrid(20, TBS_BUTTONFACE);
    answer_ = [](const Received&, TBNOTIFY& nb) { nb.wCellFlags = 2; };
    RepaintBar(col_bar_);
    const int16_t x = 0, y = 0;
    EXPECT_EQ(PixelOf(col_bar_, x + 5, y), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(col_bar_, 5, y + kBarHeight - 1), RGB(255, 255, 255));
}

TEST_F(ColumnBarTest, ColumnOneAlsoDrawsALineLeftOfItsHeading)
{
    MakeGrid(20);
    // The parent moves the heading of column 1 right by four pixels: its own line follows.
    answer_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol == 1)
            nb.rcCell.left += 4;
    };
    RepaintBar(col_bar_);
    const int16_t y = 3;
    EXPECT_EQ(PixelOf(col_bar_, kWidths[0] + 1 + 4 - 1, y), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(col_bar_, kWidths[0] + kWidths[1] + kWidths[2], y), RGB(0, 0, 0));
}

TEST_F(ColumnBarTest, TheStretchedLastHeadingEndsOnePixelLeftOfTheEdge)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETSTRETCHLASTCOL, 1, 0);
    RepaintBar(col_bar_);
    const std::vector<Received> requests = From(col_bar_, TBN_GETCELL);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(+requests[2].block.rcCell.right, kWidth - 1);
}

TEST_F(ColumnBarTest, ClicksNameTheHeadingUnderThePointer)
{
    MakeGrid(20);
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 10);
    Mouse(WM_RBUTTONUP, 5);
    Mouse(WM_LBUTTONDBLCLK, kWidths[0] + kWidths[1] + 1);
    Mouse(WM_LBUTTONDOWN, kWidths[0] + kWidths[1] + kWidths[2] + 1); // right of the last column
    ASSERT_EQ(received_.size(), 3u);
    EXPECT_EQ(received_[0].code, TBN_LBUTTON);
    EXPECT_EQ(+received_[0].block.nCol, 1);
    EXPECT_EQ(+received_[0].block.lData, 1);
    EXPECT_EQ(received_[0].control, col_bar_);
    EXPECT_EQ(received_[1].code, TBN_RBUTTON);
    EXPECT_EQ(+received_[1].block.nCol, 0);
    EXPECT_EQ(+received_[1].block.lData, 0);
    EXPECT_EQ(received_[2].code, TBN_LDBLCLK);
    EXPECT_EQ(+received_[2].block.nCol, 2);
}

TEST_F(ColumnBarTest, ATableWithoutColumnsGivesTheBarNothingToClickOrResize)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETCOLCOUNT, 0, 0);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    ASSERT_EQ(+rec_->nLeftCol, -1);
    Mouse(WM_MOUSEMOVE, 0);
    Mouse(WM_LBUTTONDOWN, 0);
    Mouse(WM_LBUTTONUP, 0);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    EXPECT_TRUE(received_.empty());
}

TEST_F(ColumnBarTest, TheTopPixelRowNeverArmsAResize)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0], 0);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    Mouse(WM_MOUSEMOVE, kWidths[0], 1);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1);
    EXPECT_EQ(GetCapture(), col_bar_);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 20, 1);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 0);
    EXPECT_NE(GetCapture(), col_bar_);
}

TEST_F(ColumnBarTest, ADragSetsTheWidthAndEndsWithTheFinalOne)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    EXPECT_EQ(GetCursor(), LoadCursor(HINSTANCE{}, IDC_SIZEWE));
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 2);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 12);
    EXPECT_EQ(Width(0), kWidths[0] + 12) << "the width moves with the pointer from the boundary";
    Mouse(WM_LBUTTONUP, kWidths[0] + 12);
    const std::vector<Received> ends = From(col_bar_, TBN_ENDCOLSIZE);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(+ends[0].block.wData, kWidths[0] + 12);
    EXPECT_EQ(+ends[0].block.nCol, 0);
    EXPECT_TRUE(From(col_bar_, TBN_LBUTTON).empty()) << "the press and release drive the resize";
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1) << "still on the boundary";
}

// An edit open over the current cell follows the cell when a resize moves its left edge: it
// lies where the table now places the cell, one pixel shorter above the horizontal line.
TEST_F(ColumnBarTest, AnOpenEditFollowsItsCellWhenAResizeMovesIt)
{
    MakeGrid(20);
    SendMessage(grid_, TBM_SETHORZLINES, 1, 0);
    SendMessage(grid_, TBM_SETCURROW, 0, 2);
    SendMessage(grid_, TBM_SETCURCOL, 1, 0);
    const HWND edit = WordToHandle<HWND>(LOWORD(AsDword(SendMessage(grid_, TBM_GETEDITWND, 0, 0))));
    ASSERT_TRUE(IsWindow(edit));
    ShowWindow(edit, SW_SHOW);
    SetFocus(edit);
    ASSERT_EQ(GetFocus(), edit);

    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 12);
    Mouse(WM_LBUTTONUP, kWidths[0] + 12);

    RECT rc{};
    GetWindowRect(edit, &rc);
    POINT origin{0, 0};
    ClientToScreen(grid_, &origin);
    // Column 0 is 12 pixels wider: column 1 starts one pixel right of its line at 70 + 12.
    EXPECT_EQ(rc.left - origin.x, kWidths[0] + 12 + 1);
    EXPECT_EQ(rc.right - rc.left, kWidths[1] - 1);
    EXPECT_EQ(rc.top - origin.y, 2 * kRowHeight);
    EXPECT_EQ(rc.bottom - rc.top, kRowHeight - 1) << "one pixel short of the cell";
}

TEST_F(ColumnBarTest, DraggingPastTheRightEdgeStopsAtTheLastPixelColumn)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, 2000);
    EXPECT_EQ(Width(0), kWidths[0] + (kWidth - 1) - kWidths[0]);
}

TEST_F(ColumnBarTest, DraggingFarToTheLeftGivesWidthZero)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    Mouse(WM_MOUSEMOVE, -500);
    EXPECT_EQ(Width(0), 0);
    Mouse(WM_LBUTTONUP, -500);
    ASSERT_EQ(From(col_bar_, TBN_ENDCOLSIZE).size(), 1u);
    EXPECT_EQ(+From(col_bar_, TBN_ENDCOLSIZE)[0].block.wData, 0);
}

TEST_F(ColumnBarTest, AParentRefusingTheBeginKeepsTheBarArmedAndSendsNoClick)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    answer_ = nullptr;
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_BEGINCOLSIZE)
            nb.wData = 0;
    };
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    EXPECT_EQ(+Heading(col_bar_).nResizeState, 1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].code, TBN_BEGINCOLSIZE);
    Mouse(WM_MOUSEMOVE, kWidths[0] + 3);
    EXPECT_EQ(Width(0), kWidths[0]);
}

TEST_F(ColumnBarTest, AParentMayChangeTheWidthWhileItIsDragged)
{
    MakeGrid(20);
    ArmOnFirstBoundary();
    Mouse(WM_LBUTTONDOWN, kWidths[0] + 2);
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_COLSIZING)
            nb.wData = r.block.wData > 100 ? 100 : r.block.wData;
    };
    Mouse(WM_MOUSEMOVE, kWidths[0] + 50);
    EXPECT_EQ(Width(0), 100);
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_COLSIZING)
            nb.wData = -7;
    };
    Mouse(WM_MOUSEMOVE, kWidths[0] + 40);
    EXPECT_EQ(Width(0), 0) << "a negative answer gives width 0";
}

TEST_F(ColumnBarTest, MessagesAboutColumnsAreAnsweredByTheTable)
{
    MakeGrid(20);
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETCOLWIDTH, 1, 0), kWidths[1]);
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETCOLCOUNT, 0, 0), 3);
    SendMessage(grid_, WM_USER, TBQ_LINK, 0);
    const HWND lone = MakeBar(TBS_HEADING, 0, 0, 100, 20, 93);
    EXPECT_EQ(SendMessage(lone, TBM_GETCOLWIDTH, 1, 0), 0) << "unlinked";
    EXPECT_EQ(SendMessage(lone, TBM_ENABLECOLRESIZE, 7, 0), 1);
    EXPECT_EQ(SendMessage(lone, TBM_SETFRAMEDEPTH, 0xFFFF, 0), -1);
    EXPECT_EQ(SendMessage(lone, TBM_SETBKCOLOR, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
}

// With fMultiLineHeadings a heading's text goes through DrawText, so that its line breaks give
// several lines: the heading is blanked in the answer's background first (opaque, no text), then
// drawn top-aligned with the format that the answer's alignment names.
struct MultiLineCase {
    const char* name;
    UINT align;
    UINT format;
};

const MultiLineCase kMultiLineCases[] = {
    {"Left", TA_LEFT, DT_LEFT},
    {"Right", TA_RIGHT, DT_RIGHT},
    {"Centred", TA_CENTER, DT_CENTER},
    {"AnyOtherValueIsLeft", TA_CENTER | TA_BOTTOM, DT_LEFT},
};

class MultiLineHeadingTest : public HeadingTest,
                             public testing::WithParamInterface<MultiLineCase> {};

TEST_P(MultiLineHeadingTest, BlanksTheHeadingThenDrawsItsLines)
{
    const MultiLineCase& c = GetParam();
    MakeGrid(20);
    SendMessage(grid_, TBM_SETMULTILINEHEADINGS, 1, 0);
    answer_ = [&c](const Received& r, TBNOTIFY& nb) {
        if (r.block.nCol != 0)
            return;
        lstrcpy(nb.lpszText, "A\r\nB");
        nb.wAlign = c.align;
        nb.rgbCellBack = RGB(0, 128, 0);
    };
    win16::gdi::ClearTrace();
    win16::gdi::EnableTraceAll(true);
    RepaintBar(col_bar_);
    win16::gdi::EnableTraceAll(false);
    const std::vector<win16::gdi::TraceRecord> trace = win16::gdi::TakeTrace();

    const RECT heading{0, 0, kWidths[0], kBarHeight};
    const auto text = std::find_if(trace.begin(), trace.end(),
                                   [](const auto& r) { return std::string(r.call) == "DrawText"; });
    ASSERT_NE(text, trace.end());
    EXPECT_EQ(text->text, "A\r\nB");
    EXPECT_EQ(text->Arg("format"), LONG{c.format});
    EXPECT_TRUE(text->rect == heading);
    const auto fill =
        std::find_if(std::make_reverse_iterator(text), trace.rend(),
                     [](const auto& r) { return std::string(r.call) == "ExtTextOut"; });
    ASSERT_NE(fill, trace.rend());
    EXPECT_EQ(fill->Arg("options"), LONG{ETO_OPAQUE});
    EXPECT_TRUE(fill->rect == heading);
    EXPECT_TRUE(fill->text.empty());
    EXPECT_EQ(fill->Arg("bk_color"), LONG{RGB(0, 128, 0)});
    // The second line shows below the first: some pixel of the heading's lower third is text.
    bool second_line = false;
    for (int16_t y = 17; y < kBarHeight; ++y)
        for (int16_t x = 1; x < kWidths[0]; ++x)
            second_line = second_line || PixelOf(col_bar_, x, y) != RGB(0, 128, 0);
    EXPECT_TRUE(second_line);
}

INSTANTIATE_TEST_SUITE_P(Alignments, MultiLineHeadingTest, testing::ValuesIn(kMultiLineCases),
                         CaseName());

} // namespace
} // namespace grid_tests
