// CreateWindow: the message sequence, the CREATESTRUCT in far memory, and refusals.
#include "win16/user/user_fixture.h"

#include <cstring>

namespace user_test {
namespace {

using CreateWindowTest = UserTest;

TEST_F(CreateWindowTest, TopLevelSequenceDefersSizeAndMoveToTheFirstShowing)
{
    // The handle is not known until CreateWindow returns, and by then the creation messages are
    // over. The spy therefore watches all windows, and the names are picked by handle afterwards.
    harness::MessageSpy spy;
    const HWND hwnd = Frame(WS_OVERLAPPEDWINDOW, 10, 20, 300, 200);
    ASSERT_TRUE(IsWindow(hwnd));
    // WM_SIZE and WM_MOVE are missing here because the window is created hidden. They come at the
    // end of the first showing below, and a later hide and show does not send them again.
    EXPECT_THAT(spy.Names(hwnd),
                ElementsAre("WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE"));

    spy.Clear();
    ShowWindow(hwnd, SW_SHOWNORMAL);
    EXPECT_THAT(spy.Names(hwnd),
                ElementsAre("WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_NCACTIVATE", "WM_ACTIVATE",
                            "WM_SETFOCUS", "WM_WINDOWPOSCHANGED", "WM_SIZE", "WM_MOVE"));
    spy.Clear();
    ShowWindow(hwnd, SW_HIDE);
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(spy.Count(WM_SIZE), 0u) << "only the first showing sends WM_SIZE";
}

TEST_F(CreateWindowTest, ShowWindowActsOnAChangeOnlyAndAnswersThePreviousVisibility)
{
    const HWND parent = Frame();
    // The style leaves out WS_VISIBLE, so the first ShowWindow is a real change and answers FALSE
    // for the hidden state before it.
    const HWND child = Child(parent, 0, 0, 10, 10, 1, WS_CHILD);
    harness::MessageSpy spy(child);
    EXPECT_EQ(ShowWindow(child, SW_SHOW), FALSE);
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(spy.Count(WM_WINDOWPOSCHANGING), 1u);
    spy.Clear();
    EXPECT_EQ(ShowWindow(child, SW_SHOWNORMAL), TRUE);
    EXPECT_TRUE(spy.Messages().empty()) << "already visible: nothing is sent";
    EXPECT_EQ(ShowWindow(child, SW_HIDE), TRUE);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_EQ(spy.Of(WM_SHOWWINDOW).front().wParam, FALSE);
    // The parent is hidden first. Showing the child then sets its own WS_VISIBLE bit, checked
    // last, while IsWindowVisible still answers no because it looks at the ancestors too.
    ShowWindow(parent, SW_HIDE);
    ShowWindow(child, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(child)) << "visible needs every ancestor visible";
    EXPECT_NE(AsDword(GetWindowLong(child, GWL_STYLE)) & WS_VISIBLE, 0u);
}

TEST_F(CreateWindowTest, ShowingAChildNeitherMovesNorActivates)
{
    const HWND parent = Frame();
    const HWND child = Child(parent, 0, 0, 10, 10, 1, WS_CHILD);
    UINT flags = 0;
    // The handler is set after the child exists, so the flags it records come from ShowWindow and
    // not from the creation. They are copied out at once, as the WINDOWPOS belongs to the message
    // being handled.
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_WINDOWPOSCHANGING)
            flags = win16::FarPtr<WINDOWPOS>(AsDword(lParam))->flags;
        return std::nullopt;
    });
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(flags, SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(CreateWindowTest, ChildSequenceEndsWithParentNotifyThenShowing)
{
    const HWND parent = Frame();
    harness::MessageSpy spy;
    const HWND child = Child(parent, 5, 6, 50, 40, 77);
    ASSERT_TRUE(IsWindow(child));
    std::vector<std::string> seen;
    // The two windows share one list, so the order between them can be checked: the parent hears
    // of the child after WM_CREATE, WM_SIZE and WM_MOVE, but before the child is shown.
    for (const harness::SpiedMessage& m : spy.Messages())
        seen.push_back((m.hwnd == parent ? "parent " : "child ") + harness::MessageName(m.message));
    EXPECT_THAT(seen, ElementsAre("child WM_NCCREATE", "child WM_NCCALCSIZE", "child WM_CREATE",
                                  "child WM_SIZE", "child WM_MOVE", "parent WM_PARENTNOTIFY",
                                  "child WM_SHOWWINDOW", "child WM_WINDOWPOSCHANGING",
                                  "child WM_WINDOWPOSCHANGED"));
    const auto size = spy.Of(WM_SIZE).front();
    EXPECT_EQ(size.wParam, SIZE_RESTORED);
    // The child has no border, so its client area is the full 50 by 40. WM_MOVE gives its place in
    // the parent's client area, not on the screen.
    EXPECT_EQ(size.lParam, MAKELPARAM(50, 40));
    EXPECT_EQ(spy.Of(WM_MOVE).front().lParam, MAKELPARAM(5, 6));
    const auto notify = spy.Of(WM_PARENTNOTIFY).front();
    EXPECT_EQ(notify.wParam, WM_CREATE);
    // The low word is the child's handle and the high word its control id, 77. The event itself,
    // WM_CREATE, is in wParam.
    EXPECT_EQ(notify.lParam, MAKELPARAM(HandleToWord(child), 77));
}

TEST_F(CreateWindowTest, NoParentNotifyStyleSilencesTheParent)
{
    const HWND parent = Frame();
    harness::MessageSpy spy(parent);
    CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Child", "", WS_CHILD, 0, 0, 10, 10, parent, HMENU{1},
                   app_, LPVOID(0));
    EXPECT_EQ(spy.Count(WM_PARENTNOTIFY), 0u);
}

