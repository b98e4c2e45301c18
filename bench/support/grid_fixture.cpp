#include "grid_fixture.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/module.h"
#include "win16/user.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace bench {

void Requests::Add(int32_t row)
{
    ++cells_;
    // Once full, the list is not searched: a best fit asks for every cell of 100,000 rows.
    if (row_count_ == kMaxRows)
        return;
    const auto end = rows_.begin() + row_count_;
    if (std::find(rows_.begin(), end, row) == end)
        rows_[row_count_++] = row;
}

void Requests::Clear()
{
    cells_ = 0;
    row_count_ = 0;
}

GridFixture::GridFixture(int32_t rows)
    : app_(desktop_.CreateInstance("GRIDBENCH")), parent_class_(app_, "BenchParent")
{
    library_ = LoadLibrary("GR1620.DLL");
    const auto init_table = Export<decltype(TB_INITTABLE)>("TB_INITTABLE");
    if (HandleToWord(library_) < HINSTANCE_ERROR || !init_table || init_table(app_) != 1) {
        std::fputs("bench: GR1620 does not load\n", stderr);
        std::abort();
    }
    parent_class_.SetHandler(
        [this](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg != WM_COMMAND)
                return std::nullopt;
            if (HIWORD(AsDword(lParam)) == TBN_GETCELL)
                Answer();
            return 0;
        });
    parent_ = CreateWindow("BenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, kScreenWidth,
                           kScreenHeight, HWND{}, HMENU{}, app_, LPVOID(0));
    const uint32_t blocks_before = win16::GlobalLiveBlocks();
    const uint64_t bytes_before = win16::GlobalLiveBytes();
    grid_ = CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, kScreenWidth,
                         kScreenHeight, parent_, WordToHandle<HMENU>(1), app_, LPVOID(0));
    record_ = win16::FarPtr<TABLEREC>(AsDword(SendMessage(grid_, WM_USER, TBQ_RECORD, 0))).Get();
    block_ = win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(grid_, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    SendMessage(grid_, TBM_SETCOLCOUNT, kColumns, 0);
    for (int16_t col = 0; col < kColumns; ++col)
        SendMessage(grid_, TBM_SETCOLWIDTH, static_cast<WPARAM>(col), kCellWidth);
    SendMessage(grid_, TBM_SETROWHEIGHT, kRowHeight, 0);
    SendMessage(grid_, TBM_SETVERTLINES, 1, 0);
    SendMessage(grid_, TBM_SETHORZLINES, 1, 0);
    SendMessage(grid_, TBM_SETROWCOUNT, 0, rows);
    SetFocus(grid_);
    desktop_.Pump();
    FullRepaint();
    grid_blocks_ = win16::GlobalLiveBlocks() - blocks_before;
    grid_bytes_ = win16::GlobalLiveBytes() - bytes_before;
}

GridFixture::~GridFixture()
{
    DestroyWindow(parent_);
    FreeLibrary(library_);
}

void GridFixture::FullRepaint()
{
    InvalidateRect(grid_, nullptr, FALSE);
    UpdateWindow(grid_);
}

void GridFixture::MoveTo(int32_t row, int32_t top)
{
    SendMessage(grid_, TBM_SETTOPROW, 0, top);
    SendMessage(grid_, TBM_SETCURROW, 0, row);
    desktop_.Pump();
    FullRepaint();
}

// An amount made from the row and column, as a parent formats the figures of a table: five
// figures, a point and two decimals (10000.00 to 99999.99). Every row's texts are as long as
// every other's, so that rows near the end of the table cost what the first ones do to draw.
// std::to_chars keeps the C library's format parsing out of what is measured.
void GridFixture::Answer()
{
    TBNOTIFY& nb = *block_;
    requests_.Add(nb.lRow);
    constexpr uint32_t kSize = 32;
    char* const text = nb.lpszText.Get(kSize, "bench: cell text");
    const int64_t cents = 1'000'000 + (int64_t{nb.lRow} * 7919 + nb.nCol * 104'729) % 9'000'000;
    char* end = std::to_chars(text, text + kSize - 4, cents / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10 % 10);
    *end++ = static_cast<char>('0' + cents % 10);
    *end = 0;
    nb.wAlign = nb.nCol % 2 ? TA_RIGHT : TA_LEFT;
}

} // namespace bench
