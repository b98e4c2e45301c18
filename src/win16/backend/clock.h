// Time as the platform sees it: milliseconds since the desktop started.
//
// The headless desktop runs on a virtual clock that moves only when it is told to: by the test
// script, or by one quantum each time a message loop polls an empty queue (see headless.h). The
// display backend runs on the real clock.
#pragma once

#include "win16/types.h"

#include <chrono>

namespace win16::backend {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DWORD Now() const = 0;
};

class VirtualClock final : public Clock {
public:
    DWORD Now() const override { return now_; }
    // Time never runs backwards: an earlier time leaves the clock where it is.
    void AdvanceTo(DWORD t)
    {
        if (t > now_)
            now_ = t;
    }

private:
    DWORD now_ = 0;
};

class RealClock final : public Clock {
public:
    DWORD Now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace win16::backend
