// The program's main routine: start-up in a fixed order, the run, and shut-down in reverse;
// the system checks; the tracked block allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kivlib/platform/blockalloc.h"

namespace plat {
class Platform;
}
class Shell;
// Builds the product's shell; it becomes pShell.
using ShellFactory = Shell* (*)();

// Resets this module's process-wide values to their start-of-process defaults.
void ResetAppGlobals();

// False when "-noexceptiondump" appears anywhere in the command line (the arguments joined by
// blanks, the program's own path included; case matters): the main routine then runs unguarded.
bool WantsCrashGuard(int argc, char** argv);

// The main routine on the given platform, running the shell the factory builds; the exit code
// is 0 on every path.
int AppMain(int argc, char** argv, plat::Platform& platform, ShellFactory createShell);
// True when the run may go on.
bool CheckSystem(plat::Platform& platform);
// Sets PurgeLimit and LowMemory from a physical memory size in bytes.
void MeasureMemory(uint64_t physicalBytes);
// Shell first, then the application, then the allocator report.
void ShutdownProgram(plat::Platform& platform);

// The lock file that keeps a second copy from running, in the user data folder.
std::string GetInstanceLockFileName(const char* archiveName);

// Program folder + the help file name when that file opens, else the bare name.
extern std::string g_sHelpFilePath;
