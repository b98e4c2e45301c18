// A table keeps its client height a whole number of rows (WM_WINDOWPOSCHANGING), and knows how
// many rows it shows (WM_SIZE); a new font snaps it again from the height last asked for.
#include "gr1620/support/grid_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

class HeightTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The system font is 16 pixels high, so rows are 18 with the default padding.
        ASSERT_EQ(FontHeight(HFONT{}), 16);
    }

    static void AskHeight(HWND grid, int16_t cy, UINT flags = 0)
    {
        SetWindowPos(grid, HWND{}, 0, 0, 200, cy, SWP_NOMOVE | SWP_NOZORDER | flags);
    }
};

TEST_F(HeightTest, ABorderedGridAskedForOneHundredPixelsBecomesNinetyTwo)
{
    // One-pixel border: two pixels of frame and 98 of client, five rows of 18 in 90 of them.
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    ASSERT_EQ(WindowHeight(grid) - ClientHeight(grid), 2);
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.nRowHeight, 18);
    EXPECT_EQ(WindowHeight(grid), 92);
    EXPECT_EQ(+rec.nVisibleRows, 5);
    EXPECT_EQ(+rec.cyRequested, 100);
    EXPECT_EQ(+rec.nSnapRowHeight, 18);
    EXPECT_EQ(+rec.rcClient.bottom, 90);
    ExpectRecordInvariants(rec);
}

struct SnapCase {
    const char* name;
    int16_t asked;
    UINT flags;
    int16_t height;       // the window's height afterwards
    int16_t visible_rows; // nVisibleRows afterwards
};

const SnapCase kSnaps[] = {
    {"WholeRowsStay", 92, 0, 92, 5},
    {"OnePixelShortOfARow", 109, 0, 92, 5},
    {"OneRow", 37, 0, 20, 1},
    {"LessThanARow", 19, 0, 2, 0},
    {"FrameOnly", 2, 0, 2, 0},
    {"BelowTwoIsLeftAlone", 1, 0, 1, 0},
    {"NoActivateKeepsTheHeight", 100, SWP_NOACTIVATE, 100, 5},
    {"HidingKeepsTheHeight", 100, SWP_HIDEWINDOW, 100, 5},
    {"NoSizeKeepsTheHeight", 300, SWP_NOSIZE, 92, 5},
};

class SnapTest : public HeightTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(SnapTest, TheHeightIsWholeRowsUnlessTheMoveSaysOtherwise)
{
    const SnapCase& c = GetParam();
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    AskHeight(grid, c.asked, c.flags);
    EXPECT_EQ(WindowHeight(grid), c.height);
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.nVisibleRows, c.visible_rows);
    ExpectRecordInvariants(rec);
}

INSTANTIATE_TEST_SUITE_P(Snaps, SnapTest, testing::ValuesIn(kSnaps), CaseName());

// WM_WINDOWPOSCHANGING sent as USER sends it, with the WINDOWPOS in global memory: what it
// answers, and what it leaves in cy and in the record.
struct PosChangingCase {
    const char* name;
    UINT flags;
    int16_t cy;
    LRESULT result;
    int16_t cy_after;
    int16_t requested_after; // cyRequested; the grid was asked for 100 at its creation
    int16_t visible_after;   // nVisibleRows; 5 since the creation
};

const PosChangingCase kPosChangings[] = {
    {"HidingAnswersOne", SWP_HIDEWINDOW, 150, 1, 150, 100, 5},
    {"NoActivateAnswersOne", SWP_NOACTIVATE, 150, 1, 150, 100, 5},
    {"HidingWithoutActivating", SWP_HIDEWINDOW | SWP_NOACTIVATE, 150, 1, 150, 100, 5},
    {"ShowingIsSnapped", SWP_SHOWWINDOW, 150, 0, 146, 150, 8},
    {"SizingIsSnapped", SWP_NOMOVE | SWP_NOZORDER, 130, 0, 128, 130, 7},
    {"BelowTwoAnswersZeroUnchanged", SWP_NOMOVE | SWP_NOZORDER, 1, 0, 1, 100, 5},
    {"TwoIsSnappedToTheFrame", SWP_NOMOVE | SWP_NOZORDER, 2, 0, 2, 2, 0},
    {"NoSizeAnswersZeroUnchanged", SWP_NOSIZE | SWP_NOZORDER, 150, 0, 150, 100, 5},
};

