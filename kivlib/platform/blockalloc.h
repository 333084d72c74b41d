// The program's tracked block allocator and the memory figures the resource purge uses.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {
class Clock;
}

// Target of VApplication::PurgeResources(-1), in bytes: 32 MB until the memory is measured.
extern int PurgeLimit;
// Physical memory below 15 MB.
extern bool LowMemory;

constexpr int kDefaultPurgeLimit = 0x2000000;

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
// Writes the allocator's statistics and leak list through DebugLog, pausing on the clock
// between the parts.
void WriteMemoryReport(plat::Clock& clock);

// Forgets whether the shell wants the allocator's log (asked again on the next call).
void ResetBlockAllocLogging();
