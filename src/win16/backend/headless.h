// The headless backend: a virtual clock, scripted input, and message boxes answered for the user.
//
// Time protocol. The clock moves only in two ways: the test script advances it (AdvanceTo), or
// a message loop polls an empty queue, which lets one quantum (1 ms) pass, never beyond the next
// scripted input event or timer. So a loop that waits for a timer or for scripted input reaches
// it, deterministically, and nothing ever waits for the wall clock.
//
// A loop that polls with nothing scheduled would wait forever. After a bound of virtual time
// spent polling an empty queue with no input and no timer ahead (the modal-loop limit), or a
// much longer bound with timers ahead but no input (a drag loop with a blinking caret, say), the
// poll answers a stall, and USER stops the program with a diagnostic instead of hanging.
#pragma once

#include "win16/backend/backend.h"
#include "win16/backend/clock.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace win16::backend {

// Answers a message box in place of a user: the host (a test) decides, with the box's default
// button at hand. `text` and `caption` are never null.
using MessageBoxAnswerer = std::function<int16_t(HWND owner, const char* text, const char* caption,
                                                 UINT type, int16_t default_answer)>;

class HeadlessBackend final : public Backend {
public:
    static constexpr DWORD kQuantum = 1;
    static constexpr DWORD kDefaultModalLoopLimit = 5000;
    static constexpr DWORD kInputStarvedLimit = 10 * 60 * 1000;

    DWORD Now() const override { return clock_.Now(); }
    std::optional<HardwareEvent> TakeDueInput() override;
    std::optional<Stall> IdlePoll(std::optional<DWORD> next_timer) override;
    void MessageRetrieved() override { quiet_ms_ = 0; }
    int16_t ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type,
                           int16_t default_answer) override;

    // The script. Events are kept in time order; events of equal time keep their order.
    void Schedule(const HardwareEvent& event);
    std::optional<DWORD> NextEventTime() const;
    bool HasScheduledInput() const { return !schedule_.empty(); }
    void AdvanceTo(DWORD t);
    void SetModalLoopLimit(DWORD ms) { modal_limit_ = ms; }

    // Boxes are answered by the answerer when there is one, else with their default buttons.
    void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { answerer_ = std::move(answerer); }
    // USER draws message boxes as real modal windows, which the script then answers, instead of
    // asking ShowMessageBox.
    void SetDrawsMessageBoxes(bool draws) { draws_message_boxes_ = draws; }
    bool DrawsMessageBoxes() const override { return draws_message_boxes_; }
    // The desktop takes this size at USER's next look at the queue, as a display's window
    // resized by the user makes it.
    void RequestDesktopResize(SIZE size) { resize_ = size; }
    std::optional<SIZE> TakeDesktopResize() override
    {
        return std::exchange(resize_, std::nullopt);
    }

private:
    VirtualClock clock_;
    std::deque<HardwareEvent> schedule_;
    DWORD modal_limit_ = kDefaultModalLoopLimit;
    DWORD quiet_ms_ = 0;   // polled empty with nothing at all ahead
    DWORD starved_ms_ = 0; // polled empty with no input ahead
    MessageBoxAnswerer answerer_;
    bool draws_message_boxes_ = false;
    std::optional<SIZE> resize_;
};

// The current backend when it is the headless one (null otherwise).
HeadlessBackend* CurrentHeadless();

} // namespace win16::backend
