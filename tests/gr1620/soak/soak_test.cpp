// The soak: the two-grid application of soak_app.h under a long run of random input through the
// real input path (mouse, keyboard, file drops, drags between the grids) on the virtual clock,
// with the application's own calls mixed in. After every gesture both records keep their
// invariants; at the end every window of the application is destroyed and the global blocks and
// GDI objects are back where they were before the first was made.
//
// GR_SOAK_EVENTS sets the number of input events (100,000 unless told), GR_SOAK_SEED the seed
// (fixed unless told); `make soak` runs a million with a fresh seed. The seed is printed first:
// a failing run is replayed with GR_SOAK_SEED set to it.
#include "soak_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

constexpr uint64_t kDefaultEvents = 100'000;
constexpr uint32_t kDefaultSeed = 1620;

uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Plays the user: each gesture is whole (every press has its release, every key down its key up)
// so that no modal loop of the grid or the platform waits for input nobody will give.
class RandomUser {
public:
    RandomUser(harness::Desktop& desktop, HINSTANCE instance, SoakApp& app, HWND parent,
               uint32_t seed, decltype(TB_DRAGSTART)* drag_start)
        : desktop_(desktop), app_(app), parent_(parent), random_(seed), drag_start_(drag_start),
          cell_rect_(win16::InstanceBuffer<TBCELLRECT>(instance, "soak cell rect"))
    {
    }

    uint64_t Events() const { return events_; }
    // What the last gesture was, for the report of a failing run.
    const std::string& Last() const { return last_; }

    void Gesture()
    {
        switch (Pick(0, 19)) {
        case 0:
        case 1: last_ = "move"; return Play(harness::Script().Move(AnyPoint()));
        case 2:
        case 3:
        case 4: return Click(harness::Button::Left);
        case 5: return Click(harness::Button::Right);
        case 6: last_ = "double click"; return Play(harness::Script().DoubleClick(AnyPoint()));
        case 7:
        case 8: return Drag();
        case 9: return ResizeColumn();
        case 10:
        case 11:
        case 12:
        case 13: return Key();
        case 14: return TypeText();
        case 15: return Wait();
        case 16: return DropFiles();
        case 17: return DragBetweenGrids();
        default: return ApplicationCall();
        }
    }

private:
    // A number from lo to hi; lo when the range is empty (a window with no client area).
    int Pick(int lo, int hi)
    {
        return hi <= lo ? lo : std::uniform_int_distribution<>(lo, hi)(random_);
    }
    int16_t Pick16(int lo, int hi) { return static_cast<int16_t>(Pick(lo, hi)); }

    const SoakApp::Grid& AnyGrid() { return app_.Grids()[static_cast<size_t>(Pick(0, 1))]; }

    // A point of one of the windows (frame and scroll bars included) or a little outside it;
    // now and then anywhere in the parent's client area, never outside it: a press on the
    // parent's caption or its buttons would move or minimise the application, whose system menu
    // then waits for a user who is only scripted.
    POINT AnyPoint()
    {
        const SoakApp::Grid& g = AnyGrid();
        const HWND windows[] = {g.table, g.table, g.table, g.col_bar, g.row_bar};
        const HWND hwnd = Pick(0, 9) == 0 ? parent_ : windows[Pick(0, 4)];
        const RECT client = ParentClientOnScreen();
        RECT rc = client;
        if (hwnd != parent_)
            GetWindowRect(hwnd, &rc);
        const int16_t x = Pick16(std::max(rc.left - 3, int{client.left}),
                                 std::min(rc.right + 2, client.right - 1));
        const int16_t y = Pick16(std::max(rc.top - 3, int{client.top}),
                                 std::min(rc.bottom + 2, client.bottom - 1));
        return POINT{x, y};
    }

    RECT ParentClientOnScreen() const
    {
        RECT rc{};
        GetClientRect(parent_, &rc);
        POINT origin{0, 0};
        ClientToScreen(parent_, &origin);
        return RECT{origin.x, origin.y, static_cast<int16_t>(origin.x + rc.right),
                    static_cast<int16_t>(origin.y + rc.bottom)};
    }

