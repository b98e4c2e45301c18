#include "win16/backend/clock.h"

namespace win16::backend {

DWORD RealClock::Now() const
{
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // GetTickCount wraps after 49.7 days, as it did.
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace win16::backend
