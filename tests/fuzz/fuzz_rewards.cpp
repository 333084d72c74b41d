// The rewards files of profile 1: the first byte picks the checklist, the decoration file or the
// ledger; the other two files stay as a new profile has them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/cardgames.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    Player owner;
    owner.Initialize(0, PLAYER_HUMAN);
    std::strcpy(owner.m_szFileName, "user1.log");
    const char* names[] = {"user1/rchk1.log", "user1/rspc1.log", "user1/rled1.log"};
    for (const char* name : names) std::remove(name);
    dravo_fuzz::WriteLocalFile(names[data[0] % 3], data + 1, size - 1);
    Rewards rewards(&owner);
    rewards.Load(&owner);
    rewards.CountLedgerEntries();
    Rewards::FormatLedger(rewards.ReadLedger(3));
    return 0;
}
