// Where an idle frame loop's steps come from besides stepwake's requests: work timed by the
// application clock's milliseconds, and work that polls.
#pragma once

#include <cstdint>

namespace stepwake {
// The first tick that starts at or after millisecond ms: a wake at its start finds the clock at
// ms or later.
int32_t FirstTickFrom(uint64_t ms);
// A step once the application clock's milliseconds (their low 32 bits) read ms; the step runs
// on the first wake. Up to `slack` ticks later, it may join another step (as RequestStepWithin).
void RequestStepAtClockMs(uint32_t ms, int32_t slack = 0);
// Something looked at a clock or counted steps without asking for the step its change is due
// at (a decoration's time of day, a hint counting steps): the loop keeps stepping now and then
// (its idle heartbeat) while a step asks for this.
void RequestPolling();
bool IsPolling();
}  // namespace stepwake
