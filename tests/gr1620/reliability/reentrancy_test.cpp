// The parent's freedom while it handles a notification: whatever it does to the grid then (sends
// it messages that change its rows and columns, repaints it, destroys it or its heading bars),
// the grid touches no freed memory (the sanitizer would report it), and the application goes on:
// a surviving grid keeps its record's invariants and takes input and paints again; after a
// destroyed one a new grid works; and when everything is gone, no block and no GDI object is
// left behind.
#include "gr1620/support/grid_test.h"

#include "win16/shell.h"

#include <functional>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

// Crosses triggers that make the grid notify its parent with actions the parent takes while
// handling it. The fixture records a resource baseline, then builds a grid with linked heading
// bars. The test installs a callback and fires the trigger; the action then runs inside the grid's
// own send, so the grid resumes with its rows, columns or windows already changed. Afterwards the
// test sees which windows are left, uses the old grid or a new one, destroys what remains and
// compares resources with the baseline.
constexpr WORD kColBarId = 81;
constexpr WORD kRowBarId = 82;
// Shared by the widths given to the grid and the points computed below, which must agree for
// clicks to land in the intended column.
constexpr int16_t kColWidth = 60;
constexpr int32_t kRows = 50;

class ReentrancyFixture : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Must come before the grid, its bars and the buffers are made, as the test's last check
        // compares against it after destroying the windows.
        before_ = harness::Resources::Now();
        start_edit_ = Export<decltype(TB_STARTEDIT)>("TB_STARTEDIT");
        end_edit_ = Export<decltype(TB_ENDEDIT)>("TB_ENDEDIT");
        drag_start_ = Export<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
        const auto setup = Export<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE");
        // A fatal failure in SetUp keeps the test body from running, so the triggers can call
        // these pointers without checking them again.
        ASSERT_TRUE(start_edit_ && end_edit_ && drag_start_ && setup);
        grid_ = CreateGrid(kChildGrid | WS_VSCROLL | WS_HSCROLL, 260, 160);
        MoveWindow(grid_, 60, 60, 260, 160, TRUE);
        // The bars border the grid exactly: the column bar ends at y 36 + 24 = 60 and the row bar
        // at x 10 + 50 = 60, where the grid begins.
        col_bar_ = MakeBar(TBS_HEADING, 60, 36, 260, 24, kColBarId);
        row_bar_ = MakeBar(TBS_HEADING | TBS_ROWHEADING, 10, 60, 50, 160, kRowBarId);
        widths_ = win16::InstanceBuffer<int16_t>(app_, "reentrancy widths", 4);
        for (int16_t c = 0; c < 4; ++c)
            widths_.Get(4)[c] = kColWidth;
        setup(grid_, col_bar_, row_bar_, kRows, 4, widths_, 2, TRUE);
        // Needed by the two drop triggers, which expect TBN_DROP from this grid.
        SendMessage(grid_, TBM_SETACCEPTDROPS, 1, 0);
        text_ = win16::InstanceBuffer<char>(app_, "reentrancy text", 8);
        lstrcpy(text_, "abc");
        items_ = win16::InstanceBuffer<LPSTR>(app_, "reentrancy items", 1);
        items_.Get(1)[0] = text_;
        desktop_.Pump();
    }

    HWND MakeBar(DWORD kind, int16_t x, int16_t y, int16_t cx, int16_t cy, WORD id)
    {
        return CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | kind, x, y, cx, cy,
                            parent_, WordToHandle<HMENU>(id), app_, LPVOID(0));
    }

    // The screen point of a cell of the grid, a few pixels inside it.
    static POINT CellPoint(HWND grid, int16_t col, int32_t row)
    {
        // Column 2, row 3 gives x = 2 * 60 + 5 = 125 and y = three row heights plus 3. The sum
        // starts at the first row and column, so it names the right cell only while the grid is
        // unscrolled and its columns are kColWidth wide. The height is read from the record, so
        // the grid must still exist.
        POINT pt{static_cast<int16_t>(col * kColWidth + 5),
                 static_cast<int16_t>(row * Record(grid).nRowHeight + 3)};
        ClientToScreen(grid, &pt);
        return pt;
    }
    // The screen point of the boundary right of column 0 in the column-heading bar.
    POINT BoundaryPoint() const
    {
        // x is 62, two pixels past the 60 of column 0.
        POINT pt{kColWidth + 2, 10};
        ClientToScreen(col_bar_, &pt);
        return pt;
    }

    void Repaint(HWND hwnd)
    {
        // Actions may have destroyed the window, and a null handle would make InvalidateRect
        // repaint every window.
        if (!IsWindow(hwnd))
            return;
        // UpdateWindow sends WM_PAINT only if something is invalid, and sends it directly, so the
        // painting and its notifications happen before this returns.
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }

    // What an application does next with a grid that survived.
    void UseAgain(HWND grid)
    {
        SCOPED_TRACE("used again");
        ExpectRecordInvariants(Record(grid));
        SetFocus(grid);
        desktop_.Key(VK_DOWN);
        desktop_.Key(VK_NEXT);
        // CellPoint reads the grid's record, so the window is checked again after the keys.
        if (IsWindow(grid))
            desktop_.Click(CellPoint(grid, 1, 1));
        for (const HWND hwnd : {grid, col_bar_, row_bar_})
            Repaint(hwnd);
        desktop_.Pump();
        if (IsWindow(grid))
            ExpectRecordInvariants(Record(grid));
    }

    harness::Resources before_;
    decltype(TB_STARTEDIT)* start_edit_ = nullptr;
    decltype(TB_ENDEDIT)* end_edit_ = nullptr;
    decltype(TB_DRAGSTART)* drag_start_ = nullptr;
    HWND grid_{};
    HWND col_bar_{};
    HWND row_bar_{};
    win16::FarPtr<int16_t> widths_{0};
    LPSTR text_{0};
    win16::FarPtr<LPSTR> items_{0};
};

