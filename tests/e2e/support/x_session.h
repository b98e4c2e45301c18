// An X server of the test's own (Xvfb on a display number it picks itself) and the programs the
// test runs on it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A program running with DISPLAY set; killed when this goes, if it has not ended.
class Process {
public:
    // Nothing when it cannot be started.
    static std::optional<Process> Spawn(const std::vector<std::string>& argv,
                                        const std::string& display);
    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    ~Process();

    // Its exit status when it ends within `limit`; nothing when it does not (it keeps running).
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    explicit Process(pid_t pid) : pid_(pid) {}
    pid_t pid_;
};

// What a short-lived tool printed and how it ended.
struct ToolResult {
    int status = -1; // the exit status, -1 when it did not exit normally
    std::string out;
};
ToolResult RunTool(const std::vector<std::string>& argv, const std::string& display);

class XServer {
public:
    // Xvfb with one screen of this size at 24 bits; null with the reason when it does not come up.
    static std::unique_ptr<XServer> Start(const std::string& xvfb, int width, int height,
                                          std::string* why);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    XServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    pid_t pid_;
    std::string display_;
};

} // namespace e2e
