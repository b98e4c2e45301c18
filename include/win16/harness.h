// The headless desktop: a test harness for Windows 3.1 applications.
//
// A test is an application. It creates a desktop, registers its window classes, creates
// windows, and then drives them the way a user would: through the system input queue, with the
// mouse and the keyboard, on a virtual clock. Everything is deterministic: time passes only when
// the script says so (or, inside a modal loop of the application, by 1 ms per poll of an empty
// queue), so timers, double clicks and drag loops behave the same on every run.
//
//     harness::Desktop desktop(640, 480);
//     HINSTANCE app = desktop.CreateInstance("APP");
//     harness::WindowClass frame(app, "Frame");
//     frame.SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
//         if (msg == WM_LBUTTONDOWN) { /* ... */ return 0; }
//         return std::nullopt;                    // everything else to DefWindowProc
//     });
//     HWND hwnd = CreateWindow("Frame", "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
//                              0, 0, 300, 200, {}, {}, app, LPVOID(0));
//     harness::MessageSpy spy(hwnd);
//     desktop.Click({50, 60});                    // screen coordinates
//     desktop.Advance(350);                       // timers fire on the way
//
// The desktop's destructor destroys the windows that remain, unregisters the application
// classes and frees what the desktop allocated, so tests in one process are independent.
// The harness is its own library, win16_harness, above win16: a test links it, an application
// never needs to. docs/harness.md is the guide.
#pragma once

#include "win16/host.h"
#include "win16/windows.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

enum class Button : uint8_t { Left, Right, Middle };

// One step of a script: what the mouse or the keyboard does, `at` ms after the script starts.
struct InputEvent {
    enum class Kind : uint8_t { Move, Press, Release, KeyDown, KeyUp, Char, Wheel };
    Kind kind = Kind::Move;
    DWORD at = 0;
    POINT pt{}; // screen coordinates (mouse events)
    Button button = Button::Left;
    BYTE vk = 0;         // KeyDown, KeyUp
    char ch = 0;         // Char: a character typed on the US layout (Shift as needed)
    int16_t notches = 0; // Wheel: positive away from the user
};

// A sequence of input with timestamps. Each step happens at the script's current time, which
// starts at 0 and moves on only with Wait, so `Press(p).Wait(30).Release(p)` is a 30 ms click.
// A mouse step at a point where the mouse is not yet moves it there first, as a real mouse
// would (a WM_MOUSEMOVE before the press).
class Script {
public:
    Script& Wait(DWORD ms);
    Script& Move(POINT pt);
    Script& Press(POINT pt, Button button = Button::Left);
    Script& Release(POINT pt, Button button = Button::Left);
    Script& Click(POINT pt, Button button = Button::Left);
    // Two clicks at once: a double click for a CS_DBLCLKS window.
    Script& DoubleClick(POINT pt, Button button = Button::Left);
    // Press at `from`, `steps` moves on the straight line to `to`, release at `to`.
    Script& Drag(POINT from, POINT to, Button button = Button::Left, int16_t steps = 4);
    // The wheel turned by notches at a point (positive away from the user, scrolling up).
    Script& Wheel(POINT pt, int16_t notches);
    Script& KeyDown(BYTE vk);
    Script& KeyUp(BYTE vk);
    Script& Key(BYTE vk); // down, then up
    // Characters of the US layout: letters, digits, space, punctuation, "\t", "\r", "\b" and
    // "\x1b". Shift is pressed around the characters that need it (taking Caps Lock into
    // account). Any other character stops the program with a diagnostic.
    Script& Type(std::string_view text);

    const std::vector<InputEvent>& Events() const { return events_; }
    DWORD Duration() const { return now_; }

private:
    Script& Add(InputEvent event);

    std::vector<InputEvent> events_;
    DWORD now_ = 0;
};

// A message box the application showed, and the answer it got.
struct MessageBoxRecord {
    HWND owner{};
    std::string text;
    std::string caption;
    UINT type = 0;
    int16_t answer = 0;
};

// The cursor a display shows: which one (null when hidden), where its hot spot is on the screen,
// and the hot spot within its image.
struct CursorState {
    HCURSOR cursor{};
    POINT position{};
    POINT hotspot{};
};

