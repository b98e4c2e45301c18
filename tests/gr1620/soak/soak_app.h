// The application the soak test drives: a window with two grids, each with its column-heading and
// row-heading bars, as a demo would set them up. The first grid has the cell cache; the second
// grows its rows when a move runs past its end and shows every message to its parent first. The
// parent answers every cell, starts an edit on F2, Return, a character or a double click, keeps
// the edited texts, drags from the first grid's first column, and takes drops; it never destroys
// a window of its own accord.
#pragma once

#include "gr1620/support/grid_test.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace grid_tests {

class SoakApp {
public:
    static constexpr int kGrids = 2;
    static constexpr int32_t kGrowLimit = 3000; // rows the second grid may grow to
    static constexpr int16_t kItems = 3;        // items a drag between grids carries

    struct Grid {
        HWND table{};
        HWND col_bar{};
        HWND row_bar{};
    };

    // Builds the windows inside `parent`, whose WM_COMMAND the fixture routes to OnCommand.
    // `find` names an export of the grid library, or null where the library has none (yet).
    template <class Find> void Create(HINSTANCE app, HWND parent, Find find)
    {
        app_ = app;
        setup_table_ = find.template operator()<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE");
        start_cache_ = find.template operator()<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
        start_edit_ = find.template operator()<decltype(TB_STARTEDIT)>("TB_STARTEDIT");
        drag_start_ = find.template operator()<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
        text_ = win16::InstanceBuffer<char>(app, "soak cell text", kTextBytes);
        edit_text_ = win16::InstanceBuffer<char>(app, "soak edit text", 8);
        lstrcpy(edit_text_, "edit");
        items_ = win16::InstanceBuffer<LPSTR>(app, "soak items", kItems);
        for (int16_t i = 0; i < kItems; ++i) {
            const LPSTR item = win16::InstanceBuffer<char>(app, nullptr, 8);
            lstrcpy(item, i == 0 ? "one" : i == 1 ? "two" : "three");
            items_.Get(kItems)[i] = item;
        }
        widths_ = win16::InstanceBuffer<int16_t>(app, "soak widths", 8);
        for (int16_t c = 0; c < 8; ++c)
            widths_.Get(8)[c] = static_cast<int16_t>(40 + 15 * c);
        font_ = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
        grids_[0] = MakeGrid(parent, 60, 60, 220, 8, 400);
        grids_[1] = MakeGrid(parent, 380, 60, 200, 5, 40);
        start_cache_(grids_[0].table, 2);
        SendMessage(grids_[1].table, TBM_SETHOOK, 1, 0);
        for (const Grid& g : grids_)
            SendMessage(g.table, TBM_SETACCEPTDROPS, 1, 0);
    }

    const std::array<Grid, kGrids>& Grids() const { return grids_; }
    win16::FarPtr<LPSTR> Items() const { return items_; }
    bool CanEdit() const { return start_edit_ != nullptr; }
    int Drops() const { return drops_; }
    int Drags() const { return drags_; }
    int Edits() const { return edits_; }
    uint64_t Notifications() const { return notifications_; }

    // The system font (0) or the application's own.
    HFONT Font(int which) const { return which ? font_ : HFONT{}; }

    // The font is the application's: it goes after the grids that used it.
    void Destroy()
    {
        for (const Grid& g : grids_)
            for (const HWND hwnd : {g.table, g.col_bar, g.row_bar})
                DestroyWindow(hwnd);
        DeleteObject(font_);
    }

    // The parent's handling of one notification.
    void OnNotification(const Received& r, TBNOTIFY& nb)
    {
        ++notifications_;
        switch (r.code) {
        case TBN_GETCELL: return AnswerCell(r, nb);
        case TBN_PASTEND: return GrowRows(r.control);
        case TBN_KEY: return StartEditOnKey(r.control, nb.wData);
        case TBN_LDBLCLK: return StartEdit(r.control, 0);
        case TBN_LBUTTON: return DragFromFirstColumn(r.control, nb);
        case TBN_EDITDONE: return KeepEdit(r.control, nb);
        case TBN_DROP: ++drops_; return;
        default: return;
        }
    }

private:
    static constexpr WORD kTextBytes = 64;

