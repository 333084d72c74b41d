/*
 * Serves memory blocks with a 16-byte header in front of a 16-byte aligned pointer. Requests of up
 * to 224 bytes take slots from three free lists, refilled with 64 KB blocks that are kept for
 * reuse; larger ones go to malloc, with a resource purge and a second try on failure. BlockFree
 * works out from the size in the header which way a block came. Lists and counters sit in g_alloc
 * without a lock, so calls must not overlap between threads.
 */
#include "kivlib/platform/blockalloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

int PurgeLimit = kDefaultPurgeLimit;
bool LowMemory = false;

namespace {

// The first word of a pool slot holds one of these two markers, which is how the leak report tells
// used slots from free ones.
constexpr uint32_t kAllocatedMarker = 0xAAAAAAAA;
constexpr uint32_t kFreeMarker = 0xDDDDDDDD;
constexpr uint32_t kFreePattern = 0xABCDABCD;
constexpr size_t kHeaderBytes = 16;
constexpr size_t kPoolBlockBytes = 65536;
constexpr int kMaxBlockEntries = 100;
constexpr int kAllocHistogramSize = 300;
constexpr int kSmallIndexCount = 26;  // (256 / 10) + 1: the indices pool requests fall in
constexpr size_t kLargestPooled = 256;

struct BlockEntry {
    size_t slotSize;
    char* address;
};

struct AllocatorState {
    char* freeLists[3];
    BlockEntry blocks[kMaxBlockEntries];
    int blockCount;
    int histogram[kAllocHistogramSize];
    int liveByIndex[kSmallIndexCount];
    int maxByIndex[kSmallIndexCount];
    int liveSmall;
    int maxSmall;
    uint16_t allocNumber;
    int64_t allocated;
    int64_t peak;
    int liveBlocks;
    int logging;  // -1 until a shell has answered
};

AllocatorState g_alloc = {{}, {}, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0, -1};

// Header fields, little-endian at fixed offsets before the user pointer.
// The base is kept as its distance below the user pointer so it fits 32 bits.
void PutU32(char* at, uint32_t value) {
    StoreLE(reinterpret_cast<uint8_t*>(at), value);
}
uint32_t GetU32(const char* at) {
    return LoadLE<uint32_t>(reinterpret_cast<const uint8_t*>(at));
}

int PoolIndex(size_t slotSize) {
    return slotSize == 64 ? 0 : slotSize == 128 ? 1 : 2;
}
// Here n includes the 32 bytes of overhead: a 32-byte request fits a 64-byte slot, a 33-byte one
// needs 128. Allocation and release both rely on this choice, so a slot returns to the list it
// came from.
size_t SlotSizeFor(size_t n) {
    return n <= 64 ? 64 : n <= 128 ? 128 : 256;
}

bool IsLogging() {
    if (g_alloc.logging < 0) {
        // While there is no shell the answer stays open and is asked for again on the next call.
        if (pShell) g_alloc.logging = pShell->ShouldReportMemory() ? 1 : 0;
    }
    return g_alloc.logging == 1;
}

// The link to the next free slot lives inside the slot itself, so a free list needs no memory of
// its own.
void WriteFreeSlot(char* slot, char* next) {
    PutU32(slot, kFreeMarker);
    PutU32(slot + 4, kFreePattern);
    std::memcpy(slot + 8, &next, sizeof next);
}

char* NextFreeSlot(char* slot) {
    char* next;
    std::memcpy(&next, slot + 8, sizeof next);
    return next;
}

bool AddPoolBlock(size_t slotSize) {
    int slots = static_cast<int>(kPoolBlockBytes / slotSize);
    DebugLog("Allocating new Block of %i Objects of size %i (%i). Total Objects = %i\r\n", slots,
             static_cast<int>(slotSize), static_cast<int>(kPoolBlockBytes), g_alloc.liveSmall);
    char* block = static_cast<char*>(AllocateWithRetry(kPoolBlockBytes));
    if (!block) return false;
    // The table serves the leak report only; slots of a block that finds no room in it are still
    // handed out.
    if (g_alloc.blockCount < kMaxBlockEntries)
        g_alloc.blocks[g_alloc.blockCount++] = {slotSize, block};
    else
        DebugLog("*****Out of Room in the Block Entries Array!!!\r\n");
    char*& head = g_alloc.freeLists[PoolIndex(slotSize)];
    // Chain in address order, ahead of the old head.
    for (int i = slots - 1; i >= 0; --i) {
        char* slot = block + static_cast<size_t>(i) * slotSize;
        WriteFreeSlot(slot, i == slots - 1 ? head : slot + slotSize);
    }
    head = block;
    return true;
}

void LogBlock(const char* what, const char* user) {
    DebugLog("%s:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", what,
             static_cast<int>(GetU32(user - 12) & 0xFFFF), static_cast<int>(GetU32(user - 8)),
             reinterpret_cast<unsigned long>(user), reinterpret_cast<unsigned long>(user - GetU32(user - 4)));
}

}  // namespace

void* AllocateWithRetry(size_t size) {
    // malloc may return null for size 0, which would look like running out of memory.
    if (size == 0) size = 1;
    void* block = std::malloc(size);
    if (block || !pApp) return block;
    // Target 0 asks the resource managers to give up all they can before the one retry. Without an
    // application there is nothing to purge, so the failure is returned at once.
    pApp->PurgeResources(0);
    block = std::malloc(size);
    if (block) return block;
    if (plat::Platform* platform = GetAppPlatform())
        platform->GetMessageBoxes().Show(GetString("SID_SHELL_OUTOFMEMORY"),
                                         GetString("SID_SHELL_OUTOFMEMORY_TITLE"), plat::MB_OK);
    return nullptr;
}

