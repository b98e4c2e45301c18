/*
 * Computes each cell from its row number alone. Value scrambles the row into 64 bits and reads
 * them at a different offset for each column, so neighbouring rows look unrelated while a row
 * asked for again gives the same values. The order number is the exception: it follows the row
 * directly.
 */
#include "gridview/synthetic_table.h"

#include <array>
#include <cstdio>

namespace gridview {
namespace {

constexpr std::array kFirstNames = {"Ada",   "Bruno", "Chloe", "Dmitri", "Elena", "Farid",
                                    "Grace", "Hugo",  "Irene", "Jonas",  "Keiko", "Luis"};
constexpr std::array kLastNames = {"Abbott", "Baker",  "Castro",  "Dubois", "Eriksen", "Fischer",
                                   "Garcia", "Haddad", "Ivanova", "Jensen", "Kowalski"};
// Held in 64 bits because adding a row near 2,147,483,647 would overflow 32.
constexpr int64_t kFirstOrder = 100001;
constexpr std::array kStates = {"Open", "Closed", "On hold"};
constexpr std::array kLevels = {"High", "Normal", "Low"};

// The same scrambled bits for a row every time it is asked for.
uint64_t Scramble(int32_t row)
{
    // Unsigned arithmetic wraps here without harm, and the shifts fold high bits into low ones,
    // which the remainders taken later depend on.
    uint64_t z = static_cast<uint64_t>(row) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

template <std::size_t N> const char* Pick(const std::array<const char*, N>& words, uint64_t bits)
{
    return words[bits % N];
}

// The civil date `days` after 1 January 1970.
std::string DateAfterEpoch(int64_t days)
{
    // Counts from 1 March of year 0 instead, which puts the leap day last in its year. Day 7305
    // becomes 726773.
    days += 719468;
    // The calendar repeats every 400 years, or 146097 days. Day 726773 is in era 4, at day 142385.
    // The divisions round towards zero, so this needs a day that is not negative.
    const int64_t era = days / 146097;
    const int64_t day_of_era = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year: (142385 - 97 + 3 - 0) / 365
    // = 389.
    const int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Months count from March as 0, and five of them in a row take 153 days. Day 306 of the year
    // gives mp 10, hence January, and day 1.
    const int64_t mp = (5 * day_of_year + 2) / 153;
    const int64_t day = day_of_year - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they add one: 389 + 1600 + 1
    // = 1990.
    const int64_t year = year_of_era + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(month),
                  static_cast<int>(day), static_cast<int>(year));
    return text;
}

std::string Amount(uint64_t bits)
{
    // The remainder is 0 to 4999999, so amounts run from -10000.00 to 39999.99 and some are
    // negative.
    const int64_t cents = static_cast<int64_t>(bits % 5000000) - 1000000;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(cents) / 100);
    return text;
}

} // namespace

// The width listed for Order is replaced in the body: 1000000 rows give 1100001, seven digits, and
// a width of 10.
SyntheticTable::SyntheticTable(int32_t rows)
    : columns_{{"Order", ColumnKind::Number, 9},  {"Name", ColumnKind::Text, 18},
               {"Due", ColumnKind::Date, 14},     {"Amount", ColumnKind::Amount, 14},
               {"Paid", ColumnKind::CheckBox, 5}, {"Kind", ColumnKind::Icon, 9},
               {"State", ColumnKind::Framed, 11}, {"Priority", ColumnKind::Level, 8}},
      rows_(rows)
{
    // Room for the largest order number and a margin.
    columns_[0].chars = static_cast<int16_t>(std::to_string(kFirstOrder + rows).size() + 3);
}

// The column's kind, not its position, chooses the value. A column outside the table, negative
// ones included, makes at() throw.
std::string SyntheticTable::Value(int16_t col, int32_t row)
{
    const uint64_t bits = Scramble(row);
    switch (columns_.at(static_cast<std::size_t>(col)).kind) {
    case ColumnKind::Number: return std::to_string(kFirstOrder + row);
    case ColumnKind::Text:
        return std::string(Pick(kFirstNames, bits)) + " " + Pick(kLastNames, bits >> 8);
    // Dates run from 01/01/1990 to 11/08/2022, 12000 days in all.
    case ColumnKind::Date: return DateAfterEpoch(7305 + static_cast<int64_t>((bits >> 16) % 12000));
    case ColumnKind::Amount: return Amount(bits >> 24);
    case ColumnKind::CheckBox: return (bits >> 40) & 1 ? "1" : "0";
    // The remainder keeps the index within the icons that exist.
    case ColumnKind::Icon: return std::to_string((bits >> 44) % kIconCount);
    case ColumnKind::Framed: return Pick(kStates, bits >> 48);
    case ColumnKind::Level: return Pick(kLevels, bits >> 56);
    }
    return {};
}

} // namespace gridview
