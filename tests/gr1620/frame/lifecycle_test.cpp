// A table window's life: its blocks at WM_NCCREATE, its defaults at WM_CREATE, the edit child,
// and everything given back at WM_DESTROY and WM_NCDESTROY.
#include "gr1620/support/grid_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace grid_tests {
namespace {

using LifecycleTest = GridTest;

// The record is read straight after creation, so each value is what WM_NCCREATE and WM_CREATE left
// there, before any message of the test could change it.
TEST_F(LifecycleTest, ANewGridHasTheDefaults)
{
    // The colours are those of the moment of creation, not of the scheme's defaults.
    const std::array<int16_t, 3> indexes{COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNSHADOW};
    // The three differ from one another, so a grid that mixes up two system colours fails below:
    // entry 0 is expected in rgbBack, entry 1 in rgbText and entry 2 in the shadow pen.
    const std::array<COLORREF, 3> colours{RGB(250, 240, 230), RGB(10, 20, 30), RGB(90, 80, 70)};
    // This has to come before CreateGrid. Colours set later would not be the ones the grid found
    // when it filled its record and made its pens.
    SetSysColors(3, indexes.data(), colours.data());

    const HWND grid = CreateGrid(kChildGrid, 200, 100, 0x1234);
    ASSERT_TRUE(IsWindow(grid));
    const TABLEREC& rec = Record(grid);
    // A grid without a font measures with the null font, so the expected height is measured the
    // same way instead of being written down. With a text height of 16, for example, the row
    // height is 16 + 2 = 18.
    const int16_t text_height = FontHeight(HFONT{});

    EXPECT_EQ(rec.hFont, HFONT{});
    // The unary plus passes a promoted copy of the field, so EXPECT_EQ, which takes its arguments
    // by reference, does not bind to the field inside the record.
    EXPECT_EQ(+rec.nTextHeight, text_height);
    EXPECT_EQ(+rec.nRowPadding, 2);
    EXPECT_EQ(+rec.nRowHeight, text_height + 2);
    EXPECT_EQ(+rec.fHasFocus, 0);
    EXPECT_EQ(+rec.fHighlightCurrent, 1);
    EXPECT_EQ(+rec.fRowSelect, 0);
    EXPECT_EQ(+rec.nCtrlId, 0x1234);
    EXPECT_EQ(+rec.lCurRow, 0);
    // -1 is no row number, so the painted row differs from the current row 0 until something sets
    // it. lPaintedTopRow starts the same way against lTopRow.
    EXPECT_EQ(+rec.lPaintedCurRow, -1);
    EXPECT_EQ(+rec.lRowCount, 0);
    EXPECT_EQ(+rec.lTopRow, 0);
    EXPECT_EQ(+rec.lPaintedTopRow, -1);
    EXPECT_EQ(+rec.lMaxTopRow, 0);
    EXPECT_EQ(+rec.fPropVScroll, 1);
    EXPECT_EQ(+rec.nColCount, 0);
    // The capacity is there from the start although the column count is 0: the widths block
    // already holds 200 entries and one spare.
    EXPECT_EQ(+rec.nColCapacity, 200);
    EXPECT_EQ(+rec.nLeftCol, 0);
    EXPECT_EQ(+rec.nCurCol, 0);
    EXPECT_EQ(+rec.fVertLines, 1);
    EXPECT_EQ(+rec.fHorzLines, 0);
    EXPECT_EQ(rec.hwndColHeading, HWND{});
    EXPECT_EQ(rec.hwndRowHeading, HWND{});
    EXPECT_EQ(rec.hwndParent, parent_);
    EXPECT_EQ(rec.hwndTable, grid);
    EXPECT_EQ(+rec.fDragSelect, 1);
    EXPECT_EQ(+rec.fRedraw, 1);
    EXPECT_EQ(+rec.cxTextMargin, 2);
    EXPECT_EQ(+rec.fClipMargin, 0);
    EXPECT_EQ(+rec.fMultiLineHeadings, 0);
    EXPECT_EQ(rec.hpenHorzLines, HPEN{});
    EXPECT_EQ(rec.hpenVertLines, HPEN{});
    EXPECT_EQ(+rec.fHookMessages, 0);
    EXPECT_EQ(+rec.fStretchLastCol, 0);
    EXPECT_EQ(+rec.fCacheOn, 0);
    EXPECT_EQ(rec.hCache, HGLOBAL{});
    EXPECT_EQ(+rec.fAcceptDrops, 0);
    EXPECT_EQ(+rec.xInCell, -1);
    EXPECT_EQ(+rec.yInCell, -1);
    EXPECT_EQ(+rec.nFrameDepth, 2);
    EXPECT_EQ(+rec.rgbBack, colours[0]);
    EXPECT_EQ(+rec.rgbText, colours[1]);
    EXPECT_EQ(+rec.fThumbTrack, 0);
    EXPECT_EQ(+rec.fFitLastCol, 0);
    EXPECT_EQ(+rec.fTracking, 0);

    LOGPEN shadow{};
    LOGPEN light{};
    // GetObject returns the number of bytes it copied, so a full LOGPEN also shows that the handle
    // in the record is a live pen. The sizes are asserted because the fields read below mean
    // nothing otherwise.
    ASSERT_EQ(GetObject(rec.hpenShadow, sizeof shadow, &shadow), sizeof shadow);
    ASSERT_EQ(GetObject(rec.hpenLight, sizeof light, &light), sizeof light);
    EXPECT_EQ(shadow.lopnStyle, PS_SOLID);
    EXPECT_EQ(shadow.lopnWidth.x, 1);
    EXPECT_EQ(+shadow.lopnColor, colours[2]);
    EXPECT_EQ(light.lopnStyle, PS_SOLID);
    EXPECT_EQ(light.lopnWidth.x, 1);
    // White is none of the three colours set above, so the light pen does not follow them.
    EXPECT_EQ(+light.lopnColor, RGB(255, 255, 255));

    EXPECT_EQ(SendMessage(grid, WM_GETFONT, 0, 0), 0);
    EXPECT_EQ(SendMessage(grid, TBM_GETFONT, 0, 0), 0);
    ExpectRecordInvariants(rec);
}

// What each lifecycle message answers, and the order of WM_CREATE's steps: the first height snap
// and the resize it brings come before the edit window is made.
TEST_F(LifecycleTest, TheLifecycleMessagesAnswerInTheirOrder)
{
    // The spy is made before the grid and without a window to watch, because the messages of
    // interest arrive while CreateGrid is still running and no handle is known yet. It also hears
    // the edit window this way.
    harness::MessageSpy spy;
    const HWND grid = CreateGrid();
    ASSERT_TRUE(IsWindow(grid));
    const HWND edit = Record(grid).hwndEdit;
    ASSERT_TRUE(IsWindow(edit));

    // This is a reference, not a copy: the lookups after spy.Clear() below go through it and must
    // find the messages of the grid's end, not those of its creation.
    const std::vector<harness::SpiedMessage>& all = spy.Messages();
    // Finds the first such message to that window, which matters where a message comes more than
    // once, or gives -1 when there is none.
    const auto index_of = [&](HWND hwnd, UINT msg) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const harness::SpiedMessage& m) {
            return m.hwnd == hwnd && m.message == msg;
        });
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    };
    // -99 stands for a message that did not come, so that it cannot pass for an answer of 0.
    const auto result_of = [&](HWND hwnd, UINT msg) {
        const int i = index_of(hwnd, msg);
        return i < 0 ? LRESULT{-99} : all[static_cast<std::size_t>(i)].result;
    };
    EXPECT_EQ(result_of(grid, WM_NCCREATE), 1);
    EXPECT_EQ(result_of(grid, WM_CREATE), 0);
    EXPECT_EQ(result_of(grid, WM_WINDOWPOSCHANGING), 0);
    EXPECT_EQ(result_of(grid, WM_SIZE), 0);
    const int create = index_of(grid, WM_CREATE);
    const int snap = index_of(grid, WM_WINDOWPOSCHANGING);
    const int size = index_of(grid, WM_SIZE);
    const int edit_made = index_of(edit, WM_NCCREATE);
    // With this index at 0 or more, the strict chain below also proves that the other messages
    // were found, since a missing one has index -1 and would break it.
    ASSERT_GE(create, 0);
    EXPECT_LT(create, snap) << "the snap comes from WM_CREATE";
    EXPECT_LT(snap, size);
    EXPECT_LT(size, edit_made) << "the edit window is made last";

    // Emptying the log makes the count cover this WM_SETFONT alone. The spy hears every window, so
    // a count of 1 means that the grid did not pass the message on.
    spy.Clear();
    EXPECT_EQ(SendMessage(grid, WM_SETFONT, 0, TRUE), 0);
    EXPECT_EQ(spy.Count(WM_SETFONT), 1u) << "the edit window keeps its own font";
    DestroyWindow(grid);
    EXPECT_EQ(result_of(grid, WM_DESTROY), 0);
    EXPECT_EQ(result_of(grid, WM_NCDESTROY), 0);
}