    Grid MakeGrid(HWND parent, int16_t x, int16_t y, int16_t cx, int16_t cols, int32_t rows)
    {
        Grid g;
        const WORD id = static_cast<WORD>(100 + 10 * next_id_++);
        g.table = CreateWindow(gr1620::kTableClassName, "", kChildGrid | WS_VSCROLL | WS_HSCROLL, x,
                               y, cx, 200, parent, WordToHandle<HMENU>(id), app_, LPVOID(0));
        g.col_bar = CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | TBS_HEADING,
                                 x, static_cast<int16_t>(y - 22), cx, 22, parent,
                                 WordToHandle<HMENU>(id + 1), app_, LPVOID(0));
        g.row_bar = CreateWindow(gr1620::kTableClassName, "",
                                 WS_CHILD | WS_VISIBLE | TBS_HEADING | TBS_ROWHEADING,
                                 static_cast<int16_t>(x - 40), y, 40, 200, parent,
                                 WordToHandle<HMENU>(id + 2), app_, LPVOID(0));
        setup_table_(g.table, g.col_bar, g.row_bar, rows, cols, widths_, 2, TRUE);
        return g;
    }

    // Each cell says where it is; a few carry check boxes, frames or colours, and an edited cell
    // shows its edited text.
    void AnswerCell(const Received& r, TBNOTIFY& nb)
    {
        const int16_t col = nb.nCol;
        const int32_t row = nb.lRow;
        const auto edited = edited_.find({r.control, {col, row}});
        if (edited != edited_.end())
            lstrcpy(text_, edited->second.c_str());
        else
            wsprintf(text_, "%d:%ld", col, row);
        nb.lpszText = text_;
        const int32_t mix = row * 7 + col;
        if (mix % 11 == 0)
            nb.wCellFlags = mix % 2 ? gr1620::kCellBoxChecked : gr1620::kCellBoxEmpty;
        if (mix % 13 == 0)
            nb.wCellFlags |= gr1620::kCellRaised;
        if (mix % 5 == 0)
            nb.rgbCellBack = RGB(255, 255, 200);
        if (mix % 3 == 0)
            nb.wAlign = TA_RIGHT;
    }

    void GrowRows(HWND table)
    {
        if (table == grids_[1].table && SendMessage(table, TBM_GETROWCOUNT, 0, 0) < kGrowLimit)
            SendMessage(table, TBM_ADDROWS, 0, 25);
    }

    void StartEditOnKey(HWND table, int16_t key)
    {
        if (key == -VK_F2 || key == -VK_RETURN)
            StartEdit(table, 0);
        else if (key > ' ' && key < 0x7F)
            StartEdit(table, static_cast<UINT>(key));
    }

    void StartEdit(HWND table, UINT first_char)
    {
        if (start_edit_)
            start_edit_(table, edit_text_, LPCSTR(0), LPCSTR(0), first_char);
    }

    // A press on the first column of the first grid drags its items, as a list would: the drag
    // loop runs inside the notification, until the left button comes up.
    void DragFromFirstColumn(HWND table, const TBNOTIFY& nb)
    {
        if (table != grids_[0].table || nb.lData != 1 || nb.nCol != 0 || !drag_start_)
            return;
        ++drags_;
        drag_start_(table, LoadCursor(HINSTANCE{}, IDC_CROSS), items_, 2);
    }

    // The edited texts stay shown; a bounded number of them, so that a long run stays small.
    void KeepEdit(HWND table, const TBNOTIFY& nb)
    {
        ++edits_;
        if (edited_.size() < 200 && !nb.lpszText.IsNull())
            edited_[{table, {+nb.nCol, +nb.lRow}}] =
                std::string(nb.lpszText.Get(1, "soak: edited text")).substr(0, kTextBytes - 1);
    }

    HINSTANCE app_{};
    decltype(TB_SETUPTABLE)* setup_table_ = nullptr;
    decltype(TB_STARTCACHE)* start_cache_ = nullptr;
    decltype(TB_STARTEDIT)* start_edit_ = nullptr;
    decltype(TB_DRAGSTART)* drag_start_ = nullptr;
    std::array<Grid, kGrids> grids_{};
    HFONT font_{};
    LPSTR text_{0};
    LPSTR edit_text_{0};
    win16::FarPtr<LPSTR> items_{0};
    win16::FarPtr<int16_t> widths_{0};
    std::map<std::pair<HWND, std::pair<int16_t, int32_t>>, std::string> edited_;
    int next_id_ = 0;
    int drops_ = 0;
    int drags_ = 0;
    int edits_ = 0;
    uint64_t notifications_ = 0;
};

} // namespace grid_tests
