// TB_SETUPTABLE, TB_EXTENDTEXT, TB_REDRAWTABLE and TB_FITHEADINGTOTABLE.
#include "layout_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace grid_tests {
namespace {

using testing::ElementsAre;

// Calls four exports on a live grid and checks what each leaves behind: record fields and messages
// sent for the set-up, a notification block for the cell text, the update region for the redraw,
// and window rectangles for the heading fit. LayoutTest supplies the grid, its parent and the
// exports; the two fixtures here add a far width array and a bar window. State is read back by
// message or straight from the grid's record. Where a test must tell a new update region from the
// one left by creation, it pumps first and asserts that the region is gone.
class SetupTableTest : public LayoutTest {
protected:
    // The buffer holds eight widths, so a list may have at most eight.
    win16::FarPtr<const int16_t> FarWidths(std::initializer_list<int16_t> widths)
    {
        const auto far = win16::InstanceBuffer<int16_t>(app_, "widths", 8);
        std::copy(widths.begin(), widths.end(), far.Get(8));
        return far;
    }
};

TEST_F(SetupTableTest, SetsCountsPaddingAndWidths)
{
    // Read before the call, because the expected row height is built from it: text height plus the
    // padding of 4, whatever the font.
    const int16_t text_height = Record(grid_).nTextHeight;
    EXPECT_EQ(setup_table_(grid_, HWND{}, HWND{}, 50, 3, FarWidths({40, 50, 60}), 4, FALSE), 1);
    const TABLEREC& rec = Record(grid_);
    // The unary plus passes a plain value instead of the field itself, as EXPECT_EQ takes its
    // arguments by reference.
    EXPECT_EQ(+rec.lRowCount, 50);
    EXPECT_EQ(+rec.nColCount, 3);
    EXPECT_EQ(+rec.nRowHeight, text_height + 4);
    EXPECT_THAT(Widths(), ElementsAre(40, 50, 60));
    EXPECT_TRUE(GetUpdateRect(grid_, nullptr, FALSE)) << "the grid is repainted";
    ExpectRecordInvariants(rec);
}

TEST_F(SetupTableTest, SendsTheGridsMessagesInOrder)
{
    const HWND bar = CreateWindow(gr1620::kTableClassName, "", kChildGrid | TBS_HEADING, 10, 300,
                                  300, 24, parent_, HMENU{}, app_, LPVOID(0));
    ASSERT_TRUE(IsWindow(bar));
    // Set after the bar is created, so that the spy sees what the set-up call sends and nothing
    // earlier.
    harness::MessageSpy spy(grid_);
    // The row count does not fit in 16 bits: cut to a word on its way, 70000 would arrive as 4464.
    EXPECT_EQ(setup_table_(grid_, bar, HWND{}, 70000, 2, FarWidths({40, -3}), 4, TRUE), 1);
    struct Sent {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool operator==(const Sent&) const = default;
    };
    // Every message of the grid's range: a query of its own (TBQ_RECORD) would show here.
    std::vector<Sent> sent;
    for (const harness::SpiedMessage& m : spy.Messages()) {
        if (m.message >= WM_USER)
            sent.push_back({m.message, m.wParam, m.lParam});
    }
    // Heading 0 is the column bar and 1 the row bar. A handle travels as its 16-bit word, and the
    // missing row bar as 0.
    const LPARAM bar_word = HandleToWord(bar);
    // The widths sign-extended (-3 is a query the grid refuses), then the redraw's two queries.
    EXPECT_THAT(sent, ElementsAre(Sent{TBM_LINKHEADING, 0, bar_word}, Sent{TBM_LINKHEADING, 1, 0},
                                  Sent{TBM_ENABLECOLRESIZE, 1, 0}, Sent{TBM_SETROWPADDING, 4, 0},
                                  Sent{TBM_SETCOLCOUNT, 2, 0}, Sent{TBM_SETROWCOUNT, 0, 70000},
                                  Sent{TBM_SETCOLWIDTH, 0, 40}, Sent{TBM_SETCOLWIDTH, 1, -3},
                                  Sent{TBM_GETHEADING, 0, 0}, Sent{TBM_GETHEADING, 1, 0}));
}

TEST_F(SetupTableTest, ANullWidthArrayKeepsTheWidths)
{
    SetColumns({11, 22});
    // The count passed equals the one already set, so nothing but the width step could change 11
    // and 22.
    EXPECT_EQ(setup_table_(grid_, HWND{}, HWND{}, 5, 2, win16::FarPtr<const int16_t>(0), 0, TRUE),
              1);
    EXPECT_THAT(Widths(), ElementsAre(11, 22));
}

TEST_F(SetupTableTest, TheCallersCountBoundsTheWidths)
{
    // The grid keeps at most its capacity of columns; the widths of the others are refused.
    SendMessage(grid_, TBM_SETCOLCAPACITY, 2, 0);
    EXPECT_EQ(setup_table_(grid_, HWND{}, HWND{}, 5, 4, FarWidths({40, 50, 60, 70}), 0, FALSE), 1);
    EXPECT_EQ(+Record(grid_).nColCount, 2);
    EXPECT_THAT(Widths(), ElementsAre(40, 50));
    ExpectRecordInvariants(Record(grid_));
}

TEST_F(SetupTableTest, LinksTheHeadingBarsAndRedrawRepaintsThem)
{
    const HWND bar = CreateWindow(gr1620::kTableClassName, "", kChildGrid | TBS_HEADING, 10, 300,
                                  300, 24, parent_, HMENU{}, app_, LPVOID(0));
    ASSERT_TRUE(IsWindow(bar));
    EXPECT_EQ(setup_table_(grid_, bar, HWND{}, 5, 2, win16::FarPtr<const int16_t>(0), 0, TRUE), 1);
    EXPECT_EQ(HWND{Record(grid_).hwndColHeading}, bar);
    EXPECT_TRUE(IsNullHandle(HWND{Record(grid_).hwndRowHeading}));
    // Painting clears the regions that creation and set-up left, so the one found below can only
    // come from redraw_table_.
    desktop_.Pump();
    ASSERT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
    EXPECT_EQ(redraw_table_(grid_), 1);
    EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE)) << "the linked bar is repainted too";
}