TEST_F(CreateWindowTest, CreateStructLivesInFarMemoryWithTheCallersValues)
{
    // Only the address of the block matters. It gives a real far pointer that must come out of
    // lpCreateParams unchanged.
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
    const LPVOID param = GlobalLock(block);
    CREATESTRUCT seen{};
    std::string name, class_name;
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_CREATE) {
            // The structure is copied, but its name and class members are still far pointers, so
            // the text is read here during the message. A length of 6 covers the five letters of
            // "Title" or "Frame" and the closing zero.
            seen = *win16::FarPtr<CREATESTRUCT>(AsDword(lParam));
            name = seen.lpszName.Get(6);
            class_name = seen.lpszClass.Get(6);
        }
        return std::nullopt;
    });
    const HWND hwnd = CreateWindow("Frame", "Title", WS_POPUP | WS_BORDER, 11, 12, 130, 140, HWND{},
                                   HMENU{}, app_, param);
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(seen.lpCreateParams, param);
    EXPECT_EQ(seen.hInstance, app_);
    EXPECT_EQ(seen.x, 11);
    EXPECT_EQ(seen.y, 12);
    EXPECT_EQ(seen.cx, 130);
    EXPECT_EQ(seen.cy, 140);
    EXPECT_EQ(AsDword(seen.style), WS_POPUP | WS_BORDER);
    EXPECT_EQ(name, "Title");
    EXPECT_EQ(class_name, "Frame");
    DestroyWindow(hwnd);
    GlobalFree(block);
}

TEST_F(CreateWindowTest, RectangleIsSetBeforeTheFirstMessage)
{
    RECT at_nccreate{};
    // The rectangle is read inside WM_NCCREATE, so it has to be stored in the window before that
    // message is sent. The corner is 30 + 120 = 150 and 40 + 90 = 130.
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCCREATE)
            GetWindowRect(hwnd, &at_nccreate);
        return std::nullopt;
    });
    Frame(WS_POPUP, 30, 40, 120, 90);
    EXPECT_EQ(at_nccreate, (RECT{30, 40, 150, 130}));
}

TEST_F(CreateWindowTest, DefWindowProcOfNcCreateStoresTheTitle)
{
    const HWND with_default = Frame(WS_POPUP, 0, 0, 100, 100, "Stored");
    char text[32];
    // The answer counts the six letters of "Stored" without the closing zero.
    EXPECT_EQ(GetWindowText(with_default, text, sizeof text), 6);
    EXPECT_STREQ(text, "Stored");

    // The handler is set only now, so the first window went through the default procedure and the
    // second does not. The creation still succeeds, but nobody stores the title.
    frame_class_.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCCREATE)
            return TRUE; // without DefWindowProc: no title
        return std::nullopt;
    });
    const HWND without = Frame(WS_POPUP, 0, 0, 100, 100, "Lost");
    EXPECT_EQ(GetWindowTextLength(without), 0);
}

// One way to refuse: the message the handler answers, the value it gives, and the complete list of
// messages that must follow from it.
struct Refusal {
    const char* name;
    UINT message;
    LRESULT answer;
    std::vector<std::string> sequence;
};

class CreateWindowRefusalTest : public UserTest, public testing::WithParamInterface<Refusal> {};

