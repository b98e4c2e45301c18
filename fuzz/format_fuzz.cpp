// TB_CURRENCYTOSTRING and TB_DATETOSTRING under any amount (NaN, infinities, denormals, huge
// values), any group flag, day, month, year and format word, and any symbol and separator.
//
// Each text written is compared with the one the documented rules give, worked out here from
// the rules themselves (printf's "%f" for the amount), not from the library's code. The output
// buffer lies in a block filled with a guard byte: nothing but the text and its zero may change.
// The buffer is placed four ways: with room to spare, ending exactly where the text's zero ends
// the segment, one byte short of that (the text does not fit: the empty string, and nothing
// more), and just past the end of its segment (nothing at all is written).
//
// Input, repeated until it ends: a byte whose low bit chooses the formatter, its arguments, the
// strings (each null or a run of bytes up to the first zero), and the placement of the output.
#include "far_block.h"
#include "fuzz_input.h"

#include "gr1620.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using fuzz::FarBlock;
using fuzz::FuzzInput;

constexpr uint8_t kGuard = 0xA5;

// A string argument: null, or a far string in a block of its own, whose zero sometimes is the
// block's last byte.
class StringArgument {
public:
    explicit StringArgument(FuzzInput& in)
    {
        if (in.OneIn(8))
            return;
        std::string bytes = in.Bytes(static_cast<size_t>(in.Range(0, 300)));
        text_ = bytes.substr(0, bytes.find('\0'));
        const uint32_t spare = in.OneIn(2) ? 0 : static_cast<uint32_t>(in.Range(1, 40));
        block_ = std::make_unique<FarBlock>(static_cast<uint32_t>(text_.size()) + 1 + spare, 'z');
        block_->Put(0, text_);
    }

