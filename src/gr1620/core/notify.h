// Notifications: how a table tells its parent what happens and asks it for what it needs.
//
// A notification is WM_COMMAND sent to the record's hwndParent with wParam = nCtrlId and lParam =
// MAKELONG(hwndTable, code); a hwndParent that is the table itself is refused, and the table's
// parent gets the notification instead. Its details travel in the library's one TBNOTIFY block: the
// caller fills the fields its code names, leaves the others as the previous notification left them,
// sends, and reads any answer back from the block as soon as the send returns, before it sends
// anything else. The parent may send the grid (or any grid) messages, or destroy it, while it
// handles the notification: see record.h on re-entrancy.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <string_view>

namespace gr1620::core {

// The notification sender: every notification of a table but TBN_HOOK, with the code in wCode.
// While the grid has a cell cache (fCacheOn), a TBN_GETCELL goes through the cache instead,
// which may prefill the block before the parent sees the request.
void Notify(const TABLEREC& rec, TBNOTIFY& nb);

// The window a table's notifications go to: hwndParent, or the table's parent when hwndParent
// is the table itself. The heading bars send theirs there too.
HWND NotificationWindow(const TABLEREC& rec);

// The plain sender: `code` as given, whatever wCode holds (TBN_HOOK, whose wCode is the message).
void SendNotification(const TABLEREC& rec, UINT code);

// Text the library hands the parent in the block (a cached answer, an edit's text, a dropped
// item) is written only into the library's own text buffer: lpszText is pointed back at it
// first, since a parent may have left it on a string of its own, which the library must not
// write over. The text ends at its first zero, cut to the buffer's size less the zero.
void WriteNotifyText(TBNOTIFY& nb, std::string_view text);

// The key-state word that several notifications carry in wData: kKeyStateCtrl while Ctrl is
// down, kKeyStateShift while Shift is, as GetAsyncKeyState reports them now.
int16_t KeyStateWord();

} // namespace gr1620::core

namespace gr1620::cache {

// The cell cache's side of the sender (cache/cell_cache.cpp): answers the request in the block
// from the cache, or asks the parent with the plain sender and remembers its answer. Declared
// here, with the sender that calls it, so that every subsystem reaches the cache through the
// sender alone.
void ServeFromCache(const TABLEREC& rec, TBNOTIFY& nb);

} // namespace gr1620::cache
