// The SDL platform's machine facts and single-instance lock.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

namespace plat {

std::unique_ptr<InstanceLock> CreateFlockInstanceLock();
std::unique_ptr<SystemInfo> CreateSdlSystemInfo();

// Programs the platform started are reaped when they end, never left as zombies; other
// children (the system message box's helper) stay for whoever waits for them.
void WatchChildExits();
void StopWatchingChildExits();
void AddSpawnedChild(int pid);

// SIGTERM, SIGINT and SIGHUP only raise a flag that the event pump hands to the program.
// While a system message box is up they also end the box's helper process, so the box
// returns and nothing leaves the program waiting for an answer.
void InstallTerminationHandlers();
void RemoveTerminationHandlers();
bool TerminationRequested();
void SetMessageBoxShowing(bool showing);

}  // namespace plat
