// The fixture of the heading-bar tests: a grid with a column-heading bar above it and a
// row-heading bar at its left, both linked, whose parent answers each heading request with a
// text of its own and records every notification.
#pragma once

#include "gr1620/support/grid_test.h"

#include "win16/host.h"
#include "win16/module.h"
#include "win16/user.h"

#include <vector>

namespace grid_tests {

constexpr WORD kColumnBarId = 91;
constexpr WORD kRowBarId = 92;

class HeadingTest : public GridTest {
protected:
    static constexpr int16_t kRowHeight = 18; // the system font and the default padding
    static constexpr int16_t kVisibleRows = 8;
    static constexpr int16_t kBarHeight = 24;
    static constexpr int16_t kLeft = 60; // the table's and the column bar's left edge
    static constexpr int16_t kTop = 40;  // the table's and the row bar's top edge
    static constexpr int16_t kWidth = 300;

    void SetUp() override
    {
        GridTest::SetUp();
        heading_text_ = win16::InstanceBuffer<char>(app_, "heading text", 16);
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code != TBN_GETCELL || r.control == grid_)
                return;
            lstrcpy(heading_text_, "H");
            nb.lpszText = heading_text_;
            if (answer_)
                answer_(r, nb);
        };
    }

    // The grid (no frame, so that its client area starts at its window's edge), `rows` rows and
    // three columns of the given widths, and the two bars linked; everything painted, nothing
    // recorded yet.
    void MakeGrid(int32_t rows, DWORD bar_style = 0,
                  int16_t row_bar_height = kVisibleRows * kRowHeight, DWORD table_style = 0)
    {
        grid_ = CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | table_style,
                             kLeft, kTop, kWidth, kVisibleRows * kRowHeight, parent_,
                             WordToHandle<HMENU>(kGridId), app_, LPVOID(0));
        block_ = BlockAddress(grid_);
        rec_ = &Record(grid_);
        SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
        for (WPARAM c = 0; c < 3; ++c)
            SendMessage(grid_, TBM_SETCOLWIDTH, c, kWidths[c]);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, rows);
        col_bar_ = MakeBar(TBS_HEADING | bar_style, kLeft, kTop - kBarHeight, kWidth, kBarHeight,
                           kColumnBarId);
        row_bar_ = MakeBar(TBS_HEADING | TBS_ROWHEADING | bar_style, 0, kTop, kLeft, row_bar_height,
                           kRowBarId);
        SendMessage(grid_, TBM_LINKHEADING, 0, HandleToWord(col_bar_));
        SendMessage(grid_, TBM_LINKHEADING, 1, HandleToWord(row_bar_));
        InvalidateRect(col_bar_, nullptr, TRUE);
        InvalidateRect(row_bar_, nullptr, TRUE);
        desktop_.Pump();
        received_.clear();
    }

    HWND MakeBar(DWORD kind, int16_t x, int16_t y, int16_t cx, int16_t cy, WORD id)
    {
        return CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | kind, x, y, cx, cy,
                            parent_, WordToHandle<HMENU>(id), app_, LPVOID(0));
    }

    // The bar's record, read through its window long 4 as the library keeps it.
    static HEADREC& Heading(HWND bar)
    {
        return *win16::FarPtr<HEADREC>(AsDword(GetWindowLong(bar, 4))).Get(1, "test: heading");
    }

    // A pixel of a window's client area, as the screen shows it.
    COLORREF PixelOf(HWND hwnd, int16_t x, int16_t y) const
    {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return desktop_.Pixel(p.x, p.y);
    }

    // Notifications of `code` that came from `from`.
    std::vector<Received> From(HWND from, WORD code) const
    {
        std::vector<Received> of;
        for (const Received& r : received_)
            if (r.control == from && r.code == code)
                of.push_back(r);
        return of;
    }

    // A full repaint of a bar as the table asks for one.
    void RepaintBar(HWND bar)
    {
        InvalidateRect(bar, nullptr, FALSE);
        SendMessage(bar, WM_PAINT, 0, 0);
    }

    // What every heading request of a bar without TBS_BUTTONFACE is preset to: centred, in the
    // bar's colours, no frame, bitmap or own drawing, the bar's DC; lData as the block had it.
    static void ExpectHeadingPresets(const TBNOTIFY& b, COLORREF text, COLORREF back, LONG data)
    {
        EXPECT_EQ(+b.wAlign, TA_CENTER);
        EXPECT_EQ(+b.wCellFlags, 0);
        EXPECT_EQ(+b.fOwnerDrawn, 0);
        EXPECT_TRUE(IsNullHandle(b.hBitmap));
        EXPECT_FALSE(IsNullHandle(b.hdcCell));
        EXPECT_EQ(COLORREF{b.rgbCellText}, text);
        EXPECT_EQ(COLORREF{b.rgbCellBack}, back);
        EXPECT_EQ(+b.lData, data);
    }

    // A red bitmap `width` pixels wide and 8 high; none for width 0.
    static HBITMAP RedBitmap(int16_t width)
    {
        if (width == 0)
            return HBITMAP{};
        const std::vector<COLORREF> pixels(static_cast<size_t>(width) * 8, RGB(255, 0, 0));
        return win16::gdi::CreateBitmapFromPixels(width, 8, pixels.data());
    }

    static constexpr int16_t kWidths[3] = {70, 90, 60};

    HWND grid_{};
    TABLEREC* rec_ = nullptr;
    HWND col_bar_{};
    HWND row_bar_{};
    LPSTR heading_text_{};
    // Runs after the fixture's answer to a heading request; may change it.
    std::function<void(const Received&, TBNOTIFY&)> answer_;
};

} // namespace grid_tests
