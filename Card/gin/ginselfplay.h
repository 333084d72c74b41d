// Whole Gin matches played headless from a seed: both seats computer players, the turn flow's
// room calls answered at once. Every draw and discard is checked against the rules before it is
// applied, the position is checked whole after every step (52 cards once, counters in range),
// and every knock against the hand's limit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/gin/ginai.h"
#include "Card/gin/gingame.h"
#include "Card/gin/gingamedata.h"
#include "Card/gin/ginhooks.h"
#include "Card/gin/ginstate.h"

// The transcript hashes every deal, draw and discard, in order.
struct GinSelfPlayResult : CardSelfPlayResult {
    int steps = 0;  // steps of the flow
    int standings = 0;
    int scoredHands = 0;
    int draws = 0;
    int discards = 0;
    int knocks = 0;
    int remarks = 0;
    int matchTotals[GIN_NUM_PLAYERS] = {};
    int gamesWon[GIN_NUM_PLAYERS] = {};
    GinGameData statistics;  // the profile block after the match
    // With a save step: the saved-game bytes at that step, and the hash of every move after it.
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
};

class GinSelfPlay : public GinHooks, private CardSelfPlay<GinSelfPlayResult> {
public:
    explicit GinSelfPlay(const GinGameData& options);

    // One match from the seed. With saveStep >= 0 the match is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored match can be run on
    // from the same point with the same draws.
    GinSelfPlayResult PlayMatch(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A match restored from saved bytes, run on to its end with the generator seeded by restSeed.
    GinSelfPlayResult ResumeMatch(const std::vector<uint8_t>& saved, int32_t restSeed);

    // GinHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return GinState::IsSeat(seat); }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartDrawAnimation(int seat, bool fromDiscards) override;
    void StartDiscardAnimation(int seat, CardCode card, bool knock) override;
    void ShowStandings(bool matchOver) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

private:
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPosition();
    std::string FailContext() const override;

    uint8_t m_block[GIN_GAME_DATA_SIZE] = {};
    std::unique_ptr<GinState> m_pState;
    std::unique_ptr<GinAI> m_pAI;
    std::unique_ptr<GinGame> m_pGame;
};