TEST_P(CreateWindowRefusalTest, RefusedWindowIsGoneAndCreateWindowAnswersZero)
{
    const Refusal& r = GetParam();
    HWND created{};
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // CreateWindow answers zero here, so the handler is the only source of the handle. It is
        // kept to check that the window no longer exists and that a message sent to it answers 0.
        created = hwnd;
        if (msg == r.message)
            return r.answer;
        return std::nullopt;
    });
    harness::MessageSpy spy;
    EXPECT_EQ(Frame(WS_POPUP | WS_VISIBLE), HWND{});
    EXPECT_FALSE(IsWindow(created));
    EXPECT_THAT(spy.Names(), ElementsAreArray(r.sequence));
    EXPECT_EQ(SendMessage(created, WM_USER, 0, 0), 0);
}

// The two messages refuse with different values: zero for WM_NCCREATE, -1 for WM_CREATE. A window
// refused at WM_NCCREATE gets WM_NCDESTROY alone; one that came as far as WM_CREATE gets
// WM_DESTROY before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateWindowRefusalTest,
    testing::Values(Refusal{"NcCreateZero",
                            WM_NCCREATE,
                            0,
                            {"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCDESTROY"}},
                    Refusal{"CreateMinusOne",
                            WM_CREATE,
                            -1,
                            {"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE",
                             "WM_DESTROY", "WM_NCDESTROY"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(CreateWindowTest, UnknownClassOrParentIsRefused)
{
    EXPECT_EQ(
        CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0)),
        HWND{});
    EXPECT_EQ(CreateWindow("Child", "", WS_CHILD, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0)),
              HWND{})
        << "a child needs a parent";
    // A parent handle that names no window is refused just like a missing one.
    EXPECT_EQ(
        CreateWindow("Child", "", WS_CHILD, 0, 0, 10, 10, HWND{0x1234}, HMENU{}, app_, LPVOID(0)),
        HWND{});
}

TEST_F(CreateWindowTest, WindowDestroyedInsideCreateMakesCreateWindowAnswerZero)
{
    frame_class_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_CREATE) {
            // The handler then returns 0, which normally accepts the window. The zero from
            // CreateWindow must therefore come from a check that the window still exists after
            // WM_CREATE.
            DestroyWindow(hwnd);
            return 0;
        }
        return std::nullopt;
    });
    EXPECT_EQ(Frame(WS_POPUP | WS_VISIBLE), HWND{});
}

TEST_F(CreateWindowTest, DefaultPositionAppliesToOverlappedWindowsOnly)
{
    // The 5 and the 7 beside the two CW_USEDEFAULT values are not used as given: the height comes
    // out as 360, not 7. The sizes follow from the 640 by 480 desktop, 640 x 3/4 = 480 and 480 x
    // 3/4 = 360.
    const HWND overlapped = Frame(WS_OVERLAPPED | WS_CAPTION, CW_USEDEFAULT, 5, CW_USEDEFAULT, 7);
    const RECT rc = WindowRect(overlapped);
    EXPECT_EQ(rc.right - rc.left, 480) << "three quarters of the screen";
    EXPECT_EQ(rc.bottom - rc.top, 360);
    // For a popup the special value is not a request for a default place or size. All four numbers
    // become 0, which leaves an empty rectangle.
    const HWND popup = Frame(WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    EXPECT_EQ(WindowRect(popup), (RECT{0, 0, 0, 0}));
}

TEST_F(CreateWindowTest, ChildrenStackBelowEarlierSiblingsAndTopLevelWindowsAbove)
{
    const HWND parent = Frame();
    const HWND first = Child(parent, 0, 0, 10, 10, 1);
    const HWND second = Child(parent, 0, 0, 10, 10, 2);
    // GW_CHILD answers the topmost child and GW_HWNDNEXT the one below it, so a later child goes
    // under its siblings. Top-level windows go the other way: the newest is first under the
    // desktop.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    const HWND other = Frame();
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
}

TEST_F(CreateWindowTest, OverlappedWindowsKeepTheMinimumTrackingSizePopupsDoNot)
{
    // The 20 by 10 asked for is below the minimum tracking size, so both sides are raised to it.
    // The popup further down asks for the same and keeps it.
    const HWND overlapped = Frame(WS_OVERLAPPEDWINDOW, 0, 0, 20, 10);
    const RECT big = WindowRect(overlapped);
    EXPECT_EQ(big.right - big.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(big.bottom - big.top, GetSystemMetrics(SM_CYMINTRACK));
    const HWND popup = Frame(WS_POPUP, 0, 0, 20, 10);
    EXPECT_EQ(WindowRect(popup), (RECT{0, 0, 20, 10}));
}

} // namespace
} // namespace user_test