    void Play(const harness::Script& script)
    {
        events_ += script.Events().size();
        desktop_.Play(script);
    }

    void Click(harness::Button button)
    {
        last_ = button == harness::Button::Left ? "left click" : "right click";
        const POINT pt = AnyPoint();
        Play(harness::Script()
                 .Press(pt, button)
                 .Wait(static_cast<DWORD>(Pick(0, 60)))
                 .Release(pt, button));
    }

    // A press, a few moves (some slow enough for the grid's timers), a release somewhere else.
    void Drag()
    {
        last_ = "drag";
        harness::Script script;
        POINT pt = AnyPoint();
        script.Press(pt);
        for (int step = Pick(1, 6); step > 0; --step) {
            pt = Pick(0, 3) == 0
                     ? AnyPoint()
                     : POINT{Pick16(pt.x - 30, pt.x + 30), Pick16(pt.y - 30, pt.y + 30)};
            script.Wait(static_cast<DWORD>(Pick(0, 250))).Move(pt);
        }
        Play(script.Wait(static_cast<DWORD>(Pick(0, 120))).Release(pt));
    }

    // A drag from a column's right edge in the column-heading bar.
    void ResizeColumn()
    {
        last_ = "column resize";
        const SoakApp::Grid& g = AnyGrid();
        TBCELLRECT cell{};
        cell.wCol = Pick16(0, 7);
        cell.lRow = static_cast<int32_t>(SendMessage(g.table, TBM_GETTOPROW, 0, 0));
        *cell_rect_.Get(1) = cell;
        SendMessage(g.table, TBM_GETCELLRECT, 0, static_cast<LPARAM>(cell_rect_.Address()));
        cell = *cell_rect_.Get(1);
        POINT edge{static_cast<int16_t>(cell.right - 1 + Pick(0, 2)), 8};
        ClientToScreen(g.col_bar, &edge);
        const POINT to{Pick16(edge.x - 80, edge.x + 120), Pick16(edge.y - 20, edge.y + 20)};
        Play(harness::Script().Drag(edge, to, harness::Button::Left, Pick16(1, 5)));
    }

    void Key()
    {
        static constexpr BYTE kKeys[] = {VK_UP,     VK_DOWN, VK_LEFT,   VK_RIGHT, VK_PRIOR,
                                         VK_NEXT,   VK_HOME, VK_END,    VK_TAB,   VK_RETURN,
                                         VK_ESCAPE, VK_F2,   VK_DELETE, VK_BACK,  VK_INSERT,
                                         'A',       'Z',     '5',       VK_SPACE};
        const BYTE vk = kKeys[Pick(0, static_cast<int>(std::size(kKeys)) - 1)];
        last_ = "key " + std::to_string(vk);
        harness::Script script;
        const int modifier = Pick(0, 5);
        const BYTE held = modifier == 0 ? VK_SHIFT : modifier == 1 ? VK_CONTROL : 0;
        if (held)
            script.KeyDown(held);
        for (int repeat = Pick(0, 4) == 0 ? Pick(2, 12) : 1; repeat > 0; --repeat)
            script.KeyDown(vk).Wait(static_cast<DWORD>(Pick(0, 40)));
        script.KeyUp(vk);
        if (held)
            script.KeyUp(held);
        Play(script);
    }

    void TypeText()
    {
        static constexpr char kChars[] = "abcXYZ0189 -/.,";
        std::string text;
        for (int n = Pick(1, 12); n > 0; --n)
            text += kChars[Pick(0, static_cast<int>(sizeof kChars) - 2)];
        last_ = "type " + text;
        Play(harness::Script().Type(text));
    }

    void Wait()
    {
        last_ = "wait";
        ++events_;
        desktop_.Advance(static_cast<DWORD>(Pick(1, 700)));
    }

