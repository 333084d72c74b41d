// The engine's tick clock: 60 ticks a second, counted from program start.
#pragma once

#include <climits>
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
    // Milliseconds from ms until tick starts (at least 1).
    static int64_t MillisecondsToTick(uint64_t ms, int32_t tick);

private:
    plat::Clock& m_rClock;
};

// When the frame loop next has work. Whatever is waiting for a later tick (a script's timer, a
// cel due to change, a flash, a demonstration's next move) asks for a step then; input asks for
// one at once. The loop sleeps until the earliest request or the next event.
namespace stepwake {
constexpr int32_t kNever = INT32_MAX;
// Keeps the earliest tick asked for.
void RequestStepAt(int32_t tick);
// How late a step may come to join another: just under a tenth of a second, so that work with
// this much room falls on the steps of anything stepping ten times a second.
constexpr int32_t kJoinTicks = 5;
// A step at `tick` that may come up to `slack` ticks later when another step is due by then;
// with nothing else due before its latest tick, it comes at `tick`.
void RequestStepWithin(int32_t tick, int32_t slack);
// A step at the next tick.
void RequestStepSoon();
int32_t GetDueTick();
// Forgets every request: the frame loop's steps ask again for what still waits.
void ClearDueTick();
}  // namespace stepwake
