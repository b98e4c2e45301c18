// One run of gridview: what the main window's handlers share. A program of Windows 3.1 kept this
// in its data segment; gridview has one App, made by main and reached by the main window.
//
//   main window ("GridView", captioned, framed)
//     column bar   id kColumnBarId: the table's column headings, dragged to resize columns
//     row bar      id kRowBarId: the table's row numbers
//     table grid   id kTableGridId: the model's rows, with both scroll bars
//     drop bar     id kDropBarId: the drop grid's heading
//     drop grid    id kDropGridId: rows dragged from the table grid and files dropped on it
//     status line  painted by the main window under the grids
#pragma once

#include "gridview/columns.h"
#include "gridview/csv_table.h"
#include "gridview/far_strings.h"
#include "gridview/grid_module.h"
#include "gridview/notification_log.h"
#include "gridview/table.h"

#include "gr1620.h"

#include <functional>
#include <string>
#include <vector>

namespace gridview {

inline constexpr WORD kTableGridId = 100;
inline constexpr WORD kColumnBarId = 101;
inline constexpr WORD kRowBarId = 102;
inline constexpr WORD kDropGridId = 200;
inline constexpr WORD kDropBarId = 201;

struct App {
    HINSTANCE instance{};
    const GridExports& grid;
    Table& table;
    CsvTable* csv = nullptr; // the file's table when gridview shows one
    std::string csv_path;
    std::string file_problem; // the file's problem to be shown, once
    CellContext cells;
    FarStrings& strings;
    NotificationLog* log = nullptr; // null: nothing is logged

    HFONT font{}; // the grids' font, the session's

    HWND main{};
    HWND table_grid{};
    HWND column_bar{};
    HWND row_bar{};
    HWND drop_grid{};
    HWND drop_bar{};
    win16::FarPtr<TBNOTIFY> notify;
    std::vector<std::string> dropped; // the drop grid's rows
    int32_t chosen_first = -1;        // rows chosen in the row-heading bar, -1 for none
    int32_t chosen_last = -1;
    int32_t chosen_anchor = -1;  // the row a Shift press extends the choice from
    bool edit_discarded = false; // Escape ended the edit in progress: its text is not kept
    std::string status_note;     // what the status line says of a task, at its end
    // Told of each row a best fit has measured (the tour takes a picture half way).
    std::function<void(int32_t done, int32_t end)> best_fit_watcher;
};

} // namespace gridview
