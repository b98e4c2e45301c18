// An edit window's record, how its procedure finds it, and how the window tells its parent.
//
// Window extra bytes of a "TAV_Edit" window (10):
//    0  handle of the global block holding the EDITREC (high word 0)
//    4  far address of the locked record
//    8  not used
// The block is GMEM_MOVEABLE | GMEM_ZEROINIT, locked at WM_NCCREATE for the window's life and
// freed at WM_NCDESTROY, which also zeroes the longs.
//
// Re-entrancy: a notification to the parent, and the diagnostic message box, can re-enter the
// window or destroy it. After either, a handler checks IsLive before it touches the record again.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::edit {

constexpr int16_t kEditRecordHandleLong = 0;
constexpr int16_t kEditRecordLong = 4;
constexpr int16_t kEditWindowExtra = 10;

// The window's record, brought within bounds (an application can write it through its far
// address); null before WM_NCCREATE has made it and after WM_NCDESTROY has freed it.
EDITREC* EditRecordOf(HWND hwnd);

// Whether `rec` is still hwnd's record: the window exists and has not freed it.
bool IsLive(HWND hwnd, const EDITREC& rec);

// WM_COMMAND to the parent: wParam nCtrlId, lParam MAKELONG(hwnd, code).
void NotifyParent(const EDITREC& rec, HWND hwnd, WORD code);

} // namespace gr1620::edit
