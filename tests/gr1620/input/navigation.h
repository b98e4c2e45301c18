// The fixture of the navigation tests: a grid ten rows high with the focus, whose paints a
// PaintProbe stands in for, and the notifications it sends while it moves.
#pragma once

#include "gr1620/support/grid_test.h"
#include "gr1620/support/paint_probe.h"

#include <memory>
#include <ostream>
#include <vector>

namespace grid_tests {

// A notification as a move sends it: the code and the block's wData and lData.
struct Sent {
    WORD code = 0;
    int16_t wData = 0;
    int32_t lData = 0;
    friend bool operator==(const Sent&, const Sent&) = default;
    friend void PrintTo(const Sent& s, std::ostream* os)
    {
        *os << "{" << s.code << ", wData " << s.wData << ", lData " << s.lData << "}";
    }
};

class NavigationTest : public GridTest {
protected:
    static constexpr int16_t kRowHeight = 18; // the system font and the default padding
    static constexpr int16_t kVisibleRows = 10;
    static constexpr DWORD kWithBars = kChildGrid | WS_VSCROLL | WS_HSCROLL;

    // A grid with both bars (or `style`) whose client area is `client_width` wide and shows ten
    // rows, with `rows` rows and `cols` columns, the focus, and everything painted. The probe
    // and the list of notifications start empty.
    HWND MakeGrid(int32_t rows, int16_t cols = 3, DWORD style = kWithBars,
                  int16_t client_width = 300)
    {
        grid_ = CreateGrid(style, 200, 100);
        RECT window{};
        RECT client{};
        GetWindowRect(grid_, &window);
        GetClientRect(grid_, &client);
        const int16_t frame_cx = static_cast<int16_t>(window.right - window.left - client.right);
        const int16_t frame_cy = static_cast<int16_t>(window.bottom - window.top - client.bottom);
        SetWindowPos(grid_, HWND{}, 0, 0, static_cast<int16_t>(client_width + frame_cx),
                     static_cast<int16_t>(kVisibleRows * kRowHeight + frame_cy),
                     SWP_NOMOVE | SWP_NOZORDER);
        rec_ = &Record(grid_);
        EXPECT_EQ(+rec_->nVisibleRows, kVisibleRows);
        SendMessage(grid_, TBM_SETCOLCOUNT, static_cast<WPARAM>(cols), 0);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, rows);
        probe_ = std::make_unique<PaintProbe>(grid_, rec_);
        SetFocus(grid_);
        desktop_.Pump();
        probe_->Clear();
        received_.clear();
        return grid_;
    }

    // The current and the first visible row, as the screen shows them.
    void ShowRows(int32_t cur, int32_t top)
    {
        rec_->lCurRow = cur;
        rec_->lTopRow = top;
        rec_->lPaintedCurRow = cur;
        rec_->lPaintedTopRow = top;
    }
    void ShowColumns(int16_t cur, int16_t left)
    {
        rec_->nCurCol = cur;
        rec_->nLeftCol = left;
        rec_->nPaintedCurCol = cur;
        rec_->nPaintedLeftCol = left;
    }
    void SetWidths(std::initializer_list<int16_t> widths)
    {
        WPARAM col = 0;
        for (const int16_t w : widths)
            SendMessage(grid_, TBM_SETCOLWIDTH, col++, w);
        ValidateRect(grid_, nullptr);
    }

    // A plain window standing in for a heading bar, whose paints bar_probe_ records from now on.
    HWND StandInBar(int16_t x, int16_t y, int16_t cx, int16_t cy)
    {
        if (!bar_class_)
            bar_class_ = std::make_unique<harness::WindowClass>(app_, "StandInBar");
        const HWND bar = CreateWindow("StandInBar", "", WS_CHILD | WS_VISIBLE, x, y, cx, cy,
                                      parent_, HMENU{}, app_, LPVOID(0));
        bar_probe_ = std::make_unique<PaintProbe>(bar);
        desktop_.Pump();
        bar_probe_->Clear();
        return bar;
    }

    std::vector<Sent> SentSoFar() const
    {
        std::vector<Sent> sent;
        for (const Received& r : received_)
            sent.push_back({r.code, r.block.wData, r.block.lData});
        return sent;
    }
    bool IsInvalid() const { return GetUpdateRect(grid_, nullptr, FALSE) != 0; }

    HWND grid_{};
    TABLEREC* rec_ = nullptr;
    std::unique_ptr<PaintProbe> probe_;
    // The stand-in bars are children of the parent and go with it, before their class.
    std::unique_ptr<harness::WindowClass> bar_class_;
    std::unique_ptr<PaintProbe> bar_probe_;
};

} // namespace grid_tests
