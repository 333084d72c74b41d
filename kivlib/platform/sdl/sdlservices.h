// The SDL platform's machine facts and single-instance lock.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

namespace plat {

std::unique_ptr<InstanceLock> CreateFlockInstanceLock();
std::unique_ptr<SystemInfo> CreateSdlSystemInfo();

// Children started by the program are reaped by the system, never left as zombies.
void IgnoreChildExits();

}  // namespace plat
