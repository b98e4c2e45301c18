// Notifications: their form, the message hook, the commands of the grid's children, the shared
// block's text buffer, and a parent that destroys the grid while notified.
#include "gr1620/support/grid_test.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/notify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

constexpr UINT kUnlistedMessage = WM_USER + 1; // not in the map: DefWindowProc answers 0

class NotificationTest : public GridTest {
protected:
    // The messages the hook showed the parent, in order.
    std::vector<UINT> HookedMessages(HWND grid) const
    {
        std::vector<UINT> messages;
        for (const Received& r : ReceivedOf(TBN_HOOK)) {
            if (r.control == grid)
                messages.push_back(r.block.wCode);
        }
        return messages;
    }
    static void HookOn(HWND grid) { Record(grid).fHookMessages = 1; }
};

TEST_F(NotificationTest, TheHookShowsTheParentEachMessageFirst)
{
    const HWND grid = CreateGrid();
    HookOn(grid);
    EXPECT_EQ(SendMessage(grid, kUnlistedMessage, 0xBEEF, 0x12345678), 0);

    const std::vector<Received> hooks = ReceivedOf(TBN_HOOK);
    ASSERT_EQ(hooks.size(), 1u);
    const Received& r = hooks[0];
    EXPECT_EQ(r.id, kGridId) << "wParam is the grid's id";
    EXPECT_EQ(r.control, grid) << "lParam's low word is the grid";
    EXPECT_EQ(r.code, TBN_HOOK) << "lParam's high word is the code";
    EXPECT_EQ(r.block.wCode, kUnlistedMessage) << "under TBN_HOOK, wCode is the message";
    EXPECT_EQ(+r.block.wData, SignedWord(0xBEEF));
    EXPECT_EQ(+r.block.lData, 0x12345678);
}

TEST_F(NotificationTest, TheHookSeesWmNcDestroyButNeverWmNcCreate)
{
    const HWND first = CreateGrid();
    HookOn(first);
    // The first grid, hooked, is the one the library handled last when the second is created.
    SendMessage(first, kUnlistedMessage, 0, 0);
    const HWND second = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    ASSERT_TRUE(IsWindow(second));
    EXPECT_TRUE(HookedMessages(second).empty()) << "the second grid's hook is off";

    DestroyWindow(first);
    const std::vector<UINT> hooked = HookedMessages(first);
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), WM_NCCREATE), 0);
    ASSERT_FALSE(hooked.empty());
    EXPECT_EQ(hooked.back(), WM_NCDESTROY);
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), WM_DESTROY), 1);
}

// Switched on with TBM_SETHOOK, the hook shows the parent every message the grid receives from
// then on, in the order the grid receives them: its own messages to itself, the paint and the
// mouse and focus messages, and its end.
TEST_F(NotificationTest, TbmSetHookShowsEveryFollowingMessageInOrder)
{
    const HWND grid = CreateGrid();
    SendMessage(grid, TBM_SETCOLCOUNT, 3, 0);
    SendMessage(grid, TBM_SETROWCOUNT, 0, 20);
    desktop_.Pump();
    harness::MessageSpy spy(grid);
    ASSERT_EQ(SendMessage(grid, TBM_SETHOOK, 1, 0), 1);
    ASSERT_EQ(spy.Sequence(grid), std::vector<UINT>{TBM_SETHOOK}) << "not hooked: the hook was off";
    spy.Clear();

    SetWindowPos(grid, HWND{}, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(grid, TBM_CLEARCURROW, 0, 0); // sends the grid TBM_REDRAWROW
    POINT pt{30, 30};
    ClientToScreen(grid, &pt);
    desktop_.Click(pt);
    desktop_.Pump();
    DestroyWindow(grid);

    const std::vector<UINT> received = spy.Sequence(grid);
    ASSERT_GE(received.size(), 8u);
    EXPECT_EQ(HookedMessages(grid), received);
    EXPECT_EQ(received.back(), WM_NCDESTROY);
}

TEST_F(NotificationTest, AParentThatWritesWmNullSwallowsTheMessage)
{
    const HWND grid = CreateGrid();
    TABLEREC& rec = Record(grid);
    rec.fHookMessages = 1;
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && nb.wCode == WM_USER)
            nb.wCode = WM_NULL;
    };
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 0) << "WM_NULL went to DefWindowProc";
    rec.fHookMessages = 0;
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 1);
}

TEST_F(NotificationTest, AParentThatRewritesTheMessageMakesTheGridHandleItsOwn)
{
    const HWND grid = CreateGrid();
    HookOn(grid);
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && nb.wCode == kUnlistedMessage) {
            nb.wCode = WM_USER;
            nb.wData = TBQ_ISTABLE;
        }
    };
    EXPECT_EQ(SendMessage(grid, kUnlistedMessage, 0, 0), 1) << "handled as WM_USER 'h'";
}

