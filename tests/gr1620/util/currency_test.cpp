// TB_CURRENCYTOSTRING: the conversion, the cut to two decimals, grouping, the sign before the
// symbol, the amounts beyond the working buffers, and the caller's buffer.
#include "gr1620/util/format_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace grid_tests {
namespace {

struct CurrencyCase {
    const char* name;
    double amount;
    BOOL group;
    const char* symbol;
    const char* written;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Exact powers of two with the most integer digits that fit, and one digit more.
const double k24Digits = std::ldexp(1.0, 79); // 604462909807314587353088
const double k25Digits = std::ldexp(1.0, 83); // 9671406556917033397649408
const double k28Digits = std::ldexp(1.0, 93); // 9903520314283042199192993792
const double k29Digits = std::ldexp(1.0, 96); // 79228162514264337593543950336

const CurrencyCase kCurrencyCases[] = {
    // The symbol, one space, the number; the minus sign before the symbol.
    {"Grouped", 1234.5, 1, "$", "$ 1,234.50"},
    {"GroupedNegative", -1234.5, 1, "$", "-$ 1,234.50"},
    {"CutToZeroKeepsTheSign", -0.004, 0, "$", "-$ 0.00"},
    {"EmptySymbolKeepsTheSpace", 0, 0, "", " 0.00"},
    {"NullSymbolIsEmpty", 1, 0, nullptr, " 1.00"},
    {"LongerSymbol", -5, 0, "DM", "-DM 5.00"},
    // Cut, not rounded, after the six-decimal conversion has rounded.
    {"CutNotRounded", 999.999, 0, "$", "$ 999.99"},
    {"CutBelowOneCent", 2.679, 0, "$", "$ 2.67"},
    {"RoundedByTheConversion", 999.9999999, 0, "$", "$ 1000.00"},
    {"RoundedByTheConversionGrouped", 999.9999999, 1, "$", "$ 1,000.00"},
    {"RoundedUpToOne", 0.9999996, 0, "$", "$ 1.00"},
    // Grouping: a comma wherever a positive multiple of three integer digits follows.
    {"GroupedMillions", 1234567.891, 1, "$", "$ 1,234,567.89"},
    {"GroupedBelowOne", 0.5, 1, "$", "$ 0.50"},
    {"GroupedThreeDigits", 123, 1, "$", "$ 123.00"},
    {"GroupedFourDigits", 1000, 1, "$", "$ 1,000.00"},
    {"GroupedFiveDigits", 12345.678, 1, "$", "$ 12,345.67"},
    {"UngroupedMillions", 1234567.891, 0, "$", "$ 1234567.89"},
    {"AnyNonzeroFlagGroups", 1234.5, -1, "$", "$ 1,234.50"},
    // Negative zero is zero.
    {"NegativeZero", -0.0, 0, "$", "$ 0.00"},
    {"NegativeZeroGrouped", -0.0, 1, "DM", "DM 0.00"},
    // The widest integer parts the working buffers hold, and one digit more.
    {"TwentyEightDigits", k28Digits, 0, "$", "$ 9903520314283042199192993792.00"},
    {"TwentyNineDigits", k29Digits, 0, "$", "$ ###"},
    {"TwentyFourDigitsGrouped", k24Digits, 1, "$", "$ 604,462,909,807,314,587,353,088.00"},
    {"TwentyFiveDigitsGrouped", k25Digits, 1, "$", "$ ###"},
    {"TwentyFiveDigitsUngrouped", k25Digits, 0, "$", "$ 9671406556917033397649408.00"},
    {"HugeNegative", -1e300, 1, "$", "-$ ###"},
    {"Largest", std::numeric_limits<double>::max(), 0, "$", "$ ###"},
    // What the conversion writes without digits.
    {"Infinity", kInf, 1, "$", "$ inf"},
    {"NegativeInfinity", -kInf, 0, "$", "-$ inf"},
    {"NotANumber", kNaN, 0, "$", "$ nan"},
    {"NegativeNotANumber", -kNaN, 1, "$", "$ nan"},
    {"Smallest", std::numeric_limits<double>::denorm_min(), 0, "$", "$ 0.00"},
};

class CurrencyTest : public FormatTest, public testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyTest, WritesTheAmount)
{
    const CurrencyCase& c = GetParam();
    EXPECT_EQ(Currency(c.amount, c.group, c.symbol), c.written);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyTest, testing::ValuesIn(kCurrencyCases), CaseName());

TEST_F(FormatTest, TheCurrencyExportIsOrdinalEight)
{
    EXPECT_EQ(Export<decltype(TB_CURRENCYTOSTRING)>(MAKEINTRESOURCE(8)), currency_);
}

// An output block exactly `size` bytes long: its segment ends where the block does.
class OutputBlock {
public:
    explicit OutputBlock(WORD size) : block_(GlobalAlloc(GMEM_FIXED, size)), size_(size)
    {
        std::memset(Far().Get(size_), 'x', size_);
    }
    ~OutputBlock() { GlobalFree(block_); }
    OutputBlock(const OutputBlock&) = delete;
    OutputBlock& operator=(const OutputBlock&) = delete;

    LPSTR Far() const { return LPSTR(GlobalLock(block_).Address()); }
    std::string Bytes() const { return std::string(Far().Get(size_), size_); }

private:
    HGLOBAL block_;
    WORD size_;
};

TEST_F(FormatTest, AResultThatFitsItsSegmentExactlyIsWritten)
{
    const OutputBlock out(11);
    EXPECT_EQ(currency_(out.Far(), 1234.5, 1, FarText("symbol", "$")), 1);
    EXPECT_EQ(out.Bytes(), std::string("$ 1,234.50\0", 11));
}

TEST_F(FormatTest, AResultLongerThanItsSegmentLeavesTheEmptyString)
{
    const OutputBlock out(10);
    EXPECT_EQ(currency_(out.Far(), 1234.5, 1, FarText("symbol", "$")), 1);
    EXPECT_EQ(out.Bytes(), std::string("\0xxxxxxxxx", 10)) << "not a number cut short";
}

TEST_F(FormatTest, ANullOutputIsWrittenNothing)
{
    EXPECT_EQ(currency_(LPSTR(0), 1234.5, 1, FarText("symbol", "$")), 1);
}

} // namespace
} // namespace grid_tests
