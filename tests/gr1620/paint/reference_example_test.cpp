// The example of docs/reference/painting.md: a parent that answers TBN_GETCELL with texts in
// three alignments, check boxes, a bitmap and frames. The test checks what the page says the
// grid shows; with GR1620_DOC_IMAGES set to a folder it also writes the page's screenshot there:
//
//     GR1620_DOC_IMAGES=docs/reference/images
//         build/debug/bin/gr1620_paint_tests --gtest_filter='ReferenceExample*'
#include "gr1620/paint/paint_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

constexpr COLORREF kPaleGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

// A 12 x 12 diamond in dark red on the cell's background.
HBITMAP DiamondBitmap(COLORREF back)
{
    std::vector<COLORREF> pixels(12 * 12, back);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (std::abs(x - 6) + std::abs(y - 6) <= 5)
                pixels[static_cast<size_t>(y) * 12 + x] = kDarkRed;
        }
    }
    return win16::gdi::CreateBitmapFromPixels(12, 12, pixels.data());
}

class ReferenceExampleTest : public PaintTest {};

TEST_F(ReferenceExampleTest, TheParentsAnswersShowAsThePageSays)
{
    const HBITMAP diamond = DiamondBitmap(kWhite);
    static const char* const kItems[] = {"Anchor", "Bell", "Candle", "Drum", "Easel", "Flute"};
    answer_ = [diamond](TBNOTIFY& nb) {
        const int32_t row = nb.lRow;
        std::string text;
        switch (nb.nCol) {
        case 0: // a name, left-aligned; the bitmap on even rows
            text = kItems[row % 6];
            if (row % 2 == 0)
                nb.hBitmap = diamond;
            break;
        case 1: // a number, right-aligned
            text = std::to_string(row * 125 + 7);
            nb.wAlign = TA_RIGHT;
            break;
        case 2: // a check box alone, centred
            nb.wAlign = TA_CENTER;
            nb.wCellFlags = row % 3 == 0 ? gr1620::kCellBoxChecked : gr1620::kCellBoxEmpty;
            break;
        case 3: // a button-like cell
            text = row % 2 ? "Off" : "On";
            nb.wAlign = TA_CENTER;
            nb.wCellFlags = row % 2 ? gr1620::kCellSunken : gr1620::kCellRaised;
            if (!nb.wData)
                nb.rgbCellBack = kPaleGrey;
            break;
        }
        AnswerText(nb, text);
    };
    const HWND grid = MakeGrid(60, 4, {110, 70, 50, 60}, 302, 130);
    TABLEREC& rec = Record(grid);
    rec.fHorzLines = 1;
    rec.lCurRow = 2;
    rec.nCurCol = 1;
    rec.fHasFocus = 1;
    FullPaint(grid);

    // The current cell (2, 1) in the highlight colours, inside its focus frame.
    EXPECT_EQ(Pixel(grid, 113, 2 * kRowHeight + 8), kNavy);
    // The bitmap of row 0, centred in the row, 2 pixels in.
    EXPECT_EQ(Pixel(grid, 2 + 6, 6 + 3), kDarkRed);
    // Row 0's raised cell: white top edge, grey inside.
    EXPECT_EQ(Pixel(grid, 260, 0), kWhite);
    EXPECT_EQ(Pixel(grid, 260, 8), kPaleGrey);
    // The area right of the last column stays the table's background.
    EXPECT_TRUE(AllOf(grid, RECT{294, 0, kClientWidth, 4 * kRowHeight}, kWhite));

    if (const char* folder = std::getenv("GR1620_DOC_IMAGES")) {
        RECT window{};
        GetWindowRect(grid, &window);
        const std::string path = std::string(folder) + "/painted-grid.png";
        EXPECT_TRUE(desktop_.WritePng(path.c_str(), window)) << path;
    }
    DestroyWindow(grid);
    DeleteObject(diamond);
}

} // namespace
} // namespace grid_tests
