// The seam between USER and the device a desktop runs on.
//
// A backend owns the clock and the input devices. It is pulled, never calling up: USER asks it
// for the input that is due each time a message loop polls, and tells it when a poll found
// nothing, so that a headless backend can let virtual time pass and a display backend can wait
// for real events. Message boxes are shown by the backend too (recorded and answered headless, a
// real modal box on a display); USER passes down the answer Enter would give. A backend needs
// nothing but the platform's types and this interface, so a display backend drops in beside the
// headless one.
#pragma once

#include "win16/types.h"

#include <memory>
#include <optional>

namespace win16::backend {

// A mouse or keyboard event as the device reports it, stamped with the time it happens.
struct HardwareEvent {
    enum class Kind : uint8_t { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp };
    Kind kind = Kind::MouseMove;
    BYTE vk = 0; // the key, or VK_LBUTTON / VK_RBUTTON / VK_MBUTTON for a button
    POINT pt{};  // screen position of mouse events
    DWORD time = 0;
};

// A message loop that polls an empty queue with nothing that could ever fill it: how long it has
// polled (`waited` ms of the backend's clock, which stood at `clock`), and why nothing can come.
struct Stall {
    DWORD waited = 0;
    DWORD clock = 0;
    const char* why = "";
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual DWORD Now() const = 0;
    // The earliest input event that is due, taken from the device; nothing when none is. USER asks
    // until nothing is left, each time a message loop looks at its queue.
    virtual std::optional<HardwareEvent> TakeDueInput() = 0;
    // A message loop polled and found nothing. `next_timer` is when the earliest timer that is not
    // already waiting falls due. The answer is a stall when nothing can ever arrive: the loop
    // would wait forever, and USER stops the program instead.
    virtual std::optional<Stall> IdlePoll(std::optional<DWORD> next_timer) = 0;
    // A message loop found a message: whatever it was waiting for came.
    virtual void MessageRetrieved() = 0;
    // Shows a message box and answers the button chosen; `default_answer` is the box's default
    // button, the answer of a user who just presses Enter.
    virtual int16_t ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type,
                                   int16_t default_answer) = 0;
};

// The backend of the current desktop; a headless one of the default size is made on first use
// when no desktop was started.
Backend& Current();
// Replaces the current backend (null: none until the next use).
void Install(std::unique_ptr<Backend> backend);

} // namespace win16::backend
