#include "kivlib/platform/timer.h"

#include "kivlib/platform/platform.h"
#include "kivlib/platform/timeddrawing.h"

int32_t Timer::TicksFromMilliseconds(uint64_t ms) {
    return static_cast<int32_t>(ms * 3 / 50);
}

int Timer::MillisecondsToNextTick(uint64_t ms) {
    uint64_t nextTick = ms * 3 / 50 + 1;
    // First millisecond whose tick is nextTick: ceil(nextTick * 50 / 3).
    uint64_t at = (nextTick * 50 + 2) / 3;
    return at > ms ? static_cast<int>(at - ms) : 1;
}

int64_t Timer::MillisecondsToTick(uint64_t ms, int32_t tick) {
    if (tick <= 0) return 1;
    const uint64_t at = (static_cast<uint64_t>(tick) * 50 + 2) / 3;
    return at > ms ? static_cast<int64_t>(at - ms) : 1;
}

uint64_t Timer::GetMilliseconds() {
    return m_rClock.Milliseconds();
}

int32_t Timer::GetTicks() {
    return TicksFromMilliseconds(GetMilliseconds());
}

namespace stepwake {
namespace {
int32_t g_nDueTick = kNever;
uint32_t g_nTimedDrawing = 0;
}  // namespace

void RequestStepAt(int32_t tick) {
    if (tick < g_nDueTick) g_nDueTick = tick;
}

void RequestStepSoon() {
    g_nDueTick = INT32_MIN;
}

int32_t GetDueTick() {
    return g_nDueTick;
}

void ClearDueTick() {
    g_nDueTick = kNever;
    g_nTimedDrawing = 0;
}

void NoteTimedDrawing(uint32_t area) {
    g_nTimedDrawing += area;
}

uint32_t TakeTimedDrawing() {
    const uint32_t area = g_nTimedDrawing;
    g_nTimedDrawing = 0;
    return area;
}
}  // namespace stepwake
