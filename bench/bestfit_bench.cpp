// TB_BESTFIT over 100,000 rows: every cell of every row asked for with TBN_GETCELL and measured.
//
// A 1024 x 768 desktop with a grid filling it: cells 120 x 18 pixels, vertical and horizontal
// lines, the system font, 9 columns. The parent answers every request with a formatted text.
// Counters: `cells_requested` per fit, and `ns_per_cell`, the time of one fit over its cells:
// the cost of one request, its answer and its measuring.
#include "gr1620.h"

#include "win16/harness.h"
#include "win16/kernel.h"
#include "win16/module.h"
#include "win16/user.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int16_t kScreenWidth = 1024;
constexpr int16_t kScreenHeight = 768;
constexpr int16_t kCellWidth = 120;
constexpr int16_t kRowHeight = 18;
constexpr int16_t kColumns = (kScreenWidth + kCellWidth - 1) / kCellWidth;
constexpr int32_t kRows = 100000;
constexpr WORD kTextSize = 32;

class BestFitBench {
public:
    BestFitBench() : app_(desktop_.CreateInstance("FITBENCH")), parent_class_(app_, "FitParent")
    {
        library_ = LoadLibrary("GR1620.DLL");
        reinterpret_cast<decltype(TB_INITTABLE)*>(GetProcAddress(library_, "TB_INITTABLE"))(app_);
        best_fit_ = reinterpret_cast<decltype(TB_BESTFIT)*>(GetProcAddress(library_, "TB_BESTFIT"));
        text_ = win16::InstanceBuffer<char>(app_, "text", kTextSize);
        parent_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg != WM_COMMAND)
                    return std::nullopt;
                if (HIWORD(AsDword(lParam)) == TBN_GETCELL)
                    Answer();
                return 0;
            });
        parent_ = CreateWindow("FitParent", "", WS_POPUP | WS_VISIBLE, 0, 0, kScreenWidth,
                               kScreenHeight, HWND{}, HMENU{}, app_, LPVOID(0));
        grid_ = CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, kScreenWidth,
                             kScreenHeight, parent_, WordToHandle<HMENU>(1), app_, LPVOID(0));
        block_ = win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(grid_, WM_USER, TBQ_NOTIFYBLOCK, 0)));
        SendMessage(grid_, TBM_SETROWHEIGHT, kRowHeight, 0);
        SendMessage(grid_, TBM_SETVERTLINES, 1, 0);
        SendMessage(grid_, TBM_SETHORZLINES, 1, 0);
        SendMessage(grid_, TBM_SETCOLCOUNT, kColumns, 0);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, kRows);
        desktop_.Pump();
    }
    ~BestFitBench()
    {
        DestroyWindow(parent_);
        FreeLibrary(library_);
    }

    void Fit()
    {
        for (int16_t col = 0; col < kColumns; ++col)
            SendMessage(grid_, TBM_SETCOLWIDTH, col, kCellWidth);
        best_fit_(grid_, 0, 0, nullptr);
    }
    int64_t Requests() const { return requests_; }

private:
    void Answer()
    {
        ++requests_;
        TBNOTIFY& nb = *block_.Get(1, "bench: block");
        std::snprintf(text_.Get(kTextSize), kTextSize, "R%ld C%d", static_cast<long>(nb.lRow),
                      static_cast<int>(nb.nCol));
        nb.lpszText = text_;
    }

    harness::Desktop desktop_{kScreenWidth, kScreenHeight};
    HINSTANCE app_;
    harness::WindowClass parent_class_;
    HINSTANCE library_{};
    decltype(TB_BESTFIT)* best_fit_ = nullptr;
    HWND parent_{};
    HWND grid_{};
    win16::FarPtr<TBNOTIFY> block_{0};
    LPSTR text_{0};
    int64_t requests_ = 0;
};

void BM_BestFit100k(benchmark::State& state)
{
    BestFitBench bench;
    const int64_t before = bench.Requests(); // the first paint's requests
    for (auto _ : state)
        bench.Fit();
    const double cells_per_fit = double(bench.Requests() - before) / double(state.iterations());
    state.counters["cells_requested"] = cells_per_fit;
    state.counters["ns_per_cell"] =
        benchmark::Counter(cells_per_fit * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BestFit100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
