// What the painting tests share: a grid with rows and columns, a parent that answers its cell
// requests, paints of both forms, the GDI trace of a paint, and the screen in the grid's client
// coordinates.
//
// The row and column movers and the dimension messages are not used: the tests write the record
// as an application can, and then ask for a paint the way the movers do. The tests also link the
// library's code (gr1620_internal) and attach that copy to the loaded module's data segment, so
// that the focus frame's erasing form, which WM_KILLFOCUS uses, works on the frame the module's
// paints remember.
#pragma once

#include "gr1620/support/grid_test.h"

#include "gr1620/core/focus_frame.h"
#include "gr1620/core/library_data.h"

#include "win16/gdi_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// RECT is the platform's, in the global namespace: its printer must be there too.
inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace grid_tests {

// The system font's rows: tmHeight 16 and the default padding of 2.
constexpr int16_t kTextHeight = 16;
constexpr int16_t kRowHeight = 18;
// A bordered grid asked for 302 x 100 pixels: a client area of 300 x 90, five rows.
constexpr int16_t kGridWidth = 302;
constexpr int16_t kGridHeight = 100;
constexpr int16_t kClientWidth = 300;
constexpr int16_t kVisibleRows = 5;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128); // COLOR_HIGHLIGHT
constexpr COLORREF kShadowGrey = RGB(128, 128, 128);

inline std::string CellText(int32_t row, int16_t col)
{
    char text[32];
    std::snprintf(text, sizeof text, "R%dC%d", static_cast<int>(row), col);
    return text;
}

