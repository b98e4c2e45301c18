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

} // namespace
} // namespace grid_tests
