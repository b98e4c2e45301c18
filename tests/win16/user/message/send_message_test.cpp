// SendMessage nested in SendMessage: deliveries as deep as a task's stack allowed are made, and
// one beyond is a fault that names the message and the window.
#include "win16/user/user_fixture.h"

#include "win16/user/message/delivery.h"

namespace user_test {
namespace {

constexpr UINT kDeeper = WM_USER + 7;

using SendDepthTest = UserTest;

// Answers kDeeper by sending itself kDeeper with wParam - 1, until wParam is 1: wParam
// deliveries, each inside the one before, answering how many there were.
std::optional<LRESULT> SendDeeper(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg != kDeeper)
        return std::nullopt;
    return wParam <= 1 ? 1 : 1 + SendMessage(hwnd, kDeeper, TruncateToWord(wParam - 1), 0);
}

TEST_F(SendDepthTest, DeliveriesNestedToTheBoundAreMade)
{
    frame_class_.SetHandler(SendDeeper);
    const HWND hwnd = Frame();
    EXPECT_EQ(SendMessage(hwnd, kDeeper, win16::user::kMaxSendDepth, 0),
              win16::user::kMaxSendDepth);
    EXPECT_EQ(SendMessage(hwnd, kDeeper, 3, 0), 3) << "the depth is counted down again";
}

TEST_F(SendDepthTest, OneDeliveryBeyondTheBoundIsAFault)
{
    frame_class_.SetHandler(SendDeeper);
    const HWND hwnd = Frame();
    EXPECT_DEATH(SendMessage(hwnd, kDeeper, win16::user::kMaxSendDepth + 1, 0),
                 "stack overflow: SendMessage nested more than 1000 deep: message 0407 to window "
                 "[0-9A-F]{4} \\(class \"Frame\"\\)");
}

// Two windows that answer each message by sending it back: the fault names the message.
TEST_F(SendDepthTest, TwoWindowsThatSendEachOtherEveryMessageStopWithAFault)
{
    HWND frame{};
    HWND child{};
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_COMMAND)
            return std::nullopt;
        return SendMessage(child, WM_COMMAND, 5, 0);
    });
    child_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_COMMAND)
            return std::nullopt;
        return SendMessage(frame, WM_COMMAND, 5, 0);
    });
    frame = Frame();
    child = Child(frame, 0, 0, 10, 10);
    EXPECT_DEATH(SendMessage(frame, WM_COMMAND, 5, 0),
                 "stack overflow: SendMessage nested more than 1000 deep: message 0111 to window");
}

} // namespace
} // namespace user_test
