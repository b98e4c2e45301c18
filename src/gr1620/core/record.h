// A table window's record and column-width array, and how the library finds them.
//
// Window extra bytes of a table window, four longs:
//    0  handle of the global block holding the TABLEREC (high word 0)
//    4  far address of the locked record: what TBQ_RECORD hands out
//    8  handle of the global block holding the column-width array (high word 0)
//   12  1 while the table has hidden its own horizontal bar (an empty range: no columns), so
//       that it shows the bar again when it has columns (scroll_bars.h); 0 otherwise
// Both blocks are GMEM_MOVEABLE | GMEM_ZEROINIT, locked once at WM_NCCREATE for the window's life
// and freed at WM_NCDESTROY, which also zeroes the longs: a message after it finds no record.
//
// Re-entrancy: a handler obtains the record at the start of its message and works on that
// record to the end, whatever other grids the parent touches meanwhile. After any call that can
// re-enter the library (a notification, a message to itself or to a heading bar) it checks
// IsLive before it touches the record again: the parent may have destroyed the window, and the
// record's memory with it.
#pragma once

#include "gr1620.h"

#include "win16/far.h"
#include "win16/types.h"

namespace gr1620::core {

constexpr int16_t kRecordHandleLong = 0;
constexpr int16_t kRecordLong = 4;
constexpr int16_t kColWidthsHandleLong = 8;
constexpr int16_t kHiddenBarLong = 12;
constexpr int16_t kTableWindowExtra = 16;

constexpr int16_t kDefaultColCapacity = 200;
constexpr int16_t kDefaultColWidth = 180;

// A column-width array of `capacity` usable entries and the spare entry after them, which the row
// painter reads while it advances past the last column.
constexpr DWORD ColWidthsBytes(int16_t capacity)
{
    return 2 * (static_cast<DWORD>(capacity) + 1);
}

// The global block whose handle the window long at `offset` holds (0, 8), or 0.
HGLOBAL BlockOfLong(HWND hwnd, int16_t offset);
// Unlocks and frees a block locked for the window's life; nothing for 0.
void FreeLockedBlock(HGLOBAL block);

// The record that window long 4 designates, or null: before WM_NCCREATE has made it, after
// WM_NCDESTROY has freed it, or for a window of another kind.
TABLEREC* RecordOf(HWND hwnd);

// The table procedure's lookup through the library's one-entry cache of the last table and its
// record. WM_NCCREATE fills the cache with the new record; WM_NCDESTROY empties it.
TABLEREC* CachedRecordOf(HWND hwnd);
void CacheRecord(HWND hwnd, win16::FarPtr<TABLEREC> record);
void EmptyRecordCache();

// The record of a grid as an export reaches it: the TBQ_RECORD answer, when it designates a
// whole record that belongs to hwnd (its hwndTable is hwnd); null for a heading bar, a window
// of another class, or no window. The query passes the grid's message hook, so the parent may
// run while it is answered.
TABLEREC* GridRecord(HWND hwnd);
// Whether the window is a grid, asked without a message: its record designates it. The exports
// that only send the grid its messages ask this, so that the grid (and its hook) sees nothing
// but those messages, and a window of another class is sent none of them.
bool IsGridWindow(HWND hwnd);
// The notification block as an export reaches it: the TBQ_NOTIFYBLOCK answer, when it designates
// a whole block; null otherwise. Passes the hook, as GridRecord does.
TBNOTIFY* GridNotifyBlock(HWND hwnd);

// Whether the window holds a table's record and column widths (a heading bar's record is of
// another kind, and it has no column widths): its end must free them, whatever its style says by
// then.
bool OwnsTableRecord(HWND hwnd);

// Whether the window holds a heading bar's record (window long 4, with no column widths beside
// it): a table's procedure must never read it as a table's, and a bar's end frees it.
bool OwnsHeadingRecord(HWND hwnd);
// That record, or null when the window holds none.
HEADREC* HeadingRecord(HWND hwnd);

// Whether `rec` is still hwnd's record: the window exists and has not freed it. Any window may be
// asked, a window of another class among them (false).
bool IsLive(HWND hwnd, const TABLEREC& rec);

// nRowHeight as a divisor. The row height can be set to 0 or below (by the row-height messages,
// or by an application writing the record); wherever it divides, a height below 1 counts as 1.
int16_t RowHeightDivisor(const TABLEREC& rec);

} // namespace gr1620::core