// A resize counts the rows again and sets the vertical range, and leaves the positions, the
// horizontal range and the heading bars as they are; the whole client is repainted, not erased.
TEST_F(LifecycleTest, AResizeLeavesThePositionsAndRepaintsWithoutErasing)
{
    // Both scroll bar styles are given, so the vertical range that must change and the horizontal
    // one that must not can both be read back.
    const HWND grid = CreateGrid(kChildGrid | WS_VSCROLL | WS_HSCROLL, 200, 200);
    SendMessage(grid, TBM_SETCOLCOUNT, 6, 0);
    SendMessage(grid, TBM_SETROWCOUNT, 0, 50);
    TABLEREC& rec = Record(grid);
    // The positions are written into the record directly, so no message handler can adjust them
    // first. With more than five rows visible, 45 lies beyond lMaxTopRow (50 minus the visible
    // rows), so a resize that clamped it would be noticed.
    rec.lTopRow = 45;
    rec.lCurRow = 47;
    rec.nLeftCol = 4;
    rec.nCurCol = 5;
    const BarRange horizontal = RangeOf(grid, SB_HORZ);
    // Painting what is pending and validating the rest empties the update region. What
    // GetUpdateRect finds later then comes from the WM_SIZE alone.
    desktop_.Pump();
    ValidateRect(grid, nullptr);

    // The message is sent by hand: the window keeps its real size, and the 1 by 1 in lParam does
    // not describe it.
    EXPECT_EQ(SendMessage(grid, WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 1)), 0);
    EXPECT_EQ(+rec.lTopRow, 45) << "not brought back to lMaxTopRow";
    EXPECT_EQ(+rec.lCurRow, 47);
    EXPECT_EQ(+rec.nLeftCol, 4);
    EXPECT_EQ(+rec.nCurCol, 5);
    EXPECT_EQ(RangeOf(grid, SB_HORZ), horizontal);
    // With 9 rows visible, for example, the last top row is 50 - 9 = 41, and the vertical bar runs
    // from 0 to 41.
    EXPECT_EQ(+rec.lMaxTopRow, 50 - rec.nVisibleRows);
    EXPECT_EQ(RangeOf(grid, SB_VERT), (BarRange{0, static_cast<int16_t>(rec.lMaxTopRow)}));

    RECT update{};
    // FALSE asks for the rectangle without having the background erased. TRUE could send
    // WM_ERASEBKGND here, before the spy exists, and the count of 0 below would prove nothing.
    ASSERT_TRUE(GetUpdateRect(grid, &update, FALSE));
    EXPECT_TRUE(update == rec.rcClient) << "the whole client area";
    harness::MessageSpy spy(grid);
    // UpdateWindow sends WM_PAINT at once when the update region is not empty, so the spy has its
    // answer without a message loop.
    UpdateWindow(grid);
    EXPECT_EQ(spy.Count(WM_PAINT), 1u);
    EXPECT_EQ(spy.Count(WM_ERASEBKGND), 0u) << "invalidated without erasing";
}

