#include "kivlib/platform/timer.h"

#include "kivlib/platform/platform.h"

int32_t Timer::TicksFromMilliseconds(uint64_t ms) {
    return static_cast<int32_t>(ms * 3 / 50);
}

int Timer::MillisecondsToNextTick(uint64_t ms) {
    uint64_t nextTick = ms * 3 / 50 + 1;
    // First millisecond whose tick is nextTick: ceil(nextTick * 50 / 3).
    uint64_t at = (nextTick * 50 + 2) / 3;
    return at > ms ? static_cast<int>(at - ms) : 1;
}

uint64_t Timer::GetMilliseconds() {
    return m_rClock.Milliseconds();
}

int32_t Timer::GetTicks() {
    return TicksFromMilliseconds(GetMilliseconds());
}
