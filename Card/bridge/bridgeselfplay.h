// Whole Bridge rubbers played headless from a seed through the turn flow, the room's calls
// answered at once: four computer seats (any of them may be made to pass throughout), or a
// stand-in human South choosing at random among legal calls and cards and answering claims at
// random. Checks every call and card against the rules and the hand's invariants.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "Card/cardselfplay.h"

struct BridgeSelfPlayOptions {
    BridgeGameData options;    // skill, game type, dummy option, claims
    bool humanSouth = false;   // a stand-in human plays South
    uint8_t passingSeats = 0;  // bit per seat: that computer seat passes throughout
    int deals = 8;             // the run ends with the rubber of the deal that reaches this count
    // Chance per flow step of saving the game and going on from a fresh state restored from it.
    double saveChance = 0.0;
    // When given, each of those saved games is added to it.
    std::vector<std::vector<uint8_t>>* keptSaves = nullptr;
    // Chance per computer decision of checking that a re-split of the unseen cards gives the
    // same call or card from the same seed.
    double honestyChance = 0.0;
};

// The transcript hashes every call and card, in order.
struct BridgeSelfPlayResult : CardSelfPlayResult {
    int deals = 0;
    int passedOut = 0;
    int rubbers = 0;
    int calls = 0;
    int cards = 0;
    int claims = 0;
    int saves = 0;
    int honestyChecks = 0;
    int64_t callNs = 0;  // computation of the computer's calls
    int64_t cardNs = 0;  // and of its cards
    int64_t slowestDecisionNs = 0;
    BridgeGameData statistics;   // the profile block after the run
    std::vector<uint8_t> saved;  // with a save step: the game saved there
    uint64_t restTranscript = kTranscriptStart;
    std::vector<uint8_t> final;  // the saved game at the end
};

class BridgeSelfPlay : public BridgeRoomHooks, private CardSelfPlay<BridgeSelfPlayResult> {
public:
    explicit BridgeSelfPlay(const BridgeSelfPlayOptions& options);
    ~BridgeSelfPlay() override;

    BridgeSelfPlayResult Play(int32_t seed) { return Play(seed, -1); }
    // The same, saved at flow step saveStep and going on from a fresh state restored from the
    // save as the table restores it (the computer player keeping its trial deals of that hand),
    // the generators drawn on as they stood.
    BridgeSelfPlayResult Play(int32_t seed, int saveStep);

    // BridgeRoomHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return m_options.humanSouth && seat == SOUTH; }
    bool IsPlayerAI(int seat) override { return !IsPlayerHuman(seat); }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

private:
    class AI;
    friend class AI;

    std::string FailContext() const override;
    // The stand-in human's move; false when it has none.
    bool HumanMove();
    void CheckCards();
    void CheckScoredHand();
    void SaveAndRestore();
    // A fresh state read from `saved` replaces the game's, as the table restores.
    void Restore(const std::vector<uint8_t>& saved);
    // Builds the flow on m_pState.
    void Attach();

    BridgeSelfPlayOptions m_options;
    uint8_t m_block[BRIDGE_GAME_DATA_SIZE] = {};
    std::mt19937 m_rng;
    std::unique_ptr<BridgeState> m_pState;
    std::unique_ptr<AI> m_pAI;
    std::unique_ptr<BridgeGame> m_pGame;
    int m_aTotals[2] = {};  // the running totals of the rubber, recomputed hand by hand
    bool m_bScored = false;
};