TEST_F(LifecycleTest, TheColumnWidthsAreAllDefaultWithAZeroSpare)
{
    const HWND grid = CreateGrid();
    const TABLEREC& rec = Record(grid);
    // 200 columns and the spare make 201 entries, all requested in one piece so that the spare can
    // be read through the same pointer.
    const int16_t* widths = rec.lpColWidths.Get(201, "test: widths and spare");
    // ASSERT_EQ ends the test at the first wrong column, where EXPECT_EQ could report 200 failures
    // for one cause.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(widths[i], 180) << "column " << i;
    EXPECT_EQ(widths[200], 0) << "the spare entry after the last column";
}

TEST_F(LifecycleTest, TheWindowLongsHoldTheLockedBlocks)
{
    const HWND grid = CreateGrid();
    // Offsets from 0 up address the window's own extra bytes: 0 holds the record's handle, 4 its
    // locked address, 8 the handle of the widths, and 12 is still 0.
    const DWORD record = AsDword(GetWindowLong(grid, 4));
    EXPECT_EQ(record, RecordAddress(grid).Address()) << "TBQ_RECORD answers long 4";
    EXPECT_EQ(record, RecordAddress(grid).Address()) << "the same address every time";
    // The record starts at offset 0 of its segment, so the selector alone identifies the block,
    // and GlobalHandle can lead from it back to the handle in long 0.
    EXPECT_EQ(win16::OffsetOf(record), 0);

    const DWORD record_handle = AsDword(GetWindowLong(grid, 0));
    // The handle is a 16-bit word stored in a long, so the upper half must be zero.
    EXPECT_EQ(HIWORD(record_handle), 0);
    const HGLOBAL record_block = WordToHandle<HGLOBAL>(LOWORD(record_handle));
    EXPECT_EQ(GlobalHandle(win16::SelectorOf(record)), record_block);
    // One lock keeps the address in long 4 valid while the window lives. A higher count would mean
    // a lock that was not paired with an unlock.
    EXPECT_EQ(win16::GlobalLockCount(record_block), 1);
    // GlobalSize may answer more than was asked for, so the size is a lower bound.
    EXPECT_GE(GlobalSize(record_block), sizeof(TABLEREC));

    const DWORD widths_handle = AsDword(GetWindowLong(grid, 8));
    EXPECT_EQ(HIWORD(widths_handle), 0);
    const HGLOBAL widths_block = WordToHandle<HGLOBAL>(LOWORD(widths_handle));
    EXPECT_EQ(GlobalHandle(Record(grid).lpColWidths.Selector()), widths_block);
    EXPECT_EQ(win16::GlobalLockCount(widths_block), 1);
    // 201 entries of 2 bytes each make 402 bytes.
    EXPECT_GE(GlobalSize(widths_block), 402u);

    EXPECT_EQ(GetWindowLong(grid, 12), 0);
}