TEST_F(NotificationTest, TheRewrittenLParamIsTheOneTheGridUses)
{
    // The parent turns a message into WM_WINDOWPOSCHANGING with a WINDOWPOS of its own.
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(WINDOWPOS));
    const win16::FarPtr<WINDOWPOS> pos(GlobalLock(block).Address());
    pos->cy = 100;
    const HWND grid = CreateGrid();
    HookOn(grid);
    on_notification_ = [&](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && nb.wCode == kUnlistedMessage) {
            nb.wCode = WM_WINDOWPOSCHANGING;
            nb.lData = AsLong(pos.Address());
        }
    };
    EXPECT_EQ(SendMessage(grid, kUnlistedMessage, 0, 0), 0);
    EXPECT_EQ(pos->cy, 92) << "the parent's WINDOWPOS was snapped";
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_F(NotificationTest, AParentCannotKeepTheGridAliveBySwallowingItsEnd)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    HookOn(grid);
    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK)
            nb.wCode = WM_NULL; // swallows WM_DESTROY and WM_NCDESTROY too
    };
    DestroyWindow(grid);
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(NotificationTest, AParentThatDestroysTheGridInTheHookIsSurvived)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    HookOn(grid);
    on_notification_ = [grid](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && nb.wCode == WM_USER)
            DestroyWindow(grid);
    };
    EXPECT_EQ(SendMessage(grid, WM_USER, TBQ_ISTABLE, 0), 0);
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(harness::Resources::Now(), before);
}

// A parent that asks a hooked grid something while it answers TBN_HOOK: the grid it asks runs a
// round trip of its own through the same block, and the outer message must survive it.
struct NestedCase {
    const char* name;
    bool same_grid; // the parent asks the hooked grid itself, else a second hooked grid
};

class NestedHookTest : public NotificationTest, public testing::WithParamInterface<NestedCase> {};

TEST_P(NestedHookTest, ATbmGetFontInsideTheHookKeepsTheFontChange)
{
    const HWND grid = CreateGrid();
    const HWND other = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
    HookOn(grid);
    HookOn(other);
    const HWND asked = GetParam().same_grid ? grid : other;
    std::vector<LRESULT> answers;
    on_notification_ = [&](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && r.control == grid && nb.wCode == WM_SETFONT)
            answers.push_back(SendMessage(asked, TBM_GETFONT, 0, 0));
    };
    const HFONT font =
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    SendMessage(grid, WM_SETFONT, HandleToWord(font), FALSE);

    EXPECT_EQ(answers, std::vector<LRESULT>{0}) << "the nested TBM_GETFONT was answered";
    const std::vector<UINT> nested = HookedMessages(asked);
    EXPECT_EQ(std::count(nested.begin(), nested.end(), TBM_GETFONT), 1) << "and hooked";
    EXPECT_EQ(Record(grid).hFont, font) << "the outer WM_SETFONT was not lost";
    EXPECT_EQ(+Record(grid).nTextHeight, FontHeight(font));
    DestroyWindow(grid);
    DestroyWindow(other);
    DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Nested, NestedHookTest,
                         testing::Values(NestedCase{"TheSameGrid", true},
                                         NestedCase{"AnotherHookedGrid", false}),
                         CaseName());

// A round trip that is not inside another leaves the block as the parent left it.
TEST_F(NotificationTest, AParentThatDoesNotNestFindsTheHookedTripleStillInTheBlock)
{
    const HWND grid = CreateGrid();
    HookOn(grid);
    EXPECT_EQ(SendMessage(grid, kUnlistedMessage, 0xBEEF, 0x12345678), 0);
    EXPECT_EQ(Block().wCode, kUnlistedMessage);
    EXPECT_EQ(+Block().wData, SignedWord(0xBEEF));
    EXPECT_EQ(+Block().lData, 0x12345678);

    on_notification_ = [](const Received& r, TBNOTIFY& nb) {
        if (r.code == TBN_HOOK && nb.wCode == kUnlistedMessage) {
            nb.wCode = kUnlistedMessage + 1;
            nb.lData = 7;
        }
    };
    SendMessage(grid, kUnlistedMessage, 0, 0);
    EXPECT_EQ(Block().wCode, kUnlistedMessage + 1) << "the parent's answer stays";
    EXPECT_EQ(+Block().lData, 7);
}

// A standard push button as a child of the grid: a click sends the grid BN_CLICKED.
class ChildCommandTest : public GridTest {
protected:
    HWND CreateButton(HWND grid, WORD id)
    {
        return CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 60, 20,
                            grid, WordToHandle<HMENU>(id), app_, LPVOID(0));
    }
};