TEST_F(SetupTableTest, AWindowThatIsNoGridIsSentNothing)
{
    harness::MessageSpy spy(parent_);
    EXPECT_EQ(setup_table_(parent_, HWND{}, HWND{}, 5, 2, FarWidths({1, 2}), 0, FALSE), 1);
    // The call gives 1 for this window too, so its result proves nothing; the absent column count,
    // which a set-up of a grid does send, is the evidence.
    EXPECT_EQ(spy.Count(TBM_SETCOLCOUNT), 0u);
}

TEST_F(LayoutTest, ExtendTextWritesAlignmentAndBothColoursOnly)
{
    const auto block = win16::InstanceBuffer<TBNOTIFY>(app_, "block");
    TBNOTIFY& nb = *block.Get();
    // A known nonzero byte everywhere lets the memcmp below catch a stray write to any field, even
    // one of zeros.
    std::memset(&nb, 0x5A, sizeof nb);
    TBNOTIFY expected = nb;
    expected.wAlign = TA_RIGHT;
    expected.rgbCellText = RGB(1, 2, 3);
    expected.rgbCellBack = RGB(4, 5, 6);
    EXPECT_EQ(extend_text_(block, TA_RIGHT, RGB(1, 2, 3), RGB(4, 5, 6)), 1);
    EXPECT_EQ(std::memcmp(&nb, &expected, sizeof nb), 0);
    EXPECT_EQ(extend_text_(win16::FarPtr<TBNOTIFY>(0), TA_LEFT, 0, 0), 1)
        << "null: nothing written";
}