TEST_F(LifecycleTest, TheRecordIsReadAndWrittenAtItsBytes)
{
    // 1000 rows written at byte 30 as an application would, little-endian; the grid reads them
    // from there at its next resize (lMaxTopRow, byte 44, is rows minus visible rows).
    const HWND grid = CreateGrid(kChildGrid, 200, 182); // 10 rows of 18
    // A byte view of the very memory that Record(grid) reads, so what is written here shows up in
    // the fields and the other way round.
    const win16::FarPtr<BYTE> bytes(RecordAddress(grid).Address());
    // Lowest byte first: 0xE8 + 0x03 * 256 = 232 + 768 = 1000.
    const BYTE thousand[4] = {0xE8, 0x03, 0x00, 0x00};
    std::memcpy(bytes.Get(sizeof(TABLEREC), "test: record bytes") + 30, thousand, 4);
    EXPECT_EQ(+Record(grid).lRowCount, 1000);

    SendMessage(grid, WM_SIZE, SIZE_RESTORED, 0);
    const TABLEREC& rec = Record(grid);
    const BYTE* b = bytes.Get(sizeof(TABLEREC), "test: record bytes");
    // Put together byte by byte, so the check tests the layout and not the struct's own field.
    // With 10 visible rows the value is 990, that is 0xDE in byte 44 and 0x03 in byte 45.
    const int32_t max_top = b[44] | (b[45] << 8) | (b[46] << 16) | (b[47] << 24);
    EXPECT_EQ(max_top, 1000 - rec.nVisibleRows);
    EXPECT_EQ(std::memcmp(b + 30, thousand, 4), 0);
    ExpectRecordInvariants(rec);
}

