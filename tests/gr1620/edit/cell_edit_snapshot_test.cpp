// An edit open over a date cell, read from the screen: the typed part of the date in the window
// text colour, the rest of the field in the prompt's grey. With GR1620_DOC_IMAGES set to a folder,
// the test writes the grid's picture there as cell-edit-date.png (docs/reference/images holds the
// copy the manual shows).
#include "cell_edit_test.h"

#include "win16/syscolors.h"

#include <cstdlib>
#include <set>

namespace edit_tests {
namespace {

// Wide enough for a whole date in the system font.
constexpr int16_t kDateWidth = 100;

const char* const kDates[] = {"12/03/1996", "01/11/1995", "24/12/1994", "07/07/1997", "30/04/1996"};

class DateEditTest : public CellEditTest {
protected:
    // The colours other than the background in the glyph cell of position i of `shown`.
    static std::set<COLORREF> InkAt(HWND edit, std::string_view shown, std::size_t i, COLORREF back)
    {
        RECT client{};
        GetClientRect(edit, &client);
        const HDC hdc = GetDC(edit);
        const auto left = LOWORD(GetTextExtent(hdc, shown.data(), static_cast<int16_t>(i)));
        const auto right = LOWORD(GetTextExtent(hdc, shown.data(), static_cast<int16_t>(i + 1)));
        ReleaseDC(edit, hdc);
        std::set<COLORREF> ink;
        for (int16_t y = 0; y < client.bottom; ++y) {
            for (int x = 1 + left; x < 1 + right; ++x) {
                POINT pt{static_cast<int16_t>(x), y};
                ClientToScreen(edit, &pt);
                const COLORREF c = win16::gdi::ScreenPixel(pt.x, pt.y);
                if (c != back)
                    ink.insert(c);
            }
        }
        return ink;
    }
};

TEST_F(DateEditTest, ThePromptShowsGreyWhereTheDateIsNotTypedYet)
{
    answer_cells_ = false;
    react_ = [](const grid_tests::Received& r, TBNOTIFY& nb) {
        if (r.code != TBN_GETCELL)
            return;
        const std::string text = nb.nCol == 1 && nb.lRow >= 0 && nb.lRow < 5
                                     ? kDates[nb.lRow]
                                     : CellName(nb.lRow, nb.nCol);
        Answer(nb, text);
    };
    const HWND grid = MakeGrid(5, 3, true);
    SendMessage(grid, TBM_SETCOLWIDTH, 1, kDateWidth);
    Record(grid).nCurCol = 1;
    Record(grid).lCurRow = 2;
    InvalidateRect(grid, nullptr, TRUE);
    desktop_.Pump();
    ASSERT_EQ(start_(grid, Text("31/12"), Mask("nn/nn/nnnn"), Prompt("dd/mm/yyyy"), 0), 1);
    desktop_.Pump();
    const HWND edit = EditOf(grid);
    HideCaret(edit);

    const std::string_view shown = "31/12/yyyy";
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "position " << i << " '" << shown[i] << "'");
        const COLORREF expected =
            i < 5 ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
        EXPECT_EQ(InkAt(edit, shown, i, back), std::set<COLORREF>{expected});
    }

    if (const char* folder = std::getenv("GR1620_DOC_IMAGES")) {
        RECT window{};
        GetWindowRect(grid, &window);
        const std::string path = std::string(folder) + "/cell-edit-date.png";
        EXPECT_TRUE(desktop_.WritePng(path.c_str(), window)) << path;
    }
}

} // namespace
} // namespace edit_tests
