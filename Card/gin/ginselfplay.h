// Whole Gin matches played headless from a seed: both seats computer players, the turn flow's
// room calls answered at once. Every draw and discard is checked against the rules before it is
// applied, the position is checked whole after every step (52 cards once, counters in range),
// and every knock against the hand's limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/cardcomputerselfplay.h"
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

class GinSelfPlay
    : public CardComputerSelfPlay<GinHooks, GinSelfPlayResult, GinState, GinAI, GinGame, GIN_GAME_DATA_SIZE> {
public:
    explicit GinSelfPlay(const GinGameData& options) : CardComputerSelfPlay(options) {}

    // One match from the seed. With saveStep >= 0 the match is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored match can be run on
    // from the same point with the same draws.
    GinSelfPlayResult PlayMatch(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A match restored from saved bytes, run on to its end with the generator seeded by restSeed.
    GinSelfPlayResult ResumeMatch(const std::vector<uint8_t>& saved, int32_t restSeed) {
        return Resume(saved, restSeed);
    }

    // GinHooks.
    void StartDealAnimation() override;
    void StartDrawAnimation(int seat, bool fromDiscards) override;
    void StartDiscardAnimation(int seat, CardCode card, bool knock) override;
    void ShowStandings(bool matchOver) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

private:
    void Run(int saveStep, int32_t restSeed) override;
    void CheckPosition() override;
    std::string FailContext() const override;
};
