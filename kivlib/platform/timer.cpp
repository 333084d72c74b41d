#include "kivlib/platform/timer.h"

#include <algorithm>

#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/wakesources.h"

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
int g_nTimedScopes = 0;
bool g_bPolling = false;
// Requests that may join a later step: the tick each is due at and the latest it may wait for.
struct JoiningStep {
    int32_t tick;
    int32_t latest;
};
constexpr int kMaxJoiningSteps = 16;
JoiningStep g_joining[kMaxJoiningSteps];
int g_nJoining = 0;
}  // namespace

void RequestStepAt(int32_t tick) {
    if (tick < g_nDueTick) g_nDueTick = tick;
}

void RequestStepWithin(int32_t tick, int32_t slack) {
    // A request with no room to wait, or beyond the ones kept, comes at its own tick.
    if (slack <= 0 || g_nJoining == kMaxJoiningSteps) {
        RequestStepAt(tick);
        return;
    }
    const int32_t latest = tick > INT32_MAX - slack ? INT32_MAX : tick + slack;
    g_joining[g_nJoining++] = {tick, latest};
}

void RequestStepSoon() {
    g_nDueTick = INT32_MIN;
}

int32_t GetDueTick() {
    // A joining request waits for the first plain one when that comes by its latest tick.
    int32_t due = g_nDueTick;
    for (int i = 0; i < g_nJoining; ++i)
        if (g_joining[i].latest < g_nDueTick) due = std::min(due, g_joining[i].tick);
    return due;
}

void ClearDueTick() {
    g_nDueTick = kNever;
    g_nJoining = 0;
    g_nTimedDrawing = 0;
    g_bPolling = false;
}

int32_t FirstTickFrom(uint64_t ms) {
    // The smallest t with ceil(t * 50 / 3) >= ms, that is t * 50 / 3 > ms - 1.
    const uint64_t tick = ms == 0 ? 0 : (ms - 1) * 3 / 50 + 1;
    return tick >= uint64_t{INT32_MAX} ? INT32_MAX : static_cast<int32_t>(tick);
}

void RequestStepAtClockMs(uint32_t ms, int32_t slack) {
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return;
    const uint64_t now = platform->GetClock().Milliseconds();
    // Unsigned difference: right across the low 32 bits' wrap. A time already past is due now.
    const uint32_t ahead = ms - static_cast<uint32_t>(now);
    const uint64_t at = now + (ahead > uint32_t{INT32_MAX} ? 0 : ahead);
    // The first tick at or after that millisecond, so that its step finds the time come.
    RequestStepWithin(FirstTickFrom(at), slack);
}

void RequestPolling() {
    g_bPolling = true;
}

bool IsPolling() {
    return g_bPolling;
}

void NoteTimedDrawing(uint32_t area) {
    g_nTimedDrawing += area;
}

TimedDrawingScope::TimedDrawingScope() {
    ++g_nTimedScopes;
}

TimedDrawingScope::~TimedDrawingScope() {
    --g_nTimedScopes;
}

bool InTimedDrawing() {
    return g_nTimedScopes > 0;
}

uint32_t TakeTimedDrawing() {
    const uint32_t area = g_nTimedDrawing;
    g_nTimedDrawing = 0;
    return area;
}
}  // namespace stepwake
