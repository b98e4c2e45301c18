// Calls that must fault: see fault_expectation.h.
#include "fault_expectation.h"

#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

bool ExpectingFaults()
{
    // Read once, at the first call; a variable set to an empty value counts as set.
    static const bool expecting = std::getenv("FUZZ_EXPECT_FAULTS") != nullptr;
    return expecting;
}

void AnnounceFault(const char* call)
{
    std::fprintf(stderr, "fuzz: expecting a fault: %s\n", call);
    // The coming fault ends the process, so the line must be out first.
    std::fflush(stderr);
}

void MissedFault(const char* call)
{
    Fail("%s did not fault", call);
}

} // namespace fuzz