TEST_F(LifecycleTest, NothingIsLeftAfterTheGridIsDestroyed)
{
    const harness::Resources before = harness::Resources::Now();
    // Both counts are taken before the font is made, which is why the font is included in the
    // objects + 3 and objects + 1 below.
    const uint32_t blocks = win16::GlobalLiveBlocks();
    const uint32_t objects = win16::gdi::LiveObjectCount();
    const HFONT font =
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    ASSERT_NE(font, HFONT{});

    const HWND grid = CreateGrid();
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks + 3)
        << "the record, the column widths and the edit window's record";
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects + 3) << "the two frame pens and our font";
    SendMessage(grid, WM_SETFONT, HandleToWord(font), TRUE);
    DestroyWindow(grid);

    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects + 1) << "only the application's font";
    LOGFONT lf{};
    // GetObject answers 0 for a deleted object, so any positive size shows that the font outlived
    // the grid.
    EXPECT_GT(GetObject(font, sizeof lf, &lf), 0) << "the grid does not delete its font";
    DeleteObject(font);
    EXPECT_EQ(harness::Resources::Now(), before) << "blocks, GDI objects and DCs";
}

// WM_DESTROY lets go of the two pens the grid made, and of nothing else: the record, the line
// pens and the font are still there until WM_NCDESTROY, which deletes no pen twice.
TEST_F(LifecycleTest, WmDestroyDeletesOnlyTheGridsOwnPens)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    TABLEREC& rec = Record(grid);
    // The handles are copied out so that they can still be asked about after WM_DESTROY, whatever
    // the record's fields hold by then.
    const HPEN shadow = rec.hpenShadow;
    const HPEN light = rec.hpenLight;
    const HPEN line = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SendMessage(grid, TBM_SETLINEPEN, 0, HandleToWord(line));
    const uint32_t blocks = win16::GlobalLiveBlocks();

    // Sent by hand, the message leaves the window standing, so the state between WM_DESTROY and
    // WM_NCDESTROY can be looked at. The DestroyWindow below brings WM_DESTROY a second time, when
    // the frame pens are already gone.
    EXPECT_EQ(SendMessage(grid, WM_DESTROY, 0, 0), 0);
    LOGPEN pen{};
    EXPECT_EQ(GetObject(shadow, sizeof pen, &pen), 0) << "the shadow pen is deleted";
    EXPECT_EQ(GetObject(light, sizeof pen, &pen), 0) << "the light pen is deleted";
    EXPECT_EQ(GetObject(line, sizeof pen, &pen), sizeof pen) << "the line pen is the application's";
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "the blocks stay until WM_NCDESTROY";
    EXPECT_EQ(RecordAddress(grid).Address(), AsDword(GetWindowLong(grid, 4)));

    DestroyWindow(grid);
    EXPECT_EQ(GetObject(line, sizeof pen, &pen), sizeof pen);
    DeleteObject(line);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(LifecycleTest, GridsDestroyedWithTheirParentLeaveNothing)
{
    // Taken while the parent is alive and no grid exists yet, then compared once the parent and
    // its three children are gone.
    const harness::Resources before = harness::Resources::Now();
    for (WORD id = 1; id <= 3; ++id)
        ASSERT_TRUE(IsWindow(CreateGrid(kChildGrid, 120, 60, id)));
    DestroyWindow(parent_);
    EXPECT_EQ(harness::Resources::Now(), before);
}

// A live table whose style an application turns into a heading bar's: its messages go to the
// heading procedure from then on, but its end still frees what the table holds.
struct RestyleCase {
    const char* name;
    // Added to the style the table already has, so its other bits stay as they were.
    DWORD bits;
};

class RestyledTableTest : public LifecycleTest, public testing::WithParamInterface<RestyleCase> {};

TEST_P(RestyledTableTest, ItsEndFreesTheRecordTheWidthsAndThePens)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    // Establishes that the window is handled as a table first; otherwise the 0 after the style
    // change would say nothing.
    ASSERT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 1);
    SetWindowLong(grid, GWL_STYLE,
                  AsLong(AsDword(GetWindowLong(grid, GWL_STYLE)) | GetParam().bits));
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 0) << "no longer handled as a table";
    DestroyWindow(grid);
    EXPECT_EQ(harness::Resources::Now(), before);

    // A fresh grid is made afterwards to show that the restyled one's end left the library able to
    // create and fill another.
    const HWND next = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    ASSERT_TRUE(IsWindow(next));
    ExpectRecordInvariants(Record(next));
}