    void DropFiles()
    {
        last_ = "file drop";
        ++events_;
        std::vector<std::string> files;
        for (int n = Pick(1, 3); n > 0; --n)
            files.push_back("C:\\SOAK\\FILE" + std::to_string(Pick(0, 99)) + ".TXT");
        desktop_.DropFiles(AnyPoint(), files);
    }

    // The application starts a drag from a grid as the button goes down over it; the drag loop
    // consumes the scripted moves and the release.
    void DragBetweenGrids()
    {
        last_ = "drag between grids";
        const SoakApp::Grid& from = AnyGrid();
        RECT rc{};
        GetClientRect(from.table, &rc);
        POINT start{Pick16(0, rc.right - 1), Pick16(0, rc.bottom - 1)};
        ClientToScreen(from.table, &start);
        harness::Script script;
        script.Press(start);
        for (int step = Pick(1, 4); step > 0; --step)
            script.Wait(static_cast<DWORD>(Pick(1, 60))).Move(AnyPoint());
        const POINT end = AnyPoint();
        script.Wait(static_cast<DWORD>(Pick(1, 30))).Move(end).Release(end);
        events_ += script.Events().size();
        desktop_.Schedule(script);
        drag_start_(from.table, LoadCursor(HINSTANCE{}, IDC_CROSS), app_.Items(),
                    Pick16(0, SoakApp::kItems));
        desktop_.Pump();
    }

