// The clocks: virtual time moves only forward and only when told; real time never runs back.
#include "win16/backend/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualClockTest, MovesOnlyForwardAndOnlyWhenTold)
{
    win16::backend::VirtualClock clock;
    EXPECT_EQ(clock.Now(), 0u);
    clock.AdvanceTo(250);
    EXPECT_EQ(clock.Now(), 250u);
    clock.AdvanceTo(100);
    EXPECT_EQ(clock.Now(), 250u) << "an earlier time leaves the clock where it is";
    EXPECT_EQ(clock.Now(), 250u);
}

TEST(RealClockTest, StartsAtZeroAndNeverRunsBack)
{
    const win16::backend::RealClock clock;
    const DWORD first = clock.Now();
    DWORD last = first;
    for (int i = 0; i < 1000; ++i) {
        const DWORD now = clock.Now();
        ASSERT_GE(now, last);
        last = now;
    }
    EXPECT_LT(first, 60u * 1000u) << "milliseconds since the clock was made, not since boot";
}

} // namespace
