// What the drag and drop tests share: a source grid and a target grid in one parent, far lists of
// items, and what the parent found in each TBN_DROP while it handled it (the lists are valid
// only then).
#pragma once

#include "gr1620/support/grid_test.h"

#include "win16/shell.h"

#include <string>
#include <vector>

namespace grid_tests {

// A TBN_DROP as the parent read it during the notification.
struct SeenDrop {
    HWND control{};
    int16_t count = 0;
    DWORD list = 0;
    int16_t col = 0;
    int32_t row = 0;
    std::string text; // at lpszText
    std::vector<std::string> items;
};

class DropTest : public GridTest {
protected:
    static constexpr WORD kTargetId = 78;
    static constexpr int16_t kRows = 3;
    static constexpr int16_t kColWidth = 50;

    void SetUp() override
    {
        GridTest::SetUp();
        source_ = CreateGrid(kChildGrid, 200, 100);
        target_ = CreateGrid(kChildGrid, 200, 100, kTargetId);
        ASSERT_TRUE(IsWindow(source_));
        ASSERT_TRUE(IsWindow(target_));
        MoveWindow(target_, 300, 10, 200, 100, TRUE);
        for (const HWND grid : {source_, target_}) {
            SendMessage(grid, TBM_SETCOLCOUNT, 2, 0);
            SendMessage(grid, TBM_SETCOLWIDTH, 0, kColWidth);
            SendMessage(grid, TBM_SETCOLWIDTH, 1, kColWidth);
            SendMessage(grid, TBM_SETROWCOUNT, 0, kRows);
        }
        desktop_.Pump();
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_DROP)
                drops_.push_back(Read(r, nb));
        };
    }

    static SeenDrop Read(const Received& r, const TBNOTIFY& nb)
    {
        SeenDrop d{r.control, nb.wData, AsDword(nb.lData), nb.nCol, nb.lRow, {}, {}};
        d.text = nb.lpszText.Get(1, "test: drop text");
        const win16::FarPtr<LPSTR> list(d.list);
        for (int16_t i = 0; i < d.count; ++i)
            d.items.emplace_back((list + i)->Get(1, "test: dropped item"));
        return d;
    }

    // A point of a grid's client area on the screen.
    static POINT OnScreen(HWND hwnd, POINT pt)
    {
        ClientToScreen(hwnd, &pt);
        return pt;
    }
    // The screen point of cell (col, row) of a grid, a few pixels inside it.
    static POINT CellPoint(HWND grid, int16_t col, int16_t row)
    {
        const int16_t height = Record(grid).nRowHeight;
        return OnScreen(grid, POINT{static_cast<int16_t>(col * kColWidth + 5),
                                    static_cast<int16_t>(row * height + 2)});
    }

    std::vector<SeenDrop> drops_;
    HWND source_{};
    HWND target_{};
};

} // namespace grid_tests
