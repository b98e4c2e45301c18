// What gridview shows: columns of a kind, and rows whose cells are values written as text.
//
// The kinds' values: a number is decimal; a date is MM/DD/YYYY; an amount is a decimal
// number with a full stop ("-1234.56"); a check box is "1" or "0"; an icon is the index of one of
// kIconCount icons; a framed cell and a level are words. How each kind is drawn and edited is
// columns.h's business; a model only supplies the values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gridview {

inline constexpr int kIconCount = 4;

enum class ColumnKind : uint8_t { Number, Text, Date, Amount, CheckBox, Icon, Framed, Level };

struct Column {
    std::string title;
    ColumnKind kind = ColumnKind::Text;
    int16_t chars = 10; // width in average characters of the grid's font
};

class TableModel {
public:
    virtual ~TableModel() = default;

    virtual const std::vector<Column>& Columns() const = 0;
    // The rows known so far. A model that finds its rows as the view reaches them knows fewer
    // than it has until Reach has looked far enough.
    virtual int32_t KnownRows() const = 0;
    // Makes rows up to `rows` known where there are that many; answers the rows known.
    virtual int32_t Reach(int32_t rows) = 0;
    virtual bool AllKnown() const = 0;
    // The value of a cell of a known row, as the model has it (edits are kept apart).
    virtual std::string Value(int16_t col, int32_t row) = 0;
};

} // namespace gridview
