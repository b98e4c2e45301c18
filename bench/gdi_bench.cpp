// GDI's hot paths beside the memory floor of the same bytes, measured in the same run.
//
// Each benchmark times its GDI call and a memset or memcpy of the bytes that call writes, and
// reports the ratio (`vs_floor`: 1.0 is as fast as memory allows). `allocs_per_call` counts the
// heap allocations made by the GDI calls once warm; the hot paths make none.
#include "win16/gdi.h"
#include "win16/gdi/raster/surface.h"

#include "timing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int16_t kWidth = 1024;
constexpr int16_t kHeight = 768;
constexpr size_t kScreenBytes = size_t{kWidth} * kHeight * 4;

using bench::Timing;

// A 1024 x 768 screen with a DC on it, for one benchmark.
struct Screen {
    Screen()
    {
        win16::gdi::ResetScreen(kWidth, kHeight);
        hdc = GetDC(HWND{});
    }
    ~Screen() { ReleaseDC(HWND{}, hdc); }
    HDC hdc;
};

void FullScreenFillRect(benchmark::State& state)
{
    Screen screen;
    HBRUSH brushes[2] = {CreateSolidBrush(RGB(0, 0, 128)), CreateSolidBrush(RGB(255, 255, 255))};
    const RECT all{0, 0, kWidth, kHeight};
    std::vector<uint8_t> floor(kScreenBytes);
    FillRect(screen.hdc, &all, brushes[0]);
    Timing timing(state);
    int i = 0;
    for (auto _ : state) {
        timing.Call([&] { FillRect(screen.hdc, &all, brushes[++i & 1]); });
        timing.Floor([&] { std::memset(floor.data(), i & 0xFF, floor.size()); });
    }
    timing.Report("call");
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
}
BENCHMARK(FullScreenFillRect)->Unit(benchmark::kMicrosecond);

void OpaqueCellText(benchmark::State& state)
{
    Screen screen;
    const char* text = "Row 1234567 Col 42 x"; // 20 characters
    const RECT cell{100, 200, 300, 218};
    const size_t cell_bytes = size_t{200} * 18 * 4;
    std::vector<uint8_t> floor(cell_bytes);
    SetBkColor(screen.hdc, RGB(255, 255, 255));
    ExtTextOut(screen.hdc, 102, 201, ETO_OPAQUE | ETO_CLIPPED, &cell, text, 20, nullptr); // warm
    Timing timing(state);
    int i = 0;
    for (auto _ : state) {
        timing.Call([&] {
            ExtTextOut(screen.hdc, 102, 201, ETO_OPAQUE | ETO_CLIPPED, &cell, text, 20, nullptr);
        });
        timing.Floor([&] { std::memset(floor.data(), ++i & 0xFF, floor.size()); });
    }
    timing.Report("call");
}
BENCHMARK(OpaqueCellText)->Unit(benchmark::kMicrosecond);

void ScrollOneRow(benchmark::State& state)
{
    Screen screen;
    const RECT all{0, 0, kWidth, kHeight};
    constexpr int16_t kRow = 18;
    std::vector<uint8_t> floor(kScreenBytes);
    const size_t moved = size_t{kWidth} * (kHeight - kRow) * 4;
    ScrollDC(screen.hdc, 0, -kRow, &all, &all, HRGN{}, nullptr);
    Timing timing(state);
    for (auto _ : state) {
        timing.Call([&] { ScrollDC(screen.hdc, 0, -kRow, &all, &all, HRGN{}, nullptr); });
        timing.Floor(
            [&] { std::memmove(floor.data(), floor.data() + size_t{kWidth} * kRow * 4, moved); });
    }
    timing.Report("call");
}
BENCHMARK(ScrollOneRow)->Unit(benchmark::kMicrosecond);

// The whole screen into a bitmap of its size (range 0), or back (range 1).
void ScreenBlit(benchmark::State& state)
{
    Screen screen;
    HDC memory = CreateCompatibleDC(screen.hdc);
    HBITMAP bitmap = CreateCompatibleBitmap(screen.hdc, kWidth, kHeight);
    HBITMAP old = SelectObject(memory, bitmap);
    const bool to_screen = state.range(0) == 1;
    const HDC dest = to_screen ? screen.hdc : memory;
    const HDC src = to_screen ? memory : screen.hdc;
    state.SetLabel(to_screen ? "bitmap to screen" : "screen to bitmap");
    std::vector<uint8_t> from(kScreenBytes), to(kScreenBytes);
    BitBlt(dest, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY);
    Timing timing(state);
    for (auto _ : state) {
        timing.Call([&] { BitBlt(dest, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY); });
        timing.Floor([&] { std::memcpy(to.data(), from.data(), to.size()); });
    }
    timing.Report("call");
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}
BENCHMARK(ScreenBlit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
