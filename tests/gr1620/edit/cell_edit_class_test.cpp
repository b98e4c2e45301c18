// TB_SETEDITCLASS and TB_SETEDITCLASSEX: a replacement by another class keeps to the protocol of
// the edit window; a class that cannot be made leaves the grid without an edit window, which the
// editing functions then leave alone. And the editing functions on a window that is not a grid.
#include "cell_edit_test.h"

#include "win16/harness.h"

using testing::ElementsAre;

namespace edit_tests {
namespace {

std::string ClassOf(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

TEST_F(CellEditTest, TheDefaultEditWindowIsAHiddenTavEditChild)
{
    const HWND grid = MakeGrid();
    const HWND edit = EditOf(grid);
    EXPECT_EQ(ClassOf(edit), gr1620::kEditClassName);
    EXPECT_EQ(GetParent(edit), grid);
    EXPECT_EQ(GetWindowWord(edit, GWW_ID), gr1620::kEditWindowId);
    EXPECT_EQ(GetWindowWord(edit, GWW_HINSTANCE), GetWindowWord(grid, GWW_HINSTANCE));
    EXPECT_EQ(AsDword(GetWindowLong(edit, GWL_STYLE)), WS_CHILD | TES_WANTRETURN | TES_WANTTAB);
    EXPECT_FALSE(Shown(edit));
    EXPECT_EQ(EditRect(grid), (RECT{1, 1, 11, 11}));
}

TEST_F(CellEditTest, TheStandardEditClassReportsEverythingButExitKeys)
{
    const HWND grid = MakeGrid();
    const HWND old = EditOf(grid);
    EXPECT_EQ(set_class_(grid, Far("test class", "EDIT")), 1);
    const HWND edit = EditOf(grid);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(lstrcmpi(ClassOf(edit).c_str(), "EDIT"), 0) << ClassOf(edit);
    EXPECT_EQ(GetParent(edit), grid);
    EXPECT_EQ(GetWindowWord(edit, GWW_ID), gr1620::kEditWindowId);
    EXPECT_EQ(AsDword(GetWindowLong(edit, GWL_STYLE)) & ~WS_VISIBLE,
              WS_CHILD | TES_WANTRETURN | TES_WANTTAB);
    EXPECT_FALSE(Shown(edit));
    EXPECT_EQ(EditRect(grid), (RECT{1, 1, 11, 11}));

    EXPECT_EQ(start_(grid, Text("abc"), Mask("nn"), Prompt("__"), 0), 1);
    EXPECT_EQ(GetFocus(), edit);
    desktop_.Type("d");
    for (const WORD key : {VK_RETURN, VK_ESCAPE, VK_UP, VK_DOWN, VK_NEXT, VK_F1})
        desktop_.Key(key);
    EXPECT_EQ(end_(grid), 1);
    const std::vector<WORD> codes = Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), TBN_EDITSETFOCUS), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), TBN_EDITCHANGE), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), TBN_EDITEXIT), codes.end());
    ASSERT_EQ(ReceivedOf(TBN_EDITDONE).size(), 1u);
    // No mask (a digit mask of two would have refused the letter) and the caret where the
    // standard class puts it after a new text: at the start.
    EXPECT_STREQ(ReceivedOf(TBN_EDITDONE)[0].block.lpszText.Get(5, "test: done text"), "dabc");
}

TEST_F(CellEditTest, TheExtendedFormGivesTheStyle)
{
    const HWND grid = MakeGrid();
    EXPECT_EQ(set_class_ex_(grid, Far("test class", "TAV_Edit"), WS_CHILD | TES_SELECTONFOCUS), 1);
    EXPECT_EQ(AsDword(GetWindowLong(EditOf(grid), GWL_STYLE)), WS_CHILD | TES_SELECTONFOCUS);
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 'x'), 1);
    desktop_.Pump();
    EXPECT_EQ(EditText(grid), "x") << "the whole text was selected, and the character replaced it";
}

TEST_F(CellEditTest, AReplacementMadeVisibleIsHiddenAtOnce)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(set_class_ex_(grid, Far("test class", "TAV_Edit"), WS_CHILD | WS_VISIBLE), 1);
    EXPECT_FALSE(Shown(EditOf(grid)));
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_TRUE(Shown(EditOf(grid)));
}

