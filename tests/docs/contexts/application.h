// What the documents' fragments take from the application around them: its windows and
// instance, the grid's notification block, and functions of its own that the documents name
// without showing.
#pragma once

#include "gr1620.h"
#include "win16/host.h"
#include "win16/module.h"
#include "win16/windows.h"

#include <cstdint>

namespace snippet {

inline HINSTANCE hInstance{};
inline HWND hwnd{}, hwndMain{}, hwndParent{}, hwndGrid{}, grid{}, column_bar{}, row_bar{};
inline win16::FarPtr<TBNOTIFY> notify_block;
inline MSG msg{};

inline constexpr WORD kPrintButton = 10;
inline constexpr WORD kOrdersGrid = 100;
inline constexpr WORD kDateEdit = 101;
inline LPCSTR lpszMask, lpszPrompt, lpszEmpty;
inline const char* const kItems[6] = {"Bolts", "Nuts", "Screws", "Washers", "Rivets", "Pins"};
inline HBITMAP hbmDiamond{};

int32_t FetchRows(int32_t rows_so_far, int32_t most);
void FillCell(TBNOTIFY& nb);
void PrintOrders(HWND parent);
void StoreCell(int32_t row, int16_t col, LPCSTR text);

} // namespace snippet