class PosChangingTest : public HeightTest, public testing::WithParamInterface<PosChangingCase> {};

TEST_P(PosChangingTest, AnswersAndSnapsByTheFlags)
{
    const PosChangingCase& c = GetParam();
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(WINDOWPOS));
    const win16::FarPtr<WINDOWPOS> pos(GlobalLock(block).Address());
    pos->hwnd = grid;
    pos->cx = 200;
    pos->cy = c.cy;
    pos->flags = c.flags;

    EXPECT_EQ(SendMessage(grid, WM_WINDOWPOSCHANGING, 0, AsLong(pos.Address())), c.result);
    EXPECT_EQ(pos->cy, c.cy_after);
    EXPECT_EQ(pos->cx, 200) << "the width is the caller's";
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.cyRequested, c.requested_after);
    EXPECT_EQ(+rec.nVisibleRows, c.visible_after);
    EXPECT_EQ(+rec.nSnapRowHeight, 18);
    EXPECT_EQ(WindowHeight(grid), 92) << "the message alone moves nothing";
    GlobalUnlock(block);
    GlobalFree(block);
}

INSTANTIATE_TEST_SUITE_P(Flags, PosChangingTest, testing::ValuesIn(kPosChangings), CaseName());

TEST_F(HeightTest, MoveWindowBypassesTheSnap)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    MoveWindow(grid, 10, 10, 200, 100, TRUE);
    EXPECT_EQ(WindowHeight(grid), 100);
    EXPECT_EQ(+Record(grid).nVisibleRows, 98 / 18) << "WM_SIZE counts the rows";
}

TEST_F(HeightTest, AHeightBelowTheFrameLeavesExactlyTheFrame)
{
    // A frame taller than a row: a truncating division of the negative client height would give
    // a negative number of rows.
    const HWND grid = CreateGrid(kChildGrid | WS_CAPTION | WS_HSCROLL, 200, 200);
    const int16_t frame = static_cast<int16_t>(WindowHeight(grid) - ClientHeight(grid));
    ASSERT_GE(frame - 2, 18) << "the frame must be taller than a row for this case";
    AskHeight(grid, 2);
    EXPECT_EQ(WindowHeight(grid), frame);
    EXPECT_EQ(+Record(grid).nVisibleRows, 0);
    ExpectRecordInvariants(Record(grid));
}

TEST_F(HeightTest, SwitchingFontsBackRestoresTheFirstHeightExactly)
{
    // A font whose rows snap the 98 pixels of client below 90: snapping that height again with
    // rows of 18 would not come back to 92, so only the remembered request can.
    HFONT tall{};
    int16_t tall_row = 0;
    for (int16_t size = 12; size <= 40 && IsNullHandle(tall); ++size) {
        const HFONT font = CreateFont(static_cast<int16_t>(-size), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                      ANSI_CHARSET, 0, 0, 0, 0, "Sans");
        tall_row = static_cast<int16_t>(FontHeight(font) + 2);
        if (tall_row > 18 && 98 - 98 % tall_row < 90)
            tall = font;
        else
            DeleteObject(font);
    }
    ASSERT_FALSE(IsNullHandle(tall));
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    ASSERT_EQ(WindowHeight(grid), 92);

    SendMessage(grid, WM_SETFONT, HandleToWord(tall), FALSE);
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.nRowHeight, tall_row);
    EXPECT_EQ(WindowHeight(grid), 2 + 98 - 98 % tall_row) << "snapped from the 100 asked for";
    EXPECT_EQ(+rec.nVisibleRows, 98 / tall_row);
    EXPECT_EQ(+rec.cyRequested, 100);
    ExpectRecordInvariants(rec);

    SendMessage(grid, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(+rec.nRowHeight, 18);
    EXPECT_EQ(WindowHeight(grid), 92);
    EXPECT_EQ(+rec.nVisibleRows, 5);
    ExpectRecordInvariants(rec);
    DestroyWindow(grid);
    DeleteObject(tall);
}