// Fault found by fuzzing: a replacement given a style without WS_CHILD is a popup that the
// grid's top-level window owns; it outlived that window, and its record's block leaked.
TEST_F(CellEditTest, AReplacementMadeWithoutWsChildGoesWithTheTopLevelWindow)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = MakeGrid();
    ASSERT_EQ(set_class_ex_(grid, Far("test class", "TAV_Edit"), TES_WANTRETURN), 1);
    const HWND edit = EditOf(grid);
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(GetWindow(edit, GW_OWNER), parent_);
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaa"), Prompt(""), 0), 0)
        << "a window that is not the grid's child is no usable edit window";
    DestroyWindow(parent_);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(harness::Resources::Now(), before) << "blocks, GDI objects and DCs";
}

TEST_F(CellEditTest, AReplacementEndsTheRunningEditFirst)
{
    const HWND grid = MakeGrid();
    ASSERT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    received_.clear();
    EXPECT_EQ(set_class_(grid, Far("test class", "EDIT")), 1);
    EXPECT_THAT(Codes(), ElementsAre(TBN_EDITDONE));
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(CellEditTest, AClassThatCannotBeMadeLeavesTheGridWithoutAnEditWindow)
{
    const HWND grid = MakeGrid();
    const HWND old = EditOf(grid);
    EXPECT_EQ(set_class_(grid, Far("test class", "NoSuchClass")), 0);
    ASSERT_EQ(desktop_.MessageBoxes().size(), 1u);
    const harness::MessageBoxRecord& box = desktop_.MessageBoxes()[0];
    EXPECT_EQ(box.owner, grid);
    EXPECT_EQ(box.text, "New Edit Class Not Found!");
    EXPECT_EQ(box.caption, "Msg");
    EXPECT_EQ(box.type, UINT{MB_OK});
    EXPECT_FALSE(IsWindow(old)) << "the previous edit window is gone";
    EXPECT_TRUE(IsNullHandle(EditOf(grid)));
    EXPECT_TRUE(IsNullHandle(GetDlgItem(grid, gr1620::kEditWindowId)));

    SCOPED_TRACE("the editing functions meanwhile");
    // The destroyed window's handle may name another window by now: one that has the focus must
    // not be taken for the edit window.
    const HWND other = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, grid,
                                    WordToHandle<HMENU>(gr1620::kEditWindowId), app_, LPVOID(0));
    Record(grid).hwndEdit = old;
    SetFocus(other);
    received_.clear();
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 'x'), 0);
    EXPECT_EQ(end_(grid), 1);
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(GetFocus(), other);
    DestroyWindow(other);
    Record(grid).hwndEdit = HWND{};

    SCOPED_TRACE("a later replacement that succeeds");
    EXPECT_EQ(set_class_(grid, Far("test class", "TAV_Edit")), 1);
    EXPECT_EQ(start_(grid, Text("abc"), Mask("aaaaaaaaaa"), Prompt(""), 0), 1);
    EXPECT_EQ(EditText(grid), "abc");
    EXPECT_EQ(desktop_.MessageBoxes().size(), 1u);
}

TEST_F(CellEditTest, ANullClassNameIsAClassThatCannotBeMade)
{
    const HWND grid = MakeGrid();
    EXPECT_EQ(set_class_(grid, LPCSTR(0)), 0);
    EXPECT_EQ(desktop_.MessageBoxes().size(), 1u);
    EXPECT_TRUE(IsNullHandle(EditOf(grid)));
}

struct NotAGridCase {
    const char* name;
    bool use_parent; // the parent window; else no window at all
};

const NotAGridCase kNotAGridCases[] = {
    {"a_window_of_another_class", true},
    {"no_window", false},
};

class NotAGridTest : public CellEditTest, public testing::WithParamInterface<NotAGridCase> {};

TEST_P(NotAGridTest, TheFunctionsDoNothing)
{
    const HWND target = GetParam().use_parent ? parent_ : HWND{};
    const HWND focus = GetFocus();
    EXPECT_EQ(start_(target, Text("abc"), Mask("aaa"), Prompt(""), 'x'), 0);
    EXPECT_EQ(start_ex_(target, Text("abc"), Mask("aaa"), Prompt(""), 'x', 0, 0), 0);
    EXPECT_EQ(end_(target), 1);
    EXPECT_EQ(set_class_(target, Far("test class", "EDIT")), 0);
    EXPECT_EQ(set_class_ex_(target, Far("test class", "EDIT"), WS_CHILD), 0);
    EXPECT_TRUE(desktop_.MessageBoxes().empty());
    EXPECT_TRUE(IsNullHandle(GetDlgItem(parent_, gr1620::kEditWindowId)));
    EXPECT_EQ(GetFocus(), focus);
    EXPECT_TRUE(received_.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAGridTest, testing::ValuesIn(kNotAGridCases),
                         grid_tests::CaseName());

} // namespace
} // namespace edit_tests
