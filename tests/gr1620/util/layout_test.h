// What the layout exports' tests share: the six exports as an application reaches them, and a
// grid whose parent answers cell requests with texts the test chooses.
#pragma once

#include "gr1620/support/grid_test.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace grid_tests {

class LayoutTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        setup_table_ = Export<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE");
        extend_text_ = Export<decltype(TB_EXTENDTEXT)>("TB_EXTENDTEXT");
        fit_to_window_ = Export<decltype(TB_FITTOWINDOW)>("TB_FITTOWINDOW");
        best_fit_ = Export<decltype(TB_BESTFIT)>("TB_BESTFIT");
        redraw_table_ = Export<decltype(TB_REDRAWTABLE)>("TB_REDRAWTABLE");
        fit_heading_ = Export<decltype(TB_FITHEADINGTOTABLE)>("TB_FITHEADINGTOTABLE");
        ASSERT_NE(setup_table_, nullptr);
        ASSERT_NE(extend_text_, nullptr);
        ASSERT_NE(fit_to_window_, nullptr);
        ASSERT_NE(best_fit_, nullptr);
        ASSERT_NE(redraw_table_, nullptr);
        ASSERT_NE(fit_heading_, nullptr);
        grid_ = CreateGrid(kChildGrid, 300, 200);
        ASSERT_TRUE(IsWindow(grid_));
        text_ = win16::InstanceBuffer<char>(app_, "celltext", kTextSize);
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_GETCELL)
                Answer(nb);
        };
    }

    void SetColumns(const std::vector<int16_t>& widths)
    {
        SendMessage(grid_, TBM_SETCOLCOUNT, static_cast<WPARAM>(widths.size()), 0);
        for (size_t col = 0; col < widths.size(); ++col)
            SendMessage(grid_, TBM_SETCOLWIDTH, static_cast<WPARAM>(col), widths[col]);
    }
    std::vector<int16_t> Widths() const
    {
        std::vector<int16_t> widths;
        const int16_t count = Record(grid_).nColCount;
        for (int16_t col = 0; col < count; ++col)
            widths.push_back(static_cast<int16_t>(SendMessage(grid_, TBM_GETCOLWIDTH, col, 0)));
        return widths;
    }

    // The grid's window made as wide as needed for a client area `width` pixels wide.
    void SetClientWidth(int16_t width)
    {
        RECT window{};
        RECT client{};
        GetWindowRect(grid_, &window);
        GetClientRect(grid_, &client);
        SetWindowPos(grid_, HWND{}, 0, 0,
                     static_cast<int16_t>(window.right - window.left - client.right + width),
                     static_cast<int16_t>(window.bottom - window.top), SWP_NOMOVE | SWP_NOZORDER);
    }

    // The width GetTextExtent gives a text in the grid's font, measured as an application would.
    int16_t TextWidth(const std::string& text) const
    {
        const HDC hdc = GetDC(grid_);
        const DWORD extent = GetTextExtent(hdc, text.c_str(), static_cast<int16_t>(text.size()));
        ReleaseDC(grid_, hdc);
        return static_cast<int16_t>(LOWORD(extent));
    }

    // The parent's answer: the text of the cell from cells_ in the application's buffer, when
    // there is one; cells without an entry get no text written.
    void Answer(TBNOTIFY& nb)
    {
        const std::pair<int16_t, int32_t> cell{+nb.nCol, +nb.lRow}; // packed fields, copied
        requests_.push_back(cell);
        const auto it = cells_.find(cell);
        if (it == cells_.end())
            return;
        std::snprintf(text_.Get(kTextSize), kTextSize, "%s", it->second.c_str());
        nb.lpszText = text_;
        nb.wCellFlags = flags_[cell];
    }

    static constexpr WORD kTextSize = 128;

    HWND grid_{};
    LPSTR text_{0};
    std::map<std::pair<int16_t, int32_t>, std::string> cells_; // (column, row) -> text
    std::map<std::pair<int16_t, int32_t>, UINT> flags_;
    std::vector<std::pair<int16_t, int32_t>> requests_;

    decltype(TB_SETUPTABLE)* setup_table_ = nullptr;
    decltype(TB_EXTENDTEXT)* extend_text_ = nullptr;
    decltype(TB_FITTOWINDOW)* fit_to_window_ = nullptr;
    decltype(TB_BESTFIT)* best_fit_ = nullptr;
    decltype(TB_REDRAWTABLE)* redraw_table_ = nullptr;
    decltype(TB_FITHEADINGTOTABLE)* fit_heading_ = nullptr;
};

} // namespace grid_tests