TEST_F(LayoutTest, RedrawTableInvalidatesWithoutErasingOrPainting)
{
    desktop_.Pump();
    ASSERT_FALSE(GetUpdateRect(grid_, nullptr, FALSE));
    // Drops the cell requests of the first painting, so that the last check speaks of the redraw
    // alone.
    received_.clear();
    EXPECT_EQ(redraw_table_(grid_), 1);
    RECT update{};
    // FALSE keeps GetUpdateRect from erasing the background, so the query does not alter what it
    // examines.
    EXPECT_TRUE(GetUpdateRect(grid_, &update, FALSE));
    RECT client{};
    GetClientRect(grid_, &client);
    EXPECT_TRUE(update == client);
    EXPECT_TRUE(ReceivedOf(TBN_GETCELL).empty()) << "the repaint follows later";
}

class FitHeadingTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        bar_class_ = std::make_unique<harness::WindowClass>(app_, "Bar");
        // Leaves room above and to the left: the bar is 24 high and 50 wide, and the gaps used
        // reach 7 and 3.
        MoveWindow(grid_, 100, 120, 300, 200, TRUE);
        // With a border the bar's window is larger than its client area, so the fit has to allow
        // for the frame to make client areas match.
        bar_ = CreateWindow("Bar", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 5, 50, 24, parent_,
                            HMENU{}, app_, LPVOID(0));
        ASSERT_TRUE(IsWindow(bar_));
    }
    static RECT WindowRect(HWND hwnd)
    {
        RECT rc{};
        GetWindowRect(hwnd, &rc);
        return rc;
    }
    static RECT ClientRect(HWND hwnd)
    {
        RECT rc{};
        GetClientRect(hwnd, &rc);
        return rc;
    }

    // A member, because a local of SetUp would be destroyed before the test body uses the bar.
    std::unique_ptr<harness::WindowClass> bar_class_;
    HWND bar_{};
};

TEST_F(FitHeadingTest, ColumnBarSitsOnTheGridsTopEdge)
{
    // Linked by writing the record: fit_heading_ is given no bar handle and takes it from there.
    Record(grid_).hwndColHeading = bar_;
    EXPECT_EQ(fit_heading_(grid_, 0, 0), 1);
    const RECT grid = WindowRect(grid_);
    const RECT bar = WindowRect(bar_);
    // Bottom and right edges are exclusive, so equal values mean that the windows touch without
    // overlapping.
    EXPECT_EQ(bar.bottom, grid.top);
    EXPECT_EQ(bar.left, grid.left);
    EXPECT_EQ(bar.bottom - bar.top, 24) << "its height stays";
    EXPECT_EQ(ClientRect(bar_).right, ClientRect(grid_).right) << "both client areas equally wide";
}

TEST_F(FitHeadingTest, ColumnBarKeepsTheGap)
{
    Record(grid_).hwndColHeading = bar_;
    EXPECT_EQ(fit_heading_(grid_, 0, 7), 1);
    EXPECT_EQ(WindowRect(bar_).bottom, WindowRect(grid_).top - 7);
}

TEST_F(FitHeadingTest, RowBarSitsOnTheGridsLeftEdge)
{
    Record(grid_).hwndRowHeading = bar_;
    EXPECT_EQ(fit_heading_(grid_, 1, 3), 1);
    const RECT grid = WindowRect(grid_);
    const RECT bar = WindowRect(bar_);
    EXPECT_EQ(bar.right, grid.left - 3);
    EXPECT_EQ(bar.top, grid.top);
    EXPECT_EQ(bar.right - bar.left, 50) << "its width stays";
    EXPECT_EQ(ClientRect(bar_).bottom, ClientRect(grid_).bottom)
        << "both client areas equally high";
}

TEST_F(FitHeadingTest, NoSuchBarOrAnotherWhichMovesNothing)
{
    const RECT before = WindowRect(bar_);
    // Linked as the column bar alone, so 1 finds no window and 2 names neither bar. Both calls
    // still give 1; 0 is kept for a window that is no grid.
    Record(grid_).hwndColHeading = bar_;
    EXPECT_EQ(fit_heading_(grid_, 1, 0), 1) << "no row bar";
    EXPECT_EQ(fit_heading_(grid_, 2, 0), 1) << "no such bar";
    EXPECT_TRUE(WindowRect(bar_) == before);
    EXPECT_EQ(fit_heading_(parent_, 0, 0), 0) << "not a grid";
}

} // namespace
} // namespace grid_tests
