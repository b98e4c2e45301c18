// What the tests of one cell's drawing share: a grid of three columns of 100 whose parent
// answers cell (1, 1) as the test says and every other cell with no text.
#pragma once

#include "gr1620/paint/paint_test.h"

#include <functional>

namespace grid_tests {

// The cell under test: (1, 1), from x = 101 to 200 and y = 18 to 36.
constexpr int16_t kLeft = 101;
constexpr int16_t kRight = 200;
constexpr int16_t kTop = kRowHeight;
constexpr int16_t kBottom = 2 * kRowHeight;
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

class CellTest : public PaintTest {
protected:
    // The other cells' answers point the text back at the library's buffer, since the cell under
    // test may point it elsewhere.
    HWND MakeCellGrid(std::function<void(TBNOTIFY&)> answer)
    {
        answer_ = [this, answer](TBNOTIFY& nb) {
            if (nb.lRow == 1 && nb.nCol == 1) {
                answer(nb);
                return;
            }
            nb.lpszText = library_text_;
            AnswerText(nb, "");
        };
        const HWND grid = MakeGrid(20, 3, {100, 100, 100});
        Record(grid).lCurRow = 4;
        return grid;
    }
};

} // namespace grid_tests
