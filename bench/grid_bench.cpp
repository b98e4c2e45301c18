// The grid's own work on a 1024 x 768 screen it fills, beside the memory floor of that screen.
//
// Every benchmark runs on the fixture of grid_fixture.h and times its work (the iteration's
// time) beside a memset of the screen's 1024 x 768 x 4 bytes in the same loop: `vs_floor` is
// their ratio, 1.0 as fast as memory allows. `allocs_per_paint` counts the heap allocations of
// the work once warm. Where two kinds of work are compared, both run in the same loop, the other
// as the reference (`vs_row0`, `vs_uncached`). `cells_requested` and `rows_requested` are the
// TBN_GETCELL requests the parent answered per iteration, and the distinct rows they named.
#include "grid_fixture.h"
#include "timing.h"

#include "win16/host.h"
#include "win16/module.h"
#include "win16/user.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using bench::GridFixture;
using bench::Timing;

constexpr size_t kScreenBytes = size_t{bench::kScreenWidth} * bench::kScreenHeight * 4;

// The memset of a whole screen, with a byte that changes so that no pass can be skipped.
class MemsetFloor {
public:
    void operator()() { std::memset(bytes_.data(), ++fill_ & 0xFF, bytes_.size()); }

private:
    std::vector<uint8_t> bytes_ = std::vector<uint8_t>(kScreenBytes);
    int fill_ = 0;
};

// Runs `work` once per iteration beside the floor, counting the requests it made, after a first
// run outside the count: a first Page Down moves the current row to the last visible one, and
// only the next ones scroll.
template <class Work> void RequestingLoop(benchmark::State& state, GridFixture& grid, Work work)
{
    work();
    Timing timing(state);
    MemsetFloor floor;
    uint64_t cells = 0;
    uint64_t rows = 0;
    for (auto _ : state) {
        grid.Asked().Clear();
        timing.Call(work);
        cells += grid.Asked().Cells();
        rows += grid.Asked().Rows();
        timing.Floor(floor);
    }
    timing.Report("paint");
    const double n = static_cast<double>(state.iterations());
    state.counters["cells_requested"] = static_cast<double>(cells) / n;
    state.counters["rows_requested"] = static_cast<double>(rows) / n;
}

