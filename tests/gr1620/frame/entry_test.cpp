// The library's entry: loading registers the class for the library, TB_INITTABLE for an
// application, and MAINTABLEPROC hands each window to the procedure of its kind.
#include "gr1620/support/grid_test.h"

#include <gtest/gtest.h>

#include <cstring>

namespace grid_tests {
namespace {

using EntryTest = GridTest;

TEST_F(EntryTest, ExportsAreReachableByNameAndByOrdinal)
{
    EXPECT_EQ(Export<decltype(MAINTABLEPROC)>("MAINTABLEPROC"),
              Export<decltype(MAINTABLEPROC)>(MAKEINTRESOURCE(1)));
    EXPECT_EQ(Export<decltype(TB_INITTABLE)>("TB_INITTABLE"),
              Export<decltype(TB_INITTABLE)>(MAKEINTRESOURCE(2)));
    const auto wep = Export<decltype(WEP)>("WEP");
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(wep, Export<decltype(WEP)>(MAKEINTRESOURCE(15)));
    EXPECT_EQ(wep(WEP_FREE_DLL), 1);
}

TEST_F(EntryTest, TheClassHasTheAttributesOfAGrid)
{
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(app_, gr1620::kTableClassName, &wc));
    EXPECT_EQ(wc.style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS);
    EXPECT_EQ(wc.style, 0x080B);
    EXPECT_EQ(wc.lpfnWndProc, Export<decltype(MAINTABLEPROC)>("MAINTABLEPROC"));
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 16);
    EXPECT_EQ(wc.hInstance, app_);
    EXPECT_EQ(wc.hIcon, HICON{});
    EXPECT_EQ(wc.hCursor, LoadCursor(HINSTANCE{}, IDC_ARROW));
    EXPECT_EQ(wc.hbrBackground, HBRUSH{}) << "the grid paints its whole client area itself";
    EXPECT_EQ(wc.lpszMenuName, nullptr);
}

TEST_F(EntryTest, LoadingRegistersTheClassForTheLibrarysOwnInstance)
{
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(library_, gr1620::kTableClassName, &wc));
    EXPECT_EQ(wc.hInstance, library_);
    const HWND grid = CreateWindow(gr1620::kTableClassName, "", kChildGrid, 0, 0, 100, 60, parent_,
                                   WordToHandle<HMENU>(kGridId), library_, LPVOID(0));
    EXPECT_TRUE(IsWindow(grid));
}

TEST_F(EntryTest, AnInstanceWithoutTbInitTableHasNoGridClass)
{
    // Not a global class: another program sees it only after its own TB_INITTABLE.
    const HINSTANCE other = desktop_.CreateInstance("OTHERAPP");
    WNDCLASS wc{};
    EXPECT_FALSE(GetClassInfo(other, gr1620::kTableClassName, &wc));
    EXPECT_TRUE(IsNullHandle(CreateWindow(gr1620::kTableClassName, "", kChildGrid, 0, 0, 100, 60,
                                          parent_, WordToHandle<HMENU>(1), other, LPVOID(0))));
    EXPECT_EQ(init_table_(other), 1);
    EXPECT_TRUE(GetClassInfo(other, gr1620::kTableClassName, &wc));
}

TEST_F(EntryTest, TbInitTableTwiceAnswersOneAndKeepsTheClassItHas)
{
    // SetUp made the first call. The class record the first call registered stays in place,
    // with the windows of the class still working, whatever the second call does.
    const HWND grid = CreateGrid();
    ASSERT_TRUE(IsWindow(grid));
    const HCURSOR changed = LoadCursor(HINSTANCE{}, IDC_CROSS);
    SetClassWord(grid, GCW_HCURSOR, HandleToWord(changed));

    EXPECT_EQ(init_table_(app_), 1);

    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(app_, gr1620::kTableClassName, &wc));
    EXPECT_EQ(wc.hCursor, changed) << "the class was registered again";
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 1);
    EXPECT_TRUE(IsWindow(CreateGrid(kChildGrid, 100, 60, kGridId + 1)));
}