TEST_F(ChildCommandTest, AClickedButtonOfTheGridBecomesTbnChildCommand)
{
    const HWND grid = CreateGrid(kChildGrid, 200, 100);
    const HWND button = CreateButton(grid, 501);
    ASSERT_TRUE(IsWindow(button));
    harness::MessageSpy grid_spy(grid);
    POINT pt{5, 5};
    ClientToScreen(button, &pt);
    desktop_.Click(pt);

    const std::vector<Received> commands = ReceivedOf(TBN_CHILDCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    const Received& r = commands[0];
    EXPECT_EQ(r.id, kGridId);
    EXPECT_EQ(r.control, grid);
    EXPECT_EQ(r.block.wCode, TBN_CHILDCOMMAND);
    EXPECT_EQ(+r.block.wData, 501) << "the child's id";
    EXPECT_EQ(+r.block.lData, BN_CLICKED) << "the child's code";
    const auto answers = grid_spy.Of(WM_COMMAND);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 1);
}

struct CodeCase {
    const char* name;
    WORD code;
    LONG lData;
};

const CodeCase kCodes[] = {
    {"Zero", 0, 0},
    {"EditChange", 0x0300, 0x0300},
    {"LargestPositive", 0x7FFF, 0x7FFF},
    {"SmallestNegative", 0x8000, -32768},
    {"MinusOne", 0xFFFF, -1},
};

class ChildCodeTest : public ChildCommandTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(ChildCodeTest, TheCodeIsSignExtendedIntoLData)
{
    const HWND grid = CreateGrid();
    const HWND child = CreateButton(grid, 0xFFFE);
    EXPECT_EQ(
        SendMessage(grid, WM_COMMAND, 0xFFFE, MAKELPARAM(HandleToWord(child), GetParam().code)), 1);
    const std::vector<Received> commands = ReceivedOf(TBN_CHILDCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(+commands[0].block.lData, GetParam().lData);
    EXPECT_EQ(+commands[0].block.wData, -2) << "the id as the signed word it is";
}

INSTANTIATE_TEST_SUITE_P(Codes, ChildCodeTest, testing::ValuesIn(kCodes), CaseName());

TEST_F(ChildCommandTest, OtherCodesOfTheEditWindowsIdSendNothing)
{
    const HWND grid = CreateGrid();
    const HWND child = CreateButton(grid, gr1620::kEditWindowId);
    constexpr WORD kEnUpdate = 0x0400;
    EXPECT_EQ(SendMessage(grid, WM_COMMAND, gr1620::kEditWindowId,
                          MAKELPARAM(HandleToWord(child), kEnUpdate)),
              0);
    EXPECT_TRUE(received_.empty());
}

// A parent that sends each notification back to the window it came from, as parents that reflect
// notifications to their controls do: the table hears its own notification as a command from a
// window that is not its child, and lets it be.
TEST_F(ChildCommandTest, AParentThatReflectsEachNotificationBackReturns)
{
    const HWND grid = CreateGrid();
    const HWND button = CreateButton(grid, 501);
    std::vector<LRESULT> reflected;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        reflected.push_back(
            SendMessage(r.control, WM_COMMAND, r.id, MAKELPARAM(HandleToWord(r.control), r.code)));
    };
    EXPECT_EQ(SendMessage(grid, WM_COMMAND, 501, MAKELPARAM(HandleToWord(button), BN_CLICKED)), 1);
    EXPECT_EQ(ReceivedOf(TBN_CHILDCOMMAND).size(), 1u);
    EXPECT_EQ(received_.size(), 1u);
    EXPECT_EQ(reflected, std::vector<LRESULT>{0}) << "the reflected command sends nothing";
}

// A table notified through hwndParent set to itself would hear each notification as a command:
// its parent is told instead.
TEST_F(ChildCommandTest, ASelfNotifyingGridReturnsAndItsParentIsTold)
{
    const HWND grid = CreateGrid();
    const HWND button = CreateButton(grid, 501);
    Record(grid).hwndParent = grid;
    POINT pt{5, 5};
    ClientToScreen(button, &pt);
    desktop_.Click(pt);
    const std::vector<Received> commands = ReceivedOf(TBN_CHILDCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].control, grid);
    EXPECT_EQ(+commands[0].block.wData, 501);
    EXPECT_EQ(Record(grid).hwndParent, grid) << "the record keeps what the application wrote";
}

// Commands whose window is not one of the table's own children.
struct StrangerCase {
    const char* name;
    HWND (*window)(HWND grid, HWND parent, HWND button);
};

