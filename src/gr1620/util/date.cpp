// TB_DATETOSTRING: a calendar date as text, in one of six orders, with a two- or four-digit year.
//
// The format word: with kDateFourDigitYear (16) set, the order is its low four bits, whatever
// the higher bits hold, and the year has four digits; without it, the whole word is the order
// and the year has two. An order other than 1 to 6 writes the year alone.
//
// The day, the month and the year are not checked: every 16-bit value is written by the number
// rules below, which have their odd corners (a negative day -3 is "0-3"; a year of 10000 or more
// is "10000"). The month names come from tables of 13 entries whose entry 0 is empty; a month
// outside 0 to 12 has the empty name too, so order 3 of month 13 reads "05--96" just as month 0
// does, while orders 1 and 2 write any month as a number. A null separator is the empty one.
// The text goes into the caller's buffer only whole, when it fits before the end of the
// buffer's segment (core/far_text.h); else the empty string does.
#include "gr1620.h"

#include "gr1620/core/far_text.h"
#include "gr1620/util/string_argument.h"

#include <charconv>
#include <string_view>

namespace gr1620::util {
namespace {

// Indexed by the month number; entry 0 is empty.
constexpr int16_t kMonthEntries = 13;
constexpr std::string_view kShortMonths[kMonthEntries] = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kLongMonths[kMonthEntries] = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

std::string_view MonthName(const std::string_view (&names)[kMonthEntries], int16_t month)
{
    return month >= 0 && month < kMonthEntries ? names[month] : std::string_view{};
}

// A number written by the date's rules, in a buffer of its own.
class DateNumber {
public:
    // Day, month and two-digit year: below 10 a 0 and then the value, so 0 to 9 become 00 to 09
    // and -3 becomes 0-3; 10 to 99 as they are; from 100 on the last two digits.
    static DateNumber TwoDigits(int16_t v)
    {
        DateNumber n;
        if (v < 10) {
            n.Put("0");
            n.PutDecimal(v);
        } else if (v < 100) {
            n.PutDecimal(v);
        } else {
            if (v % 100 < 10)
                n.Put("0");
            n.PutDecimal(static_cast<int16_t>(v % 100));
        }
        return n;
    }

    // Four-digit year: the value written over the last digits of 0000, so 7 is 0007 and 999 is
    // 0999; a negative year from the fourth position on (-5 is 000-5); 10000 and more "10000".
    static DateNumber FourDigits(int16_t y)
    {
        DateNumber n;
        if (y >= 10000) {
            n.Put("10000");
            return n;
        }
        if (y < 1000)
            n.Put(y < 10 ? "000" : y < 100 ? "00" : "0");
        n.PutDecimal(y);
        return n;
    }

    std::string_view Text() const { return {text_, length_}; }

private:
    // Long enough for "000-32768".
    static constexpr size_t kCapacity = 10;

    void Put(std::string_view s)
    {
        for (char c : s)
            text_[length_++] = c;
    }
    void PutDecimal(int16_t v)
    {
        const auto result = std::to_chars(text_ + length_, text_ + kCapacity, v);
        length_ = static_cast<size_t>(result.ptr - text_);
    }

    char text_[kCapacity]{};
    size_t length_ = 0;
};

} // namespace
} // namespace gr1620::util

int16_t TB_DATETOSTRING(LPSTR lpszOut, int16_t nDay, int16_t nMonth, int16_t nYear, LPCSTR lpszSep,
                        int16_t nFormat)
{
    using namespace gr1620::util;
    using gr1620::core::PutFarText;
    const bool four_digits = (nFormat & gr1620::kDateFourDigitYear) != 0;
    const int16_t order = four_digits ? static_cast<int16_t>(nFormat & 15) : nFormat;
    const DateNumber dd = DateNumber::TwoDigits(nDay);
    const DateNumber mm = DateNumber::TwoDigits(nMonth);
    const DateNumber year_number =
        four_digits ? DateNumber::FourDigits(nYear) : DateNumber::TwoDigits(nYear);
    const std::string_view day = dd.Text();
    const std::string_view month = mm.Text();
    const std::string_view year = year_number.Text();
    const std::string_view mon = MonthName(kShortMonths, nMonth);
    const std::string_view month_name = MonthName(kLongMonths, nMonth);
    const std::string_view sep = FarString(lpszSep, "TB_DATETOSTRING separator");

    switch (order) {
    case gr1620::kDateDayMonthYear: PutFarText(lpszOut, {day, sep, month, sep, year}); break;
    case gr1620::kDateMonthDayYear: PutFarText(lpszOut, {month, sep, day, sep, year}); break;
    case gr1620::kDateDayMonYear: PutFarText(lpszOut, {day, sep, mon, sep, year}); break;
    case gr1620::kDateMonDayYear: PutFarText(lpszOut, {mon, sep, day, sep, year}); break;
    case gr1620::kDateDayMonthNameYear:
        PutFarText(lpszOut, {day, " ", month_name, sep, " ", year});
        break;
    case gr1620::kDateMonthNameDayYear:
        PutFarText(lpszOut, {month_name, " ", day, sep, " ", year});
        break;
    default: PutFarText(lpszOut, {year}); break;
    }
    return 1;
}
