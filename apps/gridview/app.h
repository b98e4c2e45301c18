// One run of gridview: what the main window's handlers share. A program of Windows 3.1 kept this
// in its data segment; gridview has one App, made by main and reached by the main window.
//
//   main window ("GridView", captioned, framed)
//     table grid   id kTableGridId: the model's rows, with both scroll bars
//     drop grid    id kDropGridId: rows dragged from the table grid and files dropped on it
//     status line  painted by the main window under the grids
#pragma once

#include "gridview/columns.h"
#include "gridview/csv_table.h"
#include "gridview/grid_module.h"
#include "gridview/notification_log.h"
#include "gridview/table.h"

#include "gr1620.h"

#include <string>
#include <vector>

namespace gridview {

inline constexpr WORD kTableGridId = 100;
inline constexpr WORD kDropGridId = 200;

struct App {
    HINSTANCE instance{};
    const GridExports& grid;
    Table& table;
    CsvTable* csv = nullptr; // the file's table when gridview shows one
    std::string csv_path;
    std::string file_problem; // the file's problem to be shown, once
    CellContext cells;
    NotificationLog* log = nullptr; // null: nothing is logged

    HFONT font{}; // the grids' font, the session's

    HWND main{};
    HWND table_grid{};
    HWND drop_grid{};
    win16::FarPtr<TBNOTIFY> notify;
    std::vector<std::string> dropped; // the drop grid's rows
};

} // namespace gridview