const StrangerCase kStrangers[] = {
    {"TheGridItself", [](HWND grid, HWND, HWND) { return grid; }},
    {"ItsParent", [](HWND, HWND parent, HWND) { return parent; }},
    {"NoWindow", [](HWND, HWND, HWND) { return HWND{}; }},
    {"NotAWindow", [](HWND, HWND, HWND) { return WordToHandle<HWND>(0xFFF0); }},
    {"ASibling",
     [](HWND, HWND parent, HWND) {
         return CreateWindow(
             "BUTTON", "", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, parent, WordToHandle<HMENU>(501),
             WordToHandle<HINSTANCE>(GetWindowWord(parent, GWW_HINSTANCE)), LPVOID(0));
     }},
    {"AGrandchild",
     [](HWND, HWND, HWND button) {
         return CreateWindow(
             "BUTTON", "", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, button, WordToHandle<HMENU>(501),
             WordToHandle<HINSTANCE>(GetWindowWord(button, GWW_HINSTANCE)), LPVOID(0));
     }},
};

class StrangerCommandTest : public ChildCommandTest,
                            public testing::WithParamInterface<StrangerCase> {};

TEST_P(StrangerCommandTest, IsIgnored)
{
    const HWND grid = CreateGrid();
    const HWND button = CreateButton(grid, 501);
    const HWND stranger = GetParam().window(grid, parent_, button);
    EXPECT_EQ(SendMessage(grid, WM_COMMAND, 501, MAKELPARAM(HandleToWord(stranger), BN_CLICKED)),
              0);
    EXPECT_TRUE(received_.empty());
}

INSTANTIATE_TEST_SUITE_P(Strangers, StrangerCommandTest, testing::ValuesIn(kStrangers), CaseName());

TEST_F(ChildCommandTest, AParentThatDestroysTheGridOnAChildsCommandIsSurvived)
{
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    const HWND button = CreateButton(grid, 501);
    on_notification_ = [grid](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_CHILDCOMMAND)
            DestroyWindow(grid);
    };
    POINT pt{5, 5};
    ClientToScreen(button, &pt);
    desktop_.Click(pt);
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(NotificationTest, EachNewGridPointsTheTextAtTheLibrarysBuffer)
{
    const HWND grid = CreateGrid();
    TBNOTIFY& nb = Block();
    const DWORD library_text = nb.lpszText.Address();
    EXPECT_EQ(win16::SelectorOf(library_text), HandleToWord(library_)) << "in the data segment";
    EXPECT_TRUE(nb.lpszText.IsValid(gr1620::kNotifyTextSize));

    // A parent points the text elsewhere; the next grid's creation points it back.
    const HGLOBAL own = GlobalAlloc(GHND, 64);
    nb.lpszText = LPSTR(GlobalLock(own).Address());
    ASSERT_TRUE(IsWindow(CreateGrid(kChildGrid, 200, 100, kGridId + 1)));
    EXPECT_EQ(nb.lpszText.Address(), library_text);
    EXPECT_EQ(BlockAddress(grid).Address(), block_.Address());
    GlobalUnlock(own);
    GlobalFree(own);
}

// Text the library writes for the parent, as the cell cache, an edit's end and a drop do.
struct WrittenTextCase {
    const char* name;
    std::string text;
    std::string written;
};

const WrittenTextCase kWrittenTexts[] = {
    {"AsItIs", "Cached answer", "Cached answer"},
    {"Empty", "", ""},
    {"EndsAtItsZero", std::string("ab\0cd", 5), "ab"},
    {"CutToTheBuffer", std::string(600, 'x'), std::string(gr1620::kNotifyTextSize - 1, 'x')},
};

class WrittenTextTest : public GridTest, public testing::WithParamInterface<WrittenTextCase> {};

TEST_P(WrittenTextTest, GoesOnlyIntoTheLibrarysBufferWhereverTheParentLeftThePointer)
{
    // The library's code in this program works on the loaded module's data segment.
    ASSERT_TRUE(gr1620::core::AttachLibraryData(library_));
    CreateGrid();
    TBNOTIFY& nb = Block();
    const LPSTR library_text = nb.lpszText;
    const HGLOBAL own = GlobalAlloc(GHND, 16);
    const LPSTR parents = LPSTR(GlobalLock(own).Address());
    lstrcpy(parents, "Parent's");
    nb.lpszText = parents;

    gr1620::core::WriteNotifyText(nb, GetParam().text);
    EXPECT_TRUE(nb.lpszText == library_text) << "pointed back at the library's buffer";
    EXPECT_EQ(std::string(library_text.Get(gr1620::kNotifyTextSize)), GetParam().written);
    EXPECT_EQ(std::string(parents.Get(9)), "Parent's") << "the parent's string is not written";
    GlobalUnlock(own);
    GlobalFree(own);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenTextTest, testing::ValuesIn(kWrittenTexts), CaseName());

} // namespace
} // namespace grid_tests