// Both kinds of heading are covered: TBS_HEADING alone and together with TBS_ROWHEADING.
INSTANTIATE_TEST_SUITE_P(Restyles, RestyledTableTest,
                         testing::Values(RestyleCase{"ColumnHeading", TBS_HEADING},
                                         RestyleCase{"RowHeading", TBS_HEADING | TBS_ROWHEADING}),
                         CaseName());

TEST_F(LifecycleTest, AFailedAllocationRefusesTheWindowAndKeepsNothing)
{
    // Exhaust the selectors, then give back one at a time: creation fails at the grid's
    // WM_NCCREATE (no block for the record, then none for the widths) until there is room. No
    // attempt may leave a block behind.
    SelectorFiller filler;
    // Guards the test itself: with only a few selectors taken, there might be no shortage to test.
    ASSERT_GT(filler.Count(), 100u);

    int refusals = 0;
    HWND grid{};
    for (;;) {
        // Counted anew in each round, because the selector given back at the end of the round
        // before changes the total.
        const uint32_t blocks = win16::GlobalLiveBlocks();
        // A new spy for each attempt, so that the first WM_NCCREATE it holds is this grid's. The
        // edit window's would come after it.
        harness::MessageSpy spy;
        grid = CreateGrid();
        // The loop ends with the first grid that is made. The second condition stops it when there
        // is nothing more to give back; the ASSERT_TRUE below then reports the failure.
        if (!IsNullHandle(grid) || filler.Count() == 0)
            break;
        EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "after a refused creation";
        const auto nccreate = spy.Of(WM_NCCREATE);
        // Counts an attempt only if WM_NCCREATE arrived and was answered with 0. With no selector
        // free the record fails; with one free the record fits and the widths fail; the next round
        // succeeds, which makes 2.
        refusals += !nccreate.empty() && nccreate[0].result == 0;
        filler.GiveBackOne();
    }
    filler.GiveBackAll();
    ASSERT_TRUE(IsWindow(grid));
    EXPECT_EQ(refusals, 2) << "no room for the record, then none for the column widths";
    ExpectRecordInvariants(Record(grid));
}

TEST_F(LifecycleTest, BothHeadingBarsAreUnlinkedWhenTheGridGoes)
{
    // Stand-ins for heading bars record what the grid sends them.
    std::vector<std::pair<HWND, harness::SpiedMessage>> links;
    harness::WindowClass bar_class(app_, "BarSpy");
    bar_class.SetHandler(
        [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            // The queries and links of the library travel as WM_USER with their kind in wParam, so
            // this one message is enough to record. Returning nullopt leaves the handling of the
            // message to the window class.
            if (msg == WM_USER)
                links.push_back({hwnd, {hwnd, msg, wParam, lParam}});
            return std::nullopt;
        });
    const auto make_bar = [&](WORD id) {
        return CreateWindow("BarSpy", "", WS_CHILD, 0, 0, 10, 10, parent_, WordToHandle<HMENU>(id),
                            app_, LPVOID(0));
    };
    const HWND column_bar = make_bar(201);
    const HWND row_bar = make_bar(202);
    const HWND grid = CreateGrid();
    TABLEREC& rec = Record(grid);
    // The bars are written straight into the record, not linked by a message, so the list holds
    // only what the grid's end sends.
    rec.hwndColHeading = column_bar;
    rec.hwndRowHeading = row_bar;

    DestroyWindow(grid);

    // Asserted because links[0] and links[1] are read next. The order is checked too: the column
    // bar hears first, then the row bar.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].first, column_bar);
    EXPECT_EQ(links[1].first, row_bar);
    for (const auto& [bar, m] : links) {
        EXPECT_EQ(m.wParam, TBQ_LINK);
        EXPECT_EQ(m.lParam, 0) << "unlinked, not linked to something else";
    }
}