    // What an application does to its grids between the user's gestures.
    void ApplicationCall()
    {
        ++events_;
        const HWND grid = AnyGrid().table;
        const int32_t rows = static_cast<int32_t>(SendMessage(grid, TBM_GETROWCOUNT, 0, 0));
        const int call = Pick(0, 15);
        last_ = "application call " + std::to_string(call);
        switch (call) {
        case 0: {
            static constexpr int32_t kCounts[] = {0, 1, 7, 60, 400, 100'000};
            SendMessage(grid, TBM_SETROWCOUNT, 0, kCounts[Pick(0, 5)]);
            break;
        }
        case 1: SendMessage(grid, TBM_SETCOLCOUNT, static_cast<WPARAM>(Pick(0, 12)), 0); break;
        case 2:
            SendMessage(grid, TBM_SETCOLWIDTH, static_cast<WPARAM>(Pick(0, 12)), Pick(0, 300));
            break;
        case 3: SendMessage(grid, TBM_SETCURROW, 0, Pick(-3, rows + 3)); break;
        case 4: SendMessage(grid, TBM_SETCURCOL, static_cast<WPARAM>(Pick(-1, 12)), 0); break;
        case 5: SendMessage(grid, TBM_SETTOPROW, 0, Pick(-3, rows + 3)); break;
        case 6: SendMessage(grid, TBM_SETROWPADDING, static_cast<WPARAM>(Pick(0, 12)), 0); break;
        case 7:
            SendMessage(grid, TBM_REDRAWCELL, static_cast<WPARAM>(Pick(-1, 9)), Pick(-1, 30));
            break;
        case 8: SendMessage(grid, TBM_SETHIGHLIGHT, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        case 9: SendMessage(grid, TBM_SETROWSELECT, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        case 10: SendMessage(grid, TBM_SETTRACKING, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        case 11: SendMessage(grid, TBM_SETVERTLINES, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        case 13: {
            RECT rc{};
            GetWindowRect(grid, &rc);
            SetWindowPos(grid, HWND{}, 0, 0, static_cast<int16_t>(rc.right - rc.left),
                         Pick16(10, 260), SWP_NOMOVE | SWP_NOZORDER);
            break;
        }
        case 14: SendMessage(grid, WM_SETFONT, HandleToWord(app_.Font(Pick(0, 1))), TRUE); break;
        case 12: SendMessage(grid, TBM_SETTHUMBTRACK, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        default: SendMessage(grid, TBM_SETPROPVSCROLL, static_cast<WPARAM>(Pick(0, 1)), 0); break;
        }
        desktop_.Pump();
    }

    harness::Desktop& desktop_;
    SoakApp& app_;
    HWND parent_;
    std::mt19937 random_;
    decltype(TB_DRAGSTART)* drag_start_;
    win16::FarPtr<TBCELLRECT> cell_rect_;
    uint64_t events_ = 0;
    std::string last_;
};

// The application's main window paints its background, so that what the grids leave uncovered
// as they shrink is painted over as in a real application.
class SoakTest : public GridTest {
protected:
    SoakTest()
        : frame_class_(app_, "SoakFrame", 0, 0, HCURSOR{}, HBRUSH(GetStockObject(LTGRAY_BRUSH)))
    {
    }

    void SetUp() override
    {
        GridTest::SetUp();
        frame_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg != WM_COMMAND || block_.IsNull())
                    return std::nullopt;
                const Received r{
                    0, WordToHandle<HWND>(LOWORD(AsDword(lParam))), HIWORD(AsDword(lParam)), {}};
                app_under_test_.OnNotification(r, Block());
                return 0;
            });
        frame_ = CreateWindow("SoakFrame", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 620, 460,
                              HWND{}, HMENU{}, app_, LPVOID(0));
        ASSERT_TRUE(IsWindow(frame_));
    }

    void TearDown() override
    {
        DestroyWindow(frame_);
        GridTest::TearDown();
    }

    harness::WindowClass frame_class_;
    HWND frame_{};
    SoakApp app_under_test_;
};

// The clipboard's data belongs to the system, not to the windows: what an edit copied stays
// after its window has gone, and is no leak.
void EmptyTheClipboard(HWND owner)
{
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

TEST_F(SoakTest, RandomInputLeavesNoFaultAndNoLeak)
{
    const uint64_t events = EnvNumber("GR_SOAK_EVENTS", kDefaultEvents);
    const auto seed = static_cast<uint32_t>(EnvNumber("GR_SOAK_SEED", kDefaultSeed));
    std::cout << "soak: seed " << seed << " (GR_SOAK_SEED), " << events << " events\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto drag_start = Export<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
    ASSERT_NE(drag_start, nullptr);

    EmptyTheClipboard(frame_);
    const harness::Resources before = harness::Resources::Now();
    app_under_test_.Create(app_, frame_,
                           [this]<class F>(const char* name) { return Export<F>(name); });
    block_ = BlockAddress(app_under_test_.Grids()[0].table);
    desktop_.Pump();
    const harness::Resources running = harness::Resources::Now();

    RandomUser user(desktop_, app_, app_under_test_, frame_, seed, drag_start);
    uint64_t gestures = 0;
    while (user.Events() < events) {
        user.Gesture();
        ++gestures;
        for (const SoakApp::Grid& g : app_under_test_.Grids()) {
            ASSERT_TRUE(IsWindow(g.table)) << "gesture " << gestures << ": " << user.Last();
            ExpectRecordInvariants(Record(g.table));
        }
        ASSERT_FALSE(HasFailure())
            << "gesture " << gestures << " (" << user.Last() << "), event " << user.Events();
    }

    if (std::getenv("GR_SOAK_SHOT"))
        desktop_.WritePng(std::getenv("GR_SOAK_SHOT"));
    app_under_test_.Destroy();
    desktop_.Pump();
    EmptyTheClipboard(frame_);
    const harness::Resources after = harness::Resources::Now();
    std::cout << "soak: " << user.Events() << " events in " << gestures << " gestures, "
              << app_under_test_.Notifications() << " notifications, " << app_under_test_.Drags()
              << " drags from a press, " << app_under_test_.Drops() << " drops, "
              << app_under_test_.Edits() << " edits"
              << (app_under_test_.CanEdit() ? "" : " (no TB_STARTEDIT)") << "\n"
              << "soak: global blocks " << before.global_blocks << " before, "
              << running.global_blocks << " running, " << after.global_blocks << " after; "
              << "GDI objects " << before.gdi_objects << ", " << running.gdi_objects << ", "
              << after.gdi_objects << "; DCs " << before.device_contexts << ", "
              << after.device_contexts << "\n";
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace grid_tests
