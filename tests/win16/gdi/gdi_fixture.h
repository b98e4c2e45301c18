// A small screen whose every pixel a test can check, and a check that a test leaves no GDI
// object or DC behind.
#pragma once

#include "win16/gdi.h"
#include "win16/gdi/raster/surface.h"
#include "win16/gdi_trace.h"
#include "win16/host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gdi_test {

// Gives each GDI test a small white screen, a screen DC in hdc_, and helpers that compare screen
// pixels one by one. SetUp resets the screen and the trace and notes the live counts before it
// takes hdc_; TearDown releases hdc_ before it compares them. A derived fixture with objects of
// its own therefore creates them after the base SetUp and deletes them before the base TearDown.
constexpr int kScreenWidth = 64;
constexpr int kScreenHeight = 48;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

inline std::string ColorName(COLORREF c)
{
    char buf[32];
    // The longest result, RGB(255,255,255), has 16 characters and fits the buffer with its
    // terminator.
    std::snprintf(buf, sizeof buf, "RGB(%u,%u,%u)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Names parameterized cases by their `name` field.
struct CaseName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& param) const
    {
        return param.param.name;
    }
};

inline RECT Rect(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return RECT{l, t, r, b};
}

// Right and bottom are exclusive: a rectangle from 0 to 4 holds 3 but not 4, and an empty one
// holds no pixel.
inline bool InRect(const RECT& rc, int x, int y)
{
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

class GdiTest : public testing::Test {
protected:
    void SetUp() override
    {
        win16::gdi::ResetScreen(kScreenWidth, kScreenHeight);
        // Must come before Paint, or the fixture's own fill could end up in the log.
        win16::gdi::EnableTraceAll(false);
        win16::gdi::ClearTrace();
        // Both counts are taken before GetDC, so hdc_ itself must be released to get back to them.
        objects_before_ = win16::gdi::LiveObjectCount();
        dcs_before_ = win16::gdi::LiveDCCount();
        hdc_ = GetDC(HWND{});
        Paint(kWhite);
    }

    void TearDown() override
    {
        ReleaseDC(HWND{}, hdc_);
        win16::gdi::EnableTraceAll(false);
        win16::gdi::ClearTrace();
        EXPECT_EQ(win16::gdi::LiveObjectCount(), objects_before_) << "GDI objects leaked";
        EXPECT_EQ(win16::gdi::LiveDCCount(), dcs_before_) << "DCs leaked";
    }

    // Fills the whole screen with one colour.
    void Paint(COLORREF c)
    {
        // The fill goes through hdc_, so a clip the test has set there limits it. The brush is
        // deleted at once to keep the object count level.
        HBRUSH brush = CreateSolidBrush(c);
        const RECT all = Rect(0, 0, kScreenWidth, kScreenHeight);
        FillRect(hdc_, &all, brush);
        DeleteObject(brush);
    }

    static COLORREF Pixel(int x, int y) { return win16::gdi::ScreenPixel(x, y); }

    // Every pixel of the screen is `expected(x, y)`; names the first that is not.
    static testing::AssertionResult ScreenIs(const std::function<COLORREF(int, int)>& expected)
    {
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                // Stops at the first difference, row by row. The message asks `expected` again, so
                // it must give the same answer for the same pixel.
                if (Pixel(x, y) != expected(x, y))
                    return testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << ColorName(Pixel(x, y))
                           << ", expected " << ColorName(expected(x, y));
            }
        }
        return testing::AssertionSuccess();
    }

    // The pixels inside rc are `inside`, all others `outside`.
    static testing::AssertionResult OnlyRectIs(const RECT& rc, COLORREF inside, COLORREF outside)
    {
        return ScreenIs([&](int x, int y) { return InRect(rc, x, y) ? inside : outside; });
    }

    // The bounds of the pixels that are not `background`; empty when there are none.
    static RECT InkBounds(COLORREF background,
                          const RECT& area = Rect(0, 0, kScreenWidth, kScreenHeight))
    {
        // Starts inside out, so the first ink pixel sets all four sides: a lone pixel at (5, 7)
        // gives {5, 7, 6, 8}, with right and bottom exclusive.
        RECT r{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Pixel(x, y) == background)
                    continue;
                r.left = std::min<int16_t>(r.left, static_cast<int16_t>(x));
                r.top = std::min<int16_t>(r.top, static_cast<int16_t>(y));
                r.right = std::max<int16_t>(r.right, static_cast<int16_t>(x + 1));
                r.bottom = std::max<int16_t>(r.bottom, static_cast<int16_t>(y + 1));
            }
        }
        // With no ink, left is still INT16_MAX and right INT16_MIN, and that is turned into an
        // empty rectangle.
        return r.left > r.right ? RECT{0, 0, 0, 0} : r;
    }

    // Counts exact matches only; the area must lie on the screen, as Pixel gets its coordinates
    // unchecked.
    static int CountPixels(COLORREF c, const RECT& area = Rect(0, 0, kScreenWidth, kScreenHeight))
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                n += Pixel(x, y) == c;
        }
        return n;
    }

    HDC hdc_{};
    uint32_t objects_before_ = 0;
    uint32_t dcs_before_ = 0;
};

} // namespace gdi_test

// Lets gtest print rectangles when a comparison fails. It stands outside gdi_test because
// argument-dependent lookup for a RECT would not search that namespace.
inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