void SafeFree(void* pointer) {
    if (pointer) std::free(pointer);
}

void* BlockAlloc(size_t size) {
    bool logging = IsLogging();
    size_t n = size + 32;
    // Bucket 12 counts totals from 120 to 129 bytes; the last bucket takes everything from 2990
    // up.
    g_alloc.histogram[std::min<size_t>(n / 10, kAllocHistogramSize - 1)]++;
    char* raw;
    if (n > kLargestPooled) {
        raw = static_cast<char*>(AllocateWithRetry(n));
        if (!raw) return nullptr;
    } else {
        int index = static_cast<int>(n / 10);
        g_alloc.maxSmall = std::max(g_alloc.maxSmall, ++g_alloc.liveSmall);
        g_alloc.maxByIndex[index] = std::max(g_alloc.maxByIndex[index], ++g_alloc.liveByIndex[index]);
        size_t slotSize = SlotSizeFor(n);
        char*& head = g_alloc.freeLists[PoolIndex(slotSize)];
        if (!head && !AddPoolBlock(slotSize)) {
            // The live counts were raised before the list was checked, so a failed refill has to
            // take them back.
            --g_alloc.liveSmall;
            --g_alloc.liveByIndex[index];
            return nullptr;
        }
        raw = head;
        head = NextFreeSlot(raw);
    }
    PutU32(raw, kAllocatedMarker);
    uintptr_t address = reinterpret_cast<uintptr_t>(raw);
    // Leaves room for the header below an aligned pointer. A raw address ending in hex 0 gives an
    // offset of 16, one ending in 8 first gives 8 and then 24. The offset is at most 31, so the 32
    // extra bytes always cover it.
    uintptr_t userAddress = (address + 15) & ~static_cast<uintptr_t>(15);
    if (userAddress - address < kHeaderBytes) userAddress += 16;
    char* user = reinterpret_cast<char*>(userAddress);
    PutU32(user - 16, kAllocatedMarker);
    PutU32(user - 12, ++g_alloc.allocNumber);
    // The requested size is stored without the overhead; BlockFree adds the same 32 again, and the
    // two must stay equal.
    PutU32(user - 8, static_cast<uint32_t>(size));
    PutU32(user - 4, static_cast<uint32_t>(user - raw));
    g_alloc.allocated += static_cast<int64_t>(size);
    g_alloc.peak = std::max(g_alloc.peak, g_alloc.allocated);
    ++g_alloc.liveBlocks;
    if (logging) LogBlock("Block   Allocated", user);
    return user;
}

void BlockFree(void* block) {
    if (!block) return;
    char* user = static_cast<char*>(block);
    if (IsLogging()) LogBlock("Block DeAllocated", user);
    // Size and base are read first, because WriteFreeSlot overwrites the start of the slot, where
    // the header may lie.
    size_t size = GetU32(user - 8);
    char* base = user - GetU32(user - 4);
    g_alloc.allocated -= static_cast<int64_t>(size);
    --g_alloc.liveBlocks;
    size_t n = size + 32;
    if (n > kLargestPooled) {
        std::free(base);
        return;
    }
    --g_alloc.liveSmall;
    --g_alloc.liveByIndex[n / 10];
    char*& head = g_alloc.freeLists[PoolIndex(SlotSizeFor(n))];
    WriteFreeSlot(base, head);
    // The slot freed last is the first to be handed out again.
    head = base;
}

BlockAllocStats GetBlockAllocStats() {
    return {g_alloc.allocated, g_alloc.peak, g_alloc.liveBlocks, g_alloc.liveSmall, g_alloc.maxSmall};
}

int64_t GetAllocatedBytes() {
    return g_alloc.allocated;
}

void ResetAllocatedPeak() {
    // The peak reads 0 until the next BlockAlloc raises it to the total then in use.
    g_alloc.peak = 0;
}

// Logs the request histogram, then each pool slot still in use. Blocks that came straight from
// malloc are not in the table and so are not listed.
void WriteMemoryReport(plat::Clock& clock) {
    auto pause = [&clock] { clock.Sleep(500); };
    pause();
    DebugLog("Maximum Objects Allocated from Blocks  -- %i\r\n", g_alloc.maxSmall);
    for (int i = 0; i < kAllocHistogramSize; ++i) {
        if (i < kSmallIndexCount)
            DebugLog("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", i, g_alloc.histogram[i],
                     g_alloc.maxByIndex[i]);
        else
            DebugLog("%3i\t--\tRequests %5i\r\n", i, g_alloc.histogram[i]);
    }
    pause();
    DebugLog("***MEMORY LEAKS***\r\n");
    for (int b = 0; b < g_alloc.blockCount; ++b) {
        const BlockEntry& entry = g_alloc.blocks[b];
        for (size_t offset = 0; offset + entry.slotSize <= kPoolBlockBytes; offset += entry.slotSize) {
            char* slot = entry.address + offset;
            if (GetU32(slot) != kAllocatedMarker) continue;
            char* header = slot;
            // If the header starts at the slot itself, this word is the allocation number. The
            // free pattern still standing here means alignment moved the header up, so its own
            // marker is searched for.
            if (GetU32(slot + 4) == kFreePattern) {
                header = nullptr;
                for (size_t w = 4; w + 16 <= entry.slotSize; w += 4) {
                    if (GetU32(slot + w) == kAllocatedMarker) {
                        header = slot + w;
                        break;
                    }
                }
                if (!header) continue;
            }
            // LogBlock expects the user pointer, which lies 16 bytes after the header's start.
            LogBlock("Memory Leak", header + 16);
        }
    }
    pause();
}

void ResetBlockAllocLogging() {
    g_alloc.logging = -1;
}