// A move without a size carries a height the window does not take: it is no request, and the
// next snap (a new font) still starts from the height last asked for.
TEST_F(HeightTest, AMoveWithoutASizeLeavesTheHeightStateAlone)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    SetWindowPos(grid, HWND{}, 30, 40, 50, 300, SWP_NOSIZE | SWP_NOZORDER);
    RECT rc{};
    GetWindowRect(grid, &rc);
    POINT moved{30, 40};
    ClientToScreen(parent_, &moved);
    EXPECT_EQ(rc.left, moved.x) << "the window moved";
    EXPECT_EQ(WindowHeight(grid), 92);
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(+rec.nVisibleRows, 5);
    EXPECT_EQ(+rec.cyRequested, 100);
    EXPECT_EQ(+rec.nSnapRowHeight, 18);
    ExpectRecordInvariants(rec);

    const HFONT font =
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    const int16_t row = static_cast<int16_t>(FontHeight(font) + 2);
    ASSERT_NE(row, 18);
    SendMessage(grid, WM_SETFONT, HandleToWord(font), FALSE);
    EXPECT_EQ(WindowHeight(grid), 2 + 98 - 98 % row) << "snapped from the 100 asked for";
    ExpectRecordInvariants(rec);
}

// With every one of the display's five common DCs out, the grid measures a new font on the
// screen DC instead, and gives that DC back.
TEST_F(HeightTest, ANewFontIsMeasuredOnTheScreenWhenNoWindowDCIsLeft)
{
    const HFONT font =
        CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    const int16_t height = FontHeight(font);
    ASSERT_NE(height, 16);
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    std::vector<HDC> taken;
    for (HDC hdc = GetDC(parent_); !IsNullHandle(hdc); hdc = GetDC(parent_))
        taken.push_back(hdc);
    ASSERT_EQ(taken.size(), 5u);
    const harness::Resources before = harness::Resources::Now();

    SendMessage(grid, WM_SETFONT, HandleToWord(font), FALSE);
    EXPECT_EQ(+Record(grid).nTextHeight, height);
    EXPECT_EQ(+Record(grid).nRowHeight, height + 2);
    EXPECT_EQ(harness::Resources::Now(), before) << "the screen DC was given back";
    const HDC screen = GetDC(HWND{});
    EXPECT_FALSE(IsNullHandle(screen));
    ReleaseDC(HWND{}, screen);

    for (HDC hdc : taken)
        ReleaseDC(parent_, hdc);
    DestroyWindow(grid);
    DeleteObject(font);
}

TEST_F(HeightTest, ANewRequestedHeightIsRememberedWhileTheRowHeightStays)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    AskHeight(grid, 150);
    EXPECT_EQ(WindowHeight(grid), 2 + 144);
    EXPECT_EQ(+Record(grid).cyRequested, 150);
}

// A row height below 1 (set through the record, as the row-height messages also can) counts as
// 1 wherever the grid divides by it.
class LowRowHeightTest : public HeightTest, public testing::WithParamInterface<int16_t> {};

TEST_P(LowRowHeightTest, ResizingDividesByOne)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    TABLEREC& rec = Record(grid);
    rec.nRowHeight = GetParam();
    AskHeight(grid, 77);
    EXPECT_EQ(WindowHeight(grid), 100) << "the first snap after a change starts from the 100 asked";
    EXPECT_EQ(+rec.nVisibleRows, 98);
    AskHeight(grid, 77);
    EXPECT_EQ(WindowHeight(grid), 77);
    EXPECT_EQ(+rec.nVisibleRows, 75);
    ExpectRecordInvariants(rec);
}

TEST_P(LowRowHeightTest, AFontWhosePaddingCancelsItDividesByOne)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    TABLEREC& rec = Record(grid);
    rec.nRowPadding = static_cast<int16_t>(GetParam() - 16);
    SendMessage(grid, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(+rec.nRowHeight, GetParam());
    EXPECT_EQ(WindowHeight(grid), 100);
    EXPECT_EQ(+rec.nVisibleRows, 98);
    ExpectRecordInvariants(rec);
}

INSTANTIATE_TEST_SUITE_P(Heights, LowRowHeightTest, testing::Values(0, -1, -300),
                         [](const auto& p) {
                             return p.param == 0 ? std::string("Zero")
                                                 : "Minus" + std::to_string(-p.param);
                         });

TEST_F(HeightTest, AWindowPosThatIsNotThereIsLeftAlone)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    const TABLEREC before = Record(grid);
    EXPECT_EQ(SendMessage(grid, WM_WINDOWPOSCHANGING, 0, 0), 0);
    EXPECT_EQ(std::memcmp(&before, &Record(grid), sizeof before), 0);
}

} // namespace
} // namespace grid_tests
