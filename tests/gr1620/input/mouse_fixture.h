// The fixture of the mouse and focus tests: a painting grid whose parent records every
// notification, driven through the desktop's real input path (presses, moves, the virtual clock).
#pragma once

#include "gr1620/support/grid_test.h"

#include "win16/harness.h"

#include <initializer_list>
#include <ostream>
#include <vector>

namespace grid_tests {

// A mouse notification as the parent got it.
struct MouseSent {
    WORD code = 0;
    int32_t row = 0;
    int16_t col = 0;
    int32_t pressed = 0;
    friend bool operator==(const MouseSent&, const MouseSent&) = default;
    friend void PrintTo(const MouseSent& s, std::ostream* os)
    {
        *os << "{" << s.code << ", row " << s.row << ", col " << s.col << ", lData " << s.pressed
            << "}";
    }
};

inline bool IsMouseCode(WORD code)
{
    return code == TBN_LBUTTON || code == TBN_RBUTTON || code == TBN_LDBLCLK ||
           code == TBN_CLICKCURRENT || code == TBN_TRACK;
}

class MouseTest : public GridTest {
protected:
    static constexpr int16_t kRowHeight = 18; // the system font and the default padding

    // A bordered grid (or one of `style`) of `rows` rows with the given column widths, with the
    // focus (so that a press does not bring the focus's paint), painted, nothing heard yet.
    HWND MakeGrid(int32_t rows, std::initializer_list<int16_t> widths = {50, 60, 70},
                  int16_t cx = 200, int16_t cy = 100, DWORD style = kChildGrid)
    {
        grid_ = CreateGrid(style, cx, cy);
        rec_ = &Record(grid_);
        SendMessage(grid_, TBM_SETCOLCOUNT, static_cast<WPARAM>(widths.size()), 0);
        WPARAM col = 0;
        for (const int16_t w : widths)
            SendMessage(grid_, TBM_SETCOLWIDTH, col++, w);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, rows);
        SetFocus(grid_);
        desktop_.Pump();
        received_.clear();
        return grid_;
    }

    // A client point of the grid on the screen.
    POINT At(int16_t x, int16_t y) const
    {
        POINT pt{x, y};
        ClientToScreen(grid_, &pt);
        return pt;
    }

    std::vector<MouseSent> MouseSoFar() const
    {
        std::vector<MouseSent> sent;
        for (const Received& r : received_) {
            if (IsMouseCode(r.code))
                sent.push_back({r.code, r.block.lRow, r.block.nCol, r.block.lData});
        }
        return sent;
    }

    HWND grid_{};
    TABLEREC* rec_ = nullptr;
};

} // namespace grid_tests
