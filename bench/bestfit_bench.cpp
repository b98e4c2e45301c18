// TB_BESTFIT over 100,000 rows: every cell of every row asked for with TBN_GETCELL and measured.
//
// The grid of grid_fixture.h (16 columns of 120 pixels, vertical and horizontal lines, the
// system font, a parent answering every request with a formatted amount), with 100,000 rows.
// Counters: `cells_requested` per fit, and `ns_per_cell`, the time of one fit over its cells:
// the cost of one request, its answer and its measuring.
#include "grid_fixture.h"

#include "win16/user.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kRows = 100000;

void BM_BestFit100k(benchmark::State& state)
{
    bench::GridFixture grid(kRows);
    const auto best_fit = grid.Export<decltype(TB_BESTFIT)>("TB_BESTFIT");
    uint64_t cells = 0;
    for (auto _ : state) {
        // Every fit starts from the same widths, so that each measures the same text.
        state.PauseTiming();
        for (int16_t col = 0; col < bench::kColumns; ++col)
            SendMessage(grid.Grid(), TBM_SETCOLWIDTH, static_cast<WPARAM>(col), bench::kCellWidth);
        grid.Asked().Clear();
        state.ResumeTiming();
        best_fit(grid.Grid(), 0, 0, nullptr);
        cells += grid.Asked().Cells();
    }
    const double cells_per_fit =
        static_cast<double>(cells) / static_cast<double>(state.iterations());
    state.counters["cells_requested"] = cells_per_fit;
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BestFit100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