// RegisterClass refuses an instance that names no module, and the lookup after it finds no class.
TEST_F(EntryTest, TbInitTableAnswersZeroForAnInstanceThatCannotHaveTheClass)
{
    for (const HINSTANCE none : {HINSTANCE{}, WordToHandle<HINSTANCE>(0x7FF0)}) {
        SCOPED_TRACE(HandleToWord(none));
        EXPECT_EQ(init_table_(none), 0);
        WNDCLASS wc{};
        EXPECT_FALSE(GetClassInfo(none, gr1620::kTableClassName, &wc));
    }
}

// The lookup that comes first decides for both classes: an instance that has the grid class is
// not given "TAV_Edit" again, even when it no longer has it.
TEST_F(EntryTest, AnInstanceWithTheGridClassIsNotGivenTheEditClassAgain)
{
    ASSERT_TRUE(UnregisterClass(gr1620::kEditClassName, app_));
    EXPECT_EQ(init_table_(app_), 1);
    WNDCLASS wc{};
    EXPECT_FALSE(GetClassInfo(app_, gr1620::kEditClassName, &wc)) << "registered again";
    const HWND grid = CreateGrid();
    ASSERT_TRUE(IsWindow(grid));
    EXPECT_EQ(Record(grid).hwndEdit, HWND{}) << "a grid without in-cell editing";
    ExpectRecordInvariants(Record(grid));
}

// A class registered under the application's instance belongs to the application and outlives
// the library; once the library is freed its procedure no longer exists.
TEST_F(EntryTest, AGridCreatedAfterTheLibraryIsFreedIsAFaultNamingTheLibrary)
{
    FreeLibrary(library_);
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(app_, gr1620::kTableClassName, &wc)) << "the application's class";
    EXPECT_DEATH(CreateGrid(), "the window procedure of the freed library GR1620 was called");
}

// The kind of a window of the class comes from the low word of its style on every message.
struct KindCase {
    const char* name;
    DWORD kind_bits;
    LRESULT is_table; // WM_USER 'h'
};

const KindCase kKinds[] = {
    {"Table", 0, 1},
    {"TableIgnoresRowHeadingBitAlone", TBS_ROWHEADING, 1},
    {"TableIgnoresButtonFace", TBS_BUTTONFACE, 1},
    {"ColumnHeadingBar", TBS_HEADING, 0},
    {"RowHeadingBar", TBS_HEADING | TBS_ROWHEADING, 0},
    {"ButtonFaceRowHeadingBar", TBS_HEADING | TBS_ROWHEADING | TBS_BUTTONFACE, 0},
};

class KindTest : public GridTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, TheStyleChoosesTheProcedure)
{
    const HWND hwnd = CreateGrid(kChildGrid | GetParam().kind_bits);
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_USER, TBQ_ISTABLE, 0), GetParam().is_table);
    // Both kinds hold a record (window long 4); only a table has column widths (window long 8).
    EXPECT_NE(GetWindowLong(hwnd, 4), 0);
    EXPECT_EQ(GetWindowLong(hwnd, 8) != 0, GetParam().is_table == 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, testing::ValuesIn(kKinds), CaseName());

TEST_F(EntryTest, MessagesBeforeWmNcCreateFindNoRecordAndGoToDefWindowProc)
{
    // A top-level grid is asked WM_GETMINMAXINFO before WM_NCCREATE has made its record.
    harness::MessageSpy spy;
    const HWND grid = CreateWindow(gr1620::kTableClassName, "", WS_OVERLAPPED | WS_THICKFRAME, 0, 0,
                                   200, 120, HWND{}, HMENU{}, app_, LPVOID(0));
    ASSERT_TRUE(IsWindow(grid));
    const std::vector<UINT> sequence = spy.Sequence(grid);
    ASSERT_GE(sequence.size(), 2u);
    EXPECT_EQ(sequence[0], WM_GETMINMAXINFO);
    EXPECT_EQ(sequence[1], WM_NCCREATE);
    ExpectRecordInvariants(Record(grid));
    DestroyWindow(grid);
}