void BM_MemsetFloor(benchmark::State& state)
{
    MemsetFloor floor;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        floor();
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(bench::Clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenBytes));
}
BENCHMARK(BM_MemsetFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state)
{
    GridFixture grid(bench::kMostRows);
    RequestingLoop(state, grid, [&] { grid.FullRepaint(); });
}
BENCHMARK(BM_FullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ScrollOneRow(benchmark::State& state)
{
    GridFixture grid(bench::kMostRows);
    RequestingLoop(state, grid, [&] { SendMessage(grid.Grid(), WM_VSCROLL, SB_LINEDOWN, 0); });
}
BENCHMARK(BM_ScrollOneRow)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PressKey(GridFixture& grid, WPARAM vk)
{
    SendMessage(grid.Grid(), WM_KEYDOWN, vk, 0);
    UpdateWindow(grid.Grid());
}

void BM_PageDown(benchmark::State& state)
{
    GridFixture grid(bench::kMostRows);
    RequestingLoop(state, grid, [&] { PressKey(grid, VK_NEXT); });
}
BENCHMARK(BM_PageDown)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Down, Up and Page Down from a current row five rows below the first visible one, with their
// paints, near `row`; the same near `other` is the reference.
void Navigate(benchmark::State& state, int32_t row, int32_t other, const char* vs_other)
{
    GridFixture grid(bench::kMostRows);
    const auto keys = [&] {
        PressKey(grid, VK_DOWN);
        PressKey(grid, VK_UP);
        PressKey(grid, VK_NEXT);
    };
    Timing timing(state);
    MemsetFloor floor;
    for (auto _ : state) {
        grid.MoveTo(row + 5, row);
        timing.Call(keys);
        grid.MoveTo(other + 5, other);
        timing.Reference(keys);
        timing.Floor(floor);
    }
    timing.Report("paint", vs_other);
}

// The first row of the last two pages.
constexpr int32_t kNearLastRow = bench::kMostRows - 100;

void BM_NavigateAtRow0(benchmark::State& state)
{
    Navigate(state, 0, kNearLastRow, "vs_row_max");
}
BENCHMARK(BM_NavigateAtRow0)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NavigateAtRowMax(benchmark::State& state)
{
    Navigate(state, kNearLastRow, 0, "vs_row0");
}
BENCHMARK(BM_NavigateAtRowMax)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A full repaint served by a warm 31 KB cache (range 1) or right after TB_REFRESHCACHE (range 0),
// the other one the reference. The parent leaves a prefilled answer as it is.
void Repaint(benchmark::State& state, bool cached)
{
    GridFixture grid(bench::kMostRows);
    grid.Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE")(grid.Grid(), 31);
    const auto refresh = grid.Export<decltype(TB_REFRESHCACHE)>("TB_REFRESHCACHE");
    Timing timing(state);
    MemsetFloor floor;
    const auto paint = [&] { grid.FullRepaint(); };
    for (auto _ : state) {
        // The first paint after the refresh is the uncached one; it fills the cache again.
        refresh(grid.Grid());
        if (cached) {
            timing.Reference(paint);
            timing.Call(paint);
        } else {
            timing.Call(paint);
            timing.Reference(paint);
        }
        timing.Floor(floor);
    }
    timing.Report("paint", cached ? "vs_uncached" : "vs_cached");
}

void BM_RepaintCached(benchmark::State& state)
{
    Repaint(state, true);
}
BENCHMARK(BM_RepaintCached)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RepaintUncached(benchmark::State& state)
{
    Repaint(state, false);
}
BENCHMARK(BM_RepaintUncached)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Ten characters typed into the grid's edit window over the current cell with the mask
// "nn/nn/nnnn", each with its paint; the text is emptied between iterations, untimed.
void BM_MaskTyping(benchmark::State& state)
{
    GridFixture grid(bench::kMostRows);
    const HWND edit = grid.Record().hwndEdit;
    const LPSTR mask = win16::InstanceBuffer<char>(grid.App(), "bench mask", 16);
    std::strcpy(mask.Get(16), "nn/nn/nnnn");
    const LPSTR empty = win16::InstanceBuffer<char>(grid.App(), "bench empty", 1);
    SendMessage(edit, TEM_SETMASK, 0, AsLong(mask.Address()));
    SetWindowPos(edit, HWND{}, 0, 0, bench::kCellWidth, bench::kRowHeight,
                 SWP_NOZORDER | SWP_SHOWWINDOW);
    SetFocus(edit);
    grid.Desktop().Pump();
    // The keys are scripted once: what is counted is the typing, not the making of its script.
    harness::Script keys;
    keys.Type("12/03/1995");
    Timing timing(state);
    MemsetFloor floor;
    for (auto _ : state) {
        SendMessage(edit, WM_SETTEXT, 0, AsLong(empty.Address()));
        grid.Desktop().Pump();
        timing.Call([&] { grid.Desktop().Play(keys); });
        timing.Floor(floor);
    }
    timing.Report("typing");
}
BENCHMARK(BM_MaskTyping)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The global memory of a grid of 10 rows and of 2,147,483,647 (the range): the same, since the
// grid keeps nothing per row. The iteration is a full repaint.
void BM_GridMemory(benchmark::State& state)
{
    GridFixture grid(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        grid.FullRepaint();
    state.counters["global_blocks"] = grid.GridBlocks();
    state.counters["global_bytes"] = static_cast<double>(grid.GridBytes());
}
BENCHMARK(BM_GridMemory)->Arg(10)->Arg(bench::kMostRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
