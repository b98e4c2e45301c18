// The library's data segment: the state that all grids of all tasks share.
//
// Windows gives a library one data segment for every task that uses it, at a selector that does
// not change while the library is loaded; so the notification block that parents read through
// its far address lives here, with the text buffer its lpszText designates, the table
// procedure's one-entry cache, the count of message-hook round trips in progress, the focus frame
// on the screen, the mouse state and scratch text that all edit windows share, the link record
// a table hands a heading bar, an empty string and the cell rectangle an edit's start asks
// for. LibMain carves the one LibraryData record from the segment's heap (include/gr1620.def
// sizes the heap). The library's code keeps only the record's far address, which is how it finds
// its segment; everything else it keeps is in records an application can reach.
#pragma once

#include "gr1620.h"

#include "win16/far.h"
#include "win16/types.h"

#include <cstddef>

namespace gr1620::core {

#pragma pack(push, 1)
// The one focus frame on the screen (core/focus_frame.h): only the grid with the keyboard focus
// draws one, so the library remembers a single frame for all grids.
struct FocusFrame {
    HWND hwndOwner;   //  0  the grid whose frame is on the screen; 0 = none is
    RECT rcLastFocus; //  2  the last frame drawn, moved with the pixels a scroll moves
    COLORREF rgbText; // 10  the DC's text and background colours it was drawn in, which an
    COLORREF rgbBack; // 14  erasing draw must use again to invert the same pixels back
};

struct LibraryData {
    TBNOTIFY notify;                     //   0  the one notification block
    char notify_text[kNotifyTextSize];   //  48  what notify.lpszText designates
    HWND last_table;                     // 560  the table the table procedure handled last
    win16::FarPtr<TABLEREC> last_record; // 562  its record (window long 4), 0 = none
    int16_t hook_round_trips;            // 566  TBN_HOOK notifications of any grid in progress
    FocusFrame focus;                    // 568
    int16_t xLastMouse;                  // 586  x of the last mouse move over an edit window
    int16_t fMouseSelecting;             // 588  an edit window's mouse selection is dragged
    char szScratch[kEditTextSize];       // 590  the edit class's text buffer
    TBLINK link;                         // 847  what TBM_LINKHEADING hands a bar, for the call
    char szEmpty[1];                     // 855  the empty string, for a text not given
    TBCELLRECT cell_rect;                // 856  what an edit's start asks TBM_GETCELLRECT for
};
#pragma pack(pop)

static_assert(std::is_standard_layout_v<FocusFrame> && std::is_trivially_copyable_v<FocusFrame>);
static_assert(win16::LayoutIs<sizeof(FocusFrame), 18>());
static_assert(win16::LayoutIs<offsetof(FocusFrame, hwndOwner), 0>());
static_assert(win16::LayoutIs<offsetof(FocusFrame, rcLastFocus), 2>());
static_assert(win16::LayoutIs<offsetof(FocusFrame, rgbText), 10>());
static_assert(win16::LayoutIs<offsetof(FocusFrame, rgbBack), 14>());

static_assert(std::is_standard_layout_v<LibraryData> && std::is_trivially_copyable_v<LibraryData>);
static_assert(win16::LayoutIs<sizeof(LibraryData), 872>());
static_assert(win16::LayoutIs<offsetof(LibraryData, notify), 0>());
static_assert(win16::LayoutIs<offsetof(LibraryData, notify_text), 48>());
static_assert(win16::LayoutIs<offsetof(LibraryData, last_table), 560>());
static_assert(win16::LayoutIs<offsetof(LibraryData, last_record), 562>());
static_assert(win16::LayoutIs<offsetof(LibraryData, hook_round_trips), 566>());
static_assert(win16::LayoutIs<offsetof(LibraryData, focus), 568>());
static_assert(win16::LayoutIs<offsetof(LibraryData, xLastMouse), 586>());
static_assert(win16::LayoutIs<offsetof(LibraryData, fMouseSelecting), 588>());
static_assert(win16::LayoutIs<offsetof(LibraryData, szScratch), 590>());
static_assert(win16::LayoutIs<offsetof(LibraryData, link), 847>());
static_assert(win16::LayoutIs<offsetof(LibraryData, szEmpty), 855>());
static_assert(win16::LayoutIs<offsetof(LibraryData, cell_rect), 856>());

// Carves the record from the data segment of the library's instance; false when it has no room.
bool AttachLibraryData(HINSTANCE library);

LibraryData& Library();
// Far addresses of the block and of its text buffer, fixed while the library is loaded.
win16::FarPtr<TBNOTIFY> NotifyBlockAddress();
win16::FarPtr<TBLINK> LinkAddress();
LPSTR NotifyTextAddress();
// Far address of an empty string, for a string an export was handed as a null pointer.
LPCSTR EmptyTextAddress();
win16::FarPtr<TBCELLRECT> CellRectAddress();

} // namespace gr1620::core
