// What the formatters' tests share: the two exports as an application reaches them, and far
// buffers in the application's data segment for their strings.
#pragma once

#include "gr1620/support/grid_test.h"

#include <cstring>
#include <string>

namespace grid_tests {

class FormatTest : public GridTest {
protected:
    static constexpr WORD kOutSize = 256;
    static constexpr char kUntouched = 'x';

    void SetUp() override
    {
        GridTest::SetUp();
        currency_ = Export<decltype(TB_CURRENCYTOSTRING)>("TB_CURRENCYTOSTRING");
        date_ = Export<decltype(TB_DATETOSTRING)>("TB_DATETOSTRING");
        ASSERT_NE(currency_, nullptr);
        ASSERT_NE(date_, nullptr);
        out_ = win16::InstanceBuffer<char>(app_, "out", kOutSize);
        ASSERT_FALSE(out_.IsNull());
    }

    // A far copy of s in a named buffer of the application (a null s is the null pointer).
    LPSTR FarText(const char* name, const char* s)
    {
        if (!s)
            return LPSTR(0);
        const LPSTR far = win16::InstanceBuffer<char>(app_, name, 64);
        std::strncpy(far.Get(64), s, 63);
        return far;
    }

    // The output buffer filled with kUntouched, so that a test sees where the writing stopped.
    char* FreshOut()
    {
        char* out = out_.Get(kOutSize);
        std::memset(out, kUntouched, kOutSize);
        return out;
    }

    // The text written, after checking that nothing beyond its zero was touched.
    std::string Written(const char* out)
    {
        const std::string text(out, strnlen(out, kOutSize));
        EXPECT_LT(text.size() + 1, size_t{kOutSize});
        EXPECT_EQ(out[text.size() + 1], kUntouched) << "a byte after the zero was written";
        return text;
    }

    std::string Currency(double amount, BOOL group, const char* symbol)
    {
        const char* out = FreshOut();
        EXPECT_EQ(currency_(out_, amount, group, FarText("symbol", symbol)), 1);
        return Written(out);
    }

    std::string Date(int16_t day, int16_t month, int16_t year, const char* sep, int16_t format)
    {
        const char* out = FreshOut();
        EXPECT_EQ(date_(out_, day, month, year, FarText("sep", sep), format), 1);
        return Written(out);
    }

    decltype(TB_CURRENCYTOSTRING)* currency_ = nullptr;
    decltype(TB_DATETOSTRING)* date_ = nullptr;
    LPSTR out_{0};
};

} // namespace grid_tests
