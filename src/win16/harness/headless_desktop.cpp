// harness::Desktop: a headless desktop driven by scripts.
#include "win16/harness.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/shell.h"

#include "win16/backend/headless.h"
#include "win16/harness/keystrokes.h"
#include "win16/kernel/diagnostics.h"
#include "win16/user/host/host_interface.h"

#include <algorithm>

namespace harness {
namespace {

using win16::backend::HardwareEvent;
using win16::backend::HeadlessBackend;

// A queue that has not emptied after this many messages never will: a WM_PAINT that no handler
// validates, or a message that posts itself.
constexpr long kPumpLimit = 200000;

// Looks the backend up at each use and stops the program when the current desktop has none, so
// callers need no null check.
HeadlessBackend& Headless()
{
    HeadlessBackend* backend = win16::backend::CurrentHeadless();
    if (!backend)
        win16::Fatal("harness: the current desktop is not headless");
    return *backend;
}

POINT CursorNow()
{
    POINT pt;
    GetCursorPos(&pt);
    return pt;
}

BYTE ButtonKey(Button button)
{
    switch (button) {
    case Button::Right: return VK_RBUTTON;
    case Button::Middle: return VK_MBUTTON;
    default: return VK_LBUTTON;
    }
}

// Turns a script into hardware events from `start`, tracking where the mouse is and whether
// Caps Lock is on, so that presses away from the mouse move it first and typed letters take
// the right Shift.
class Expander {
public:
    // `mouse` and `caps` are the state the script begins from. The whole script is expanded before
    // its events are delivered, so later steps must rely on the state tracked here and not on the
    // host's.
    Expander(DWORD start, POINT mouse, bool caps, int16_t width, int16_t height)
        : start_(start), mouse_(mouse), caps_(caps), width_(width), height_(height)
    {
    }

    void Add(const InputEvent& e)
    {
        // Script times count from the script's start: a step at 30 scheduled when the clock shows
        // 1000 happens at 1030.
        time_ = start_ + e.at;
        switch (e.kind) {
        case InputEvent::Kind::Move: MoveTo(e.pt); break;
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Release:
            // The move is scheduled before the button with the same time, and Push then stamps the
            // button event with the new position.
            MoveTo(e.pt);
            Push(e.kind == InputEvent::Kind::Press ? HardwareEvent::Kind::ButtonDown
                                                   : HardwareEvent::Kind::ButtonUp,
                 ButtonKey(e.button));
            break;
        case InputEvent::Kind::KeyDown:
            // Only the press flips Caps Lock, never the release, so Key(VK_CAPITAL) changes it
            // once for the characters that follow.
            if (e.vk == VK_CAPITAL)
                caps_ = !caps_;
            Push(HardwareEvent::Kind::KeyDown, e.vk);
            break;
        case InputEvent::Kind::KeyUp: Push(HardwareEvent::Kind::KeyUp, e.vk); break;
        case InputEvent::Kind::Char: TypeCharacter(e.ch); break;
        case InputEvent::Kind::Wheel:
            MoveTo(e.pt);
            Push(HardwareEvent::Kind::Wheel, 0, e.notches);
            break;
        }
    }

    POINT Mouse() const { return mouse_; }

private:
    void MoveTo(POINT pt)
    {
        // Positions off the desktop land on its edge: on a desktop 640 wide, x 700 becomes 639.
        // Presses and wheel turns use the clamped point as well.
        const POINT clamped{std::clamp<int16_t>(pt.x, 0, static_cast<int16_t>(width_ - 1)),
                            std::clamp<int16_t>(pt.y, 0, static_cast<int16_t>(height_ - 1))};
        // No event for a move to where the mouse already is, so a press and release at one point
        // have no mouse move between them.
        if (clamped == mouse_)
            return;
        mouse_ = clamped;
        Push(HardwareEvent::Kind::MouseMove, 0);
    }

