// The SDL platform's window, machine facts and single-instance lock.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

namespace plat {

std::unique_ptr<InstanceLock> CreateFlockInstanceLock();
std::unique_ptr<SystemInfo> CreateSdlSystemInfo();
std::unique_ptr<Display> CreateSdlDisplay();

// Children started by the program are reaped by the system, never left as zombies.
void IgnoreChildExits();

}  // namespace plat
