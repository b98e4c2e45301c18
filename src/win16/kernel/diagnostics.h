// The platform's diagnostics: one sink for the faults that stop a program, an always-on check of
// the platform's own invariants, and a report, once per kind, of the application errors that
// Windows 3.1 let pass.
//
// A fault stops the program at once rather than let it run on in a state the platform cannot
// vouch for: a far access outside its segment (a general-protection fault, as Windows reported
// it), selectors or memory running out, a message loop that can never be woken, a check of the
// platform's own that fails. Every fault is one line on stderr, "win16: " and what happened,
// then abort, so that a death test can expect its text and a debugger stops where it happened.
//
// An application error that Windows tolerated (deleting a pen that is still selected, releasing
// a DC that was never handed out) is not a fault: the call answers as Windows answered, and the
// first occurrence of each kind is written to stderr, so that a log shows what an application
// does wrong without drowning in repeats.
#pragma once

namespace win16 {

[[noreturn]] void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

[[noreturn]] void CheckFailed(const char* condition, const char* file, int line, const char* format,
                              ...) __attribute__((format(printf, 4, 5)));

// Written the first time a call with this format is made (the format names the kind).
void ReportApplicationError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace win16

// Always on, in every build: a broken invariant of the platform stops it with the condition,
// where it is checked, and the message.
#define WIN16_CHECK(condition, ...)                                                                \
    ((condition) ? void(0) : ::win16::CheckFailed(#condition, __FILE__, __LINE__, __VA_ARGS__))
