// A heading bar's record, its link to a table, and the notifications it sends.
//
// Window extra bytes of a heading bar:
//    0  handle of the global block holding the HEADREC (high word 0)
//    4  far address of the locked HEADREC
//    8  0: a bar has no column widths, which is how a window's end tells the two records apart
// The block holds the HEADREC and, after it, the TBCELLRECT the bar hands its table when a
// resize moves the edit window: memory of the bar's own that the table may write through a far
// address.
//
// Link. lpTable is the table's record as TBQ_LINK gave it. A bar reads it only through
// LinkedTable, which answers the record only while it is still the live record of the table it
// names: a table that ended without unlinking the bar (its field overwritten by an application)
// leaves the bar unlinked, never reading freed memory.
//
// Re-entrancy: a bar's notification lets the parent run, which may destroy the bar, its table or
// both, or link the bar elsewhere. After every send a handler asks IsHeadingLive for the bar and
// LinkedTable again for the table before it reads either.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::headings {

enum class BarKind { Column, Row };

#pragma pack(push, 1)
struct HeadingBlock {
    HEADREC head;         //  0  what window long 4 designates
    TBCELLRECT cell_rect; // 54  the current cell's rectangle, asked of the table after a resize
};
#pragma pack(pop)

static_assert(std::is_standard_layout_v<HeadingBlock> &&
              std::is_trivially_copyable_v<HeadingBlock>);
static_assert(win16::LayoutIs<sizeof(HeadingBlock), 70>());
static_assert(win16::LayoutIs<offsetof(HeadingBlock, head), 0>());
static_assert(win16::LayoutIs<offsetof(HeadingBlock, cell_rect), 54>());

// Whether `head` is still hwnd's record.
bool IsHeadingLive(HWND hwnd, const HEADREC& head);

// The linked table's record while it is live and the table has not let the bar go; else null.
TABLEREC* LinkedTable(const HEADREC& head);
// The notification block of the link; null while no valid block was handed over.
TBNOTIFY* LinkedBlock(const HEADREC& head);

// Sends `code` (also written to wCode) from the bar to the table's notification window: never
// through the table's sender, so the cell cache never answers a heading request. False when the
// bar did not survive the parent's handling.
bool SendHeadingNotification(const HEADREC& head, const TABLEREC& table, TBNOTIFY& nb, UINT code);

// A click notification: lRow, nCol, lData 1 for a press and 0 for a release, the key state in
// wData.
enum class Press : bool { Released, Pressed };
void SendClick(const HEADREC& head, const TABLEREC& table, TBNOTIFY& nb, UINT code, int32_t row,
               int16_t col, Press press);

// The click codes of the button messages, and whether the message is a press (double clicks
// count as presses); 0 for any other message.
UINT ClickCode(UINT msg);
Press PressOf(UINT msg);

// The lifecycle and the messages both kinds of bar answer alike.
LRESULT OnHeadingNcCreate(HWND hwnd);
LRESULT OnHeadingCreate(HEADREC& head, HWND hwnd, BarKind kind);
LRESULT OnHeadingQuery(HEADREC& head, WPARAM question, LPARAM link);
LRESULT OnHeadingSetFont(HEADREC& head, WPARAM font);
LRESULT OnHeadingGetFont(const HEADREC& head);
LRESULT OnHeadingGetAveCharWidth(const HEADREC& head);
LRESULT OnHeadingGetNotifyBlock(const HEADREC& head);
LRESULT OnHeadingSetFrameDepth(HEADREC& head, WPARAM depth);
LRESULT OnHeadingSetBkColor(HEADREC& head, LPARAM colour);
LRESULT OnHeadingSetTextColor(HEADREC& head, LPARAM colour);

// The window proc's record lookup: nothing but WM_NCCREATE and WM_NCDESTROY is handled without a
// record.
LRESULT WithoutHeading(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace gr1620::headings