class Desktop {
public:
    // A fresh desktop: the desktop window of this size, empty queues, no focus, no capture, the
    // default system colours, the virtual clock at 0.
    Desktop(int16_t width, int16_t height);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    HWND Root() const;
    int16_t Width() const { return width_; }
    int16_t Height() const { return height_; }

    // An application instance with its own module name; its classes are its own. Instances of
    // one module name share their local classes, as instances of one program did.
    HINSTANCE CreateInstance(const char* module_name);

    // Input. Play schedules the script from now and runs the desktop until the last step has
    // been handled and nothing more is waiting; Schedule only schedules it, for a modal loop of
    // the application to consume as its polls let time pass.
    void Play(const Script& script);
    void Schedule(const Script& script);
    // One-step scripts, played now.
    void Move(POINT pt);
    void Press(POINT pt, Button button = Button::Left);
    void Release(POINT pt, Button button = Button::Left);
    void Click(POINT pt, Button button = Button::Left);
    void DoubleClick(POINT pt, Button button = Button::Left);
    void Drag(POINT from, POINT to, Button button = Button::Left, int16_t steps = 4);
    void Wheel(POINT pt, int16_t notches);
    void KeyDown(BYTE vk);
    void KeyUp(BYTE vk);
    void Key(BYTE vk);
    void Type(std::string_view text);
    // Files dropped from the file manager at a screen point (the pointer goes there, without a
    // mouse message): the window under it and its ancestors are asked in turn with
    // WM_QUERYDROPOBJECT, the first to accept gets WM_DROPOBJECT and, if it answers DRAG_FILE,
    // WM_DROPFILES with the names; then the desktop is pumped. Answers whether WM_DROPFILES was
    // posted.
    bool DropFiles(POINT screen, const std::vector<std::string>& paths);

    // Time and the queues.
    DWORD Now() const;
    // Dispatches messages (through TranslateMessage and DispatchMessage) until nothing is
    // waiting: no posted message, no due input, no update region, no due timer. The clock does
    // not move. A queue that never empties stops the program with a diagnostic.
    void Pump();
    // Runs the clock forward by `ms`, stopping at every timer and scripted event on the way to
    // pump, so a 100 ms timer fires three times in Advance(350).
    void Advance(DWORD ms);
    // Moves the clock without pumping: timers that fall due wait in the queue (one message each).
    void AdvanceClock(DWORD ms);
    // The bound of virtual time a message loop may poll an empty queue, with nothing scheduled,
    // before the program is stopped as a modal loop that can never end (default 5000 ms).
    void SetModalLoopLimit(DWORD ms);
    // Message boxes shown as the real modal windows a display shows, to be answered by scripted
    // input (Schedule it before the box comes up), instead of answered at once (the default).
    void DrawMessageBoxes(bool draw);
    // The desktop takes a new size, as when the user resizes the display's window: the screen is
    // drawn again and maximized windows follow. Then the desktop is pumped.
    void ResizeDisplay(int16_t width, int16_t height);
    // The exit code of the last WM_QUIT that Pump retrieved.
    std::optional<int16_t> QuitCode() const { return quit_code_; }

    // The rest of the application's message loop: Pump offers every message to the filter
    // before TranslateMessage and DispatchMessage, and a filter that answers true has handled
    // it, as IsDialogMessage does. An empty filter removes it.
    void SetMessageFilter(std::function<bool(MSG*)> filter) { filter_ = std::move(filter); }

    // Message boxes: recorded in order; answered with the queued answers, then with the
    // default button of the box's type.
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
    void AnswerNextMessageBox(int16_t id) { answers_.push_back(id); }

    // The screen. Pixel reads one screen pixel (0 off the screen); WritePng writes the whole
    // screen, or one rectangle of it, as a PNG file.
    COLORREF Pixel(int16_t x, int16_t y) const;
    bool WritePng(const char* path) const;
    bool WritePng(const char* path, const RECT& area) const;