class ReentrancyTest;
// How the test makes the grid (or its column bar) send the notification.
using Trigger = std::function<void(ReentrancyTest&)>;
// What the parent does while it handles it; r.control is the window that sent it.
using Action = std::function<void(ReentrancyTest&, const Received&)>;

// The code is kept beside the trigger because one trigger can raise several notifications, and the
// action must answer just the one under test.
struct ReentryCase {
    std::string name;
    WORD code;
    Trigger trigger;
    Action action;
};

// Every notification below with every action of the parent.
class ReentrancyTest : public ReentrancyFixture, public testing::WithParamInterface<ReentryCase> {
public:
    // Twelve notifications times eight actions give 96 cases, named like GetCell_ShrinksTheGrid.
    static std::vector<ReentryCase> All()
    {
        std::vector<ReentryCase> all;
        for (const auto& [notification, code, trigger] : Notifications())
            for (const auto& [name, action] : Actions())
                all.push_back({std::string(notification) + "_" + name, code, trigger, action});
        return all;
    }

private:
    struct NotificationCase {
        const char* name;
        WORD code;
        Trigger trigger;
    };
    struct ActionCase {
        const char* name;
        Action action;
    };

    void ResizeFirstColumn()
    {
        // One drag of 30 pixels to the right serves the three column-size cases, which differ only
        // in the code they wait for. It is passed as a member pointer, which std::function calls
        // on its ReentrancyTest argument.
        const POINT from = BoundaryPoint();
        desktop_.Drag(from, POINT{static_cast<int16_t>(from.x + 30), from.y}, harness::Button::Left,
                      3);
    }

    static std::vector<NotificationCase> Notifications()
    {
        return {
            {"GetCell", TBN_GETCELL, [](ReentrancyTest& t) { t.Repaint(t.grid_); }},
            {"PastEnd", TBN_PASTEND,
             [](ReentrancyTest& t) {
                 // Starts on the last row, 49, so that the Down key has no row left to move to.
                 SendMessage(t.grid_, TBM_SETCURROW, 0, kRows - 1);
                 SetFocus(t.grid_);
                 t.desktop_.Pump();
                 t.desktop_.Key(VK_DOWN);
             }},
            {"RowChanged", TBN_ROWCHANGED,
             [](ReentrancyTest& t) {
                 SetFocus(t.grid_);
                 t.desktop_.Key(VK_DOWN);
             }},
            {"Key", TBN_KEY,
             [](ReentrancyTest& t) {
                 SetFocus(t.grid_);
                 t.desktop_.Key(VK_F5);
             }},
            {"LButton", TBN_LBUTTON,
             [](ReentrancyTest& t) { t.desktop_.Click(t.CellPoint(t.grid_, 2, 3)); }},
            {"EditDone", TBN_EDITDONE,
             [](ReentrancyTest& t) {
                 t.start_edit_(t.grid_, t.text_, LPCSTR(0), LPCSTR(0), 0);
                 t.desktop_.Pump();
                 t.end_edit_(t.grid_);
             }},
            {"FileDrop", TBN_DROP,
             [](ReentrancyTest& t) {
                 t.desktop_.DropFiles(t.CellPoint(t.grid_, 1, 2), {"C:\\ONE.TXT", "C:\\TWO.TXT"});
             }},
            {"GridDrop", TBN_DROP,
             [](ReentrancyTest& t) {
                 const POINT from = t.CellPoint(t.grid_, 0, 0);
                 const POINT to = t.CellPoint(t.grid_, 2, 4);
                 // The mouse script is scheduled first because the drag call runs its own loop and
                 // returns only when the drag has ended.
                 t.desktop_.Schedule(
                     harness::Script().Press(from).Wait(10).Move(to).Wait(10).Release(to));
                 t.drag_start_(t.grid_, LoadCursor(HINSTANCE{}, IDC_CROSS), t.items_, 1);
                 t.desktop_.Pump();
             }},
            {"Hook", TBN_HOOK,
             [](ReentrancyTest& t) {
                 // The hook is switched on before the row changes, so the move to row 7 is what
                 // raises the notification.
                 SendMessage(t.grid_, TBM_SETHOOK, 1, 0);
                 SendMessage(t.grid_, TBM_SETCURROW, 0, 7);
             }},
            {"BeginColSize", TBN_BEGINCOLSIZE, &ReentrancyTest::ResizeFirstColumn},
            {"ColSizing", TBN_COLSIZING, &ReentrancyTest::ResizeFirstColumn},
            {"EndColSize", TBN_ENDCOLSIZE, &ReentrancyTest::ResizeFirstColumn},
        };
    }

