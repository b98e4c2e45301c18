// The application queue.
//
// Retrieval order, as in Windows: posted messages first (in the order posted), then input from
// the system queue, then WM_QUIT once posted messages and input are exhausted, then WM_PAINT for
// a window with an update region, then WM_TIMER for a timer that is due. Only posted messages
// and input are really queued; the quit, paint and timer messages are flags that produce a
// message when nothing else waits.
#pragma once

#include "win16/user.h"

namespace win16::user {

// Whether a message passes a PeekMessage range filter (0, 0: everything).
bool FilterAccepts(UINT first, UINT last, UINT message);
// A message stamped with the time and cursor position of now.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// One look at the queue, without letting time pass: true and the message when one matches.
// This is PeekMessage without its idle step (and the host interface's TakeMessage).
bool RetrieveMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Puts a message at the head of the posted messages, to be retrieved next (TranslateMessage's
// characters).
void PostNext(const MSG& msg);
// Drops the posted messages of the windows in root's subtree, which are being destroyed.
void FlushPostedMessages(HWND root);

} // namespace win16::user
