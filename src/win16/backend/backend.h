// The seam between USER and the device a desktop runs on.
//
// A backend owns the clock and the input devices. It is pulled, never calling up: USER asks it
// for the input that is due each time a message loop polls, and tells it when a poll found
// nothing, so that a headless backend can let virtual time pass and a display backend can wait
// for real events. A backend needs nothing but the platform's types and this interface, so a
// display backend drops in beside the headless one.
//
// A display backend (HasDisplay) also shows the screen: each time a message loop looks at its
// queue, USER hands it the screen's pixels with the rectangles GDI painted since the last look,
// and the current cursor's image when the cursor changes. What else the device reports is pulled
// too: a new desktop size (the window on the host was resized), a request to end the session
// (the window was closed), and the host's clipboard text, bridged both ways. On a display, USER
// shows message boxes itself as real modal windows; a backend without one answers them in
// ShowMessageBox (recorded and answered headless), given the answer Enter would give.
#pragma once

#include "win16/types.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace win16::backend {

// A mouse or keyboard event as the device reports it, stamped with the time it happens.
// A wheel turns by notches, `wheel` of them (positive away from the user).
struct HardwareEvent {
    enum class Kind : uint8_t { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Wheel };
    Kind kind = Kind::MouseMove;
    BYTE vk = 0; // the key, or VK_LBUTTON / VK_RBUTTON / VK_MBUTTON for a button
    POINT pt{};  // screen position of mouse events
    DWORD time = 0;
    int16_t wheel = 0;
};

// The screen as USER hands it to a display: 0x00rrggbb pixels, `stride` bytes a row, top row
// first, and the rectangles painted since the last frame (they may overlap). The pixels are
// valid only during the call.
struct Frame {
    const uint32_t* pixels = nullptr;
    int16_t width = 0;
    int16_t height = 0;
    int32_t stride = 0;
    std::span<const RECT> painted;
};

// A cursor's image: 32 x 32, rows of 4 bytes, the leftmost pixel in the high bit. Where the AND
// bit is 0 the pixel is black (XOR 0) or white (XOR 1); where it is 1 the screen shows through
// (XOR 0) or is inverted (XOR 1).
struct CursorImage {
    static constexpr int16_t kSize = 32;
    POINT hotspot{};
    const uint8_t* and_mask = nullptr;
    const uint8_t* xor_mask = nullptr;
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
    // Answers a message box without showing one, for a backend without a display; `default_answer`
    // is the box's default button, the answer of a user who just presses Enter.
    virtual int16_t ShowMessageBox(HWND /*owner*/, const char* /*text*/, const char* /*caption*/,
                                   UINT /*type*/, int16_t default_answer)
    {
        return default_answer;
    }

    // Whether USER shows message boxes as real modal windows rather than asking ShowMessageBox.
    virtual bool DrawsMessageBoxes() const { return HasDisplay(); }

    // The display. Without one (HasDisplay false), these four are never called.
    virtual bool HasDisplay() const { return false; }
    virtual void Beep() {}
    virtual void Present(const Frame& /*frame*/) {}
    // The cursor changed; null hides it.
    virtual void ShowCursor(const CursorImage* /*image*/) {}
    // The platform put the cursor at a screen point (SetCursorPos): the device's pointer goes
    // there, without a move of the mouse to report.
    virtual void MoveCursor(POINT /*pt*/) {}

    // What the device asks of the desktop, asked of every backend at each look at the queue.
    // The size the desktop should take now, once after each change the device reports.
    virtual std::optional<SIZE> TakeDesktopResize() { return std::nullopt; }
    // Whether the user asked to end the session (closed the display's window) since last asked.
    virtual bool TakeEndSessionRequest() { return false; }

    // The host's clipboard, as UTF-8 text with lines ending in LF. The platform's clipboard text
    // changed: the host's clipboard offers it from now on.
    virtual void PublishClipboardText(const std::string& /*text*/) {}
    // The text another program of the host put on the host's clipboard, when it is new since the
    // last time it was asked; nothing while the platform's own text is the host's.
    virtual std::optional<std::string> TakeHostClipboardText() { return std::nullopt; }
};

// The backend of the current desktop; a headless one of the default size is made on first use
// when no desktop was started.
Backend& Current();
// Replaces the current backend (null: none until the next use).
void Install(std::unique_ptr<Backend> backend);

} // namespace win16::backend