struct RowCol {
    int32_t row;
    int16_t col;
    friend bool operator==(const RowCol&, const RowCol&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const RowCol& c)
{
    return os << "(" << c.row << "," << c.col << ")";
}

// The two forms in which the grid is asked for a repaint.
inline void FullPaint(HWND grid)
{
    InvalidateRect(grid, nullptr, FALSE);
    SendMessage(grid, WM_PAINT, 0, 0);
}
inline void QuickPaint(HWND grid)
{
    SendMessage(grid, WM_PAINT, 0, 0);
}

class PaintTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        ASSERT_TRUE(gr1620::core::AttachLibraryData(library_));
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_GETCELL && answer_)
                answer_(nb);
            if (r.code == TBN_PASTEND && past_end_)
                past_end_(nb);
        };
    }

    void TearDown() override
    {
        win16::gdi::EnableTraceAll(false);
        win16::gdi::ClearTrace();
        GridTest::TearDown();
    }

    // A grid of `rows` x `cols` whose columns have the widths given (the others keep 180),
    // painted once, with the notifications of that paint forgotten.
    HWND MakeGrid(int32_t rows, int16_t cols, std::initializer_list<int16_t> widths = {},
                  int16_t cx = kGridWidth, int16_t cy = kGridHeight)
    {
        const HWND grid = CreateGrid(kChildGrid, cx, cy);
        library_text_ = Block().lpszText;
        TABLEREC& rec = Record(grid);
        rec.lRowCount = rows;
        rec.nColCount = cols;
        rec.lMaxTopRow = std::max<int32_t>(0, rows - rec.nVisibleRows);
        int16_t c = 0;
        for (int16_t w : widths)
            Widths(grid)[c++] = w;
        FullPaint(grid);
        received_.clear();
        return grid;
    }

    static int16_t* Widths(HWND grid)
    {
        const TABLEREC& rec = Record(grid);
        return rec.lpColWidths.Get(static_cast<uint32_t>(rec.nColCapacity) + 1, "test: widths");
    }

    // The ExtTextOut calls that drew text, in order.
    static std::vector<win16::gdi::TraceRecord>
    TextCalls(const std::vector<win16::gdi::TraceRecord>& trace)
    {
        std::vector<win16::gdi::TraceRecord> of = CallsOf(trace, "ExtTextOut");
        std::erase_if(of, [](const win16::gdi::TraceRecord& r) { return r.text.empty(); });
        return of;
    }

    // The cells the parent was asked for, in order.
    std::vector<RowCol> Requested() const
    {
        std::vector<RowCol> cells;
        for (const Received& r : ReceivedOf(TBN_GETCELL))
            cells.push_back({r.block.lRow, r.block.nCol});
        return cells;
    }
    std::vector<int32_t> RequestedRows() const
    {
        std::vector<int32_t> rows;
        for (const RowCol& c : Requested()) {
            if (rows.empty() || rows.back() != c.row)
                rows.push_back(c.row);
        }
        return rows;
    }
    // The codes the parent received, in order.
    std::vector<WORD> Codes() const
    {
        std::vector<WORD> codes;
        for (const Received& r : received_)
            codes.push_back(r.code);
        return codes;
    }

    // The codes the parent received before the first cell request.
    static std::vector<WORD> CodesBeforeCells(const std::vector<WORD>& codes)
    {
        std::vector<WORD> before;
        for (WORD code : codes) {
            if (code == TBN_GETCELL)
                break;
            before.push_back(code);
        }
        return before;
    }

    // The screen in the grid's client coordinates.
    static COLORREF Pixel(HWND grid, int16_t x, int16_t y)
    {
        POINT pt{x, y};
        ClientToScreen(grid, &pt);
        return win16::gdi::ScreenPixel(pt.x, pt.y);
    }
    static win16::gdi::Image Capture(HWND grid, const RECT& client_area)
    {
        POINT origin{0, 0};
        ClientToScreen(grid, &origin);
        const RECT screen{TruncateToInt16(client_area.left + origin.x),
                          TruncateToInt16(client_area.top + origin.y),
                          TruncateToInt16(client_area.right + origin.x),
                          TruncateToInt16(client_area.bottom + origin.y)};
        return win16::gdi::CaptureScreen(screen);
    }
    static win16::gdi::Image CaptureClient(HWND grid)
    {
        RECT client{};
        GetClientRect(grid, &client);
        return Capture(grid, client);
    }
    // `slots` row slots of the window from `first_slot`, over the client width.
    static win16::gdi::Image CaptureRows(HWND grid, int16_t first_slot, int16_t slots)
    {
        return Capture(grid, RECT{0, TruncateToInt16(first_slot * kRowHeight), kClientWidth,
                                  TruncateToInt16((first_slot + slots) * kRowHeight)});
    }
    // Whether every pixel of the area has one colour.
    static bool AllOf(HWND grid, const RECT& area, COLORREF colour)
    {
        const win16::gdi::Image image = Capture(grid, area);
        return std::all_of(image.pixels.begin(), image.pixels.end(),
                           [colour](COLORREF c) { return c == colour; });
    }

    // What WM_KILLFOCUS does to the focus frame: the erasing form on a fresh DC.
    static void EraseFocusFrame(HWND grid)
    {
        const HDC hdc = GetDC(grid);
        gr1620::core::EraseFocus(hdc, grid);
        ReleaseDC(grid, hdc);
    }
    // The screen shows the grid as a paint without the focus would: no frame, nor a stray
    // piece of one, is left. The oracle is a full repaint of the grid without the focus.
    void ExpectNoFocusFrameLeft(HWND grid)
    {
        const win16::gdi::Image shown = CaptureClient(grid);
        TABLEREC& rec = Record(grid);
        const int16_t focus = rec.fHasFocus;
        rec.fHasFocus = 0;
        FullPaint(grid);
        rec.fHasFocus = focus;
        const win16::gdi::Image clean = CaptureClient(grid);
        ASSERT_EQ(shown.pixels.size(), clean.pixels.size());
        for (int32_t y = 0; y < clean.height; ++y) {
            for (int32_t x = 0; x < clean.width; ++x) {
                ASSERT_EQ(shown.At(x, y), clean.At(x, y))
                    << "a focus frame's pixel is left at (" << x << "," << y << ")";
            }
        }
    }

    // The painted state is what the record says after a paint that drew.
    static void ExpectPaintedStateIsCurrent(const TABLEREC& rec)
    {
        EXPECT_EQ(+rec.lPaintedTopRow, +rec.lTopRow);
        EXPECT_EQ(+rec.lPaintedCurRow, +rec.lCurRow);
        EXPECT_EQ(+rec.nPaintedLeftCol, +rec.nLeftCol);
        EXPECT_EQ(+rec.nPaintedCurCol, +rec.nCurCol);
    }

    // Writes the text into the buffer the block designates (the library's unless the test
    // pointed it elsewhere).
    static void AnswerText(TBNOTIFY& nb, const std::string& text)
    {
        lstrcpy(nb.lpszText, text.c_str());
    }

    // How the parent answers a cell request; by default the cell's name as its text.
    std::function<void(TBNOTIFY&)> answer_ = [](TBNOTIFY& nb) {
        AnswerText(nb, CellText(nb.lRow, nb.nCol));
    };
    std::function<void(TBNOTIFY&)> past_end_;
    // The library's text buffer, where the block's text pointer is after a table's creation.
    LPSTR library_text_{0};
};

} // namespace grid_tests
