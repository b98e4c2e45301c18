// Faults are written from a buffer on the stack: one may be about memory running out.
#include "win16/kernel/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace win16 {
namespace {

// Longer text is cut to 1023 characters and the closing zero.
constexpr std::size_t kLineBytes = 1024;

struct Line {
    char text[kLineBytes];
};

void Write(const char* lead, const char* format, va_list args)
{
    Line line;
    std::vsnprintf(line.text, sizeof line.text, format, args);
    std::fprintf(stderr, "win16: %s%s\n", lead, line.text);
    // abort need not flush streams, so the line is pushed out before a caller can reach it.
    std::fflush(stderr);
}

} // namespace

void Fatal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Write("", format, args);
    va_end(args);
    // Ends the process without running destructors or exit handlers.
    std::abort();
}

void CheckFailed(const char* condition, const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The caller's message is formatted on its own first, since the condition and place are then
    // printed around it.
    Line message;
    std::vsnprintf(message.text, sizeof message.text, format, args);
    va_end(args);
    std::fprintf(stderr, "win16: internal check failed: %s (%s, %s:%d)\n", message.text, condition,
                 file, line);
    std::fflush(stderr);
    std::abort();
}

void ReportApplicationError(const char* format, ...)
{
    static std::set<std::string> reported;
    // The key is the format, not the finished text: one format called with two different handles
    // is reported for the first only.
    if (!reported.insert(format).second)
        return;
    va_list args;
    va_start(args, format);
    Write("application error (reported once): ", format, args);
    va_end(args);
}

} // namespace win16