    // The cursor. The screen's pixels never include it; a display draws it over them, as
    // DisplayPixel and WriteDisplayPng do (with the hot spot at the cursor's position).
    CursorState CurrentCursor() const;
    std::optional<win16::user::CursorShape> CursorShape() const;
    COLORREF DisplayPixel(int16_t x, int16_t y) const;
    bool WriteDisplayPng(const char* path) const;

private:
    void RunUntil(DWORD t);
    int16_t AnswerMessageBox(HWND owner, const char* text, const char* caption, UINT type,
                             int16_t default_answer);

    int16_t width_;
    int16_t height_;
    POINT scripted_mouse_{};
    std::optional<int16_t> quit_code_;
    std::function<bool(MSG*)> filter_;
    std::vector<MessageBoxRecord> boxes_;
    std::deque<int16_t> answers_;
};

// What an application holds of the platform's resources: a snapshot before and one after a test
// tell whether it leaked global blocks, GDI objects or device contexts.
struct Resources {
    uint32_t global_blocks = 0;
    uint64_t global_bytes = 0;
    uint32_t gdi_objects = 0;
    uint32_t device_contexts = 0;

    static Resources Now();
    friend bool operator==(const Resources&, const Resources&) = default;
};

// A message as a window procedure received it.
struct SpiedMessage {
    HWND hwnd{};
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;    // what the procedure answered
    bool returned = false; // false while the procedure has not returned yet
};

// Records every message that reaches a window procedure through SendMessage or
// DispatchMessage, in the order they arrive (a message sent from inside a handler comes after
// the message being handled). CallWindowProc, as a subclass uses it, is not recorded again.
class MessageSpy {
public:
    MessageSpy();                   // every window
    explicit MessageSpy(HWND hwnd); // one window
    ~MessageSpy();
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;

    const std::vector<SpiedMessage>& Messages() const { return messages_; }
    std::vector<SpiedMessage> Messages(HWND hwnd) const;
    std::vector<UINT> Sequence() const;
    std::vector<UINT> Sequence(HWND hwnd) const;
    // The messages' names ("WM_SIZE"), for readable expectations.
    std::vector<std::string> Names() const;
    std::vector<std::string> Names(HWND hwnd) const;
    std::vector<SpiedMessage> Of(UINT message) const;
    std::size_t Count(UINT message) const;
    void Clear() { messages_.clear(); }

private:
    class Observer; // what USER tells of each delivery (spy.cpp)

    std::size_t Received(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Returned(std::size_t index, LRESULT result);

    HWND only_{};
    bool all_ = true;
    std::vector<SpiedMessage> messages_;
    std::unique_ptr<Observer> observer_;
};

// A WM_COMMAND notification as the parent received it (the Windows 3.1 packing: id in wParam,
// the control and the code in lParam's low and high words).
struct Notification {
    WORD id = 0;
    HWND control{};
    WORD code = 0;
    friend bool operator==(const Notification&, const Notification&) = default;
};

class CommandSpy {
public:
    explicit CommandSpy(HWND parent) : spy_(parent) {}
    std::vector<Notification> Notifications() const;
    void Clear() { spy_.Clear(); }

private:
    MessageSpy spy_;
};

// The clipboard's CF_TEXT, read as an application reads it (nothing when the clipboard holds no
// text or another window has it open), and a text put on it in place of all it held. Both open
// the clipboard for the application and close it again.
std::optional<std::string> ClipboardText();
bool SetClipboardText(std::string_view text);

// "WM_LBUTTONDOWN" for 0x0201; "WM_USER+5" beyond WM_USER; "0x0123" for a number without a name.
std::string MessageName(UINT message);

// A window class whose procedure calls a handler, so that a test can write a window's
// behaviour inline. A handler that answers std::nullopt leaves the message to DefWindowProc.
// The class is unregistered when this object goes (if no window of it remains).
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class WindowClass {
public:
    WindowClass(HINSTANCE instance, const char* name, UINT style = 0, int16_t window_extra = 0,
                HCURSOR cursor = {}, HBRUSH background = {});
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    const char* Name() const { return name_.c_str(); }
    ATOM Atom() const { return atom_; }

    // The procedure of every WindowClass: finds the class of hwnd and calls its handler.
    static LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HINSTANCE instance_;
    std::string name_;
    ATOM atom_ = 0;
    Handler handler_;
};

} // namespace harness
