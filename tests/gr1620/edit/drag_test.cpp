// TB_DRAGSTART: a modal drag from a window, driven through the real input path, that ends in
// TBN_DROP to the parent of the accepting grid under the release.
#include "drag_test.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace grid_tests {
namespace {

using testing::ElementsAre;

// Runs whole drags with scripted mouse input and checks the return value, the drops the parent
// heard of and the cursor shown on the way. The drag export does not return until the drag is
// over, so DragTo schedules the press, moves and release first and then makes the call. While that
// call runs, the timer of a separate window notes the time and the current cursor in cursors_, and
// CursorsWhileOver picks out the samples that fall in the stay over the first point, using the
// move_time_ that DragTo set. The refusal tests reuse all this with a window that takes no drop.
class GridDragTest : public DropTest {
protected:
    void SetUp() override
    {
        DropTest::SetUp();
        drag_start_ = Export<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
        ASSERT_NE(drag_start_, nullptr);
        // Of the two grids only the target is set to accept here; a test that drops on the source
        // has to set the source's flag itself.
        Record(target_).fAcceptDrops = 1;
        items_ = win16::InstanceBuffer<LPSTR>(app_, "items", 2);
        const char* texts[] = {"alpha", "beta"};
        for (int i = 0; i < 2; ++i) {
            // The text also serves as the buffer's name, which gives each item a buffer of its
            // own.
            const LPSTR item = win16::InstanceBuffer<char>(app_, texts[i], 16);
            std::snprintf(item.Get(16), 16, "%s", texts[i]);
            items_.Get(2)[i] = item;
        }
        drag_cursor_ = LoadCursor(HINSTANCE{}, IDC_IBEAM);
        // Kept to be compared by handle with the cursor seen over a window that refuses the drop.
        refusal_ = LoadCursor(GetModuleHandle("USER.EXE"), 100);
        // A window whose timer looks at the cursor while the drag loop runs: the loop dispatches
        // other windows' messages.
        watcher_class_ = std::make_unique<harness::WindowClass>(app_, "Watcher");
        watcher_class_->SetHandler(
            [this](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (msg != WM_TIMER)
                    return std::nullopt;
                // The sample is taken before on_tick_ runs, so a hook that ends the drag cannot
                // change what this tick saw.
                cursors_.emplace_back(GetTickCount(), desktop_.CurrentCursor().cursor);
                if (on_tick_)
                    on_tick_();
                return 0;
            });
        // Created without WS_VISIBLE, so it never lies under the mouse and cannot become the drop
        // target.
        watcher_ = CreateWindow("Watcher", "", WS_OVERLAPPED, 0, 0, 10, 10, HWND{}, HMENU{}, app_,
                                LPVOID(0));
        // A period of 5 gives several samples during the stay of 40 over the first point.
        SetTimer(watcher_, 1, 5, nullptr);
    }

    // Presses over the source, moves to `over` and waits there, then releases at `at`.
    int16_t DragTo(POINT over, POINT at, int16_t count = 2)
    {
        // The script waits 10 after the press, so this is when the mouse reaches `over`. It must
        // be set before the drag starts, because the timer hooks read it while the drag runs.
        move_time_ = GetTickCount() + 10;
        desktop_.Schedule(harness::Script()
                              .Press(CellPoint(source_, 0, 0))
                              .Wait(10)
                              .Move(over)
                              .Wait(40)
                              .Move(at)
                              .Wait(10)
                              .Release(at));
        return drag_start_(source_, drag_cursor_, items_, count);
    }
    // The cursors the watcher saw while the mouse was over the first point.
    std::vector<HCURSOR> CursorsWhileOver() const
    {
        std::vector<HCURSOR> seen;
        // The stay lasts 40. Two are left out at either end, where the move may not have been
        // handled yet or the next one may already be under way.
        for (const auto& [time, cursor] : cursors_)
            if (time > move_time_ + 2 && time < move_time_ + 38)
                seen.push_back(cursor);
        return seen;
    }

