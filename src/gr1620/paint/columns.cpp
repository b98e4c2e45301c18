// The columns of a row: see columns.h.
#include "gr1620/paint/columns.h"

#include <algorithm>
#include <cstdint>

namespace gr1620::paint {
namespace {

// The columns the record can have: nColCount, within the width array.
int32_t ColumnLimit(const TABLEREC& rec)
{
    return std::min<int32_t>(rec.nColCount, rec.nColCapacity);
}

} // namespace

int16_t EdgeCoordinate(int32_t x)
{
    return SaturateToInt16(x);
}

int16_t ColumnWidth(const TABLEREC& rec, int32_t c)
{
    // The spare entry after the last usable one is read when the walk steps past the last column.
    const auto entries = static_cast<uint32_t>(std::max<int16_t>(rec.nColCapacity, 0)) + 1;
    if (c < 0 || static_cast<uint32_t>(c) >= entries || !rec.lpColWidths.IsValid(entries))
        return 0;
    return rec.lpColWidths.Get(entries, "column widths")[c];
}

ColumnWalk::ColumnWalk(TABLEREC& rec, int16_t client_right)
    : rec_(rec), client_right_(client_right), col_(std::max<int16_t>(rec.nLeftCol, 0))
{
    right_ = ColumnWidth(rec_, col_) + (rec_.fVertLines ? 0 : 1);
    Stretch();
}

bool ColumnWalk::AtEnd() const
{
    return past_edge_ || col_ >= ColumnLimit(rec_);
}

void ColumnWalk::Next()
{
    left_ = right_ + rec_.fVertLines;
    right_ += ColumnWidth(rec_, col_ + 1);
    ++col_;
    Stretch();
    past_edge_ = left_ > client_right_;
}

RECT ColumnWalk::Cell(int16_t top, int16_t bottom) const
{
    return {EdgeCoordinate(left_), top, EdgeCoordinate(right_), bottom};
}

void ColumnWalk::Stretch()
{
    if (!rec_.fStretchLastCol || col_ != ColumnLimit(rec_) - 1)
        return;
    right_ = client_right_;
    const int32_t needed = client_right_ - left_;
    const auto entries = static_cast<uint32_t>(col_) + 1;
    if (ColumnWidth(rec_, col_) < needed && rec_.lpColWidths.IsValid(entries))
        rec_.lpColWidths.Get(entries, "column widths")[col_] = EdgeCoordinate(needed);
}

} // namespace gr1620::paint
