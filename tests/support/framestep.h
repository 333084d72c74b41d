// Driving a shell's frame loop the way the program does: the headless clock moves only while
// the loop waits for its next due tick, so each step runs at the tick it asked for.
#pragma once

#include <cstdint>

#include "kivlib/kivshell.h"

namespace dravo_test {

// Frames until the shell has run a step (the idle heartbeat bounds the wait).
inline void RunToNextStep(kivShell* shell) {
    const int64_t before = shell->GetStepCount();
    for (int frame = 0; frame < 100 && shell->GetStepCount() == before; ++frame) shell->Doit();
}

}  // namespace dravo_test
