/*
 * Turns a model value, kept as text, into the grid's answer for a cell, and turns typed text back
 * into a value. AnswerCell chooses by the column's kind and fills the TBNOTIFY block: the text
 * through SetCellText or one of the grid's formatting exports, and with it alignment, flags,
 * bitmap and colours. EditRuleOf gives the mask an edit uses, and ValueOfEdit checks what was
 * typed. Both directions read dates and amounts with the same two parsers, so an edit is held to
 * the rule by which a value is formatted.
 */
#include "gridview/columns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gridview {
namespace {

constexpr COLORREF kEditedText = RGB(0, 0, 160);
constexpr COLORREF kNegativeText = RGB(176, 0, 0);
constexpr COLORREF kHighBack = RGB(255, 208, 208);
constexpr COLORREF kLowBack = RGB(208, 240, 208);

struct Date {
    int16_t day, month, year;
};

// Centuries are leap years only when 400 divides them: 1996 and 2000 are, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, because it indexes the table unchecked.
int DaysIn(int month, int year)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// MM/DD/YYYY, a real day of the years 1 to 9999.
std::optional<Date> ParseDate(std::string_view text)
{
    int month = 0, day = 0, year = 0;
    char end = 0;
    const std::string copy(text);
    // The length rules out short forms such as 1/5/1996. The extra %c catches a tail: 1/5/1996xx
    // has ten characters too, but gives four conversions instead of three.
    if (copy.size() != 10 ||
        std::sscanf(copy.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &end) != 3)
        return std::nullopt;
    // The month is tested before DaysIn uses it as an index. 02/29/1900 fails at the last test,
    // since DaysIn gives 28.
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > DaysIn(month, year))
        return std::nullopt;
    return Date{static_cast<int16_t>(day), static_cast<int16_t>(month), static_cast<int16_t>(year)};
}

// strtod has to use up the whole text: "12x" stops at the x and gives nothing, as do an empty
// text, an infinity and a NaN.
std::optional<double> ParseAmount(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    const double amount = std::strtod(copy.c_str(), &end);
    if (copy.empty() || *end != '\0' || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

// Colours of a cell's own apply only while the grid does not show it selected.
void SetColors(TBNOTIFY& nb, std::optional<COLORREF> text, std::optional<COLORREF> back)
{
    if (nb.wData != 0)
        return;
    if (text)
        nb.rgbCellText = *text;
    if (back)
        nb.rgbCellBack = *back;
}

void AnswerDate(TBNOTIFY& nb, const std::string& value, const CellContext& context)
{
    const std::optional<Date> date = ParseDate(value);
    // A value that is no date is shown as it stands instead of leaving the cell without an answer.
    if (!date) {
        SetCellText(nb, value);
        return;
    }
    context.grid.date_to_string(nb.lpszText, date->day, date->month, date->year,
                                context.date_separator,
                                gr1620::kDateFourDigitYear | gr1620::kDateDayMonYear);
}

void AnswerAmount(TBNOTIFY& nb, const std::string& value, const CellContext& context)
{
    // Set before the parse, so that a value that is no amount still lines up with the others.
    nb.wAlign = TA_RIGHT;
    const std::optional<double> amount = ParseAmount(value);
    if (!amount) {
        SetCellText(nb, value);
        return;
    }
    context.grid.currency_to_string(nb.lpszText, *amount, TRUE, context.currency_symbol);
    // This comes after AnswerCell has set the colour of an edited value, so a negative amount is
    // red even when the user typed it.
    if (*amount < 0)
        SetColors(nb, kNegativeText, std::nullopt);
}

void AnswerLevel(TBNOTIFY& nb, const std::string& value)
{
    SetCellText(nb, value);
    if (value == "High")
        SetColors(nb, std::nullopt, kHighBack);
    else if (value == "Low")
        SetColors(nb, std::nullopt, kLowBack);
}

} // namespace

void SetCellText(TBNOTIFY& nb, std::string_view text)
{
    // One byte of the buffer is kept for the terminating zero.
    const std::size_t length = std::min<std::size_t>(text.size(), gr1620::kNotifyTextSize - 1);
    // The far pointer is checked for just the bytes to be written; when it does not cover them,
    // the block's text is left untouched.
    if (!nb.lpszText.IsValid(static_cast<uint32_t>(length + 1)))
        return;
    char* out = nb.lpszText.Get(static_cast<uint32_t>(length + 1), "a cell's text");
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

void AnswerCell(TBNOTIFY& nb, ColumnKind kind, const std::string& value, bool edited,
                const CellContext& context)
{
    // Done before the switch so that a kind with a text colour of its own can replace this one.
    if (edited)
        SetColors(nb, kEditedText, std::nullopt);
    switch (kind) {
    case ColumnKind::Number:
        SetCellText(nb, value);
        nb.wAlign = TA_RIGHT;
        SetColors(nb, std::nullopt, GetSysColor(COLOR_BTNFACE));
        break;
    case ColumnKind::Text: SetCellText(nb, value); break;
    case ColumnKind::Date: AnswerDate(nb, value, context); break;
    case ColumnKind::Amount: AnswerAmount(nb, value, context); break;
    case ColumnKind::CheckBox:
        // The text is emptied so that the stored "1" is not drawn beside the box.
        SetCellText(nb, "");
        nb.wAlign = TA_CENTER;
        nb.wCellFlags = value == "1" ? gr1620::kCellBoxChecked : gr1620::kCellBoxEmpty;
        break;
    case ColumnKind::Icon: {
        // atoi gives 0 for text that does not start with a number, so such a value asks for icon
        // 0.
        const int index = std::atoi(value.c_str());
        nb.hBitmap = context.icons.Bitmap(index);
        SetCellText(nb, Icons::Name(index));
        break;
    }
    case ColumnKind::Framed:
        SetCellText(nb, value);
        nb.wAlign = TA_CENTER;
        nb.wCellFlags = value == "Open" ? gr1620::kCellRaised : gr1620::kCellSunken;
        break;
    case ColumnKind::Level: AnswerLevel(nb, value); break;
    }
}

std::optional<EditRule> EditRuleOf(ColumnKind kind, const std::string& value)
{
    constexpr std::size_t kTextStep = 40;
    constexpr std::size_t kLongestText = 240;
    switch (kind) {
    case ColumnKind::Text: {
        // Rounds up to the next step, with at least one character to spare: 39 characters give 40,
        // 40 give 80, and from 200 on the limit of 240 holds.
        const std::size_t room = (value.size() / kTextStep + 1) * kTextStep;
        return EditRule{std::string(std::min(room, kLongestText), 'a'), ""};
    }
    case ColumnKind::Date: return EditRule{"nn/nn/nnnn", "mm/dd/yyyy"};
    case ColumnKind::Amount: return EditRule{"aaaaaaaaaaaaaa", ""};
    default: return std::nullopt;
    }
}

std::optional<std::string> ValueOfEdit(ColumnKind kind, std::string_view text)
{
    switch (kind) {
    case ColumnKind::Date:
        return ParseDate(text) ? std::optional<std::string>(std::string(text)) : std::nullopt;
    case ColumnKind::Amount: {
        const std::optional<double> amount = ParseAmount(text);
        if (!amount)
            return std::nullopt;
        char formatted[64];
        // The model's form has two decimals and no symbol or grouping, which ParseAmount can read
        // again: "1234.5" is kept as "1234.50".
        std::snprintf(formatted, sizeof formatted, "%.2f", *amount);
        return formatted;
    }
    case ColumnKind::Text: return std::string(text);
    default: return std::nullopt;
    }
}

} // namespace gridview
