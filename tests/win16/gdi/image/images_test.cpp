// Images: PNG files written and read back, captures of the screen and of bitmaps, bitmaps from
// pixel data and from PNG files.
#include "win16/gdi/gdi_fixture.h"
#include "win16/host.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace gdi_test;

// All tests share one path, so each run has to leave it free for the next. The process id in the
// name keeps test processes that run side by side from writing over each other's file.
class ImageTest : public GdiTest {
protected:
    void TearDown() override
    {
        // A missing file makes remove return false rather than throw, so tests that write nothing
        // pass through here as well.
        std::filesystem::remove(path_);
        GdiTest::TearDown();
    }
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("gdi_image_test_" + std::to_string(::getpid()) + ".png"))
                            .string();
};

TEST_F(ImageTest, ScreenWrittenAsPngReadsBackWithTheSamePixels)
{
    // Each channel mixes x and y differently, so that swapped axes, shifted rows or exchanged
    // channels change the picture. On the 64 by 48 screen the largest values are 63 * 4 = 252, 47
    // * 5 = 235 and 63 * 3 = 189, so no channel wraps.
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            SetPixel(hdc_, x, y, RGB(x * 4, y * 5, (x ^ y) * 3));
    }
    TextOut(hdc_, 2, 2, "PNG", 3);
    const win16::gdi::Image screen = win16::gdi::CaptureScreen();
    ASSERT_EQ(screen.width, kScreenWidth);
    ASSERT_EQ(screen.height, kScreenHeight);
    ASSERT_TRUE(win16::gdi::WritePng(screen, path_.c_str()));
    const std::optional<win16::gdi::Image> back = win16::gdi::ReadPng(path_.c_str());
    // This has to stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, screen.width);
    EXPECT_EQ(back->height, screen.height);
    EXPECT_EQ(back->pixels, screen.pixels);
}

TEST_F(ImageTest, CaptureOfARectangleIsClippedToTheScreen)
{
    SetPixel(hdc_, 60, 45, kRed);
    // Columns 58 to 63 and rows 40 to 47 are all that lies on the screen, hence 6 by 8. Image
    // coordinates count from the corner of that part, which puts screen pixel (60, 45) at (2, 5).
    const win16::gdi::Image part = win16::gdi::CaptureScreen(Rect(58, 40, 100, 100));
    EXPECT_EQ(part.width, 6);
    EXPECT_EQ(part.height, 8);
    EXPECT_EQ(part.At(2, 5), kRed);
    // A rectangle wholly off the screen gives an empty image.
    EXPECT_EQ(win16::gdi::CaptureScreen(Rect(100, 100, 120, 120)).pixels.size(), 0u);
}

TEST_F(ImageTest, BitmapFromPixelsAndFromPng)
{
    // Row by row, three pixels to a row. The last colour has three different channels, so
    // exchanged channels would show.
    const std::vector<COLORREF> pixels = {kRed, kGreen, kBlue, kWhite, kBlack, RGB(1, 2, 3)};
    HBITMAP bitmap = win16::gdi::CreateBitmapFromPixels(3, 2, pixels.data());
    const win16::gdi::Image image = win16::gdi::CaptureBitmap(bitmap);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.pixels, pixels);
    ASSERT_TRUE(win16::gdi::WritePng(image, path_.c_str()));
    HBITMAP loaded = win16::gdi::LoadBitmapFromPng(path_.c_str());
    ASSERT_NE(loaded, HBITMAP{});
    EXPECT_EQ(win16::gdi::CaptureBitmap(loaded).pixels, pixels);
    BITMAP bm{};
    GetObject(loaded, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32) << "of the screen's format";
    DeleteObject(bitmap);
    DeleteObject(loaded);
}

TEST_F(ImageTest, UnreadableFilesAndBadInputAreRefused)
{
    EXPECT_FALSE(win16::gdi::ReadPng("/nonexistent/file.png").has_value());
    EXPECT_EQ(win16::gdi::LoadBitmapFromPng("/nonexistent/file.png"), HBITMAP{});
    // This file exists and can be opened, so the refusal below comes from its content and not from
    // its path.
    FILE* f = std::fopen(path_.c_str(), "wb");
    std::fputs("not a png at all", f);
    std::fclose(f);
    EXPECT_FALSE(win16::gdi::ReadPng(path_.c_str()).has_value());
    EXPECT_FALSE(win16::gdi::WritePng({}, path_.c_str()));
    // The size promises 16 pixels and the vector holds 3. The writer has to compare the two before
    // it reads any row, or it would run past the end.
    win16::gdi::Image inconsistent{4, 4, std::vector<COLORREF>(3)};
    EXPECT_FALSE(win16::gdi::WritePng(inconsistent, path_.c_str()));
    EXPECT_EQ(win16::gdi::CreateBitmapFromPixels(3, 2, nullptr), HBITMAP{});
    EXPECT_EQ(win16::gdi::CreateBitmapFromPixels(0, 2, &kRed), HBITMAP{});
    EXPECT_EQ(win16::gdi::CaptureBitmap(WordToHandle<HBITMAP>(0x3030)).pixels.size(), 0u);
}

TEST_F(ImageTest, ScreenPixelOutsideTheScreenIsInvalid)
{
    EXPECT_EQ(win16::gdi::ScreenPixel(-1, 0), CLR_INVALID);
    // Valid columns are 0 to kScreenWidth - 1, so this is the first one past the right edge.
    EXPECT_EQ(win16::gdi::ScreenPixel(kScreenWidth, 0), CLR_INVALID);
    EXPECT_EQ(win16::gdi::ScreenPixel(0, 0), kWhite);
}

} // namespace
