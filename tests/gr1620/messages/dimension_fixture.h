// The fixture of the dimension-message tests: a grid showing ten rows, with a window standing in
// for a linked heading bar, so that a test can see what a message invalidated.
#pragma once

#include "gr1620/support/grid_test.h"

#include "win16/kernel.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace grid_tests {

// A zero-terminated string in global memory, reached by its far address as an application hands
// one to the grid.
class FarText {
public:
    explicit FarText(std::string_view text)
        : block_(GlobalAlloc(GHND, static_cast<DWORD>(text.size() + 1)))
    {
        far_ = LPSTR(GlobalLock(block_).Address());
        std::memcpy(far_.Get(static_cast<uint32_t>(text.size() + 1)), text.data(), text.size());
    }
    ~FarText()
    {
        GlobalUnlock(block_);
        GlobalFree(block_);
    }
    FarText(const FarText&) = delete;
    FarText& operator=(const FarText&) = delete;

    LPARAM Address() const { return AsLong(far_.Address()); }

private:
    HGLOBAL block_;
    LPSTR far_{0};
};

class DimensionTest : public GridTest {
protected:
    static constexpr DWORD kWithBars = kChildGrid | WS_VSCROLL | WS_HSCROLL;

    // A grid of `style` whose client area shows ten rows of 18 pixels, its row and column bars
    // stood in for by a plain window each (children of the parent, which go with it), everything
    // validated.
    void MakeGrid(DWORD style = kWithBars)
    {
        grid_ = CreateGrid(style, 300, 100);
        RECT window{};
        RECT client{};
        GetWindowRect(grid_, &window);
        GetClientRect(grid_, &client);
        SetWindowPos(grid_, HWND{}, 0, 0, 300,
                     static_cast<int16_t>(window.bottom - window.top - client.bottom + 180),
                     SWP_NOMOVE | SWP_NOZORDER);
        rec_ = &Record(grid_);
        ASSERT_EQ(+rec_->nVisibleRows, 10);
        bar_class_ = std::make_unique<harness::WindowClass>(app_, "StandInBar");
        rec_->hwndColHeading = CreateWindow("StandInBar", "", WS_CHILD | WS_VISIBLE, 0, 300, 300,
                                            20, parent_, HMENU{}, app_, LPVOID(0));
        rec_->hwndRowHeading = CreateWindow("StandInBar", "", WS_CHILD | WS_VISIBLE, 320, 0, 40,
                                            180, parent_, HMENU{}, app_, LPVOID(0));
        ValidateAll();
    }

    void ValidateAll()
    {
        desktop_.Pump();
        ValidateRect(grid_, nullptr);
        ValidateRect(rec_->hwndColHeading, nullptr);
        ValidateRect(rec_->hwndRowHeading, nullptr);
    }

    static bool IsInvalid(HWND hwnd) { return GetUpdateRect(hwnd, nullptr, FALSE) != 0; }
    bool TableInvalid() const { return IsInvalid(grid_); }
    bool ColumnBarInvalid() const { return IsInvalid(rec_->hwndColHeading); }
    bool RowBarInvalid() const { return IsInvalid(rec_->hwndRowHeading); }

    int16_t Width(int32_t col) const
    {
        return rec_->lpColWidths.Get(static_cast<uint32_t>(col) + 1, "test: widths")[col];
    }
    static int16_t SystemFontAveCharWidth()
    {
        const HDC hdc = GetDC(HWND{});
        TEXTMETRIC tm{};
        GetTextMetrics(hdc, &tm);
        ReleaseDC(HWND{}, hdc);
        return tm.tmAveCharWidth;
    }

    HWND grid_{};
    TABLEREC* rec_ = nullptr;
    std::unique_ptr<harness::WindowClass> bar_class_;
};

} // namespace grid_tests
