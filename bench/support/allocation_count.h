// The number of operator new calls the process has made, for benchmarks that check a hot path
// allocates nothing.
#pragma once

#include <cstdint>

namespace bench {
uint64_t AllocationCount();
} // namespace bench
