// Whole Rummy 500 games to 500 played headless from a seed: both seats computer players, the
// turn flow's room calls answered at once. Every draw, pick, meld and discard is checked against
// the rules before it is applied, and the position is checked whole after every step (52 cards
// once, melds valid, counters in range).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/cardcomputerselfplay.h"
#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummyhooks.h"
#include "Card/rummy500/rummystate.h"

// The transcript hashes every deal, draw, pick, meld and discard, in order.
struct RummySelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int hands = 0;
    int draws = 0;
    int picks = 0;
    int deepPicks = 0;  // two or more cards
    int melds = 0;      // cards laid
    int discards = 0;
    int passes = 0;
    int remarks = 0;
    int totals[RUMMY_NUM_PLAYERS] = {};
    RummyGameData statistics;  // the profile block after the game
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
};

class RummySelfPlay : public CardComputerSelfPlay<RummyHooks, RummySelfPlayResult, RummyState, RummyAI,
                                                  RummyGame, RUMMY_GAME_DATA_SIZE> {
public:
    explicit RummySelfPlay(const RummyGameData& options) : CardComputerSelfPlay(options) {}

    // One game from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the generator reseeded with restSeed, so that a restored game runs on the same way.
    RummySelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to its end with the generator seeded by restSeed.
    RummySelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
        return Resume(saved, restSeed);
    }
    const RummyState& GetState() const { return *m_pState; }

    // RummyHooks.
    void ShowStandings(bool gameOver) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    void StartDealAnimation() override;
    void StartStockDrawAnimation(int seat) override;
    void StartPickAnimation(int seat, int index) override;
    void StartDiscardAnimation(int seat, CardCode card, int x, int y) override;
    void StartMeldAnimation(int seat, const RummyMoveList& moves) override;

private:
    void Run(int saveStep, int32_t restSeed) override;
    void CheckPosition() override;
    // The move is the seat's to make: its turn, the hand going on, nothing drawn yet.
    bool CheckDraw(int seat, const char* what);
    std::string FailContext() const override;
};
