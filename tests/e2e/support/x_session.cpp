/*
 * Starts programs with posix_spawn on a chosen display and collects their ends. Everything goes
 * through SpawnWith: Process holds a program that keeps running, RunTool gathers a short one's
 * output and waits for it, and XServer::Start launches Xvfb and waits for the display number it
 * reports. The pipes are created close-on-exec, so a child gets only the end meant for it. Process
 * and XServer each own a pid and hand it to Stop when they are destroyed.
 */
#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace e2e {
namespace {

// How long Xvfb may take to come up.
constexpr auto kServerStart = std::chrono::seconds(10);
constexpr auto kPollStep = std::chrono::milliseconds(10);

// The inherited DISPLAY is dropped before the new one is added, so the child never sees two. An
// empty `display` leaves the variable out altogether, as for Xvfb itself.
std::vector<std::string> EnvironmentWith(const std::string& display)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.emplace_back(*e);
    }
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// The pointers lead into `strings`, which must outlive them and stay unchanged; the closing null
// is what posix_spawn takes as the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

enum class Errors { Shown, Hidden };

// Starts argv with DISPLAY set, its standard output into `out_fd` (when not -1) and standard
// input from /dev/null; -1 when it cannot be started.
pid_t SpawnWith(std::vector<std::string> argv, const std::string& display, int out_fd,
                Errors errors = Errors::Shown)
{
    std::vector<std::string> env = EnvironmentWith(display);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicate on descriptor 1 does not inherit close-on-exec, so it survives the exec while
    // the pipe's own descriptors close.
    if (out_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    if (errors == Errors::Hidden)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    // args[0] is used as a path; PATH is not searched.
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Reads until end of file, which comes only when every copy of the pipe's write end is closed.
std::string ReadAll(int fd)
{
    std::string out;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    return out;
}

void Stop(pid_t pid)
{
    // A pid of -1 must not reach kill, where it would address every process the user may signal. A
    // child that has already ended is reaped by this waitpid and needs no signal.
    if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) == pid)
        return;
    kill(pid, SIGTERM);
    // Blocks until the child has ended, so no zombie is left behind.
    waitpid(pid, nullptr, 0);
}

} // namespace

std::optional<Process> Process::Spawn(const std::vector<std::string>& argv,
                                      const std::string& display)
{
    const pid_t pid = SpawnWith(argv, display, -1);
    if (pid < 0)
        return std::nullopt;
    return Process(pid);
}

// The source is left with -1, so its destructor stops nothing and the child has one owner.
Process::Process(Process&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

Process::~Process()
{
    Stop(pid_);
}

std::optional<int> Process::Wait(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the pid may be given to another process; forgetting it keeps the
            // destructor from signalling that one.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // Checked after waitpid, so even a limit of zero looks at the child once.
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
}

ToolResult RunTool(const std::vector<std::string>& argv, const std::string& display)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = SpawnWith(argv, display, fds[1]);
    // The parent's copy of the write end has to go first, or ReadAll would never see the end of
    // the output.
    close(fds[1]);
    ToolResult result;
    // Reading comes before waiting: a tool that fills the pipe blocks until it is read and would
    // never end.
    if (pid >= 0)
        result.out = ReadAll(fds[0]);
    close(fds[0]);
    int status = 0;
    if (pid >= 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

// Xvfb chooses a free display number itself and writes it to the descriptor -displayfd names
// once it accepts connections.
std::unique_ptr<XServer> XServer::Start(const std::string& xvfb, int width, int height,
                                        std::string* why)
{
    if (xvfb.empty() || access(xvfb.c_str(), X_OK) != 0) {
        *why = "Xvfb is not installed";
        return nullptr;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return nullptr;
    }
    // The write end must survive the exec: a descriptor of its own without close-on-exec.
    const int server_fd = dup(fds[1]);
    close(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const pid_t pid = SpawnWith({xvfb, "-displayfd", std::to_string(server_fd), "-screen", "0",
                                 screen, "-nolisten", "tcp", "-noreset"},
                                "", -1, Errors::Hidden);
    // With the parent's copy closed, an Xvfb that dies early shows up as end of file in the loop
    // below instead of using up the whole time limit.
    close(server_fd);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kServerStart;
    while (pid >= 0 && number.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waits of at most 100 ms let the loop look at the deadline again while nothing arrives.
        if (poll(&p, 1, 100) > 0) {
            char c[16];
            const ssize_t n = read(fds[0], c, sizeof c);
            if (n <= 0)
                break;
            // The number may come in pieces; it is complete only with its newline.
            number.append(c, static_cast<std::size_t>(n));
        }
    }
    close(fds[0]);
    if (pid < 0 || number.find('\n') == std::string::npos) {
        Stop(pid);
        *why = pid < 0 ? "Xvfb could not be run" : "Xvfb did not come up";
        return nullptr;
    }
    // "99\n" becomes "99", and the display ":99".
    number.resize(number.find('\n'));
    return std::unique_ptr<XServer>(new XServer(pid, ":" + number));
}

XServer::~XServer()
{
    Stop(pid_);
}

} // namespace e2e
