// The headless backend: a virtual clock, scripted input and recorded message boxes.
//
// Time protocol. The clock moves only in two ways: the test script advances it (AdvanceTo), or
// a message loop polls an empty queue, which lets one quantum (1 ms) pass, never beyond the next
// scripted input event or timer. So a loop that waits for a timer or for scripted input reaches
// it, deterministically, and nothing ever waits for the wall clock.
//
// A loop that polls with nothing scheduled would wait forever. After a bound of virtual time
// spent polling an empty queue with no input and no timer ahead (the modal-loop limit), or a
// much longer bound with timers ahead but no input (a drag loop with a blinking caret, say), the
// backend stops the program with a diagnostic instead of hanging.
#pragma once

#include "win16/backend/backend.h"
#include "win16/backend/clock.h"
#include "win16/harness.h"

#include <deque>
#include <vector>

namespace win16::backend {

class HeadlessBackend final : public Backend {
public:
    static constexpr DWORD kQuantum = 1;
    static constexpr DWORD kDefaultModalLoopLimit = 5000;
    static constexpr DWORD kInputStarvedLimit = 10 * 60 * 1000;

    DWORD Now() const override { return clock_.Now(); }
    void DeliverDueInput() override;
    void IdlePoll(std::optional<DWORD> next_timer) override;
    void MessageRetrieved() override { quiet_ms_ = 0; }
    int16_t ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) override;

    // The script. Events are kept in time order; events of equal time keep their order.
    void Schedule(const HardwareEvent& event);
    std::optional<DWORD> NextEventTime() const;
    bool HasScheduledInput() const { return !schedule_.empty(); }
    void AdvanceTo(DWORD t);
    void SetModalLoopLimit(DWORD ms) { modal_limit_ = ms; }

    const std::vector<harness::MessageBoxRecord>& MessageBoxes() const { return boxes_; }
    void QueueAnswer(int16_t id) { answers_.push_back(id); }

private:
    [[noreturn]] void ModalLoopFault(DWORD ms, const char* why) const;

    VirtualClock clock_;
    std::deque<HardwareEvent> schedule_;
    DWORD modal_limit_ = kDefaultModalLoopLimit;
    DWORD quiet_ms_ = 0;   // polled empty with nothing at all ahead
    DWORD starved_ms_ = 0; // polled empty with no input ahead
    std::vector<harness::MessageBoxRecord> boxes_;
    std::deque<int16_t> answers_;
};

// The current backend when it is the headless one (null otherwise).
HeadlessBackend* CurrentHeadless();

} // namespace win16::backend
