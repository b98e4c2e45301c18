// Notifications: their form, the message hook, the commands of the grid's children, the shared
// block's text buffer, the key-state word, and a parent that destroys the grid while notified.
#include "gr1620/support/grid_test.h"

#include "gr1620/frame/library_data.h"
#include "gr1620/frame/notify.h"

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
    ASSERT_TRUE(gr1620::frame::AttachLibraryData(library_));
    CreateGrid();
    TBNOTIFY& nb = Block();
    const LPSTR library_text = nb.lpszText;
    const HGLOBAL own = GlobalAlloc(GHND, 16);
    const LPSTR parents = LPSTR(GlobalLock(own).Address());
    lstrcpy(parents, "Parent's");
    nb.lpszText = parents;

    gr1620::frame::WriteNotifyText(nb, GetParam().text);
    EXPECT_TRUE(nb.lpszText == library_text) << "pointed back at the library's buffer";
    EXPECT_EQ(std::string(library_text.Get(gr1620::kNotifyTextSize)), GetParam().written);
    EXPECT_EQ(std::string(parents.Get(9)), "Parent's") << "the parent's string is not written";
    GlobalUnlock(own);
    GlobalFree(own);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenTextTest, testing::ValuesIn(kWrittenTexts), CaseName());

// The key-state word as the library computes it while notifications are prepared.
struct KeysCase {
    const char* name;
    std::vector<BYTE> held;
    int16_t word;
};

class KeyStateTest : public GridTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeyStateTest, CtrlIsOneAndShiftIsTwo)
{
    for (BYTE vk : GetParam().held)
        desktop_.KeyDown(vk);
    EXPECT_EQ(gr1620::frame::KeyStateWord(), GetParam().word);
    for (BYTE vk : GetParam().held)
        desktop_.KeyUp(vk);
    EXPECT_EQ(gr1620::frame::KeyStateWord(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyStateTest,
                         testing::Values(KeysCase{"None", {}, 0}, KeysCase{"Ctrl", {VK_CONTROL}, 1},
                                         KeysCase{"Shift", {VK_SHIFT}, 2},
                                         KeysCase{"Both", {VK_CONTROL, VK_SHIFT}, 3},
                                         KeysCase{"OtherKeysDoNotCount", {VK_MENU, 'A'}, 0}),
                         CaseName());

} // namespace
} // namespace grid_tests