    decltype(TB_DRAGSTART)* drag_start_ = nullptr;
    win16::FarPtr<LPSTR> items_{0};
    HCURSOR drag_cursor_{};
    HCURSOR refusal_{};
    std::unique_ptr<harness::WindowClass> watcher_class_;
    HWND watcher_{};
    std::vector<std::pair<DWORD, HCURSOR>> cursors_;
    // An extra step for a test to run on each timer tick, in the middle of the drag; empty unless
    // the test sets it.
    std::function<void()> on_tick_;
    DWORD move_time_ = 0;
};

TEST_F(GridDragTest, TwoItemsOntoAnotherGrid)
{
    const POINT cell = CellPoint(target_, 1, 2);
    EXPECT_EQ(DragTo(cell, cell), 1);
    ASSERT_EQ(drops_.size(), 1u);
    const SeenDrop& d = drops_[0];
    EXPECT_EQ(d.control, target_) << "the target grid's parent hears of it, as the target";
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.list, items_.Address()) << "the caller's own array";
    EXPECT_THAT(d.items, ElementsAre("alpha", "beta"));
    // The drop's text is that of the first item.
    EXPECT_EQ(d.text, "alpha");
    EXPECT_EQ(d.col, 1);
    EXPECT_EQ(d.row, 2);
    // Each() also holds for an empty list, so the check after it makes sure the cursor was sampled
    // at all.
    EXPECT_THAT(CursorsWhileOver(), testing::Each(drag_cursor_));
    EXPECT_FALSE(CursorsWhileOver().empty());
    EXPECT_EQ(GetCapture(), HWND{}) << "the capture is given back";
}

TEST_F(GridDragTest, OntoTheSourceGridItself)
{
    Record(source_).fAcceptDrops = 1;
    const POINT cell = CellPoint(source_, 0, 1);
    EXPECT_EQ(DragTo(cell, cell), 1);
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].control, source_);
    EXPECT_EQ(drops_[0].row, 1);
}

TEST_F(GridDragTest, BelowTheLastRowIsADropOnNoCell)
{
    // Five pixels under the last row is still inside the target grid, so the drop is accepted and
    // returns 1, but with -1 for both column and row.
    const POINT below =
        OnScreen(target_, POINT{10, static_cast<int16_t>(kRows * Record(target_).nRowHeight + 5)});
    EXPECT_EQ(DragTo(below, below), 1);
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].col, -1);
    EXPECT_EQ(drops_[0].row, -1);
}

TEST_F(GridDragTest, TheTargetIsTheWindowOfTheLastMove)
{
    // Moved over the target, then released over the parent's client area without a move there:
    // the release itself brings a move first, as a real mouse does, so the drop is refused.
    const POINT cell = CellPoint(target_, 0, 0);
    const POINT outside = OnScreen(parent_, POINT{250, 300});
    EXPECT_EQ(DragTo(cell, outside), 0);
    EXPECT_TRUE(drops_.empty());
}

TEST_F(GridDragTest, NoItemsIsADropOfNone)
{
    const POINT cell = CellPoint(target_, 0, 0);
    // The array still holds two items; the count of 0 alone makes the drop empty.
    EXPECT_EQ(DragTo(cell, cell, 0), 1);
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].count, 0);
    EXPECT_EQ(drops_[0].text, "");
}

TEST_F(GridDragTest, EscapeDoesNotEndTheDrag)
{
    // The focus decides where the Escape key goes, so it is put on the window the drag started
    // from.
    SetFocus(source_);
    const POINT cell = CellPoint(target_, 0, 0);
    desktop_.Schedule(harness::Script()
                          .Press(CellPoint(source_, 0, 0))
                          .Wait(10)
                          .Move(cell)
                          .Wait(10)
                          .Key(VK_ESCAPE)
                          .Wait(10)
                          .Move(cell)
                          .Wait(10)
                          .Release(cell));
    EXPECT_EQ(drag_start_(source_, drag_cursor_, items_, 1), 1);
    EXPECT_EQ(drops_.size(), 1u);
}

TEST_F(GridDragTest, APendingRepaintOfTheSourceIsPaintedNotSpunOn)
{
    InvalidateRect(source_, nullptr, TRUE); // as a press on an unfocused grid leaves it
    // Forgets earlier cell requests, so that those found below come from painting while the drag
    // ran.
    received_.clear();
    const POINT cell = CellPoint(target_, 0, 0);
    EXPECT_EQ(DragTo(cell, cell), 1);
    EXPECT_FALSE(GetUpdateRect(source_, nullptr, FALSE));
    EXPECT_FALSE(ReceivedOf(TBN_GETCELL).empty()) << "the source painted during the drag";
}

TEST_F(GridDragTest, ASourceThatGoesEndsTheDragDroppedNowhere)
{
    // Waits until the mouse has been over the target for more than 10, well before the release.
    // IsWindow keeps later ticks from destroying the window again.
    on_tick_ = [this] {
        if (GetTickCount() > move_time_ + 10 && IsWindow(source_))
            DestroyWindow(source_);
    };
    const POINT cell = CellPoint(target_, 0, 0);
    EXPECT_EQ(DragTo(cell, cell), 0);
    EXPECT_TRUE(drops_.empty());
    // The drag ended early, so the rest of the script and any waiting messages are worked off
    // before the fixture is taken down.
    desktop_.Pump();
}

