// Every USER call given a handle that names no window answers as Windows does for it, 0 or
// FALSE, and touches nothing: a window destroyed a moment ago, a handle never handed out, an odd
// value no window handle can have, and the null handle where it does not mean "the screen" or
// "the task".
#include "win16/user/user_fixture.h"

#include "win16/gdi.h"

#include <string>
#include <tuple>
#include <vector>

namespace user_test {
namespace {

// Each entry reduces one USER call to a single number, so that one test body can check them all:
// handles come back as their word value, and 0 stands for the answer given when there is no
// window.
struct CallCase {
    const char* name;
    LONG (*call)(HWND hwnd);
    bool null_has_a_meaning; // GetDC(0) is the screen's DC, PostMessage(0) the task's queue, ...
};

// The DC a call hands out for the window, given back at once.
template <HDC (*Get)(HWND)> LONG DCOf(HWND hwnd)
{
    const HDC hdc = Get(hwnd);
    // Released whatever the answer was, so a DC handed out by mistake is reported through the
    // result and does not stay behind to disturb later cases.
    ReleaseDC(hwnd, hdc);
    return HandleToWord(hdc);
}

// A rectangle a call fills in, as a value: 0 for the empty rectangle it gives for no window.
template <void (*Get)(HWND, RECT*)> LONG RectOf(HWND hwnd)
{
    // The fields start nonzero because a call that leaves the rectangle alone must not pass:
    // untouched it gives 1 | 2 | 3 | 4 = 7, and only four zeros give 0.
    RECT rc{1, 2, 3, 4};
    Get(hwnd, &rc);
    return rc.left | rc.top | rc.right | rc.bottom;
}

// Calls whose out-parameters show what they answered fold them into the result: 0 when they
// report nothing.
const CallCase kCalls[] = {
    {"SendMessage", [](HWND h) { return SendMessage(h, WM_GETTEXTLENGTH, 0, 0); }, false},
    {"PostMessage", [](HWND h) -> LONG { return PostMessage(h, WM_USER, 1, 2); }, true},
    {"DefWindowProc", [](HWND h) { return DefWindowProc(h, WM_NCHITTEST, 0, 0); }, false},
    {"DestroyWindow", [](HWND h) -> LONG { return DestroyWindow(h); }, false},
    {"ShowWindow", [](HWND h) -> LONG { return ShowWindow(h, SW_SHOW); }, false},
    {"IsWindowVisible", [](HWND h) -> LONG { return IsWindowVisible(h); }, false},
    {"EnableWindow", [](HWND h) -> LONG { return EnableWindow(h, FALSE); }, false},
    {"IsWindowEnabled", [](HWND h) -> LONG { return IsWindowEnabled(h); }, false},
    {"GetParent", [](HWND h) -> LONG { return HandleToWord(GetParent(h)); }, false},
    {"GetWindow", [](HWND h) -> LONG { return HandleToWord(GetWindow(h, GW_CHILD)); }, false},
    {"IsChild", [](HWND h) -> LONG { return IsChild(h, h); }, false},
    {"GetClassName",
     [](HWND h) -> LONG {
         // For this call the buffer must stay as it was: the result is 0 only if the length is 0
         // and the text is still there, and writing even an empty string adds 1000.
         char name[16] = "untouched";
         return GetClassName(h, name, sizeof name) + (std::string(name) == "untouched" ? 0 : 1000);
     },
     false},
    {"GetClassWord", [](HWND h) -> LONG { return GetClassWord(h, GCW_HBRBACKGROUND); }, false},
    {"SetClassWord", [](HWND h) -> LONG { return SetClassWord(h, GCW_HBRBACKGROUND, 1); }, false},
    {"GetClassLong", [](HWND h) { return GetClassLong(h, GCL_WNDPROC); }, false},
    {"GetWindowLong", [](HWND h) { return GetWindowLong(h, GWL_STYLE); }, false},
    {"SetWindowLong", [](HWND h) { return SetWindowLong(h, GWL_STYLE, 0); }, false},
    {"GetWindowWord", [](HWND h) -> LONG { return GetWindowWord(h, GWW_ID); }, false},
    {"SetWindowWord", [](HWND h) -> LONG { return SetWindowWord(h, GWW_ID, 9); }, false},
    {"GetWindowText",
     [](HWND h) -> LONG {
         // The opposite of GetClassName: here the buffer must be emptied, and an "x" left in place
         // adds 1000 to the result.
         char text[8] = "x";
         return GetWindowText(h, text, sizeof text) + (text[0] == '\0' ? 0 : 1000);
     },
     false},
    {"GetWindowTextLength", [](HWND h) -> LONG { return GetWindowTextLength(h); }, false},
    {"GetWindowRect", RectOf<GetWindowRect>, false},
    {"GetClientRect", RectOf<GetClientRect>, false},
    {"ClientToScreenLeavesThePoint",
     [](HWND h) -> LONG {
         POINT pt{5, 6};
         ClientToScreen(h, &pt);
         ScreenToClient(h, &pt);
         // The OR is 0 only when both differences are, so the point has to come out of the two
         // calls as (5, 6) again.
         return (pt.x - 5) | (pt.y - 6);
     },
     false},
    {"ChildWindowFromPoint",
     [](HWND h) -> LONG {
         return HandleToWord(ChildWindowFromPoint(h, POINT{1, 1}));
     },
     false},
    {"GetUpdateRect",
     [](HWND h) -> LONG {
         // A rectangle left alone would add 7 to the result, so the call has to clear it as well
         // as report that there is nothing to update.
         RECT rc{1, 2, 3, 4};
         return GetUpdateRect(h, &rc, TRUE) + (rc.left | rc.top | rc.right | rc.bottom);
     },
     false},
    {"BeginPaint",
     [](HWND h) -> LONG {
         PAINTSTRUCT ps{};
         const HDC hdc = BeginPaint(h, &ps);
         EndPaint(h, &ps);
         return HandleToWord(hdc);
     },
     false},
    {"GetDC", DCOf<GetDC>, true},
    {"GetWindowDC", DCOf<GetWindowDC>, true},
    {"SetFocus", [](HWND h) -> LONG { return HandleToWord(SetFocus(h)); }, true},
    {"SetActiveWindow", [](HWND h) -> LONG { return HandleToWord(SetActiveWindow(h)); }, false},
    {"SetCapture",
     [](HWND h) -> LONG {
         // SetCapture itself returns the previous holder, which says nothing about this handle, so
         // the capture is read back to see whether it was taken.
         SetCapture(h);
         return HandleToWord(GetCapture());
     },
     false},
    {"SetTimer", [](HWND h) -> LONG { return SetTimer(h, 1, 10, nullptr); }, true},
    {"KillTimer", [](HWND h) -> LONG { return KillTimer(h, 1); }, false},
    {"OpenClipboard",
     [](HWND h) -> LONG {
         const BOOL opened = OpenClipboard(h);
         // Closed again if it did open, so that a failing case does not leave the clipboard held
         // for the tests after it.
         if (opened)
             CloseClipboard();
         return opened;
     },
     true},
    {"SetScrollPos", [](HWND h) -> LONG { return SetScrollPos(h, SB_VERT, 3, TRUE); }, false},
    {"GetScrollPos", [](HWND h) -> LONG { return GetScrollPos(h, SB_VERT); }, false},
    {"GetScrollRange",
     [](HWND h) -> LONG {
         // Both start nonzero: left untouched they would give 7 | 8 = 15, so 0 means that the call
         // set both ends of the range to zero.
         int16_t min = 7, max = 8;
         GetScrollRange(h, SB_VERT, &min, &max);
         return min | max;
     },
     false},
    {"GetDlgItem", [](HWND h) -> LONG { return HandleToWord(GetDlgItem(h, 1)); }, false},
    {"GetNextDlgTabItem",
     [](HWND h) -> LONG { return HandleToWord(GetNextDlgTabItem(h, HWND{}, FALSE)); }, false},
};

enum class Handle { Null, Destroyed, NeverMade, Odd };

struct HandleCase {
    const char* name;
    Handle kind;
};

const HandleCase kHandles[] = {{"Null", Handle::Null},
                               {"Destroyed", Handle::Destroyed},
                               {"NeverMade", Handle::NeverMade},
                               {"Odd", Handle::Odd}};

class NotAWindowTest : public UserTest,
                       public testing::WithParamInterface<std::tuple<CallCase, HandleCase>> {
protected:
    // Supplies the handle for each kind. Only Destroyed has a side effect: it makes a real window
    // and destroys it, which disturbs the activation and the queue, so the caller has to pump
    // afterwards.
    HWND Make(Handle kind)
    {
        switch (kind) {
        case Handle::Null: return HWND{};
        case Handle::Destroyed: {
            const HWND gone = Frame(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, "Gone");
            DestroyWindow(gone);
            return gone;
        }
        case Handle::NeverMade: return WordToHandle<HWND>(0x7770);
        case Handle::Odd: return WordToHandle<HWND>(0x0101);
        }
        // Reached only by a value outside the four enumerators, since each case above returns.
        return HWND{};
    }
};

TEST_P(NotAWindowTest, AnswersZeroAndChangesNothing)
{
    const auto& [c, handle] = GetParam();
    // This window must exist before the handle is made. It is the one that holds the activation
    // and the focus, and so the one that would show a call wrongly acting on some other window.
    const HWND frame = Frame(WS_POPUP | WS_VISIBLE, 100, 100, 80, 60, "Stays");
    desktop_.Pump();
    const HWND hwnd = Make(handle.kind);
    // Clears whatever making and destroying a window left in the queue. The spy and the resource
    // snapshot come after it, so anything they show was caused by the call under test.
    desktop_.Pump();
    ASSERT_FALSE(IsWindow(hwnd));
    harness::MessageSpy spy;
    const harness::Resources before = harness::Resources::Now();

    EXPECT_EQ(c.call(hwnd), 0);
    EXPECT_TRUE(spy.Messages().empty()) << "no window heard of it";
    EXPECT_EQ(harness::Resources::Now(), before);
    // Activation, focus and capture are compared with what the setup left, because a call can
    // return 0 and still have moved one of them.
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), frame);
    EXPECT_EQ(GetCapture(), HWND{});
    MSG msg;
    // With both filter limits 0, a message of any number counts, whichever of the task's windows
    // it is for.
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_NOREMOVE)) << "nothing queued";
}

// Every call with every handle, but the null handle where it means something.
std::vector<std::tuple<CallCase, HandleCase>> Combinations()
{
    std::vector<std::tuple<CallCase, HandleCase>> out;
    for (const CallCase& c : kCalls) {
        for (const HandleCase& h : kHandles) {
            // The null handle is dropped only for calls marked as giving it a meaning: SetTimer
            // therefore runs with three handles and KillTimer with all four. SetFocus is marked
            // too, as a null there takes the focus away and would break the focus check.
            if (h.kind != Handle::Null || !c.null_has_a_meaning)
                out.emplace_back(c, h);
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Calls, NotAWindowTest, testing::ValuesIn(Combinations()),
                         [](const auto& param_info) {
                             // Joins the two names, as in GetDC_Odd, so a failure says which call
                             // and which kind of handle it was.
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    std::get<1>(param_info.param).name;
                         });

} // namespace
} // namespace user_test
