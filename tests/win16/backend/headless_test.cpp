// The headless backend as USER pulls it: due input in time order, idle polls that let time pass
// or report a stall, and message boxes answered by the host or with the default USER passes
// down.
#include "win16/backend/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win16::backend::HardwareEvent;
using win16::backend::HeadlessBackend;

// Drives a HeadlessBackend by hand: a test schedules keys or asks for a message box, moves the
// clock, and compares what comes back. KeyAt stamps a key-down with its due time, and TakeAllDue
// drains what is due into a list of virtual keys, so order and number are checked together. Each
// test makes its own backend, so no clock or queue carries over.
HardwareEvent KeyAt(DWORD time, BYTE vk)
{
    HardwareEvent e;
    e.kind = HardwareEvent::Kind::KeyDown;
    e.vk = vk;
    e.time = time;
    return e;
}

std::vector<BYTE> TakeAllDue(HeadlessBackend& backend)
{
    std::vector<BYTE> keys;
    // An empty optional ends the loop: nothing more is due at the present clock, though later
    // input may still be scheduled.
    while (const auto e = backend.TakeDueInput())
        keys.push_back(e->vk);
    return keys;
}

TEST(HeadlessBackendTest, HandsOutInputOnlyWhenDueInTimeOrder)
{
    HeadlessBackend backend;
    backend.Schedule(KeyAt(20, 'C'));
    backend.Schedule(KeyAt(10, 'A'));
    backend.Schedule(KeyAt(10, 'B')); // same time: after the one scheduled first
    EXPECT_TRUE(TakeAllDue(backend).empty()) << "nothing is due at 0";
    backend.AdvanceTo(10);
    EXPECT_EQ(TakeAllDue(backend), (std::vector<BYTE>{'A', 'B'}));
    EXPECT_EQ(backend.NextEventTime(), 20u);
    // The step to 25 jumps over the key at 20, which must be handed out late and not dropped.
    backend.AdvanceTo(25);
    EXPECT_EQ(TakeAllDue(backend), (std::vector<BYTE>{'C'}));
    EXPECT_FALSE(backend.HasScheduledInput());
}

TEST(HeadlessBackendTest, IdlePollStepsTowardsWhatIsAheadAndNeverPastIt)
{
    HeadlessBackend backend;
    backend.Schedule(KeyAt(3, 'A'));
    // Ten polls are more than the three quanta to the key at 3, so the surplus ones show that the
    // clock waits there.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(backend.IdlePoll(std::nullopt).has_value());
    EXPECT_EQ(backend.Now(), 3u) << "the clock stops at the scripted event";
    EXPECT_TRUE(backend.TakeDueInput().has_value());
    // The key has to be taken first, or it would still hold the clock at 3. The argument is a
    // timer time: 3 moves to 4, not straight to 5.
    EXPECT_FALSE(backend.IdlePoll(DWORD{5}).has_value());
    EXPECT_EQ(backend.Now(), 4u) << "one quantum towards the timer";
}

TEST(HeadlessBackendTest, PollingWithNothingAheadAnswersAStallPastTheLimit)
{
    HeadlessBackend backend;
    backend.SetModalLoopLimit(5);
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(backend.IdlePoll(std::nullopt).has_value()) << "poll " << i;
    // The five allowed polls took the clock from 0 to 5. The sixth is counted as waited but no
    // longer moves the clock.
    const auto stall = backend.IdlePoll(std::nullopt);
    ASSERT_TRUE(stall.has_value());
    EXPECT_EQ(stall->waited, 6u);
    EXPECT_EQ(stall->clock, 5u);
    EXPECT_STREQ(stall->why, "with no scripted input and no timer ahead");
}

TEST(HeadlessBackendTest, MessageBoxesAreAnsweredWithTheDefaultPassedDown)
{
    HeadlessBackend backend;
    EXPECT_EQ(backend.ShowMessageBox(HWND{}, "Text", "App", 0x0004, 6), 6);
}

TEST(HeadlessBackendTest, AnAnswererDecidesWithTheDefaultAtHand)
{
    HeadlessBackend backend;
    std::vector<std::string> asked;
    backend.SetMessageBoxAnswerer([&](HWND, const char* text, const char* caption, UINT type,
                                      int16_t default_answer) -> int16_t {
        // Appending a null char pointer to a std::string is undefined, so this line relies on the
        // backend replacing a null text first.
        asked.push_back(std::string(caption) + ": " + text);
        return static_cast<int16_t>(type == 0x0004 ? 7 : default_answer);
    });
    EXPECT_EQ(backend.ShowMessageBox(HWND{}, "Save?", "App", 0x0004, 6), 7);
    EXPECT_EQ(backend.ShowMessageBox(HWND{}, nullptr, "App", 0x0001, 1), 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"App: Save?", "App: "}))
        << "a null text reaches the answerer as an empty one";
}

} // namespace
