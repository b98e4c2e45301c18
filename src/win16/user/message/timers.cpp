// SetTimer and KillTimer.
//
// Up to kMaxTimers timers exist at once, as Windows had a fixed table. A timer of a window is
// named by (window, id); SetTimer with the same pair replaces it and restarts its interval. A
// timer without a window gets an id of its own and its WM_TIMER goes to the task queue, for
// DispatchMessage to hand to its procedure.
#include "win16/user/message/timers.h"

#include "win16/backend/backend.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/system_queue.h"
#include "win16/user/message/application_queue.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <vector>

namespace win16::user {
namespace {

constexpr std::size_t kMaxTimers = 32;
constexpr UINT kFirstTaskTimerId = 0x7F00;

struct Timer {
    HWND hwnd{};
    UINT id = 0;
    DWORD interval = 1;
    DWORD start = 0;
    DWORD next_due = 0;
    TIMERPROC proc = nullptr;
    bool waiting = false;
};

struct TimerTable {
    std::vector<Timer> timers; // in the order they were set
    UINT next_task_id = kFirstTaskTimerId;
};

TimerTable& Table()
{
    static TimerTable table;
    return table;
}

auto FindTimer(HWND hwnd, UINT id)
{
    auto& timers = Table().timers;
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

UINT NewTaskTimerId()
{
    TimerTable& t = Table();
    for (;;) {
        const UINT id = t.next_task_id;
        t.next_task_id = id == 0xFFFF ? kFirstTaskTimerId : static_cast<UINT>(id + 1);
        if (FindTimer(HWND{}, id) == t.timers.end())
            return id;
    }
}

} // namespace

void MarkDueTimers(DWORD now)
{
    for (Timer& t : Table().timers) {
        if (now >= t.next_due)
            t.waiting = true;
    }
}

bool TakeTimerMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    if (!FilterAccepts(first, last, WM_TIMER))
        return false;
    for (Timer& t : Table().timers) {
        if (!t.waiting || (!IsNullHandle(filter) && t.hwnd != filter))
            continue;
        const DWORD now = backend::Current().Now();
        *msg = MakeMessage(t.hwnd, WM_TIMER, t.id, win16::TimerProcToLong(t.proc));
        if (remove) {
            t.waiting = false;
            t.next_due = t.start + ((now - t.start) / t.interval + 1) * t.interval;
        }
        return true;
    }
    return false;
}

std::optional<DWORD> NextTimerDue()
{
    std::optional<DWORD> next;
    for (const Timer& t : Table().timers) {
        if (!t.waiting && (!next || t.next_due < *next))
            next = t.next_due;
    }
    return next;
}

void KillTimersOf(HWND hwnd)
{
    std::erase_if(Table().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

void ResetTimers()
{
    Table() = {};
}

} // namespace win16::user

using namespace win16::user;

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc)
{
    if (!IsNullHandle(hwnd) && !IsWindow(hwnd))
        return 0;
    auto& timers = Table().timers;
    auto it = IsNullHandle(hwnd) ? timers.end() : FindTimer(hwnd, id);
    if (it == timers.end()) {
        if (timers.size() >= kMaxTimers)
            return 0;
        Timer t;
        t.hwnd = hwnd;
        t.id = IsNullHandle(hwnd) ? NewTaskTimerId() : id;
        timers.push_back(t);
        it = timers.end() - 1;
    }
    const DWORD now = win16::backend::Current().Now();
    it->interval = std::max<DWORD>(elapse, 1);
    it->start = now;
    it->next_due = now + it->interval;
    it->proc = proc;
    it->waiting = false;
    if (IsNullHandle(hwnd))
        return it->id;
    return it->id ? it->id : 1;
}

BOOL KillTimer(HWND hwnd, UINT id)
{
    auto& timers = Table().timers;
    const auto it = FindTimer(hwnd, id);
    if (it == timers.end())
        return FALSE;
    timers.erase(it);
    return TRUE;
}
