// Input a program schedules on its own headless desktop (win16::user::ScheduleDeviceEvent): it
// arrives through the system input queue of an ordinary message loop, at its time.
#include "win16/user/user_fixture.h"

#include "win16/backend/backend.h"
#include "win16/user/host/host_interface.h"

namespace user_test {
namespace {

using win16::user::DeviceEvent;

// Schedules device events on a headless desktop and checks what a plain PeekMessage loop gets out
// of them: which messages, in which order and with which times. The fixture's window handler turns
// the mouse and key messages it looks for into entries of arrivals_, and the tests compare that
// list once RunUntilInputIsTaken has drained the input. Events have to be scheduled before that
// loop runs, because it returns as soon as nothing is waiting and nothing is scheduled. The last
// test uses a backend that is not headless and expects scheduling to be refused.
struct Arrival {
    UINT message;
    DWORD time;
    POINT pt;
    friend bool operator==(const Arrival&, const Arrival&) = default;
};

void PrintTo(const Arrival& a, std::ostream* os)
{
    *os << harness::MessageName(a.message) << " at " << a.time << " (" << a.pt.x << ", " << a.pt.y
        << ")";
}

class ScriptedInputTest : public UserTest {
protected:
    void SetUp() override
    {
        // The frame's origin gives the expected client positions: a popup without a border at
        // (100, 50) turns the screen point (150, 80) into (50, 30).
        frame_ = Frame(WS_POPUP | WS_VISIBLE, 100, 50, 200, 100);
        frame_class_.SetHandler([this](HWND, UINT msg, WPARAM,
                                       LPARAM lParam) -> std::optional<LRESULT> {
            const bool mouse = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE;
            // A key message carries no position in lParam, so its point stays zero and compares
            // equal to the {} in the expected list.
            const POINT pt = mouse ? POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)} : POINT{};
            if (mouse || msg == WM_KEYDOWN || msg == WM_CHAR)
                arrivals_.push_back({msg, static_cast<DWORD>(GetMessageTime()), pt});
            return std::nullopt;
        });
        // Handles what creating and showing the frame left waiting, before a test schedules its
        // own input.
        desktop_.Pump();
    }

    static DeviceEvent Event(DeviceEvent::Kind kind, BYTE vk, POINT pt, DWORD time)
    {
        DeviceEvent e;
        e.kind = kind;
        e.vk = vk;
        e.pt = pt;
        e.time = time;
        return e;
    }

    // The application's own loop: take what is waiting, and while input is still ahead let the
    // clock run on to it.
    static void RunUntilInputIsTaken()
    {
        MSG msg;
        for (;;) {
            if (PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) {
                // WM_CHAR comes from this call; without it the 'A' key would give WM_KEYDOWN
                // alone.
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            } else if (!win16::user::HasScheduledInput()) {
                // Reached when the queue is empty and nothing is scheduled; with input still ahead
                // the loop peeks again instead.
                return;
            }
        }
    }

    HWND frame_{};
    std::vector<Arrival> arrivals_;
};

TEST_F(ScriptedInputTest, MouseAndKeysArriveAtTheirTimesThroughAPlainLoop)
{
    const DWORD t = GetTickCount();
    using K = DeviceEvent::Kind;
    ASSERT_TRUE(win16::user::IsHeadlessDesktop());
    ASSERT_TRUE(win16::user::ScheduleDeviceEvent(Event(K::MouseMove, 0, {150, 80}, t + 10)));
    ASSERT_TRUE(
        win16::user::ScheduleDeviceEvent(Event(K::ButtonDown, VK_LBUTTON, {150, 80}, t + 10)));
    ASSERT_TRUE(
        win16::user::ScheduleDeviceEvent(Event(K::ButtonUp, VK_LBUTTON, {150, 80}, t + 40)));
    ASSERT_TRUE(win16::user::ScheduleDeviceEvent(Event(K::KeyDown, 'A', {150, 80}, t + 60)));
    ASSERT_TRUE(win16::user::ScheduleDeviceEvent(Event(K::KeyUp, 'A', {150, 80}, t + 70)));
    EXPECT_TRUE(win16::user::HasScheduledInput());

    RunUntilInputIsTaken();

    EXPECT_FALSE(win16::user::HasScheduledInput());
    // Five events give five arrivals, but not one for one: the key press counts twice, as
    // WM_KEYDOWN and WM_CHAR at t + 60, and the handler does not record WM_KEYUP.
    EXPECT_THAT(arrivals_,
                ElementsAre(Arrival{WM_MOUSEMOVE, t + 10, {50, 30}},
                            Arrival{WM_LBUTTONDOWN, t + 10, {50, 30}},
                            Arrival{WM_LBUTTONUP, t + 40, {50, 30}},
                            Arrival{WM_KEYDOWN, t + 60, {}}, Arrival{WM_CHAR, t + 60, {}}));
    // The key release at t + 70 leaves no arrival, so the clock is what shows that the loop went
    // on to it.
    EXPECT_GE(GetTickCount(), t + 70) << "the clock ran on to the last event";
}

TEST_F(ScriptedInputTest, EventsOfOneTimeKeepTheOrderTheyWereScheduledIn)
{
    const DWORD t = GetTickCount() + 5;
    using K = DeviceEvent::Kind;
    // Scheduled first but due last, at t + 1, so time has to decide before scheduling order does.
    // The two events at t then keep their order: move, then button down.
    win16::user::ScheduleDeviceEvent(Event(K::ButtonUp, VK_LBUTTON, {120, 60}, t + 1));
    win16::user::ScheduleDeviceEvent(Event(K::MouseMove, 0, {120, 60}, t));
    win16::user::ScheduleDeviceEvent(Event(K::ButtonDown, VK_LBUTTON, {120, 60}, t));

    RunUntilInputIsTaken();

    ASSERT_EQ(arrivals_.size(), 3u);
    EXPECT_EQ(arrivals_[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(arrivals_[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(arrivals_[2].message, WM_LBUTTONUP);
}

// A backend that is not headless: its devices are a user's.
class DisplayBackend final : public win16::backend::Backend {
public:
    DWORD Now() const override { return 0; }
    std::optional<win16::backend::HardwareEvent> TakeDueInput() override { return std::nullopt; }
    std::optional<win16::backend::Stall> IdlePoll(std::optional<DWORD>) override
    {
        return std::nullopt;
    }
    void MessageRetrieved() override {}
    int16_t ShowMessageBox(HWND, const char*, const char*, UINT, int16_t answer) override
    {
        return answer;
    }
};

TEST(ScriptedInputOnADisplay, IsRefused)
{
    // A plain TEST without the fixture, so it starts its own desktop and has to end it too.
    win16::host::StartDesktop(320, 200, std::make_unique<DisplayBackend>());
    EXPECT_FALSE(win16::user::IsHeadlessDesktop());
    EXPECT_FALSE(win16::user::ScheduleDeviceEvent(DeviceEvent{}));
    // A refused event must not stay behind as scheduled input.
    EXPECT_FALSE(win16::user::HasScheduledInput());
    win16::host::EndDesktop();
}

} // namespace
} // namespace user_test