TEST_F(LifecycleTest, AHeadingBarThatDestroysTheGridWhileUnlinkedIsSurvived)
{
    // The column bar answers its unlink by sending the grid WM_NCDESTROY again; the grid frees
    // its blocks once and does not touch them afterwards.
    HWND grid{};
    // Limits the bar to one WM_NCDESTROY. The same bar fills both heading fields, so it can be
    // sent WM_USER again, and answering each time could nest the grid's end repeatedly.
    bool sent = false;
    harness::WindowClass bar_class(app_, "RudeBar");
    // The handler captures grid by reference, since the bar must exist before the grid whose
    // handle it will use.
    bar_class.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER && !sent) {
            sent = true;
            SendMessage(grid, WM_NCDESTROY, 0, 0);
        }
        return std::nullopt;
    });
    const harness::Resources before = harness::Resources::Now();
    const HWND bar = CreateWindow("RudeBar", "", WS_CHILD, 0, 0, 10, 10, parent_,
                                  WordToHandle<HMENU>(201), app_, LPVOID(0));
    grid = CreateGrid();
    Record(grid).hwndColHeading = bar;
    Record(grid).hwndRowHeading = bar;
    DestroyWindow(grid);
    // Without this, the resource check could pass although the bar was not asked to unlink and the
    // nested message was not sent.
    EXPECT_TRUE(sent);
    EXPECT_EQ(harness::Resources::Now(), before);
}

// An application whose "TAV_Edit" is a class of its own, registered before TB_INITTABLE so that
// the instance keeps it. The grid makes its edit window under the grid's instance, so that class
// serves.
class EditChildTest : public GridTest {
protected:
    // The class is registered here, in the constructor, so that it is in place before
    // CreateEditingGrid runs the library's initialisation for this instance.
    EditChildTest()
        : editing_(desktop_.CreateInstance("EDITAPP")),
          edit_class_(editing_, gr1620::kEditClassName)
    {
    }

    HWND CreateEditingGrid()
    {
        // EXPECT and not ASSERT, because googletest's fatal assertions return without a value and
        // cannot be used in a function that returns one.
        EXPECT_EQ(init_table_(editing_), 1);
        return CreateWindow(gr1620::kTableClassName, "", kChildGrid, 0, 0, 200, 100, parent_,
                            WordToHandle<HMENU>(kGridId), editing_, LPVOID(0));
    }

    // Must stay declared before edit_class_: members are constructed in the order of their
    // declaration, and the class is registered with this instance.
    HINSTANCE editing_;
    harness::WindowClass edit_class_;
};

TEST_F(EditChildTest, TheEditWindowIsAHiddenChildWithId123)
{
    const HWND grid = CreateEditingGrid();
    ASSERT_TRUE(IsWindow(grid));
    const HWND edit = Record(grid).hwndEdit;
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(GetParent(edit), grid);
    EXPECT_EQ(GetWindowWord(edit, GWW_ID), 123);
    // WS_CLIPSIBLINGS is masked out, so the comparison holds whether or not the window carries
    // that bit.
    EXPECT_EQ(AsDword(GetWindowLong(edit, GWL_STYLE)) & ~WS_CLIPSIBLINGS, WS_CHILD | 0x0300);
    EXPECT_FALSE(IsWindowVisible(edit));
    EXPECT_EQ(GetWindowTextLength(edit), 0);
    RECT rc{};
    GetWindowRect(edit, &rc);
    POINT origin{1, 1};
    // GetWindowRect answers in screen coordinates, so the expected corner, (1, 1) in the grid's
    // client area, is converted before the two are compared.
    ClientToScreen(grid, &origin);
    EXPECT_EQ(rc.left, origin.x);
    EXPECT_EQ(rc.top, origin.y);
    EXPECT_EQ(rc.right - rc.left, 10);
    EXPECT_EQ(rc.bottom - rc.top, 10);
    DestroyWindow(grid);
    EXPECT_FALSE(IsWindow(edit)) << "the edit window dies with its grid";
}

