// Calls that must end in a general-protection fault.
//
// A fuzz target that models what the platform must do knows when a call must fault: a string
// that runs off its segment, a copy past its destination's end, a selector that names nothing.
// A fault stops the program, so while fuzzing such a call is not made; the target checks what
// it can without it. The inputs under fuzz/faults/<target>/ are replayed with FUZZ_EXPECT_FAULTS
// set: then the target announces the first call that must fault and makes it, and its test
// passes when the platform's fault diagnostic follows the announcement.
#pragma once

namespace fuzz {

// Whether this run makes the calls that must fault (FUZZ_EXPECT_FAULTS is set).
bool ExpectingFaults();
// Announces the call that must fault now ("fuzz: expecting a fault: ...").
void AnnounceFault(const char* call);
// The announced call came back: the fault did not happen.
[[noreturn]] void MissedFault(const char* call);

} // namespace fuzz
