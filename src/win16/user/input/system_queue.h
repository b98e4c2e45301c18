// The system input queue.
//
// Each time the application looks at its queue, USER takes the hardware events that are due from
// the backend and posts them here: the physical key state and the cursor position change at
// once. The events wait, in order; the first one is turned into a message for a window — hit
// testing, capture, WM_MOUSEACTIVATE, WM_SETCURSOR, double clicks, the focus window — and only
// when that message has been retrieved is the next event looked at. So what a handler does with
// the previous message (taking the capture, moving the focus) decides where the next event goes,
// as in Windows.
//
// An event stays at the head of the queue until a message has been made from it. A modal loop
// started by a handler of the messages sent while it is made (WM_MOUSEACTIVATE, the activation
// it causes, WM_SETCURSOR) reads the same queue: it makes its own message from the event, under
// what the handler changed (a disabled owner, the capture, another active window), and the
// outer making of it comes to nothing. Each event is delivered once, in order.
#pragma once

#include "win16/backend/backend.h"
#include "win16/user.h"

#include <optional>
#include <vector>

namespace win16::user {

void PostHardwareEvent(const backend::HardwareEvent& event);
// The first input message that matches the filter, making one from the next event if none is
// waiting. With `remove` it leaves the queue and the key state of its event takes effect.
bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Drops the waiting input messages of windows in root's subtree.
void FlushInputMessages(HWND root);

POINT CursorPosition();
void SetCursorPosition(POINT pt);

// What a mouse event becomes (mouse_input.cpp); nothing when it goes to no window or the
// press is eaten.
struct InputMessage {
    MSG msg{};
    BYTE vk = 0; // a key or button whose state changes when the message is retrieved
    bool down = false;
};
struct QueuedEvent {
    backend::HardwareEvent event;
    WPARAM key_flags = 0;  // MK_ state after the event
    bool alt_down = false; // Alt held after the event
    bool was_down = false; // the key's state before the event
    uint32_t serial = 0;   // tells the event from those posted before and after it
};
// Whether q is still at the head of the queue. A handler reached while it is being turned into
// a message may have read the queue and taken it: what is being made of it is then stale.
bool IsHeadEvent(const QueuedEvent& q);
std::optional<InputMessage> CookMouseEvent(const QueuedEvent& q);
std::optional<InputMessage> CookKeyEvent(const QueuedEvent& q);
// The scroll messages a turn of the wheel becomes (mouse_wheel.cpp).
std::vector<InputMessage> CookWheelEvent(const QueuedEvent& q);
void ResetMouseInput();

} // namespace win16::user