    void TypeCharacter(char ch)
    {
        const Keystroke k = KeystrokeFor(ch);
        // For a letter Caps Lock reverses the need for Shift: with it on, 'a' is typed with Shift
        // and 'A' without. Other characters take the layout's Shift whatever Caps Lock says.
        const bool shift = k.letter ? (k.shift != caps_) : k.shift;
        if (shift)
            Push(HardwareEvent::Kind::KeyDown, VK_SHIFT);
        Push(HardwareEvent::Kind::KeyDown, k.vk);
        Push(HardwareEvent::Kind::KeyUp, k.vk);
        if (shift)
            Push(HardwareEvent::Kind::KeyUp, VK_SHIFT);
    }

    // Every event carries the tracked mouse position, keystrokes included. MoveTo must therefore
    // update mouse_ before it pushes.
    void Push(HardwareEvent::Kind kind, BYTE vk, int16_t wheel = 0)
    {
        HardwareEvent e;
        e.kind = kind;
        e.vk = vk;
        e.wheel = wheel;
        e.pt = mouse_;
        e.time = time_;
        Headless().Schedule(e);
    }

    DWORD start_;
    DWORD time_ = 0;
    POINT mouse_;
    bool caps_;
    int16_t width_, height_;
};

} // namespace

Desktop::Desktop(int16_t width, int16_t height) : width_(width), height_(height)
{
    auto backend = std::make_unique<HeadlessBackend>();
    // The answerer is set while the backend is still owned here, before StartDesktop takes it. It
    // holds `this`, so the Desktop must stay at its address for as long as the backend may call
    // it.
    backend->SetMessageBoxAnswerer([this](HWND owner, const char* text, const char* caption,
                                          UINT type, int16_t default_answer) {
        return AnswerMessageBox(owner, text, caption, type, default_answer);
    });
    win16::host::StartDesktop(width, height, std::move(backend));
    // The size is read back because the host has the last word on it; the members then bound the
    // mouse in scripts.
    width_ = win16::host::DesktopWidth();
    height_ = win16::host::DesktopHeight();
}

Desktop::~Desktop()
{
    win16::host::EndDesktop();
}

HWND Desktop::Root() const
{
    return GetDesktopWindow();
}

COLORREF Desktop::Pixel(int16_t x, int16_t y) const
{
    return win16::gdi::ScreenPixel(x, y);
}

bool Desktop::WritePng(const char* path) const
{
    return win16::gdi::WritePng(win16::gdi::CaptureScreen(), path);
}

bool Desktop::WritePng(const char* path, const RECT& area) const
{
    return win16::gdi::WritePng(win16::gdi::CaptureScreen(area), path);
}

Resources Resources::Now()
{
    return {win16::GlobalLiveBlocks(), win16::GlobalLiveBytes(), win16::gdi::LiveObjectCount(),
            win16::gdi::LiveDCCount()};
}

HINSTANCE Desktop::CreateInstance(const char* module_name)
{
    return win16::host::CreateDesktopInstance(module_name);
}

void Desktop::Schedule(const Script& script)
{
    HeadlessBackend& backend = Headless();
    // While earlier input is still pending the real cursor has not reached the end of that script,
    // so the new one continues from where the last one will leave the mouse. With nothing pending
    // the program may have moved the cursor, and its real position counts.
    const POINT mouse = backend.HasScheduledInput() ? scripted_mouse_ : CursorNow();
    Expander expander(backend.Now(), mouse, win16::host::IsKeyToggled(VK_CAPITAL), width_, height_);
    for (const InputEvent& e : script.Events())
        expander.Add(e);
    scripted_mouse_ = expander.Mouse();
}

void Desktop::Play(const Script& script)
{
    // The end includes a trailing Wait: a click followed by Wait(500) runs the desktop, timers
    // included, for the full 500 ms.
    const DWORD end = Now() + script.Duration();
    Schedule(script);
    RunUntil(end);
}

// This and the input calls down to Type each play a one-call script, so the queue has been pumped
// until idle before they return.
void Desktop::Move(POINT pt)
{
    Play(Script().Move(pt));
}
void Desktop::Press(POINT pt, Button button)
{
    Play(Script().Press(pt, button));
}
void Desktop::Release(POINT pt, Button button)
{
    Play(Script().Release(pt, button));
}
void Desktop::Click(POINT pt, Button button)
{
    Play(Script().Click(pt, button));
}
void Desktop::DoubleClick(POINT pt, Button button)
{
    Play(Script().DoubleClick(pt, button));
}
void Desktop::Drag(POINT from, POINT to, Button button, int16_t steps)
{
    Play(Script().Drag(from, to, button, steps));
}
void Desktop::Wheel(POINT pt, int16_t notches)
{
    Play(Script().Wheel(pt, notches));
}
void Desktop::KeyDown(BYTE vk)
{
    Play(Script().KeyDown(vk));
}
void Desktop::KeyUp(BYTE vk)
{
    Play(Script().KeyUp(vk));
}
void Desktop::Key(BYTE vk)
{
    Play(Script().Key(vk));
}
void Desktop::Type(std::string_view text)
{
    Play(Script().Type(text));
}

bool Desktop::DropFiles(POINT screen, const std::vector<std::string>& paths)
{
    // The cursor goes to the drop point first, and the pump after the drop handles messages still
    // queued before the caller looks at the outcome.
    SetCursorPos(screen.x, screen.y);
    const bool taken = win16::shell::DropFiles(screen, paths);
    Pump();
    return taken;
}

DWORD Desktop::Now() const
{
    return Headless().Now();
}

void Desktop::Pump()
{
    MSG msg;
    for (long n = 0; win16::host::TakeMessage(&msg); ++n) {
        // Exactly kPumpLimit messages are handled; the next one stops the program and is the one
        // named.
        if (n == kPumpLimit) {
            win16::Fatal(
                "harness: the queue is not idle after %ld messages (the last: %s to window "
                "%04X); a handler that never validates or a message that posts itself?",
                kPumpLimit, MessageName(msg.message).c_str(), HandleToWord(msg.hwnd));
        }
        // WM_QUIT does not end the pump: the code is kept, a later one replaces it, and the
        // messages behind it are still handled. The filter does not see it.
        if (msg.message == WM_QUIT) {
            quit_code_ = SignedWord(msg.wParam);
            continue;
        }
        // A copy: the filter may replace itself.
        if (const auto filter = filter_; filter && filter(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Steps the clock to each scripted event and timer on the way to t, pumping at each.
void Desktop::RunUntil(DWORD t)
{
    HeadlessBackend& backend = Headless();
    for (;;) {
        // The queue is emptied before the next time is looked up, because a handler may start or
        // stop a timer.
        Pump();
        std::optional<DWORD> next = backend.NextEventTime();
        const std::optional<DWORD> timer = win16::host::NextTimerDue();
        if (timer && (!next || *timer < *next))
            next = timer;
        // With t at 50, an event at 10 and a timer due at 55, the clock steps to 10, then the loop
        // ends and the timer stays pending. Something due at exactly t is still handled here.
        if (!next || *next > t)
            break;
        backend.AdvanceTo(*next);
    }
    // Covers the stretch after the last step, or the whole way when nothing was due.
    backend.AdvanceTo(t);
    Pump();
}

void Desktop::Advance(DWORD ms)
{
    RunUntil(Now() + ms);
}

// Moves the clock in one jump without pumping, unlike Advance: messages that become due wait for
// the next pump.
void Desktop::AdvanceClock(DWORD ms)
{
    Headless().AdvanceTo(Now() + ms);
}

void Desktop::SetModalLoopLimit(DWORD ms)
{
    Headless().SetModalLoopLimit(ms);
}

void Desktop::DrawMessageBoxes(bool draw)
{
    Headless().SetDrawsMessageBoxes(draw);
}

void Desktop::ResizeDisplay(int16_t width, int16_t height)
{
    Headless().RequestDesktopResize({width, height});
    // The request is pumped through before the size is read back, so later scripts are bounded by
    // the size the host now has.
    Pump();
    width_ = win16::host::DesktopWidth();
    height_ = win16::host::DesktopHeight();
}

// Prepared answers are used up in order, one per box; once they run out, each box gets its
// default. The box is recorded with the answer it got in both cases.
int16_t Desktop::AnswerMessageBox(HWND owner, const char* text, const char* caption, UINT type,
                                  int16_t default_answer)
{
    int16_t answer = default_answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    boxes_.push_back({owner, text, caption, type, answer});
    return answer;
}

} // namespace harness
