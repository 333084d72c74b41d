// Whether a modal plane is up and whether a box runs a loop of its own, as the shell publishes
// them when they change: what another thread of the process (a test's box watcher) may read
// while the program's thread runs on.
#pragma once

namespace modalwatch {

bool IsModalPlaneUp();
bool IsInNestedLoop();

}  // namespace modalwatch
