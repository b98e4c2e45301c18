// TB_DATETOSTRING: the six orders, the two- and four-digit years with their odd rules, months
// outside the tables, and the caller's buffer.
#include "gr1620/util/format_test.h"

#include <gtest/gtest.h>

#include <string>

namespace grid_tests {
namespace {

// Writes dates through TB_DATETOSTRING and compares the whole text with the expected one. Each row
// of the table becomes a test of its own: DateTest passes the row's fields to Date and checks the
// result against `written`. Two further tests use the plain FormatTest fixture, one for the
// export's ordinal and one for a text too long for the caller's segment.
struct DateCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    int16_t day;
    int16_t month;
    int16_t year;
    // Orders 1 to 4 write it between all three parts; orders 5 and 6 write it once, before the
    // space and the year.
    const char* sep;
    int16_t format;
    const char* written;
};

// Adding 16 to an order asks for four year digits: 17 is order 1 and 22 is order 6. The word -15
// is 0xFFF1, so bit 4 is set and the low bits give order 1; -32 is 0xFFE0, with bit 4 clear, so
// the whole word is the order, and an order outside 1 to 6 writes the year alone. Two-digit
// numbers below ten get a zero in front, minus sign or not, hence "0-3"; larger ones keep their
// last two digits, so 32767 gives "67".
const DateCase kDateCases[] = {
    // The orders, with 5 January 1996.
    {"DayMonthYearFourDigits", 5, 1, 1996, ".", 17, "05.01.1996"},
    {"MonthDayYearTwoDigits", 5, 1, 1996, "/", 2, "01/05/96"},
    {"DayMonYear", 5, 1, 1996, "-", 19, "05-Jan-1996"},
    {"MonDayYear", 5, 1, 1996, " ", 4, "Jan 05 96"},
    {"MonthNameDayYear", 5, 1, 1996, ",", 22, "January 05, 1996"},
    {"DayMonthNameYear", 5, 1, 1996, ",", 21, "05 January, 1996"},
    {"OrderZeroFourDigits", 5, 1, 1996, ".", 16, "1996"},
    {"OrderSevenTwoDigits", 5, 1, 1996, ".", 7, "96"},
    {"OrderFifteenFourDigits", 5, 1, 1996, ".", 31, "1996"},
    {"EmptySeparator", 5, 1, 1996, "", 17, "05011996"},
    {"NullSeparatorIsEmpty", 5, 1, 1996, nullptr, 1, "050196"},
    {"LongerSeparator", 5, 12, 1996, " / ", 1, "05 / 12 / 96"},
    // The format word: with bit 4 set the low four bits are the order, whatever lies above.
    {"HigherBitsIgnoredWithFourDigits", 5, 1, 1996, ".", 0x0031, "05.01.1996"},
    {"HigherBitsAreTheOrderWithout", 5, 1, 1996, ".", 0x0021, "96"},
    {"MinusOneIsOrderFifteen", 5, 1, 1996, ".", -1, "1996"},
    {"NegativeOrderTwoDigits", 5, 1, 1996, ".", -32, "96"},
    {"NegativeWordWithBitFour", 5, 1, 1996, ".", -15, "05.01.1996"},
    // Two-digit numbers.
    {"YearOfTheNextCentury", 5, 1, 2005, ".", 1, "05.01.05"},
    {"YearHundred", 5, 1, 100, ".", 1, "05.01.00"},
    {"YearBelowTen", 5, 1, 7, ".", 1, "05.01.07"},
    {"TwoDigitsOfALargeYear", 5, 1, 12345, ".", 1, "05.01.45"},
    {"NegativeDay", -3, 1, 1996, ".", 1, "0-3.01.96"},
    {"NegativeYear", 5, 1, -5, ".", 1, "05.01.0-5"},
    {"SmallestDay", -32768, 1, 1996, ".", 1, "0-32768.01.96"},
    {"LargestDay", 32767, 1, 1996, ".", 1, "67.01.96"},
    // Four-digit years.
    {"FourDigitsBelowTen", 5, 1, 7, ".", 17, "05.01.0007"},
    {"FourDigitsBelowHundred", 5, 1, 42, ".", 17, "05.01.0042"},
    {"FourDigitsBelowThousand", 5, 1, 999, ".", 17, "05.01.0999"},
    {"FourDigitsTenThousand", 5, 1, 10000, ".", 17, "05.01.10000"},
    {"FourDigitsOfALargeYear", 5, 1, 12345, ".", 16, "10000"},
    {"FourDigitsNegative", 5, 1, -5, ".", 17, "05.01.000-5"},
    {"FourDigitsNegativeTens", 5, 1, -50, ".", 16, "000-50"},
    {"FourDigitsSmallest", 5, 1, -32768, ".", 16, "000-32768"},
    // Month names, and months outside the tables: their name is empty, their number written.
    {"MonthZeroHasNoName", 5, 0, 1996, "-", 3, "05--96"},
    {"MonthThirteenHasNoName", 5, 13, 1996, "-", 19, "05--1996"},
    {"NegativeMonthHasNoName", 5, -1, 1996, ",", 22, " 05, 1996"},
    {"LargestMonthHasNoName", 5, 32767, 1996, ",", 21, "05 , 1996"},
    {"MonthThirteenAsANumber", 5, 13, 1996, ".", 1, "05.13.96"},
    {"NegativeMonthAsANumber", 5, -3, 1996, ".", 2, "0-3.05.96"},
    {"December", 31, 12, 1999, "-", 19, "31-Dec-1999"},
    {"September", 30, 9, 1999, ",", 22, "September 30, 1999"},
    {"May", 1, 5, 1999, " ", 3, "01 May 99"},
};

// The parameter is added in a derived class so that FormatTest itself stays usable with TEST_F.
class DateTest : public FormatTest, public testing::WithParamInterface<DateCase> {};

TEST_P(DateTest, WritesTheDate)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(Date(c.day, c.month, c.year, c.sep, c.format), c.written);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateTest, testing::ValuesIn(kDateCases), CaseName());

TEST_F(FormatTest, TheDateExportIsOrdinalNine)
{
    EXPECT_EQ(Export<decltype(TB_DATETOSTRING)>(MAKEINTRESOURCE(9)), date_);
}

TEST_F(FormatTest, ADateLongerThanItsSegmentLeavesTheEmptyString)
{
    // A separator of 300 characters makes a text longer than the 256-byte output segment.
    const HGLOBAL sep_block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 301);
    // The block has 301 zeroed bytes and only 300 are filled, so the last one ends the string.
    const LPSTR sep(GlobalLock(sep_block).Address());
    std::memset(sep.Get(300), '-', 300);
    const HGLOBAL out_block = GlobalAlloc(GMEM_FIXED, kOutSize);
    const LPSTR out(GlobalLock(out_block).Address());
    // The filler shows which bytes the export touched.
    std::memset(out.Get(kOutSize), 'x', kOutSize);

    // The separator stands twice: 2 + 300 + 2 + 300 + 4 makes 608 characters. The export still
    // returns 1, so the return value does not tell a caller that the text was dropped.
    EXPECT_EQ(date_(out, 5, 1, 1996, sep, 17), 1);
    EXPECT_EQ(*out.Get(), '\0');
    // The second byte keeps its filler: only the terminator was written, not the start of the
    // date.
    EXPECT_EQ(*(out + 1).Get(), 'x');
    GlobalFree(out_block);
    GlobalFree(sep_block);
}

} // namespace
} // namespace grid_tests
