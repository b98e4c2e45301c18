// Timers as the queue sees them.
//
// A timer falls due at each multiple of its interval after SetTimer (or after it was last
// reset). When it is due it has one WM_TIMER waiting, however many intervals have passed: the
// message is a flag, produced only when nothing else waits, and retrieving it clears the flag
// and schedules the next multiple after now.
#pragma once

#include "win16/user.h"

#include <optional>

namespace win16::user {

// Raises the flag of every timer that is due.
void MarkDueTimers(DWORD now);
// The first waiting WM_TIMER for the filter; with `remove` its flag is cleared.
bool TakeTimerMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// When the earliest timer without a waiting message falls due.
std::optional<DWORD> NextTimerDue();
void KillTimersOf(HWND hwnd);

} // namespace win16::user
