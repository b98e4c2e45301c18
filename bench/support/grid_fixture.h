// The grid the benchmarks measure: a 1024 x 768 headless desktop filled by one grid of
// 120 x 18-pixel cells with vertical and horizontal lines in the system font, and a parent that
// answers every TBN_GETCELL with a formatted text and counts what it was asked for.
//
// The parent allocates nothing while it answers, so the allocations a benchmark counts are the
// platform's and the grid's own.
#pragma once

#include "gr1620.h"

#include "win16/harness.h"

#include <array>
#include <cstdint>

namespace bench {

inline constexpr int16_t kScreenWidth = 1024;
inline constexpr int16_t kScreenHeight = 768;
inline constexpr int16_t kCellWidth = 120;
inline constexpr int16_t kRowHeight = 18;
inline constexpr int16_t kColumns = 16;
inline constexpr int32_t kMostRows = INT32_MAX;

// What the parent was asked for since the last Clear.
class Requests {
public:
    void Add(int32_t row);
    void Clear();
    uint64_t Cells() const { return cells_; }
    // Distinct rows, counted up to the size of a screen and a little more.
    uint32_t Rows() const { return row_count_; }

private:
    static constexpr uint32_t kMaxRows = 128;
    uint64_t cells_ = 0;
    std::array<int32_t, kMaxRows> rows_{};
    uint32_t row_count_ = 0;
};

class GridFixture {
public:
    explicit GridFixture(int32_t rows);
    ~GridFixture();
    GridFixture(const GridFixture&) = delete;
    GridFixture& operator=(const GridFixture&) = delete;

    harness::Desktop& Desktop() { return desktop_; }
    HINSTANCE App() const { return app_; }
    HWND Parent() const { return parent_; }
    HWND Grid() const { return grid_; }
    TABLEREC& Record() const { return *record_; }
    Requests& Asked() { return requests_; }
    // The global memory the grid holds: what its creation and set-up added.
    uint32_t GridBlocks() const { return grid_blocks_; }
    uint64_t GridBytes() const { return grid_bytes_; }

    // Invalidates the whole grid and paints it.
    void FullRepaint();
    // Makes `row` the current row, `top` the first visible one, and paints.
    void MoveTo(int32_t row, int32_t top);
    // An export of the grid library.
    template <class F> F* Export(const char* name) const
    {
        return reinterpret_cast<F*>(GetProcAddress(library_, name));
    }

private:
    void Answer();

    harness::Desktop desktop_{kScreenWidth, kScreenHeight};
    HINSTANCE app_;
    harness::WindowClass parent_class_;
    HINSTANCE library_{};
    HWND parent_{};
    HWND grid_{};
    TABLEREC* record_ = nullptr;
    win16::FarPtr<TBNOTIFY> block_{0};
    Requests requests_;
    uint32_t grid_blocks_ = 0;
    uint64_t grid_bytes_ = 0;
};

} // namespace bench
