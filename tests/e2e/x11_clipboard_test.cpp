// The X clipboard as the x11 backend bridges it, between two backends on one X server: what one
// publishes the other takes as another program's text, in UTF-8, once.
#include "support/x_session.h"

#include "win16/backend/x11/x11_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

using win16::backend::Backend;

std::unique_ptr<Backend> OpenOn(const std::string& display)
{
    setenv("DISPLAY", display.c_str(), 1);
    std::string why;
    win16::backend::x11::Options options;
    options.width = 64;
    options.height = 48;
    std::unique_ptr<Backend> backend = win16::backend::x11::Open(options, &why);
    EXPECT_TRUE(backend) << why;
    return backend;
}

// The owner of the selection answers requests only while its events are read: another thread
// reads them while the test asks from the other connection.
class Answering {
public:
    explicit Answering(Backend& owner)
        : thread_([this, &owner] {
              while (!done_)
                  owner.IdlePoll(owner.Now() + 5);
          })
    {
    }
    ~Answering()
    {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(X11ClipboardTest, TextPublishedByOneProgramIsTakenByAnotherOnce)
{
    std::string why;
    const auto server = e2e::XServer::Start(XVFB_PROGRAM, 64, 48, &why);
    if (!server)
        GTEST_SKIP() << "no X server for the end-to-end test: " << why;
    const char* saved = std::getenv("DISPLAY");
    const std::string previous = saved ? saved : "";
    std::unique_ptr<Backend> first = OpenOn(server->Display());
    std::unique_ptr<Backend> second = OpenOn(server->Display());
    ASSERT_TRUE(first && second);

    EXPECT_EQ(second->TakeHostClipboardText(), std::nullopt) << "nobody holds the clipboard yet";
    first->PublishClipboardText("caf\xC3\xA9\nline");
    {
        const Answering answering(*first);
        EXPECT_EQ(second->TakeHostClipboardText(), "caf\xC3\xA9\nline");
        EXPECT_EQ(second->TakeHostClipboardText(), std::nullopt) << "the same text is not new";
    }
    EXPECT_EQ(first->TakeHostClipboardText(), std::nullopt) << "its own text is not another's";

    second->PublishClipboardText("back");
    {
        const Answering answering(*second);
        EXPECT_EQ(first->TakeHostClipboardText(), "back");
    }
    first.reset();
    second.reset();
    if (previous.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", previous.c_str(), 1);
}

} // namespace
