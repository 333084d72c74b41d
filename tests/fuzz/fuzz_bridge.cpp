// Bridge's stored data: the first byte picks the saved game's state block or the profile's
// Bridge block, the rest is the block. A saved block the rules accept saves the same bytes
// again, lets the seat to act choose a call or a card and is scored; a profile block is read
// and counts a finished rubber as the turn flow does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The room's calls answered at once; the profile block is the harness's.
class FuzzBridgeHooks : public BridgeRoomHooks {
public:
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return false; }
    bool IsPlayerAI(int seat) override { return true; }
    void CueRoomScript(int ticks) override {}
    void StartDealAnimation() override {}
    void StartPlayCardAnimation(int seat, CardCode card) override {}
    void StartSweepAnimation(int winner) override {}
    void OpenRubberScore() override {}

    uint8_t m_block[BRIDGE_GAME_DATA_SIZE] = {};
};

void BridgeSavedGame(const uint8_t* data, size_t size) {
    if (!BridgeState::Accepts(data, size)) return;
    FuzzBridgeHooks hooks;
    BridgeState state(&hooks);
    if (!state.ReadSavedGame(data, size)) std::abort();
    std::vector<uint8_t> again(BRIDGE_SAVED_GAME_SIZE);
    if (!state.WriteSavedGame(again.data(), again.size()) ||
        !BridgeState::Accepts(again.data(), again.size()))
        std::abort();
    state.GetTotalScore(SOUTH);
    state.GetTotalScore(WEST);
    state.IsRubberOver();
    state.IsGameOver();
    BridgeAI ai(&state, &hooks);
    if (!state.IsAuctionOver()) {
        if (const int seat = state.GetCurrentCaller(); seat >= 0) ai.ChooseCall(seat, 2, 2);
    } else if (!state.IsHandOver() && !state.IsTrickComplete()) {
        if (const int seat = state.GetNextToPlay(); seat >= 0) ai.ChooseCard(seat, 2, 2);
    }
    BridgeGame game(&state, &ai, &hooks);
    game.UpdateStatistics(BRIDGE_STAT_NETPOINTS);
}

void BridgeProfileBlock(const uint8_t* data, size_t size) {
    BridgeGameData options;
    if (!options.Read(data, size)) return;
    FuzzBridgeHooks hooks;
    std::memcpy(hooks.m_block, data, BRIDGE_GAME_DATA_SIZE);
    BridgeState state(&hooks);
    BridgeAI ai(&state, &hooks);
    BridgeGame game(&state, &ai, &hooks);
    for (int statistic : {BRIDGE_STAT_RUBBERSPLAYED, BRIDGE_STAT_RUBBERSWON, BRIDGE_STAT_NETPOINTS})
        game.UpdateStatistics(statistic);
    BridgeGameData counted;
    if (!counted.Read(hooks.m_block, BRIDGE_GAME_DATA_SIZE)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if (data[0] % 2 == 0)
        BridgeSavedGame(data + 1, size - 1);
    else
        BridgeProfileBlock(data + 1, size - 1);
    return 0;
}
