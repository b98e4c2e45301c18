// ScrollDC: exactly the pixels that should move move, the uncovered ones keep their colours,
// and the uncovered area is reported.
#include "win16/gdi/dc/screen_dc.h"
#include "win16/gdi/gdi_fixture.h"

#include <optional>

namespace {

using namespace gdi_test;
using win16::gdi::Box;
using win16::gdi::Region;

// Every pixel of the screen has its own colour.
COLORREF Original(int x, int y)
{
    return RGB(x * 4, y * 5, 0x40);
}

struct ScrollCase {
    const char* name;
    int16_t dx, dy;
    std::optional<RECT> scroll;
    std::optional<RECT> clip;
};

const ScrollCase kScrollCases[] = {
    {"one_row_up", 0, -9, RECT{0, 0, 64, 39}, RECT{0, 0, 64, 39}},
    {"one_row_down", 0, 9, RECT{0, 9, 64, 48}, RECT{0, 9, 64, 48}},
    {"left", -5, 0, RECT{2, 2, 50, 40}, RECT{2, 2, 50, 40}},
    {"right_and_down", 3, 4, RECT{10, 10, 30, 30}, RECT{10, 10, 30, 30}},
    {"into_a_larger_clip", 0, -6, RECT{10, 10, 30, 30}, RECT{0, 0, 64, 48}},
    {"clip_inside_scroll", 0, 5, RECT{0, 0, 64, 48}, RECT{20, 20, 40, 40}},
    {"whole_dc", 2, -3, std::nullopt, std::nullopt},
    {"no_clip_rectangle", 0, -4, RECT{8, 8, 24, 24}, std::nullopt},
    {"farther_than_the_rectangle", 0, 40, RECT{0, 0, 64, 20}, RECT{0, 0, 64, 20}},
    {"not_at_all", 0, 0, RECT{5, 5, 10, 10}, RECT{5, 5, 10, 10}},
    // Whole rows move in bands as high as the distance; the last band is shorter.
    {"whole_rows_up_in_uneven_bands", 0, -7, RECT{0, 3, 64, 48}, RECT{0, 3, 64, 48}},
    {"whole_rows_down_by_one", 0, 1, RECT{0, 0, 64, 48}, RECT{0, 0, 64, 48}},
    {"whole_rows_up_more_than_half", 0, -30, RECT{0, 0, 64, 44}, RECT{0, 0, 64, 44}},
    {"whole_rows_down_in_uneven_bands", 0, 11, RECT{0, 2, 64, 47}, RECT{0, 2, 64, 47}},
};

class ScrollDCTest : public GdiTest, public testing::WithParamInterface<ScrollCase> {
protected:
    void SetUp() override
    {
        GdiTest::SetUp();
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x)
                SetPixel(hdc_, x, y, Original(x, y));
        }
    }
};

TEST_P(ScrollDCTest, MovesExactlyThePixelsItShould)
{
    const ScrollCase& c = GetParam();
    const RECT screen = Rect(0, 0, kScreenWidth, kScreenHeight);
    const RECT scroll = c.scroll.value_or(screen);
    const RECT clip = c.clip.value_or(screen);
    // A pixel receives a moved pixel when it is in the clip rectangle and its source was in the
    // scroll rectangle.
    auto receives = [&](int x, int y) {
        return InRect(clip, x, y) && InRect(scroll, x - c.dx, y - c.dy) &&
               InRect(screen, x - c.dx, y - c.dy);
    };
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    RECT update_rect{-1, -1, -1, -1};
    EXPECT_TRUE(ScrollDC(hdc_, c.dx, c.dy, c.scroll ? &*c.scroll : nullptr,
                         c.clip ? &*c.clip : nullptr, update, &update_rect));
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        return receives(x, y) ? Original(x - c.dx, y - c.dy) : Original(x, y);
    }));
    // What is left to repaint: the scroll rectangle within the clip that received nothing.
    RECT expected{0, 0, 0, 0};
    bool any = false;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool uncovered = InRect(scroll, x, y) && InRect(clip, x, y) && !receives(x, y);
            EXPECT_EQ(PtInRegion(update, static_cast<int16_t>(x), static_cast<int16_t>(y)),
                      uncovered ? TRUE : FALSE)
                << x << ", " << y;
            if (!uncovered)
                continue;
            if (!any)
                expected = Rect(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1));
            expected.left = std::min<int16_t>(expected.left, static_cast<int16_t>(x));
            expected.right = std::max<int16_t>(expected.right, static_cast<int16_t>(x + 1));
            expected.bottom = static_cast<int16_t>(y + 1);
            any = true;
        }
    }
    EXPECT_EQ(update_rect, expected);
    DeleteObject(update);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollDCTest, testing::ValuesIn(kScrollCases), CaseName());

TEST_F(ScrollDCTest, WindowDCMovesOnlyVisiblePixelsAndReportsInItsCoordinates)
{
    // A client area at (8, 8)-(48, 40) of which a window covers (8, 8)-(48, 16): the top of the
    // client area is not the window's to move.
    Region visible(Box{8, 8, 48, 40});
    visible.Subtract(Box{8, 8, 48, 16});
    HDC hdc = win16::gdi::CreateSurfaceDC({8, 8}, visible);
    const RECT client = Rect(0, 0, 40, 32);
    RECT update{};
    ScrollDC(hdc, 0, -4, &client, &client, HRGN{}, &update);
    EXPECT_TRUE(ScreenIs([&](int x, int y) {
        // Screen rows 16..35 of the client receive rows 20..39; the covered rows stay.
        const bool receives = x >= 8 && x < 48 && y >= 16 && y < 36;
        return receives ? Original(x, y + 4) : Original(x, y);
    }));
    EXPECT_EQ(update, Rect(0, 28, 40, 32)) << "the uncovered strip, in client coordinates";
    win16::gdi::ReleaseSurfaceDC(hdc);
}

TEST_F(ScrollDCTest, ObscuredSourceLeavesItsDestinationToRepaint)
{
    // The bottom half of the client area is covered; scrolling up cannot bring pixels from it.
    Region visible(Box{0, 0, 64, 24});
    HDC hdc = win16::gdi::CreateSurfaceDC({0, 0}, visible);
    const RECT client = Rect(0, 0, 64, 48);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    ScrollDC(hdc, 0, -6, &client, &client, update, nullptr);
    RECT box{};
    GetRgnBox(update, &box);
    EXPECT_EQ(box, Rect(0, 18, 64, 24));
    EXPECT_EQ(Pixel(5, 20), Original(5, 20)) << "not written: its source was covered";
    EXPECT_EQ(Pixel(5, 10), Original(5, 16));
    DeleteObject(update);
    win16::gdi::ReleaseSurfaceDC(hdc);
}

TEST_F(ScrollDCTest, ScrollingAMonochromeBitmap)
{
    static const uint8_t bits[] = {0x80, 0x00, 0x40, 0x00, 0x20, 0x00}; // a diagonal
    HDC memory = CreateCompatibleDC(hdc_);
    HBITMAP bitmap = CreateBitmap(3, 3, 1, 1, bits);
    HBITMAP old = SelectObject(memory, bitmap);
    ScrollDC(memory, 1, 0, nullptr, nullptr, HRGN{}, nullptr);
    EXPECT_EQ(GetPixel(memory, 1, 0), kWhite);
    EXPECT_EQ(GetPixel(memory, 0, 0), kWhite) << "uncovered: left as it was";
    EXPECT_EQ(GetPixel(memory, 2, 1), kWhite);
    EXPECT_EQ(GetPixel(memory, 1, 1), kBlack);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

} // namespace
