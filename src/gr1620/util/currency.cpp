// TB_CURRENCYTOSTRING: a currency amount as text, "$ 1,234.50", with the minus sign before the
// symbol ("-$ 1,234.50").
//
// The amount goes through the run time's fixed-point conversion with six decimals, which rounds,
// and is then cut, not rounded, to two decimals: 2.679 gives 2.67, but 0.9999996 gives 1.00
// because the conversion had already made it 1.000000. The decimal point is always a full stop
// and the thousands separator a comma, whatever the country settings say.
//
// The working storage is two buffers of 36 characters, one for the converted amount and one
// for the grouped number, so an integer part of up to 28 digits can be written, or 24 with
// grouping. Beyond that, and for what the conversion does not write as digits:
// - an amount whose integer part does not fit is written as kOverflowNumber, after the sign and
//   the symbol ("-$ ###"), never as a number cut short;
// - infinities keep the conversion's "inf" ("$ inf", "-$ inf"), and not-a-number its "nan",
//   never with a sign: a not-a-number is not below 0;
// - negative zero is zero: "$ 0.00". (The conversion writes it "-0.000000", which would put a
//   minus sign after the symbol.) An amount below zero that is cut to zero keeps its sign.
// A null symbol is the empty one. The text goes into the caller's buffer only whole, when it
// fits before the end of the buffer's segment (core/far_text.h); else the empty string does.
#include "gr1620.h"

#include "gr1620/core/far_text.h"
#include "gr1620/util/string_argument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace gr1620::util {
namespace {

constexpr size_t kWorkingBuffer = 36; // characters, the zero included
constexpr int kConversionDecimals = 6;
constexpr size_t kKeptDecimals = 2;
constexpr std::string_view kOverflowNumber = "###";

// The number as it is written after the symbol: the second working buffer.
class AmountText {
public:
    AmountText(double magnitude, bool group)
    {
        char converted[kWorkingBuffer];
        const auto [end, error] =
            std::to_chars(converted, converted + kWorkingBuffer - 1, magnitude,
                          std::chars_format::fixed, kConversionDecimals);
        if (error != std::errc{}) {
            Put(kOverflowNumber);
            return;
        }
        const std::string_view digits(converted, static_cast<size_t>(end - converted));
        const size_t point = digits.find('.');
        if (point == std::string_view::npos) {
            Put(digits); // "inf" and "nan": nothing to cut or group
            return;
        }
        const std::string_view integer = digits.substr(0, point);
        const std::string_view decimals = digits.substr(point, 1 + kKeptDecimals);
        const size_t commas = group ? (integer.size() - 1) / 3 : 0;
        if (integer.size() + commas + decimals.size() + 1 > kWorkingBuffer) {
            Put(kOverflowNumber);
            return;
        }
        for (size_t i = 0; i < integer.size(); ++i) {
            Put(integer.substr(i, 1));
            const size_t to_the_right = integer.size() - 1 - i;
            if (group && to_the_right > 0 && to_the_right % 3 == 0)
                Put(",");
        }
        Put(decimals);
    }
    AmountText(const AmountText&) = delete;
    AmountText& operator=(const AmountText&) = delete;

    std::string_view Text() const { return {text_, length_}; }

private:
    // Only ever given what the checks above let fit.
    void Put(std::string_view s)
    {
        std::copy(s.begin(), s.end(), text_ + length_);
        length_ += s.size();
    }

    char text_[kWorkingBuffer]{};
    size_t length_ = 0;
};

} // namespace
} // namespace gr1620::util

int16_t TB_CURRENCYTOSTRING(LPSTR lpszOut, double dAmount, BOOL fGroup, LPCSTR lpszSymbol)
{
    using namespace gr1620::util;
    using gr1620::core::PutFarText;
    const bool negative = dAmount < 0; // false for a not-a-number
    // The magnitude: negative amounts turned round, and negative zero and a negative
    // not-a-number without the sign bit that the conversion would write.
    const AmountText number(std::fabs(dAmount), fGroup != 0);
    const std::string_view symbol = FarString(lpszSymbol, "TB_CURRENCYTOSTRING symbol");
    PutFarText(lpszOut, {negative ? "-" : "", symbol, " ", number.Text()});
    return 1;
}
