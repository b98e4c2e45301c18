// The x11 backend's parts: the connection and its window, the screen image, the input the
// window's events become, and the clipboard bridge.
#pragma once

#include "win16/backend/clock.h"
#include "win16/backend/x11/x11_backend.h"
#include "win16/backend/x11/x11_clipboard.h"
#include "win16/backend/x11/x11_image.h"

#include <X11/Xlib.h>

#include <array>
#include <deque>

namespace win16::backend::x11 {

class X11Backend final : public Backend {
public:
    X11Backend(Display* display, Window window, const Options& options);
    ~X11Backend() override;
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    DWORD Now() const override { return clock_.Now(); }
    std::optional<HardwareEvent> TakeDueInput() override;
    std::optional<Stall> IdlePoll(std::optional<DWORD> next_timer) override;
    void MessageRetrieved() override {}

    bool HasDisplay() const override { return true; }
    void Beep() override;
    void Present(const Frame& frame) override;
    void ShowCursor(const CursorImage* image) override;
    void MoveCursor(POINT pt) override;
    std::optional<SIZE> TakeDesktopResize() override;
    bool TakeEndSessionRequest() override;
    void PublishClipboardText(const std::string& text) override;
    std::optional<std::string> TakeHostClipboardText() override;

private:
    // x11_events.cpp: the window's events, read as far as the server has sent them.
    void ReadEvents();
    void Translate(XEvent& event);
    void OnKey(XKeyEvent& event, bool press);
    void OnMotion(const XMotionEvent& event);
    void OnButton(const XButtonEvent& event, bool press);
    void ReleaseHeldKeys();
    void Push(HardwareEvent::Kind kind, BYTE vk, int x, int y, int16_t wheel = 0);
    bool IsRepeatedPress(const XKeyEvent& release);

    void Refresh(const RECT& rc);

    Display* display_;
    Window window_;
    GC gc_;
    Atom wm_protocols_, wm_delete_;
    Options options_;
    RealClock clock_;
    std::unique_ptr<ScreenImage> image_;
    ClipboardBridge clipboard_;
    Cursor cursor_ = None;
    SIZE window_size_{};
    std::optional<SIZE> resize_;
    bool end_session_ = false;
    bool detectable_repeat_ = false;
    Time last_time_ = CurrentTime; // of the last event with a time, for the selection
    POINT mouse_{};
    std::optional<POINT> warped_to_; // the motion the last MoveCursor makes is not the mouse's
    std::deque<HardwareEvent> input_;
    std::array<bool, 256> held_{}; // keys down as reported
};

} // namespace win16::backend::x11
