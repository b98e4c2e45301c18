// The fixture of the cell-editing tests: a grid of rows and 80-pixel columns whose parent answers
// each cell request with the cell's name ("R2C1"), reaches the editing exports through
// GetProcAddress, and hands them strings in its own data segment.
#pragma once

#include "gr1620/support/grid_test.h"

#include "win16/module.h"
#include "win16/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// RECT is the platform's, in the global namespace: its printer must be there too.
inline void PrintTo(const RECT& r, std::ostream* os)
{
    *os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace edit_tests {

constexpr int16_t kColWidth = 80;
constexpr int16_t kCellRowHeight = 18; // the system font's 16 and the padding of 2
constexpr WORD kFarSize = 300;

inline std::string CellName(int32_t row, int16_t col)
{
    char name[32];
    std::snprintf(name, sizeof name, "R%dC%d", static_cast<int>(row), col);
    return name;
}

class CellEditTest : public grid_tests::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        start_ = Export<decltype(TB_STARTEDIT)>("TB_STARTEDIT");
        start_ex_ = Export<decltype(TB_STARTEDITEX)>("TB_STARTEDITEX");
        end_ = Export<decltype(TB_ENDEDIT)>("TB_ENDEDIT");
        set_class_ = Export<decltype(TB_SETEDITCLASS)>("TB_SETEDITCLASS");
        set_class_ex_ = Export<decltype(TB_SETEDITCLASSEX)>("TB_SETEDITCLASSEX");
        ASSERT_TRUE(start_ && start_ex_ && end_ && set_class_ && set_class_ex_);
        on_notification_ = [this](const grid_tests::Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_GETCELL && answer_cells_)
                Answer(nb, CellName(nb.lRow, nb.nCol));
            if (react_)
                react_(r, nb);
        };
    }

    // A grid of rows x cols with the focus, painted, its notifications so far forgotten.
    HWND MakeGrid(int32_t rows = 20, int16_t cols = 3, bool horz_lines = false)
    {
        const HWND grid = CreateGrid(grid_tests::kChildGrid, 302, 100);
        SendMessage(grid, TBM_SETROWCOUNT, 0, rows);
        SendMessage(grid, TBM_SETCOLCOUNT, static_cast<WPARAM>(cols), 0);
        for (int16_t c = 0; c < cols; ++c)
            SendMessage(grid, TBM_SETCOLWIDTH, static_cast<WPARAM>(c), kColWidth);
        Record(grid).fHorzLines = horz_lines ? 1 : 0;
        SetFocus(grid);
        desktop_.Pump();
        received_.clear();
        return grid;
    }

    // The answer to a cell request, in the text buffer lpszText designates.
    static void Answer(TBNOTIFY& nb, std::string_view text)
    {
        char* buffer = nb.lpszText.Get(gr1620::kNotifyTextSize, "test: cell text");
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = 0;
    }

    // A far copy of s in the application's data segment, in the buffer called `name`.
    LPCSTR Far(const char* name, std::string_view s) const
    {
        const LPSTR buffer = win16::InstanceBuffer<char>(app_, name, kFarSize);
        char* host = buffer.Get(kFarSize, name);
        std::memset(host, 0, kFarSize);
        std::copy_n(s.begin(), std::min<std::size_t>(s.size(), kFarSize - 1), host);
        return LPCSTR(buffer.Address());
    }
    LPCSTR Mask(std::string_view s) const { return Far("test mask", s); }
    LPCSTR Prompt(std::string_view s) const { return Far("test prompt", s); }
    LPCSTR Text(std::string_view s) const { return Far("test text", s); }

    static HWND EditOf(HWND grid) { return Record(grid).hwndEdit; }
    // The edit window's text through WM_GETTEXT.
    std::string EditText(HWND grid) const
    {
        const LPSTR out = win16::InstanceBuffer<char>(app_, "test out", kFarSize);
        SendMessage(EditOf(grid), WM_GETTEXT, kFarSize, AsLong(out.Address()));
        return out.Get(kFarSize, "test out");
    }
    // The edit window's rectangle in the grid's client coordinates.
    static RECT EditRect(HWND grid)
    {
        RECT rc{};
        GetWindowRect(EditOf(grid), &rc);
        POINT corner{rc.left, rc.top};
        ScreenToClient(grid, &corner);
        return {corner.x, corner.y, static_cast<int16_t>(corner.x + rc.right - rc.left),
                static_cast<int16_t>(corner.y + rc.bottom - rc.top)};
    }
    static bool Shown(HWND hwnd)
    {
        return (AsDword(GetWindowLong(hwnd, GWL_STYLE)) & WS_VISIBLE) != 0;
    }

    // The codes the parent received, in order; only those of editing with `editing_only`: the
    // edit notifications and the cell requests of an edit (no DC to paint in).
    std::vector<WORD> Codes(bool editing_only = false) const
    {
        std::vector<WORD> codes;
        for (const grid_tests::Received& r : received_) {
            const bool edit_code = r.code >= TBN_EDITEXIT && r.code <= TBN_EDITSETFOCUS;
            const bool edit_request = r.code == TBN_GETCELL && IsNullHandle(r.block.hdcCell);
            if (!editing_only || edit_code || edit_request)
                codes.push_back(r.code);
        }
        return codes;
    }

    decltype(TB_STARTEDIT)* start_ = nullptr;
    decltype(TB_STARTEDITEX)* start_ex_ = nullptr;
    decltype(TB_ENDEDIT)* end_ = nullptr;
    decltype(TB_SETEDITCLASS)* set_class_ = nullptr;
    decltype(TB_SETEDITCLASSEX)* set_class_ex_ = nullptr;
    bool answer_cells_ = true;
    // What the parent does about a notification, after the cell answer.
    std::function<void(const grid_tests::Received&, TBNOTIFY&)> react_;
};

} // namespace edit_tests