// A grid of 10 rows and 3 columns, painted, with no notification recorded yet.
class PaintedGridTest : public GridTest {
protected:
    HWND CreatePaintedGrid()
    {
        const HWND grid = CreateGrid();
        SendMessage(grid, TBM_SETCOLCOUNT, 3, 0);
        SendMessage(grid, TBM_SETROWCOUNT, 0, 10);
        desktop_.Pump();
        received_.clear();
        return grid;
    }
};

// What the table leaves to DefWindowProc gets its answers: the class cursor for WM_SETCURSOR, 0
// for WM_ERASEBKGND (the class has no brush), and nothing at all for a right double click.
TEST_F(PaintedGridTest, TheMessagesLeftToDefWindowProcGetItsAnswers)
{
    const HWND grid = CreatePaintedGrid();

    SetCursor(LoadCursor(HINSTANCE{}, IDC_CROSS));
    EXPECT_EQ(
        SendMessage(grid, WM_SETCURSOR, HandleToWord(grid), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
        TRUE);
    EXPECT_EQ(GetCursor(), LoadCursor(HINSTANCE{}, IDC_ARROW)) << "the class cursor";

    const HDC hdc = GetDC(grid);
    EXPECT_EQ(SendMessage(grid, WM_ERASEBKGND, HandleToWord(hdc), 0), 0) << "nothing erased";
    ReleaseDC(grid, hdc);

    const TABLEREC before = Record(grid);
    EXPECT_EQ(SendMessage(grid, WM_RBUTTONDBLCLK, 0, MAKELPARAM(100, 40)), 0);
    EXPECT_TRUE(received_.empty()) << "a right double click is no click";
    EXPECT_EQ(std::memcmp(&before, &Record(grid), sizeof before), 0);
}

// Numbers of the grid's message range that name no message, and one past the range, go to
// DefWindowProc: they answer 0 and change, send and repaint nothing.
struct UnlistedCase {
    const char* name;
    UINT msg;
};

const UnlistedCase kUnlisted[] = {
    {"Plus117", gr1620::kWmUser + 117}, {"Plus120", gr1620::kWmUser + 120},
    {"Plus126", gr1620::kWmUser + 126}, {"Plus129", gr1620::kWmUser + 129},
    {"Plus139", gr1620::kWmUser + 139}, {"Plus178", gr1620::kWmUser + 178},
    {"Plus189", gr1620::kWmUser + 189}, {"Plus191", gr1620::kWmUser + 191},
    {"Plus199", gr1620::kWmUser + 199}, {"Plus203", gr1620::kWmUser + 203},
};

class UnlistedNumberTest : public PaintedGridTest,
                           public testing::WithParamInterface<UnlistedCase> {};

TEST_P(UnlistedNumberTest, GoesToDefWindowProc)
{
    const HWND grid = CreatePaintedGrid();
    const TABLEREC before = Record(grid);

    EXPECT_EQ(SendMessage(grid, GetParam().msg, 2, 5), 0);
    EXPECT_EQ(std::memcmp(&before, &Record(grid), sizeof before), 0);
    EXPECT_TRUE(received_.empty());
    EXPECT_FALSE(GetUpdateRect(grid, nullptr, FALSE));
}

INSTANTIATE_TEST_SUITE_P(Numbers, UnlistedNumberTest, testing::ValuesIn(kUnlisted), CaseName());

TEST_F(EntryTest, PaintingIsValidatedSoTheQueueEmpties)
{
    const HWND grid = CreateGrid();
    InvalidateRect(grid, nullptr, TRUE);
    desktop_.Pump(); // stops the program if WM_PAINT came back forever
    EXPECT_FALSE(GetUpdateRect(grid, nullptr, FALSE));
}

} // namespace
} // namespace grid_tests
