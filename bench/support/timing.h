// Timing a measured call beside the memory floor of the same bytes, in the same loop, so that
// their ratio holds however fast the machine runs at the moment.
#pragma once

#include "allocation_count.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

// Accumulates the time and heap allocations of the measured call and the time of its floor.
// With manual time on, each call is also the iteration's time, so what the benchmark reports
// is the call alone.
class Timing {
public:
    explicit Timing(benchmark::State& state) : state_(state) {}

    template <class F> void Call(F&& f)
    {
        const uint64_t before = AllocationCount();
        const auto start = Clock::now();
        f();
        const Clock::duration took = Clock::now() - start;
        allocations_ += AllocationCount() - before;
        call_ += took;
        state_.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    // A call timed as a reference for the measured one, outside the iteration's time.
    template <class F> void Reference(F&& f)
    {
        const auto start = Clock::now();
        f();
        reference_ += Clock::now() - start;
    }
    template <class F> void Floor(F&& f)
    {
        const auto start = Clock::now();
        f();
        benchmark::ClobberMemory();
        floor_ += Clock::now() - start;
    }

    // call_us, floor_us, vs_floor and allocs_per_<unit>; `vs_reference` names the ratio to the
    // reference when there is one.
    void Report(const std::string& unit, const std::string& vs_reference = {}) const
    {
        const double n = static_cast<double>(state_.iterations());
        state_.counters["call_us"] = Micros(call_) / n;
        state_.counters["floor_us"] = Micros(floor_) / n;
        state_.counters["vs_floor"] = Micros(call_) / Micros(floor_);
        state_.counters["allocs_per_" + unit] = static_cast<double>(allocations_) / n;
        if (!vs_reference.empty()) {
            state_.counters["reference_us"] = Micros(reference_) / n;
            state_.counters[vs_reference] = Micros(call_) / Micros(reference_);
        }
    }

private:
    static double Micros(Clock::duration d)
    {
        return std::chrono::duration<double, std::micro>(d).count();
    }

    benchmark::State& state_;
    Clock::duration call_{};
    Clock::duration reference_{};
    Clock::duration floor_{};
    uint64_t allocations_ = 0;
};

} // namespace bench
