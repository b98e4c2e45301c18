/*
 * Plays scripted input against the virtual clock: Schedule fills a time-ordered queue,
 * TakeDueInput hands out its front once the clock has reached it, and IdlePoll moves the clock
 * towards the next event or timer. Two counters add up the time spent polling in vain. When either
 * passes its limit, IdlePoll reports a stall instead of moving the clock.
 */
#include "win16/backend/headless.h"

#include <algorithm>

namespace win16::backend {

void HeadlessBackend::Schedule(const HardwareEvent& event)
{
    // Finds the first strictly later event: a new event at 20 put into 10, 20, 30 lands after the
    // existing 20.
    const auto later = std::upper_bound(schedule_.begin(), schedule_.end(), event.time,
                                        [](DWORD t, const HardwareEvent& e) { return t < e.time; });
    schedule_.insert(later, event);
    starved_ms_ = 0;
}

std::optional<DWORD> HeadlessBackend::NextEventTime() const
{
    if (schedule_.empty())
        return std::nullopt;
    return schedule_.front().time;
}

void HeadlessBackend::AdvanceTo(DWORD t)
{
    clock_.AdvanceTo(t);
    quiet_ms_ = 0;
    starved_ms_ = 0;
}

std::optional<HardwareEvent> HeadlessBackend::TakeDueInput()
{
    if (schedule_.empty() || schedule_.front().time > clock_.Now())
        return std::nullopt;
    const HardwareEvent event = schedule_.front();
    schedule_.pop_front();
    starved_ms_ = 0;
    return event;
}

std::optional<Stall> HeadlessBackend::IdlePoll(std::optional<DWORD> next_timer)
{
    const DWORD now = clock_.Now();
    std::optional<DWORD> next = NextEventTime();
    if (next_timer && (!next || *next_timer < *next))
        next = next_timer;
    if (next && *next <= now)
        return std::nullopt; // something is due already; the next poll finds it

    const DWORD step = next ? std::min<DWORD>(kQuantum, *next - now) : kQuantum;
    if (next) {
        quiet_ms_ = 0;
    } else if ((quiet_ms_ += step) > modal_limit_) {
        // The step is added before the test, so with a limit of 5000 the 5001st such poll in a row
        // stalls.
        return Stall{quiet_ms_, now, "with no scripted input and no timer ahead"};
    }
    if (!schedule_.empty()) {
        // MessageRetrieved leaves this counter alone, so a steady stream of timer messages cannot
        // hide the lack of input.
        starved_ms_ = 0;
    } else if ((starved_ms_ += step) > kInputStarvedLimit) {
        return Stall{starved_ms_, now, "with timers but no scripted input ahead"};
    }
    clock_.AdvanceTo(now + step);
    return std::nullopt;
}

int16_t HeadlessBackend::ShowMessageBox(HWND owner, const char* text, const char* caption,
                                        UINT type, int16_t default_answer)
{
    if (!answerer_)
        return default_answer;
    // A copy: the answerer may replace itself.
    const MessageBoxAnswerer answerer = answerer_;
    return answerer(owner, text ? text : "", caption ? caption : "", type, default_answer);
}

} // namespace win16::backend
