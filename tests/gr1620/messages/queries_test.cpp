// The WM_USER queries and TBM_GETNOTIFYBLOCK: the far addresses a grid hands out, and what a
// grid answers that a heading bar does not.
#include "gr1620/support/grid_test.h"

#include <gtest/gtest.h>

#include <cstring>

namespace grid_tests {
namespace {

using QueryTest = GridTest;

TEST_F(QueryTest, TheRecordAddressIsFixedAndIsTheRecordTheGridUses)
{
    const HWND grid = CreateGrid();
    const LRESULT first = SendMessage(grid, WM_USER, TBQ_RECORD, 0);
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_RECORD, 0x7777), first) << "lParam is not read";
    ASSERT_TRUE(win16::FarPtr<TABLEREC>(AsDword(first)).IsValid());
    // Writing through it changes what the grid does: a font it did not set is the one it reports.
    Record(grid).hFont = WordToHandle<HFONT>(0x2345);
    // The number is no real font; it only has to come back unchanged, which shows that the grid
    // reads the same record and keeps no copy of the handle.
    EXPECT_EQ(SendMessage(grid, WM_GETFONT, 0, 0), 0x2345);
}

TEST_F(QueryTest, ARowCountWrittenThroughTheRecordIsTheOneTheGridAnswers)
{
    const HWND grid = CreateGrid();
    // The record is reached as plain bytes, so the test pins the offset an application relies on
    // and not merely the field's name. Moving the row count away from byte 30 would fail here.
    const win16::FarPtr<BYTE> bytes(AsDword(SendMessage(grid, WM_USER, TBQ_RECORD, 0)));
    BYTE* b = bytes.Get(sizeof(TABLEREC), "test: record bytes");
    const BYTE rows[4] = {0x40, 0xE2, 0x01, 0x00}; // 123456 at byte 30, little-endian
    std::memcpy(b + 30, rows, sizeof rows);
    EXPECT_EQ(SendMessage(grid, TBM_GETROWCOUNT, 0, 0), 123456);
}

TEST_F(QueryTest, EveryGridHandsOutTheOneBlockInTheLibrarysDataSegment)
{
    const HWND a = CreateGrid();
    const HWND b = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    const LRESULT block = SendMessage(a, WM_USER, TBQ_NOTIFYBLOCK, 0);
    EXPECT_EQ(SendMessage(b, WM_USER, TBQ_NOTIFYBLOCK, 0), block);
    EXPECT_EQ(SendMessage(a, TBM_GETNOTIFYBLOCK, 0, 0), block);
    EXPECT_EQ(SendMessage(b, TBM_GETNOTIFYBLOCK, 1, 2), block);
    // In 16-bit Windows a library's instance handle is the selector of its data segment, so the
    // high word of the far address must equal it.
    EXPECT_EQ(win16::SelectorOf(AsDword(block)), HandleToWord(library_));
    EXPECT_TRUE(win16::FarPtr<TBNOTIFY>(AsDword(block)).IsValid());
}

TEST_F(QueryTest, AGridIsATableAndABarOfTheClassIsNot)
{
    const HWND grid = CreateGrid();
    // The same window class serves both; TBS_HEADING alone makes this one a bar.
    const HWND bar = CreateGrid(kChildGrid | TBS_HEADING, 200, 20, kGridId + 1);
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 1);
    EXPECT_EQ(SendMessage(bar, WM_USER, TBQ_ISTABLE, 0), 0);
}

struct DropCase {
    const char* name;
    int16_t fAcceptDrops;
    // The 16-bit flag is widened with its sign, so -1 comes back as -1 and not as 65535.
    LRESULT answer;
};

class AcceptsDropsTest : public GridTest, public testing::WithParamInterface<DropCase> {};

TEST_P(AcceptsDropsTest, TheAnswerIsTheFlagSignExtended)
{
    const HWND grid = CreateGrid();
    Record(grid).fAcceptDrops = GetParam().fAcceptDrops;
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ACCEPTSDROPS, 0), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Flags, AcceptsDropsTest,
                         testing::Values(DropCase{"Off", 0, 0}, DropCase{"On", 1, 1},
                                         DropCase{"MinusOne", -1, -1}),
                         CaseName());

class OtherQuestionTest : public GridTest, public testing::WithParamInterface<WPARAM> {};

TEST_P(OtherQuestionTest, AnswersZeroAndChangesNothing)
{
    const HWND grid = CreateGrid();
    // Whole copies, not references, since a reference would follow every change and the comparison
    // could not fail.
    const TABLEREC before = Record(grid);
    const TBNOTIFY block_before = Block();
    // The grid's own record address goes along as lParam, so a question that wrote through it
    // would alter the record and be caught by the comparison below.
    EXPECT_EQ(SendMessage(grid, WM_USER, GetParam(), AsLong(RecordAddress(grid).Address())), 0);
    EXPECT_EQ(std::memcmp(&before, &Record(grid), sizeof before), 0);
    EXPECT_EQ(std::memcmp(&block_before, &Block(), sizeof block_before), 0);
}

// Test names must be unique and made of letters, digits and underscores, so each case is named by
// its number: 0xFFFF becomes Question65535.
INSTANTIATE_TEST_SUITE_P(Questions, OtherQuestionTest,
                         testing::Values(TBQ_LINK, 'j', 'F', 0, 0xFFFF),
                         [](const auto& p) { return "Question" + std::to_string(p.param); });

} // namespace
} // namespace grid_tests