    static std::vector<ActionCase> Actions()
    {
        return {
            {"ShrinksTheGrid",
             [](ReentrancyTest& t, const Received&) {
                 // Rows go from 50 to 2 and columns from 4 to 1, so the cell being handled, such
                 // as column 2, row 3 of the click, may no longer exist when the grid resumes. The
                 // padding changes the row height as well.
                 SendMessage(t.grid_, TBM_SETROWCOUNT, 0, 2);
                 SendMessage(t.grid_, TBM_SETCOLCOUNT, 1, 0);
                 SendMessage(t.grid_, TBM_SETROWPADDING, 9, 0);
             }},
            {"EmptiesTheGrid",
             [](ReentrancyTest& t, const Received&) {
                 SendMessage(t.grid_, TBM_SETROWCOUNT, 0, 0);
                 SendMessage(t.grid_, TBM_SETCOLCOUNT, 0, 0);
             }},
            {"MovesAndGrows",
             [](ReentrancyTest& t, const Received&) {
                 // 100000 rows do not fit in 16 bits, and the current row jumps near the end while
                 // the grid is still busy with an earlier one.
                 SendMessage(t.grid_, TBM_SETROWCOUNT, 0, 100000);
                 SendMessage(t.grid_, TBM_SETCURROW, 0, 99990);
                 SendMessage(t.grid_, TBM_SETCURCOL, 3, 0);
                 SendMessage(t.grid_, TBM_SETCOLWIDTH, 0, 5);
             }},
            {"RepaintsAtOnce",
             [](ReentrancyTest& t, const Received& r) {
                 // r.control may be a heading bar rather than the grid, so the sender is repainted
                 // too, possibly in the middle of its own work.
                 t.Repaint(t.grid_);
                 t.Repaint(r.control);
             }},
            {"SendsWmPaint",
             [](ReentrancyTest& t, const Received&) { SendMessage(t.grid_, WM_PAINT, 0, 0); }},
            {"DestroysTheGrid", [](ReentrancyTest& t, const Received&) { DestroyWindow(t.grid_); }},
            {"DestroysTheParent",
             [](ReentrancyTest& t, const Received&) { DestroyWindow(t.parent_); }},
            {"DestroysTheBars",
             [](ReentrancyTest& t, const Received&) {
                 DestroyWindow(t.col_bar_);
                 DestroyWindow(t.row_bar_);
             }},
        };
    }
};

TEST_P(ReentrancyTest, TheGridSurvivesAndTheApplicationGoesOn)
{
    const ReentryCase& c = GetParam();
    int acted = 0;
    on_notification_ = [&](const Received& r, TBNOTIFY&) {
        // Only the first matching notification acts. Repainting inside TBN_GETCELL raises more of
        // them, which are counted but would otherwise nest without end.
        if (r.code == c.code && acted++ == 0)
            c.action(*this, r);
    };
    c.trigger(*this);
    desktop_.Pump();
    // Without this a trigger that raised nothing would let the case pass untested.
    ASSERT_GE(acted, 1) << "the notification was sent";
    // Cleared so that the notifications raised by the later use of the grid no longer reach the
    // action.
    on_notification_ = nullptr;

    // The replacement grid below is a child window and needs a living parent.
    if (!IsWindow(parent_)) {
        parent_ = CreateWindow("GridParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 440,
                               HWND{}, HMENU{}, app_, LPVOID(0));
        ASSERT_TRUE(IsWindow(parent_));
    }
    if (IsWindow(grid_)) {
        UseAgain(grid_);
    } else {
        const HWND again = CreateGrid(kChildGrid, 200, 100, kGridId + 1);
        ASSERT_TRUE(IsWindow(again)) << "a new grid is made";
        SendMessage(again, TBM_SETCOLCOUNT, 2, 0);
        SendMessage(again, TBM_SETROWCOUNT, 0, 10);
        UseAgain(again);
        // Destroyed here because the loop below covers only the fixture's own handles.
        DestroyWindow(again);
    }
    // Some of these may be gone already, and DestroyWindow then simply fails.
    for (const HWND hwnd : {grid_, col_bar_, row_bar_})
        DestroyWindow(hwnd);
    desktop_.Pump();
    EXPECT_EQ(harness::Resources::Now(), before_) << "nothing is left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReentrancyTest, testing::ValuesIn(ReentrancyTest::All()),
                         CaseName());

} // namespace
} // namespace grid_tests