TEST_F(GridDragTest, AnyClassOfTheGridPrefixThatAcceptsShowsTheDragCursor)
{
    // Only the first five characters of the class name are compared, and the answer to the drop
    // query counts in all 32 bits: 0x10000 accepts. A window that then has no table record takes
    // no drop.
    harness::WindowClass lookalike(app_, "TAVGRX");
    lookalike.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == TBM_QUERYDROP)
            return LRESULT{0x10000};
        return std::nullopt;
    });
    const HWND window = CreateWindow("TAVGRX", "", WS_CHILD | WS_VISIBLE, 300, 200, 100, 30,
                                     parent_, HMENU{}, app_, LPVOID(0));
    ASSERT_TRUE(IsWindow(window));
    const POINT over = OnScreen(window, POINT{8, 8});
    ASSERT_EQ(WindowFromPoint(over), window);
    // Accepting the query is enough for the drag cursor but not for a drop, so the call returns 0
    // although no refusal was shown.
    EXPECT_EQ(DragTo(over, over), 0);
    EXPECT_TRUE(drops_.empty());
    EXPECT_FALSE(CursorsWhileOver().empty());
    EXPECT_THAT(CursorsWhileOver(), testing::Each(drag_cursor_));
    // The window goes before its class object leaves scope, since Windows does not unregister a
    // class that still has windows.
    DestroyWindow(window);
}

// A window over which the release is refused, and the refusal cursor shown there.
struct RefusalCase {
    const char* name;
    // Takes the base fixture because the derived one is declared later and itself needs this type
    // as its parameter.
    std::function<HWND(GridDragTest&)> make;
};

// The public functions open the fixture's protected members to the free functions that make the
// refusing windows.
class GridDragRefusalTest : public GridDragTest, public testing::WithParamInterface<RefusalCase> {
public:
    HWND Parent() const { return parent_; }
    HWND Target() const { return target_; }
    HINSTANCE App() const { return app_; }
    static TABLEREC& RecordOf(HWND grid) { return Record(grid); }
};

TEST_P(GridDragRefusalTest, ShowsTheRefusalCursorAndDropsNothing)
{
    const HWND refusing = GetParam().make(*this);
    ASSERT_TRUE(IsWindow(refusing));
    RECT rc{};
    GetWindowRect(refusing, &rc);
    const POINT over{static_cast<int16_t>(rc.left + 8), static_cast<int16_t>(rc.top + 8)};
    // Makes sure no other window covers the point; otherwise the cursor seen would be the answer
    // to a different window.
    ASSERT_EQ(WindowFromPoint(over), refusing);
    const HCURSOR before = GetCursor();
    EXPECT_EQ(DragTo(over, over), 0);
    EXPECT_TRUE(drops_.empty());
    EXPECT_FALSE(CursorsWhileOver().empty());
    EXPECT_THAT(CursorsWhileOver(), testing::Each(refusal_));
    EXPECT_EQ(GetCursor(), before) << "the cursor of before the drag is put back";
}

HWND RefusingGrid(GridDragTest& t)
{
    // The cast holds because these makers are called from GridDragRefusalTest's own test body,
    // which passes itself.
    auto& r = static_cast<GridDragRefusalTest&>(t);
    GridDragRefusalTest::RecordOf(r.Target()).fAcceptDrops = 0;
    return r.Target();
}
HWND HeadingBar(GridDragTest& t)
{
    auto& r = static_cast<GridDragRefusalTest&>(t);
    // This window has the grid's own class, so it is the heading style that sets it apart from a
    // grid that could take the drop.
    return CreateWindow(gr1620::kTableClassName, "", kChildGrid | TBS_HEADING, 300, 200, 200, 30,
                        r.Parent(), HMENU{}, r.App(), LPVOID(0));
}
HWND AnotherClass(GridDragTest& t)
{
    auto& r = static_cast<GridDragRefusalTest&>(t);
    return CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE, 300, 200, 100, 30, r.Parent(), HMENU{},
                        r.App(), LPVOID(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, GridDragRefusalTest,
                         testing::Values(RefusalCase{"refusing_grid", RefusingGrid},
                                         RefusalCase{"heading_bar", HeadingBar},
                                         RefusalCase{"another_class", AnotherClass}),
                         CaseName());

} // namespace
} // namespace grid_tests
