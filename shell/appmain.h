// The program's main routine: start-up in a fixed order, the run, and shut-down in reverse;
// the system checks; the tracked block allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Target of VApplication::PurgeResources(-1), in bytes: 32 MB until the memory is measured.
extern int PurgeLimit;
// Physical memory below 15 MB.
extern bool LowMemory;
// Bits per pixel of the desktop, recorded by the screen check.
extern int DesktopColorDepth;

constexpr int kDefaultPurgeLimit = 0x2000000;

// Resets this module's process-wide values to their start-of-process defaults.
void ResetAppGlobals();

// The main routine; the exit code is 0 on every path.
int AppMain(int argc, char** argv);
// True when the run may go on.
bool CheckSystem();
// Sets PurgeLimit and LowMemory from a physical memory size in bytes.
void MeasureMemory(uint64_t physicalBytes);
// Shell first, then the application, then the allocator report.
void ShutdownProgram();

// The lock file that keeps a second copy from running, in the user data folder.
std::string GetInstanceLockFileName(const char* archiveName);

// Tracked allocation: small requests come from pools of 64-, 128- and 256-byte slots.
void* BlockAlloc(size_t size);
void BlockFree(void* block);
// malloc with one resource purge and retry; the out-of-memory box when that fails too.
void* AllocateWithRetry(size_t size);
void SafeFree(void* pointer);

struct BlockAllocStats {
    int64_t allocatedBytes;
    int64_t peakBytes;
    int liveBlocks;
    int liveSmallObjects;
    int maxSmallObjects;
};
BlockAllocStats GetBlockAllocStats();
int64_t GetAllocatedBytes();
// The room constructor starts a new peak.
void ResetAllocatedPeak();
// Writes the allocator's statistics and leak list through DebugLog.
void WriteMemoryReport();

// Program folder + the help file name when that file opens, else the bare name.
extern std::string g_sHelpFilePath;
