// Delivery observers: told of every message before its procedure runs and of the answer after,
// nested messages inside; observers that come or go while a procedure runs are handled safely.
#include "win16/user/host/host_interface.h"
#include "win16/user/user_fixture.h"

#include <memory>
#include <string>

namespace user_test {
namespace {

// Registers recording observers and compares their logs with the messages sent to a window, to
// show when an observer is told of a delivery and of its answer. The handlers answer kOuter by
// sending kInner from inside the procedure, so the deliveries nest and the log has to close the
// inner one first. The same nesting gives a point at which observers can be removed and added
// while a delivery is still open.
constexpr UINT kOuter = WM_USER + 1;
constexpr UINT kInner = WM_USER + 2;

// Writes "<message" when told of a delivery and ">message=result" when told of its answer.
class Recorder final : public win16::host::DeliveryObserver {
public:
    // Registration lasts exactly as long as the object and goes by its address, which is why
    // copying is ruled out below.
    Recorder() { win16::host::AddDeliveryObserver(this); }
    ~Recorder() override { win16::host::RemoveDeliveryObserver(this); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::size_t Delivering(HWND, UINT message, WPARAM, LPARAM) override
    {
        log.push_back(std::string("<").append(harness::MessageName(message)));
        // The message serves as the token, which comes back in Returned. A nested answer can so be
        // matched to its message without a stack of open deliveries.
        return message;
    }
    void Returned(std::size_t token, LRESULT result) override
    {
        log.push_back(std::string(">")
                          .append(harness::MessageName(static_cast<UINT>(token)))
                          .append("=")
                          .append(std::to_string(result)));
    }

    std::vector<std::string> log;
};

class DeliveryObserverTest : public UserTest {
protected:
    HWND hwnd_ = Frame(WS_POPUP);
};

TEST_F(DeliveryObserverTest, SeesEachMessageBeforeItsProcedureAndTheAnswerAfter)
{
    frame_class_.SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The inner procedure answers 41 and the outer one adds 1, so the results 41 and 42 tell
        // the two answers apart in the log.
        if (msg == kOuter)
            return SendMessage(hwnd, kInner, 0, 0) + 1;
        if (msg == kInner)
            return 41;
        return std::nullopt;
    });
    Recorder recorder;
    EXPECT_EQ(SendMessage(hwnd_, kOuter, 0, 0), 42);
    EXPECT_THAT(recorder.log,
                ElementsAre("<WM_USER+1", "<WM_USER+2", ">WM_USER+2=41", ">WM_USER+1=42"));
}

TEST_F(DeliveryObserverTest, ObserversThatComeOrGoDuringAProcedureAreToldOnlyWhatFollows)
{
    // Registers ahead of staying, so the observer that goes away stands before one that must still
    // be told the outer answer.
    auto leaving = std::make_unique<Recorder>();
    std::unique_ptr<Recorder> arriving;
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != kOuter)
            return std::nullopt;
        // kOuter is still being delivered here: leaving has been told of its arrival but is
        // destroyed before the answer, and arriving joins before kInner is sent.
        leaving.reset();
        arriving = std::make_unique<Recorder>();
        return SendMessage(hwnd, kInner, 0, 0);
    });
    Recorder staying;
    SendMessage(hwnd_, kOuter, 0, 0);
    EXPECT_THAT(arriving->log, ElementsAre("<WM_USER+2", ">WM_USER+2=0"))
        << "not told the answer of a message it did not see arrive";
    // The observer that was there throughout sees both deliveries complete, undisturbed by the
    // changes made in between.
    EXPECT_THAT(staying.log,
                ElementsAre("<WM_USER+1", "<WM_USER+2", ">WM_USER+2=0", ">WM_USER+1=0"));
}

TEST_F(DeliveryObserverTest, AMessageToNoWindowReachesNoObserver)
{
    Recorder recorder;
    // No window has this handle, so no procedure runs: the result is 0 and there is no delivery to
    // report.
    EXPECT_EQ(SendMessage(WordToHandle<HWND>(0x4321), kOuter, 0, 0), 0);
    EXPECT_TRUE(recorder.log.empty());
}

} // namespace
} // namespace user_test
