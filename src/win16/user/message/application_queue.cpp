// PostMessage, GetMessage, PeekMessage, DispatchMessage, PostQuitMessage, SetMessageQueue and the
// message time and position.
//
// Each look at the queue first shows a display what was painted and takes what the device asks
// (desktop/display_sync.h). A poll that finds nothing yields: it tells the backend, which lets
// time pass (a quantum of virtual time headless, a wait for events on a display). PeekMessage polls
// once; GetMessage polls until a message comes. A backend that finds nothing can ever come answers
// a stall, and the program stops instead of waiting forever.
#include "win16/user/message/application_queue.h"

#include "win16/backend/backend.h"
#include "win16/kernel/diagnostics.h"
#include "win16/shell.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/desktop/display_sync.h"
#include "win16/user/input/system_queue.h"
#include "win16/user/message/delivery.h"
#include "win16/user/message/timers.h"
#include "win16/user/paint/caret.h"
#include "win16/user/paint/update_region.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace win16::user {
namespace {

// Windows 3.1 queues held 8 messages unless SetMessageQueue asked for up to 120; a task starts
// with the largest, so that nothing posted in a burst is lost before SetMessageQueue is called.
constexpr int16_t kLargestQueue = 120;

struct AppQueue {
    // Short, so a vector: it keeps its room, and posting allocates nothing once it has grown.
    std::vector<MSG> posted;
    std::size_t capacity = kLargestQueue;
    std::optional<int16_t> quit;
    DWORD last_pos = 0;
    LONG last_time = 0;
};

AppQueue& Queue()
{
    static AppQueue queue;
    return queue;
}

bool TakePosted(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    auto& posted = Queue().posted;
    const auto it = std::find_if(posted.begin(), posted.end(), [&](const MSG& m) {
        return (IsNullHandle(filter) || m.hwnd == filter) && FilterAccepts(first, last, m.message);
    });
    if (it == posted.end())
        return false;
    *msg = *it;
    if (remove)
        posted.erase(it);
    return true;
}

// WM_QUIT belongs to the task, not to a window: a window filter never sees it.
bool TakeQuit(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    AppQueue& q = Queue();
    if (!q.quit || !IsNullHandle(filter) || !FilterAccepts(first, last, WM_QUIT))
        return false;
    *msg = MakeMessage(HWND{}, WM_QUIT, static_cast<WPARAM>(*q.quit), 0);
    if (remove)
        q.quit.reset();
    return true;
}

bool TakePaint(MSG* msg, HWND filter, UINT first, UINT last)
{
    if (!FilterAccepts(first, last, WM_PAINT))
        return false;
    const HWND hwnd = WindowNeedingPaint(filter);
    if (IsNullHandle(hwnd))
        return false;
    *msg = MakeMessage(hwnd, WM_PAINT, 0, 0);
    return true;
}

// What an idle loop waits for besides input: the next timer, or the caret's next blink.
std::optional<DWORD> NextWakeUp()
{
    const std::optional<DWORD> timer = NextTimerDue();
    const std::optional<DWORD> blink = NextCaretBlink(backend::Current().Now());
    if (timer && blink)
        return std::min(*timer, *blink);
    return timer ? timer : blink;
}

void IdlePoll(backend::Backend& backend)
{
    const std::optional<backend::Stall> stall = backend.IdlePoll(NextWakeUp());
    if (!stall)
        return;
    Fatal("modal loop detected: a message loop polled an empty queue for %u ms of virtual time "
          "%s (clock at %u ms); nothing can arrive, so the program is stopped instead of hanging",
          stall->waited, stall->why, stall->clock);
}

} // namespace

bool FilterAccepts(UINT first, UINT last, UINT message)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return {hwnd, message, wParam, lParam, backend::Current().Now(), CursorPosition()};
}

bool RetrieveMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    SyncDisplay();
    while (const std::optional<backend::HardwareEvent> event = backend::Current().TakeDueInput())
        PostHardwareEvent(*event);
    MarkDueTimers(backend::Current().Now());
    BlinkCaret(backend::Current().Now());
    MSG found{};
    const bool any = TakePosted(&found, filter, first, last, remove) ||
                     TakeInputMessage(&found, filter, first, last, remove) ||
                     TakeQuit(&found, filter, first, last, remove) ||
                     TakePaint(&found, filter, first, last) ||
                     TakeTimerMessage(&found, filter, first, last, remove);
    if (!any)
        return false;
    if (remove) {
        Queue().last_pos = MAKELONG(static_cast<WORD>(found.pt.x), static_cast<WORD>(found.pt.y));
        Queue().last_time = AsLong(found.time);
    }
    if (msg)
        *msg = found;
    return true;
}

void PostNext(const MSG& msg)
{
    Queue().posted.insert(Queue().posted.begin(), msg);
}

// A drop on its way to a window that goes is freed: nobody else will finish it.
template <class Pred> void DiscardPosted(Pred discard)
{
    std::erase_if(Queue().posted, [&](const MSG& m) {
        if (!discard(m))
            return false;
        if (m.message == WM_DROPFILES)
            DragFinish(WordToHandle<HDROP>(m.wParam));
        return true;
    });
}

void FlushPostedMessages(HWND root)
{
    DiscardPosted([root](const MSG& m) { return IsSelfOrDescendant(root, m.hwnd); });
}

void ResetQueue()
{
    Queue() = {};
}

} // namespace win16::user

using namespace win16::user;

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsNullHandle(hwnd) && !IsWindow(hwnd))
        return FALSE;
    auto& posted = Queue().posted;
    if (posted.size() >= Queue().capacity)
        return FALSE;
    posted.push_back(MakeMessage(hwnd, message, wParam, lParam));
    return TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags)
{
    auto& backend = win16::backend::Current();
    if (RetrieveMessage(msg, hwnd, first, last, (flags & PM_REMOVE) != 0)) {
        backend.MessageRetrieved();
        return TRUE;
    }
    IdlePoll(backend);
    return FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last)
{
    auto& backend = win16::backend::Current();
    MSG found{};
    while (!RetrieveMessage(&found, hwnd, first, last, true))
        IdlePoll(backend);
    backend.MessageRetrieved();
    if (msg)
        *msg = found;
    return found.message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        if (const TIMERPROC proc = win16::LongToTimerProc(msg->lParam)) {
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
            return 0;
        }
    }
    return DeliverMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// The task's queue is replaced by an empty one of the new size: what was posted is lost.
BOOL SetMessageQueue(int16_t size)
{
    if (size < 1 || size > kLargestQueue)
        return FALSE;
    DiscardPosted([](const MSG&) { return true; });
    Queue().capacity = static_cast<std::size_t>(size);
    return TRUE;
}

void PostQuitMessage(int16_t exit_code)
{
    Queue().quit = exit_code;
}

DWORD GetMessagePos()
{
    return Queue().last_pos;
}

LONG GetMessageTime()
{
    return Queue().last_time;
}

DWORD GetTickCount()
{
    return win16::backend::Current().Now();
}
