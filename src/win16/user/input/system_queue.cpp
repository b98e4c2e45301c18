// The system input queue: hardware events in, input messages out.
#include "win16/user/input/system_queue.h"

#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/key_state.h"
#include "win16/user/message/application_queue.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <deque>

namespace win16::user {
namespace {

using Kind = backend::HardwareEvent::Kind;

struct InputQueues {
    std::deque<QueuedEvent> events;
    std::deque<InputMessage> messages;
    POINT cursor{};
    bool cooking = false; // a handler reached while an event is being turned into a message
};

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

bool Matches(const MSG& msg, HWND filter, UINT first, UINT last)
{
    return (IsNullHandle(filter) || msg.hwnd == filter) && FilterAccepts(first, last, msg.message);
}

// Successive moves merge: a move followed by another move is dropped.
bool IsOvertaken(const QueuedEvent& q)
{
    const auto& events = Queues().events;
    return q.event.kind == Kind::MouseMove && !events.empty() &&
           events.front().event.kind == Kind::MouseMove;
}

std::optional<InputMessage> Cook(const QueuedEvent& q)
{
    if (IsOvertaken(q))
        return std::nullopt;
    InputQueues& queues = Queues();
    queues.cooking = true;
    auto message = IsMouse(q.event.kind) ? CookMouseEvent(q) : CookKeyEvent(q);
    queues.cooking = false;
    return message;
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
        if (!messages.empty() || queues.events.empty() || queues.cooking)
            return false;
        const QueuedEvent q = queues.events.front();
        queues.events.pop_front();
        if (q.event.kind == Kind::Wheel) {
            for (const InputMessage& m : CookWheelEvent(q))
                queues.messages.push_back(m);
        } else if (auto made = Cook(q)) {
            queues.messages.push_back(*made);
        } else if (q.event.kind != Kind::MouseMove) {
            ChangeSyncKey(q.event.vk,
                          q.event.kind == Kind::ButtonDown || q.event.kind == Kind::KeyDown);
        }
    }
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
