// The system input queue: hardware events in, input messages out.
#include "win16/user/input/system_queue.h"

#include "win16/kernel/diagnostics.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/key_state.h"
#include "win16/user/message/application_queue.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

namespace win16::user {
namespace {

using Kind = backend::HardwareEvent::Kind;

struct InputQueues {
    std::deque<QueuedEvent> events;
    std::deque<InputMessage> messages;
    POINT cursor{};
    uint32_t next_serial = 0;
    std::vector<uint32_t> cooking; // the events being cooked, outermost first
};

// A handler reached while the head event is being cooked may read the queue itself, and so
// cook the same event again from inside; an application that does so from every activation would
// nest without end. Past this many cookings of one event it is dropped instead.
constexpr std::ptrdiff_t kMaxCookingDepth = 8;

InputQueues& Queues()
{
    static InputQueues queues;
    return queues;
}

bool IsMouse(Kind kind)
{
    return kind == Kind::MouseMove || kind == Kind::ButtonDown || kind == Kind::ButtonUp ||
           kind == Kind::Wheel;
}

bool ChangesKeyState(Kind kind)
{
    return kind != Kind::MouseMove && kind != Kind::Wheel;
}

bool Matches(const MSG& msg, HWND filter, UINT first, UINT last)
{
    return (IsNullHandle(filter) || msg.hwnd == filter) && FilterAccepts(first, last, msg.message);
}

// Successive moves merge: a move followed by another move is dropped.
bool IsOvertaken(const QueuedEvent& q)
{
    const auto& events = Queues().events;
    return q.event.kind == Kind::MouseMove && events.size() > 1 &&
           events[1].event.kind == Kind::MouseMove;
}

// The head event leaves the queue. Without a message to carry its key state, the state as of
// the messages retrieved takes it now, so that it changes exactly once per event.
void PopHead(std::optional<InputMessage> made)
{
    InputQueues& queues = Queues();
    const QueuedEvent q = queues.events.front();
    queues.events.pop_front();
    if (made)
        queues.messages.push_back(*made);
    else if (ChangesKeyState(q.event.kind))
        ChangeSyncKey(q.event.vk,
                      q.event.kind == Kind::ButtonDown || q.event.kind == Kind::KeyDown);
}

// Turns the head event into its messages. The event stays at the head while the handlers of
// the messages sent meanwhile run, so that a modal loop they start reads it, and what follows
// it, as the application's own loop would; when such a loop took it, what was made here is stale
// and is dropped, the event having been delivered once already.
void CookHead()
{
    InputQueues& queues = Queues();
    const QueuedEvent q = queues.events.front();
    if (q.event.kind == Kind::Wheel) {
        queues.events.pop_front();
        for (const InputMessage& m : CookWheelEvent(q))
            queues.messages.push_back(m);
        return;
    }
    if (IsOvertaken(q))
        return PopHead(std::nullopt);
    if (std::ranges::count(queues.cooking, q.serial) >= kMaxCookingDepth) {
        ReportApplicationError("input event dropped: message loops nested %td deep in the messages "
                               "that turn it into input",
                               kMaxCookingDepth);
        return PopHead(std::nullopt);
    }
    queues.cooking.push_back(q.serial);
    const std::optional<InputMessage> made =
        IsMouse(q.event.kind) ? CookMouseEvent(q) : CookKeyEvent(q);
    queues.cooking.pop_back();
    if (IsHeadEvent(q))
        PopHead(made);
}

} // namespace

void PostHardwareEvent(const backend::HardwareEvent& event)
{
    QueuedEvent q{event};
    if (IsMouse(event.kind))
        SetCursorPosition(event.pt);
    // The cursor cannot leave the screen; a key event happens where the cursor is.
    q.event.pt = CursorPosition();
    if (event.kind != Kind::MouseMove && event.kind != Kind::Wheel) {
        const bool down = event.kind == Kind::ButtonDown || event.kind == Kind::KeyDown;
        q.was_down = ChangeAsyncKey(event.vk, down);
    }
    q.key_flags = MouseKeyFlags();
    q.alt_down = IsAsyncDown(VK_MENU);
    q.serial = Queues().next_serial++;
    Queues().events.push_back(q);
}

bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    InputQueues& queues = Queues();
    for (;;) {
        auto& messages = queues.messages;
        const auto it = std::find_if(messages.begin(), messages.end(), [&](const InputMessage& m) {
            return Matches(m.msg, filter, first, last);
        });
        if (it != messages.end()) {
            *msg = it->msg;
            if (remove) {
                if (it->vk)
                    ChangeSyncKey(it->vk, it->down);
                messages.erase(it);
            }
            return true;
        }
        if (!messages.empty() || queues.events.empty())
            return false;
        CookHead();
    }
}

bool IsHeadEvent(const QueuedEvent& q)
{
    const auto& events = Queues().events;
    return !events.empty() && events.front().serial == q.serial;
}

void FlushInputMessages(HWND root)
{
    std::erase_if(Queues().messages,
                  [&](const InputMessage& m) { return IsSelfOrDescendant(root, m.msg.hwnd); });
}

POINT CursorPosition()
{
    return Queues().cursor;
}

void SetCursorPosition(POINT pt)
{
    const POINT limit{static_cast<int16_t>(DesktopWidth() - 1),
                      static_cast<int16_t>(DesktopHeight() - 1)};
    Queues().cursor = {std::clamp<int16_t>(pt.x, 0, limit.x),
                       std::clamp<int16_t>(pt.y, 0, limit.y)};
}

void ResetInput()
{
    Queues() = {};
    ResetMouseInput();
}

} // namespace win16::user