    LPCSTR Far() const { return block_ ? LPCSTR(block_->At(0)) : LPCSTR(0); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::unique_ptr<FarBlock> block_;
};

// --- The rules, written out -------------------------------------------------------------------

// The integer digits the two 36-character working buffers hold.
constexpr size_t kMaxDigits = 28;
constexpr size_t kMaxGroupedDigits = 24;

std::string AmountText(double magnitude, bool group)
{
    char converted[400]; // "%f" of the largest double: 309 digits and six decimals
    std::snprintf(converted, sizeof converted, "%f", magnitude);
    const std::string text(converted);
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return text; // inf, nan
    const std::string integer = text.substr(0, point);
    if (integer.size() > (group ? kMaxGroupedDigits : kMaxDigits))
        return "###";
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        if (group && i > 0 && (integer.size() - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    return out + text.substr(point, 3);
}

std::string ExpectedCurrency(double amount, bool group, const std::string& symbol)
{
    return std::string(amount < 0 ? "-" : "") + symbol + " " + AmountText(std::fabs(amount), group);
}

std::string Decimal(int v)
{
    return std::to_string(v);
}

// A zero before the digits. Inserted rather than concatenated: GCC 12 at -O3 takes a literal
// plus a temporary string for an overlapping copy and fails the release build (-Wrestrict).
std::string ZeroThen(std::string digits)
{
    digits.insert(digits.begin(), '0');
    return digits;
}

std::string TwoDigits(int16_t v)
{
    if (v < 10)
        return ZeroThen(Decimal(v));
    if (v < 100)
        return Decimal(v);
    const int rest = v % 100;
    return rest < 10 ? ZeroThen(Decimal(rest)) : Decimal(rest);
}

std::string FourDigits(int16_t y)
{
    if (y >= 10000)
        return "10000";
    if (y < 0)
        return "000" + Decimal(y);
    const std::string digits = Decimal(y);
    return std::string(4 - digits.size(), '0') + digits;
}

std::string MonthName(int16_t month, bool long_name)
{
    static const char* const kShort[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const kLong[] = {"",        "January",  "February", "March",  "April",
                                        "May",     "June",     "July",     "August", "September",
                                        "October", "November", "December"};
    if (month < 0 || month > 12)
        return "";
    return long_name ? kLong[month] : kShort[month];
}

std::string ExpectedDate(int16_t day, int16_t month, int16_t year, const std::string& sep,
                         int16_t format)
{
    const bool four = (format & 16) != 0;
    const int order = four ? (format & 15) : format;
    const std::string dd = TwoDigits(day);
    const std::string mm = TwoDigits(month);
    const std::string yy = four ? FourDigits(year) : TwoDigits(year);
    switch (order) {
    case 1: return dd + sep + mm + sep + yy;
    case 2: return mm + sep + dd + sep + yy;
    case 3: return dd + sep + MonthName(month, false) + sep + yy;
    case 4: return MonthName(month, false) + sep + dd + sep + yy;
    case 5: return dd + " " + MonthName(month, true) + sep + " " + yy;
    case 6: return MonthName(month, true) + " " + dd + sep + " " + yy;
    default: return yy;
    }
}

// --- Calls ------------------------------------------------------------------------------------

double Amount(FuzzInput& in)
{
    if (in.OneIn(4)) {
        const uint64_t bits = in.Quad();
        double amount;
        std::memcpy(&amount, &bits, sizeof amount);
        return amount;
    }
    // A decimal amount, to reach the rounding edges and the limits of the digits.
    const auto mantissa = static_cast<int64_t>(in.Quad());
    return static_cast<double>(mantissa) * std::pow(10.0, in.Range(-24, 16));
}

enum class Placement : uint8_t { Roomy, ExactFit, OneShort, PastTheEnd };

// The output buffer for a text of `expected` characters, and what must be there afterwards.
class Output {
public:
    Output(FuzzInput& in, const std::string& expected) : expected_(expected)
    {
        placement_ = static_cast<Placement>(in.Byte() % 4);
        const auto length = static_cast<uint32_t>(expected.size());
        switch (placement_) {
        case Placement::Roomy:
            offset_ = static_cast<uint32_t>(in.Range(0, 16));
            block_ = std::make_unique<FarBlock>(offset_ + length + 1 + in.Range(1, 64), kGuard);
            break;
        case Placement::ExactFit: block_ = std::make_unique<FarBlock>(length + 1, kGuard); break;
        case Placement::OneShort:
            block_ = std::make_unique<FarBlock>(std::max<uint32_t>(length, 1), kGuard);
            break;
        case Placement::PastTheEnd:
            offset_ = static_cast<uint32_t>(in.Range(1, 16));
            block_ = std::make_unique<FarBlock>(offset_, kGuard);
            break;
        }
        if (placement_ == Placement::OneShort && length == 0)
            placement_ = Placement::ExactFit; // no block of no bytes: the text fits one byte
    }

    LPSTR Far() const { return block_->At(offset_); }

    void Check(const char* what) const
    {
        const char* out = block_->Host() + offset_;
        switch (placement_) {
        case Placement::Roomy:
        case Placement::ExactFit:
            if (std::memcmp(out, expected_.c_str(), expected_.size() + 1) != 0)
                fuzz::Fail("%s wrote \"%.*s\", the rules give \"%s\"", what,
                           static_cast<int>(strnlen(out, block_->Size() - offset_)), out,
                           expected_.c_str());
            ExpectGuard(what, offset_ + static_cast<uint32_t>(expected_.size()) + 1);
            break;
        case Placement::OneShort:
            if (out[0] != 0)
                fuzz::Fail("%s: a text one byte too long for its buffer was not refused", what);
            ExpectGuard(what, offset_ + 1);
            break;
        case Placement::PastTheEnd: ExpectGuard(what, offset_); break;
        }
    }

private:
    // Nothing outside the text and its zero.
    void ExpectGuard(const char* what, uint32_t written_end) const
    {
        const auto before = block_->Touched(0, offset_);
        const auto after = block_->Touched(written_end, block_->Size());
        if (before || after)
            fuzz::Fail("%s wrote byte %u of its output's block (the text \"%s\" at %u)", what,
                       before ? *before : *after, expected_.c_str(), offset_);
    }

    std::string expected_;
    Placement placement_ = Placement::Roomy;
    uint32_t offset_ = 0;
    std::unique_ptr<FarBlock> block_;
};

void Currency(FuzzInput& in)
{
    const double amount = Amount(in);
    const auto group = static_cast<BOOL>(in.Word());
    const StringArgument symbol(in);
    const Output out(in, ExpectedCurrency(amount, group != 0, symbol.Text()));
    if (TB_CURRENCYTOSTRING(out.Far(), amount, group, symbol.Far()) != 1)
        fuzz::Fail("TB_CURRENCYTOSTRING did not answer 1");
    out.Check("TB_CURRENCYTOSTRING");
}

void Date(FuzzInput& in)
{
    const auto day = static_cast<int16_t>(in.Word());
    const auto month = static_cast<int16_t>(in.OneIn(2) ? in.Range(-2, 14) : in.Word());
    const auto year = static_cast<int16_t>(in.Word());
    const auto format = static_cast<int16_t>(in.OneIn(2) ? in.Range(0, 40) : in.Word());
    const StringArgument sep(in);
    const Output out(in, ExpectedDate(day, month, year, sep.Text(), format));
    if (TB_DATETOSTRING(out.Far(), day, month, year, sep.Far(), format) != 1)
        fuzz::Fail("TB_DATETOSTRING did not answer 1");
    out.Check("TB_DATETOSTRING");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    while (!in.Empty()) {
        if (in.Byte() & 1)
            Date(in);
        else
            Currency(in);
    }
    return 0;
}
