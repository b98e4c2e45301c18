// The cell cache against its parent: one screen of cell requests served from a warm cache,
// beside the same screen answered by the parent, measured in the same run.
//
// Two grids of one parent, one with a 31 KB cache. A screen is the grid benchmarks' screen
// (grid_fixture.h): 42 rows of 9 cells of 120 x 18 pixels on a 1024 x 768 desktop, each a
// TBN_GETCELL made as the painter makes it and sent through the library's notification sender.
// The parent makes each cell by formatting its amount with TB_CURRENCYTOSTRING once, or (the
// argument, standing for data that are slower to produce) several times, unless the block
// arrives prefilled (lData 1). `warm_vs_parent` is the time of a screen from a warm cache over
// that of the same screen without a cache (below 1, the cache pays); `cold_vs_parent` is a
// screen right after TB_REFRESHCACHE, every request missed and stored. Nothing is drawn: what is
// measured is the request path alone.
#include "gr1620.h"

#include "gr1620/core/notify.h"
#include "gr1620/support/cell_requests.h"

#include "grid_fixture.h"

#include "win16/gdi.h"
#include "win16/harness.h"
#include "win16/kernel.h"
#include "win16/module.h"
#include "win16/user.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The cells a 1024 x 768 screen shows of a grid of 120 x 18-pixel cells.
constexpr int16_t kColumns = (bench::kScreenWidth + bench::kCellWidth - 1) / bench::kCellWidth;
constexpr int32_t kRows = bench::kScreenHeight / bench::kRowHeight;
constexpr WORD kGridId = 7;

class CacheBench {
public:
    explicit CacheBench(int formattings)
        : formattings_(formattings), app_(desktop_.CreateInstance("CACHEBENCH")),
          parent_class_(app_, "BenchParent")
    {
        library_ = LoadLibrary("GR1620.DLL");
        Export<decltype(TB_INITTABLE)>("TB_INITTABLE")(app_);
        currency_ = Export<decltype(TB_CURRENCYTOSTRING)>("TB_CURRENCYTOSTRING");
        start_ = Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
        refresh_ = Export<decltype(TB_REFRESHCACHE)>("TB_REFRESHCACHE");
        symbol_ = win16::InstanceBuffer<char>(app_, "symbol", 2);
        *symbol_.Get(2) = '$';
        parent_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg == WM_COMMAND && HIWORD(AsDword(lParam)) == TBN_GETCELL)
                    Answer();
                return msg == WM_COMMAND ? std::optional<LRESULT>(0) : std::nullopt;
            });
        parent_ = CreateWindow("BenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, bench::kScreenWidth,
                               bench::kScreenHeight, HWND{}, HMENU{}, app_, LPVOID(0));
        for (HWND& grid : grids_)
            grid = CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE, 0, 0,
                                bench::kScreenWidth, bench::kScreenHeight, parent_,
                                WordToHandle<HMENU>(kGridId), app_, LPVOID(0));
        block_ =
            win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(grids_[0], WM_USER, TBQ_NOTIFYBLOCK, 0)));
        start_(grids_[kCached], 31);
    }
    ~CacheBench()
    {
        DestroyWindow(parent_);
        FreeLibrary(library_);
    }

    static constexpr int kUncached = 0;
    static constexpr int kCached = 1;

    void RefreshCache() { refresh_(grids_[kCached]); }

    // Every cell of one screen of grid `which`.
    void RequestScreen(int which)
    {
        const HWND grid = grids_[which];
        TABLEREC& rec =
            *win16::FarPtr<TABLEREC>(AsDword(SendMessage(grid, WM_USER, TBQ_RECORD, 0)));
        TBNOTIFY& nb = *block_;
        const HDC hdc = GetDC(grid);
        for (int32_t row = 0; row < kRows; ++row) {
            for (int16_t col = 0; col < kColumns; ++col) {
                grid_tests::PresetCellRequest(
                    nb, rec, col, row, 0, hdc,
                    RECT{static_cast<int16_t>(col * bench::kCellWidth),
                         static_cast<int16_t>(row * bench::kRowHeight),
                         static_cast<int16_t>((col + 1) * bench::kCellWidth),
                         static_cast<int16_t>((row + 1) * bench::kRowHeight)});
                gr1620::core::Notify(rec, nb);
            }
        }
        ReleaseDC(grid, hdc);
    }

private:
    template <class F> F* Export(const char* name) const
    {
        return reinterpret_cast<F*>(GetProcAddress(library_, name));
    }

    void Answer()
    {
        TBNOTIFY& nb = *block_;
        if (nb.lData == 1)
            return;
        const double amount = nb.lRow * 1000.0 + nb.nCol * 12.345;
        for (int i = 0; i < formattings_; ++i)
            currency_(nb.lpszText, amount + i, 1, symbol_);
        nb.wAlign = 2; // TA_RIGHT
        nb.rgbCellText = RGB(0, 0, 128);
    }

    int formattings_;
    harness::Desktop desktop_{bench::kScreenWidth, bench::kScreenHeight};
    HINSTANCE app_;
    harness::WindowClass parent_class_;
    HINSTANCE library_{};
    decltype(TB_CURRENCYTOSTRING)* currency_ = nullptr;
    decltype(TB_STARTCACHE)* start_ = nullptr;
    decltype(TB_REFRESHCACHE)* refresh_ = nullptr;
    LPSTR symbol_{0};
    HWND parent_{};
    HWND grids_[2]{};
    win16::FarPtr<TBNOTIFY> block_{0};
};

template <class F> Clock::duration Time(F&& f)
{
    const auto start = Clock::now();
    f();
    return Clock::now() - start;
}

void ScreenFromCacheAgainstParent(benchmark::State& state)
{
    CacheBench bench(static_cast<int>(state.range(0)));
    state.SetLabel(std::to_string(state.range(0)) + " formatting(s) per cell");
    bench.RequestScreen(CacheBench::kCached); // warm
    Clock::duration parent{}, warm{}, cold{};
    for (auto _ : state) {
        parent += Time([&] { bench.RequestScreen(CacheBench::kUncached); });
        warm += Time([&] { bench.RequestScreen(CacheBench::kCached); });
        bench.RefreshCache();
        cold += Time([&] { bench.RequestScreen(CacheBench::kCached); });
    }
    const double n = static_cast<double>(state.iterations());
    const auto us = [n](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / n;
    };
    state.counters["parent_us"] = us(parent);
    state.counters["warm_us"] = us(warm);
    state.counters["cold_us"] = us(cold);
    state.counters["warm_vs_parent"] = us(warm) / us(parent);
    state.counters["cold_vs_parent"] = us(cold) / us(parent);
}
BENCHMARK(ScreenFromCacheAgainstParent)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