TEST_F(EditChildTest, ASecondWmCreateKeepsTheOneEditWindow)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateEditingGrid();
    const HWND edit = Record(grid).hwndEdit;
    ASSERT_TRUE(IsWindow(edit));
    SendMessage(grid, WM_CREATE, 0, 0);
    EXPECT_EQ(Record(grid).hwndEdit, edit);
    // GW_CHILD gives the first child and GW_HWNDNEXT the one after it. Together they show that the
    // edit window is the only child, which the record's field alone could not.
    EXPECT_EQ(GetWindow(grid, GW_CHILD), edit);
    EXPECT_EQ(GetWindow(edit, GW_HWNDNEXT), HWND{}) << "no second edit window";

    Record(grid).hwndEdit = HWND{}; // an application wrote the field
    SendMessage(grid, WM_CREATE, 0, 0);
    EXPECT_EQ(Record(grid).hwndEdit, edit) << "found again by its id";
    EXPECT_EQ(GetWindow(edit, GW_HWNDNEXT), HWND{});

    DestroyWindow(edit); // an application destroyed it: the next WM_CREATE makes another
    SendMessage(grid, WM_CREATE, 0, 0);
    // The field held the handle of a destroyed window before this WM_CREATE, so a non-null handle
    // is not enough to keep: the window behind it must still exist.
    EXPECT_TRUE(IsWindow(Record(grid).hwndEdit));
    EXPECT_EQ(GetWindowWord(Record(grid).hwndEdit, GWW_ID), gr1620::kEditWindowId);
    DestroyWindow(grid);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(EditChildTest, AGridWhoseEditWindowCannotBeMadeWorksWithoutOne)
{
    // Answering 0 to WM_NCCREATE makes CreateWindow fail, so the grid gets no edit window while
    // its own creation goes on. The handler has to be set before the grid is made.
    edit_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCCREATE)
            return 0;
        return std::nullopt;
    });
    const HWND grid = CreateEditingGrid();
    ASSERT_TRUE(IsWindow(grid));
    EXPECT_EQ(Record(grid).hwndEdit, HWND{});
    EXPECT_EQ(GetWindow(grid, GW_CHILD), HWND{});
    ExpectRecordInvariants(Record(grid));
}

TEST_F(LifecycleTest, TheFontIsTheApplicationsAndWmGetFontAnswersIt)
{
    const HWND grid = CreateGrid();
    const HFONT font =
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    SendMessage(grid, WM_SETFONT, HandleToWord(font), FALSE);
    EXPECT_EQ(SendMessage(grid, WM_GETFONT, 0, 0), HandleToWord(font));
    EXPECT_EQ(SendMessage(grid, TBM_GETFONT, 0, 0), HandleToWord(font));
    const TABLEREC& rec = Record(grid);
    EXPECT_EQ(rec.hFont, font);
    EXPECT_EQ(+rec.nTextHeight, FontHeight(font));
    EXPECT_EQ(+rec.nRowHeight, FontHeight(font) + 2);
    ExpectRecordInvariants(rec);
    // The grid goes first, so that no live record refers to a deleted font.
    DestroyWindow(grid);
    DeleteObject(font);
}

TEST_F(LifecycleTest, ASecondWmNcCreateKeepsTheRecordAndPointsTheTextBack)
{
    const HWND grid = CreateGrid();
    const DWORD record = RecordAddress(grid).Address();
    const uint32_t blocks = win16::GlobalLiveBlocks();
    TBNOTIFY& nb = Block();
    // Read after the first creation, which has pointed the text at the library's buffer, and
    // before the test redirects it.
    const DWORD library_text = nb.lpszText.Address();
    // A parent points the text at a buffer of its own, as it may for TBN_GETCELL.
    const HGLOBAL own = GlobalAlloc(GHND, 64);
    nb.lpszText = LPSTR(GlobalLock(own).Address());

    EXPECT_EQ(SendMessage(grid, WM_NCCREATE, 0, 0), 1);
    EXPECT_EQ(RecordAddress(grid).Address(), record);
    EXPECT_EQ(nb.lpszText.Address(), library_text);
    // The block is released only after the pointer has been moved back, so the shared block is not
    // left pointing at freed memory.
    GlobalUnlock(own);
    GlobalFree(own);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
}

TEST_F(LifecycleTest, ASecondWmCreateReplacesTheFramePens)
{
    const HWND grid = CreateGrid();
    const uint32_t objects = win16::gdi::LiveObjectCount();
    SendMessage(grid, WM_CREATE, 0, 0);
    // An equal count means that two pens were made and two deleted. If the old pair were kept,
    // there would be two objects more.
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects);
    ExpectRecordInvariants(Record(grid));
}

} // namespace
} // namespace grid_tests
