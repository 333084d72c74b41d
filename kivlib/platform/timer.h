// The engine's tick clock: 60 ticks a second, counted from program start.
#pragma once

#include <cstdint>

#include "kivlib/platform/object.h"

namespace plat {
class Clock;
}

class VTimer : public Object {
public:
    ~VTimer() override = default;
    virtual int32_t GetTicks() = 0;
    virtual uint64_t GetMilliseconds() = 0;
};

class Timer : public VTimer {
public:
    explicit Timer(plat::Clock& clock) : m_rClock(clock) {}
    // Ticks = milliseconds x 3 / 50 in 64 bits, so the count does not wrap with uptime.
    int32_t GetTicks() override;
    uint64_t GetMilliseconds() override;

    static int32_t TicksFromMilliseconds(uint64_t ms);
    // Milliseconds from ms until the tick after the one ms falls in (at least 1).
    static int MillisecondsToNextTick(uint64_t ms);

private:
    plat::Clock& m_rClock;
};
